#include "SoundEffects.hpp"

#include "Filter.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace synth {
namespace {

// How far (dB) the part of `buffer` above `hertz` lies under the whole, through a steep high-pass.
double TopUnderWhole(const AudioBuffer& buffer, float hertz) {
    AudioBuffer top = buffer;
    for (int pass = 0; pass < 4; ++pass) {
        Filter filter(Filter::Mode::HIGHPASS, 0.3f);
        filter.SetCutoff(hertz);
        for (float& sample : top.Samples()) {
            sample = filter.Process(sample);
        }
    }
    return 20.0 * std::log10(buffer.Rms() / top.Rms());
}

TEST(SoundEffects, TheFindChimeHasNoHarshTop) {
    // The bell's partials above 12 kHz are what turns shrill on a phone's speaker: without the low-pass
    // they lie only about 15 dB under the whole chime, with it about 35.
    EXPECT_GT(TopUnderWhole(SoundEffects::FoundDifference(), 12000.0f), 30.0);
}

} // namespace
} // namespace synth
