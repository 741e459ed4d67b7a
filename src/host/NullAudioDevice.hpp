#pragma once

#include "host/AudioDevice.hpp"

#include <cstddef>

namespace host {

// Plays nothing; counts the requests so that tests can check what would have sounded.
class NullAudioDevice final : public AudioDevice {
public:
    void Play(const AudioSource&) override { ++_plays; }
    void Stop(const AudioSource&) override { ++_stops; }
    void Changed(const AudioSource&) override {}
    void Release(const AudioSource&) override {}

    std::size_t plays() const { return _plays; }
    std::size_t stops() const { return _stops; }

private:
    std::size_t _plays = 0;
    std::size_t _stops = 0;
};

} // namespace host
