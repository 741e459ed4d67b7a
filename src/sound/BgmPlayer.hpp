#pragma once

#include "host/Component.hpp"

#include <map>
#include <string>

class SoundFadePlayer;

// The music player: one fader (`SoundFadePlayer`) per music key, each on its own child object
// "BGM_<key>" with its own channel, made on the first play of that key and kept for the player's life.
//
// Lifecycle contract: attached by the sound manager's `Init` to the manager's own object, so that it
// and its music objects survive screen changes. Not copied with its object. Main loop only.
class BgmPlayer : public host::Component {
public:
    BgmPlayer() = default;
    BgmPlayer(const BgmPlayer&) = delete;

    // Fades the music in; a key that is not in the audio catalogue plays nothing and makes nothing.
    void Play(const std::string& key, float fadeInTime, float fadeOutTime);
    // Fades the music out; nothing for a key that was never played.
    void Stop(const std::string& key);

    // The fader of the key, or absent when the key was never played.
    SoundFadePlayer* GetSoundFadePlayer(const std::string& key) const;

private:
    std::map<std::string, SoundFadePlayer*, std::less<>> _soundFadePlayerDic;
};
