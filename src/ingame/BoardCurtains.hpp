#pragma once

#include "host/Routine.hpp"

class Curtain;

// The two boards' curtains moving as one, with the boards' sounds: opening, the left one slides out
// to the left and the right one to the right; closing, they slide back in from the middle's sides.
// With reduced motion they fade out and in where they are instead. Each routine lasts the slide's
// time either way, so the game's timings do not change.
class BoardCurtains {
public:
    BoardCurtains() = delete;

    static host::Routine Open(Curtain* left, Curtain* right);
    static host::Routine Close(Curtain* left, Curtain* right);
};
