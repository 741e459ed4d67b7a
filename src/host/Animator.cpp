/*
 * Derives the strip's frame from accumulated, speed-scaled time rather than stepping a counter, so
 * a long tick skips frames instead of slowing playback.
 */
#include "host/Animator.hpp"

#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"

#include <cmath>

namespace host {

void Animator::SetClip(std::vector<std::shared_ptr<const Sprite>> frames, float framesPerSecond) {
    _frames = std::move(frames);
    _framesPerSecond = framesPerSecond;
    _time = 0.0;
    Show();
}

void Animator::Awake() {
    _image = gameObject()->GetComponent<Image>();
    // A clip set before this point had no image to draw on.
    Show();
}

void Animator::Update() {
    _time += static_cast<double>(Time::deltaTime()) * _speed;
    Show();
}

void Animator::Show() {
    if (_frames.empty()) {
        _frame = 0;
        return;
    }
    const double count = static_cast<double>(_frames.size());
    const double position = std::fmod(std::floor(_time * _framesPerSecond), count);
    // Negative speed plays backwards: with 4 frames, floor(-0.5) gives -1, which wraps to 3.
    _frame = static_cast<std::size_t>(position < 0.0 ? position + count : position);
    if (_image != nullptr && _image->sprite() != _frames[_frame]) {
        _image->SetSprite(_frames[_frame]);
    }
}

} // namespace host
