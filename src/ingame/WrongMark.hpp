#pragma once

#include "host/Vector2.hpp"

namespace host {
class Graphic;
}

// The mark a wrong tap leaves: it pops in at the tapped place, holds, and fades out, with the wrong
// tap's sound. The round's owner decides whether a tap counts and what it costs.
class WrongMark {
public:
    WrongMark() = delete;

    // Shows `mark` (a graphic in screen coordinates) at `screenPosition`; a mark still showing from
    // an earlier tap starts over from there.
    static void Show(host::Graphic& mark, host::Vector2 screenPosition);
};
