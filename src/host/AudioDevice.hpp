#pragma once

#include "host/AudioBus.hpp"

#include <array>
#include <cstddef>

namespace host {

class AudioSource;

// The sound output that audio sources report to (the SDL mixer; nothing when headless).
//
// Contract: called on the main loop only. `Play` starts the source's clip from the beginning (with its
// loop flag), `Stop` silences it, `Changed` follows a change of volume, mute or spatial settings while
// it plays, `Release` comes once when the source goes away; after `Release` the device must not touch
// the source. Whether a source is playing is the source's own business (driven by the host clock), so
// a device may be slow or silent without changing the game.
//
// The device also holds one volume per bus (1 until set), which it multiplies into every source on
// that bus: `OutputVolume` is what a source sounds at. A change calls `BusVolumeChanged`, where a
// device that plays applies it to what is playing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Changed(const AudioSource& source) = 0;
    virtual void Release(const AudioSource& source) = 0;

    float busVolume(AudioBus bus) const { return _busVolumes[static_cast<std::size_t>(bus)]; }
    // Clamped to 0..1.
    void SetBusVolume(AudioBus bus, float volume);
    // 0 when muted, else the source's volume times its bus's.
    float OutputVolume(const AudioSource& source) const;

protected:
    virtual void BusVolumeChanged() {}

private:
    std::array<float, 2> _busVolumes{1.0f, 1.0f};
};

} // namespace host
