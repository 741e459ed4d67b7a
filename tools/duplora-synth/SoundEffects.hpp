#pragma once

#include "AudioBuffer.hpp"

namespace synth {

// Every effect and interface sound of the game, mono. Only the warning tick is
// a loop; the others are one-shots that start and end on silence.
class SoundEffects {
public:
    static AudioBuffer FoundDifference(); // bright rising chime
    static AudioBuffer WrongTap();        // two short low buzzes
    static AudioBuffer CurtainOpen();     // swoosh rising away
    static AudioBuffer CurtainClose();    // swoosh falling in, closing with a soft thud
    static AudioBuffer TimeRefill();      // rising glide and arpeggio
    static AudioBuffer TimePenalty();     // falling buzz
    static AudioBuffer WarningTick();     // tick-tock, one second, looped
    static AudioBuffer HintUse();         // high sparkle
    static AudioBuffer GetItem();         // two-note pickup
    static AudioBuffer ReadyGo();         // "Ready" beeps, then "Go"
    static AudioBuffer HurryUp();         // two-tone alarm
    static AudioBuffer ClearFanfare();    // round and level clear
    static AudioBuffer GameOver();        // thud and falling line
    static AudioBuffer Medal();           // level medal stamp
    static AudioBuffer MasterStamp();     // theme complete stamp
    static AudioBuffer PopupOpen();       // rising pop
    static AudioBuffer PopupClose();      // falling pop
    static AudioBuffer ButtonClick();     // short click
};

} // namespace synth
