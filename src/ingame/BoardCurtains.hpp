#pragma once

#include "host/Routine.hpp"

class Curtain;

// The two boards' curtains moving as one, with the boards' sounds: opening, the left one slides out
// to the left and the right one to the right; closing, they slide back in from the middle's sides.
// Each routine ends when the curtains have arrived.
class BoardCurtains {
public:
    BoardCurtains() = delete;

    static host::Routine Open(Curtain* left, Curtain* right);
    static host::Routine Close(Curtain* left, Curtain* right);
};
