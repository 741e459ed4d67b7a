// The renderer's shortcuts (quads hidden behind opaque ones, bands around what covers them, the clear
// left out, rectangles and copies blended straight into the frame's memory, copies made over several
// frames) must not change what a player sees. A seeded challenge game is stopped at three moments of
// its first round, the clock standing still: "Ready" over the closed curtains, the curtains closed,
// the round in play, and a second of play later. Each frame is drawn as the game draws it (since the
// start, only where the frame changed), then by a renderer without a shortcut, whose pictures are
// resampled at once with the same filter; the two must agree to a level or two per channel. With
// DUPLORA_TEST_SHOTS naming a folder, both frames of each moment are saved there.

#include "host/RandomSource.hpp"
#include "host/SeededRandomSource.hpp"

#include "support/HeadlessGameWorld.hpp"
#include "support/RoundMoments.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int MAX_FRAMES = 60 * 30;
// Per channel, out of 255: SDL's blend and the frame blend round alike; what differs is at most a
// level of rounding, where a quad is blended over another's rounding.
constexpr int TOLERANCE = 2;

struct Difference {
    int worst = 0;
    int pixels = 0;
};

Difference Compare(const std::vector<std::uint32_t>& drawn, const std::vector<std::uint32_t>& plain) {
    Difference difference;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            worst = std::max(worst, std::abs(static_cast<int>((drawn[i] >> shift) & 0xFF) -
                                             static_cast<int>((plain[i] >> shift) & 0xFF)));
        }
        difference.worst = std::max(difference.worst, worst);
        difference.pixels += worst > TOLERANCE ? 1 : 0;
    }
    return difference;
}

TEST(FrameShortcutsTest, ARoundDrawsAsItDoesWithoutAShortcut) {
    host::SeededRandomSource random(7);
    const host::RandomSource::Scope seeded(random);
    const auto world = std::make_unique<bench::HeadlessGameWorld>("duplora-test-frame-shortcuts");
    ASSERT_EQ(world->Error(), "");
    ASSERT_TRUE(world->StartChallengeFromHome(MAX_FRAMES)) << world->Error();
    const char* shots = std::getenv("DUPLORA_TEST_SHOTS");

    bool splashSeen = false;
    struct Moment {
        const char* name;
        std::function<bool()> reached;
    };
    int liveFrames = 0;
    const Moment moments[] = {
        {"splash", [] { return bench::RoundMoments::ReadyCentred(); }},
        {"curtain", [&] { return bench::RoundMoments::CurtainClosedAfterSplash(splashSeen); }},
        {"play", [] { return bench::RoundMoments::InPlay(); }},
        // A second of play later, every frame drawn only where it changed.
        {"live", [&] { return ++liveFrames > 60; }},
    };
    for (const Moment& moment : moments) {
        ASSERT_TRUE(world->RunUntil(moment.name, moment.reached, MAX_FRAMES)) << world->Error();
        // The copies of this moment's sizes are made over its first frames.
        for (int i = 0; i < 10; ++i) {
            world->Step(0.0);
        }
        // Nothing moves while the clock stands still: nothing is drawn or presented.
        world->Step(0.0);
        EXPECT_EQ(world->Backend()->LastFrame().presented, 0) << moment.name;
        EXPECT_EQ(world->Backend()->LastFrame().pixels, 0) << moment.name;
        const std::vector<std::uint32_t> drawn = world->FramePixels();
        world->Backend()->RedrawWhole();
        world->Step(0.0);
        EXPECT_EQ(world->FramePixels(), drawn) << moment.name << ": the frame drawn whole is not the same";
        const host::SdlRenderBackend::FrameStats shortcuts = world->Backend()->LastFrame();
        EXPECT_TRUE(shortcuts.drawn < shortcuts.quads || shortcuts.blended > 0) << moment.name;
        if (shots != nullptr) {
            world->Backend()->SaveScreenshot(std::filesystem::path(shots) /
                                             (std::string(moment.name) + "-drawn.png"));
        }
        world->SetDrawing(true, true);
        world->Step(0.0);
        const std::vector<std::uint32_t> plain = world->FramePixels();
        const host::SdlRenderBackend::FrameStats none = world->Backend()->LastFrame();
        EXPECT_TRUE(none.drawn == none.quads && none.blended == 0 && none.cleared) << moment.name;
        if (shots != nullptr) {
            world->Backend()->SaveScreenshot(std::filesystem::path(shots) /
                                             (std::string(moment.name) + "-plain.png"));
        }
        world->SetDrawing(true);

        const Difference difference = Compare(drawn, plain);
        EXPECT_EQ(difference.pixels, 0)
            << moment.name << ": the worst channel is " << difference.worst << " levels off";
        RecordProperty(std::string(moment.name) + "_worst", difference.worst);
    }
    // Frames of play in which the countdown goes on redraw the gauge and the time, not the round
    // (once the new renderer made its copies of the pictures).
    for (int i = 0; i < 10; ++i) {
        world->Step(0.0);
    }
    const std::int64_t frame =
        std::int64_t{host::SdlDisplay::HEADLESS_WIDTH} * host::SdlDisplay::HEADLESS_HEIGHT;
    std::int64_t presented = 0;
    for (int i = 0; i < 30; ++i) {
        world->Step(bench::HeadlessGameWorld::FRAME);
        EXPECT_LT(world->Backend()->LastFrame().presented * 10, frame) << "frame " << i;
        presented += world->Backend()->LastFrame().presented;
    }
    EXPECT_GT(presented, 0);
}

} // namespace
