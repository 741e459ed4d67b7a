#pragma once

namespace host {

class AudioSource;

// The sound output that audio sources report to (the SDL mixer; nothing when headless).
//
// Contract: called on the main loop only. `Play` starts the source's clip from the beginning (with its
// loop flag), `Stop` silences it, `Changed` follows a change of volume, mute or spatial settings while
// it plays, `Release` comes once when the source goes away; after `Release` the device must not touch
// the source. Whether a source is playing is the source's own business (driven by the host clock), so
// a device may be slow or silent without changing the game.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Changed(const AudioSource& source) = 0;
    virtual void Release(const AudioSource& source) = 0;
};

} // namespace host
