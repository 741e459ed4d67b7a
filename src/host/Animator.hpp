#pragma once

#include "host/Component.hpp"

#include <memory>
#include <vector>

namespace host {

class Image;
class Sprite;

// Plays a sprite strip on its object's image: frame after frame at `framesPerSecond`, looping, scaled
// by the playback `speed` (1 is the authored pace, 0 holds the frame).
//
// Lifecycle: finds the image of its object when awoken; every frame after that it advances by the
// frame time times the speed. Without an image or frames it keeps time and shows nothing.
class Animator : public Component {
public:
    void SetClip(std::vector<std::shared_ptr<const Sprite>> frames, float framesPerSecond);
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // The frame shown, 0 without frames.
    std::size_t frame() const { return _frame; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();

    Image* _image = nullptr;
    std::vector<std::shared_ptr<const Sprite>> _frames;
    float _framesPerSecond = 12.0f;
    float _speed = 1.0f;
    double _time = 0.0;
    std::size_t _frame = 0;
};

} // namespace host
