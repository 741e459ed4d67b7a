/*
 * Holds the playback settings of a source and tells the application's audio device about them.
 * Play records the start time, and isPlaying and time work from that and the clip's length without
 * asking the device. Setters that call Notify reach the device only after Play and before Stop.
 */
#include "host/AudioSource.hpp"

#include "host/Application.hpp"
#include "host/AudioClip.hpp"
#include "host/Time.hpp"
#include "host/Wait.hpp"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
AudioDevice& Device() {
    return Application::Current().audioDevice();
}
} // namespace

void AudioSource::Notify() {
    // Changes made before Play need no message, since Play hands the device the whole source. The
    // flag stays set when a clip runs out, until Stop clears it.
    if (_playing) {
        Device().Changed(*this);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Notify();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    Notify();
}

void AudioSource::SetPriority(int priority) {
    _priority = std::clamp(priority, 0, 256);
    Notify();
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = std::clamp(blend, 0.0f, 1.0f);
    Notify();
}

void AudioSource::SetSpatialize(bool spatialize) {
    _spatialize = spatialize;
    Notify();
}

void AudioSource::SetMinDistance(float distance) {
    _minDistance = std::max(distance, 0.0f);
    Notify();
}

void AudioSource::SetMaxDistance(float distance) {
    _maxDistance = std::max(distance, 0.0f);
    Notify();
}

void AudioSource::SetRolloffMode(AudioRolloffMode mode) {
    _rolloffMode = mode;
    Notify();
}

void AudioSource::SetBus(AudioBus bus) {
    _bus = bus;
    Notify();
}

void AudioSource::Play() {
    if (!_clip || !isActiveAndEnabled()) {
        return;
    }
    _playing = true;
    // Playing again while already playing moves the start time, so the clip begins anew.
    _playStartedAt = Time::unscaledTimeAsDouble();
    Device().Play(*this);
}

void AudioSource::Stop() {
    if (_playing) {
        _playing = false;
        Device().Stop(*this);
    }
}

bool AudioSource::isPlaying() const {
    if (!_playing || !_clip) {
        return false;
    }
    // With the waits' tolerance, so a clip ends on the frame its length says.
    return _loop || Time::unscaledTimeAsDouble() - _playStartedAt + Wait::TIME_EPSILON <
                        static_cast<double>(_clip->Length());
}

float AudioSource::time() const {
    if (!isPlaying()) {
        return 0.0f;
    }
    // Looping wraps the elapsed time: 5 s into a 2 s clip gives 1 s. A looping clip of zero length
    // gets 0, as fmod by zero would give NaN.
    const double elapsed = Time::unscaledTimeAsDouble() - _playStartedAt;
    const double length = _clip->Length();
    return static_cast<float>(length > 0.0 ? std::fmod(elapsed, length) : 0.0);
}

void AudioSource::Awake() {
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Stop has to come first, because the device must not touch the source after Release.
    Stop();
    Device().Release(*this);
}

} // namespace host
