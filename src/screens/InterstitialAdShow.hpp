#pragma once

#include "host/Routine.hpp"

#include <string>

// The interstitial that a popup shows on the way out, before its navigation.
class InterstitialAdShow {
public:
    InterstitialAdShow() = delete;

    // Asks the service facade to show the placement and waits, checking once at the end of every
    // frame, until the advertisement flow is over. There is no time limit: the advertising layer
    // calls back in every case, at once when nothing can be shown. Its close notification may come
    // from another thread; it only sets a flag that this routine reads on the main loop.
    static host::Routine Process(std::string adName);
};
