#pragma once

#include "AudioBuffer.hpp"

#include <vector>

namespace synth {

// A small room: eight damped feedback combs into four all-passes per channel
// (the classic Schroeder-Moorer layout), with the right channel's delays a few
// samples longer so that a stereo mix opens up.
class Reverb {
public:
    // `roomSize` and `damping` run from 0 to 1.
    Reverb(float roomSize, float damping);

    // The wet signal only, `tailSeconds` longer than the input, with the input's channel count.
    AudioBuffer Process(const AudioBuffer& input, double tailSeconds);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t index = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t index = 0;
    };
    struct Channel {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    float ProcessChannel(Channel& channel, float input) const;

    float _feedback;
    float _damping;
    std::vector<Channel> _channels;
};

} // namespace synth
