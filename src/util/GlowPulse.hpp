#pragma once

#include "host/Color.hpp"

namespace host {
class Object;
}

// Gives an image a glow that swells and fades for ever: a material of its own with `color` as its
// emission and a looping `ShaderEmissionCtrl` from nothing to `peak`, moving 1 per `fadeTime` seconds.
class GlowPulse {
public:
    GlowPulse() = delete;

    static void Add(host::Object* object, host::Color color, float peak, float fadeTime);
};
