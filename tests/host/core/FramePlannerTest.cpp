/*
 * Feeds FramePlanner small frames worked out by hand and checks which quads it keeps, cuts, hides
 * or adds. A frame starts with Begin and takes its quads from back to front; HideCovered then
 * marks those that later opaque quads cover, and PartsOf gives the boxes of a quad still to be
 * drawn. A clip entered in between limits the quads added after it, and AddQuad returns null when
 * nothing of a quad is left. Pixel boxes count y downwards and world corners upwards, so the
 * helpers flip between them.
 */
#include "host/FramePlanner.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace host {
namespace {

// One world unit is one pixel in these tests: Corners flips y with HEIGHT and applies no scale.
// The expected areas below are worked out for this size.
constexpr int WIDTH = 200;
constexpr int HEIGHT = 100;

// Any texture: the planner only passes it on.
int texture = 0;
void* const TEXTURE = &texture;

// The world corners of frame pixels `box` (y down from the top), as the overlay gives them.
std::array<Vector2, 4> Corners(const PixelBox& box) {
    // The corners run bottom left, top left, top right, bottom right. The box {10, 10, 20, 20}
    // gives (10, 70), (10, 90), (30, 90), (30, 70).
    const auto at = [](int x, int y) {
        return Vector2(static_cast<float>(x), static_cast<float>(HEIGHT - y));
    };
    return {at(box.x, box.Bottom()), at(box.x, box.y), at(box.Right(), box.y), at(box.Right(), box.Bottom())};
}

// A picture copied pixel for pixel over `box`.
FrameQuad* AddCopy(FramePlanner& planner, const PixelBox& box, bool opaque) {
    // The source has the size of the box, so nothing is scaled and one picture pixel lands on one
    // frame pixel.
    const PixelBox source{0, 0, box.w, box.h};
    return planner.AddQuad(TEXTURE, opaque, &source, Corners(box), Color::white);
}

// Adds up the pixels the planner would still draw for `quad`. Each pair of parts is compared once,
// because overlapping parts would be counted, and drawn, twice.
std::int64_t PartsArea(const FramePlanner& planner, const FrameQuad& quad) {
    const FramePlanner::Parts parts = planner.PartsOf(quad);
    std::int64_t area = 0;
    for (int i = 0; i < parts.count; ++i) {
        area += parts.boxes[static_cast<std::size_t>(i)].Area();
        for (int j = 0; j < i; ++j) {
            EXPECT_FALSE(
                parts.boxes[static_cast<std::size_t>(i)].Meets(parts.boxes[static_cast<std::size_t>(j)]));
        }
    }
    return area;
}

TEST(FramePlannerTest, AQuadBehindAnOpaqueOneOrOffTheFrameIsHiddenAndAFullScreenOneLeavesNoClear) {
    FramePlanner planner;
    planner.Begin(WIDTH, HEIGHT);
    AddCopy(planner, {10, 10, 20, 20}, false);
    // Hangs over the bottom right corner of the frame, leaving 10 x 10 pixels on it.
    AddCopy(planner, {190, 90, 30, 30}, false);
    planner.AddQuad(nullptr, true, nullptr, Corners({300, 10, 20, 20}), Color::white);
    // Translucent: it covers nothing.
    planner.AddQuad(nullptr, true, nullptr, Corners({0, 0, 50, 50}), Color(1, 1, 1, 0.5f));
    AddCopy(planner, {5, 5, 40, 40}, true);
    // False, as no opaque quad fills the frame yet and it still has to be cleared.
    EXPECT_FALSE(planner.HideCovered());
    // A reference to the planner's own list, so the quad added further down and its effect on the
    // others show up here too.
    const std::vector<FrameQuad>& quads = planner.Quads();
    ASSERT_EQ(quads.size(), 5u);
    // Its span of 10 to 30 lies within the 5 to 45 of the opaque quad added last.
    EXPECT_TRUE(quads[0].hidden);
    EXPECT_FALSE(quads[1].hidden);
    EXPECT_EQ(PartsArea(planner, quads[1]), 10 * 10) << "only what lies on the frame";
    EXPECT_TRUE(quads[2].hidden) << "off the frame";
    // It spans 0 to 50 and so sticks out around the opaque quad's 5 to 45.
    EXPECT_FALSE(quads[3].hidden);
    EXPECT_FALSE(quads[4].hidden);

    AddCopy(planner, {0, 0, WIDTH, HEIGHT}, true);
    EXPECT_TRUE(planner.HideCovered());
    // Stops before the last quad, which is the full-screen one that hides the others.
    for (std::size_t i = 0; i + 1 < quads.size(); ++i) {
        EXPECT_TRUE(quads[i].hidden) << i;
    }
}

TEST(FramePlannerTest, WhatOpaqueQuadsAboveCoverIsLeftOutOfAQuadCopiedPixelForPixel) {
    struct Case {
        const char* name;
        std::vector<PixelBox> above;
        // Counts the spans left out over the full height. A hole inside the quad leaves this at 0
        // and shows only in the drawn area.
        int columns;
        std::int64_t drawn;
    };
    const PixelBox below{0, 0, WIDTH, HEIGHT};
    // The hole leaves 20000 - 6000 = 14000 pixels. In the merged case 20 to 80 and 70 to 130 join
    // into 20 to 130, which is 110 wide; with the separate 10 that makes 120 left out, and 80 x
    // 100 = 8000 drawn.
    const Case cases[] = {
        // A board's picture over a panel: a hole, the four bands around it drawn.
        {"one hole", {{50, 20, 100, 60}}, 0, WIDTH * HEIGHT - 100 * 60},
        // Too small to be worth cutting around.
        {"a small one", {{50, 20, 10, 10}}, 0, WIDTH * HEIGHT},
        // Two boards from the top to the bottom: both spans left out.
        {"two columns", {{20, 0, 60, HEIGHT}, {120, 0, 60, HEIGHT}}, 2, (WIDTH - 120) * HEIGHT},
        // Overlapping spans merge into one column.
        {"merged",
         {{20, 0, 60, HEIGHT}, {70, 0, 60, HEIGHT}, {150, 0, 10, HEIGHT}},
         2,
         (WIDTH - 120) * HEIGHT},
    };
    for (const Case& c : cases) {
        FramePlanner planner;
        planner.Begin(WIDTH, HEIGHT);
        AddCopy(planner, below, false);
        for (const PixelBox& box : c.above) {
            AddCopy(planner, box, true);
        }
        planner.HideCovered();
        // The quad added first is the one at the back, whose parts are measured.
        const FrameQuad& quad = planner.Quads().front();
        EXPECT_FALSE(quad.hidden) << c.name;
        EXPECT_EQ(quad.columns, c.columns) << c.name;
        EXPECT_EQ(PartsArea(planner, quad), c.drawn) << c.name;
    }
}

TEST(FramePlannerTest, AClipCutsAPlainRectangleAndMarksAnythingElse) {
    FramePlanner planner;
    planner.Begin(WIDTH, HEIGHT);
    ASSERT_TRUE(planner.EnterClip(Corners({20, 20, 50, 50})));
    FrameQuad* plain = planner.AddQuad(nullptr, true, nullptr, Corners({0, 0, 40, 40}), Color::white);
    ASSERT_NE(plain, nullptr);
    // The clip spans 20 to 70 and the quad 0 to 40, so 20 to 40 remains. A plain colour can simply
    // be made smaller, and needs no clip mark afterwards.
    EXPECT_EQ(plain->pixels, (PixelBox{20, 20, 20, 20}));
    EXPECT_FALSE(plain->clipped);
    FrameQuad* copy = AddCopy(planner, {0, 0, 40, 40}, true);
    ASSERT_NE(copy, nullptr);
    // A picture carries the clip along instead, and PartsOf applies it: 20 x 20 pixels are left to
    // draw.
    EXPECT_TRUE(copy->clipped);
    EXPECT_EQ(copy->clip, (PixelBox{20, 20, 50, 50}));
    EXPECT_EQ(PartsArea(planner, *copy), 20 * 20);
    EXPECT_EQ(AddCopy(planner, {100, 0, 10, 10}, false), nullptr) << "wholly outside the clip";

    // The clip is saved before a nested one is entered and put back with SetClip, after which
    // quads inside the outer clip are accepted again.
    const FramePlanner::ClipState outer = planner.Clip();
    EXPECT_FALSE(planner.EnterClip(Corners({100, 0, 10, 10}))) << "nothing of it inside the clip above";
    planner.SetClip(outer);
    EXPECT_NE(AddCopy(planner, {30, 30, 10, 10}, false), nullptr);
}

TEST(FramePlannerTest, ALineOfColoursBecomesBandsOfItsRunsAndAGlowCopiesThemAdded) {
    FramePlanner planner;
    planner.Begin(WIDTH, HEIGHT);
    FrameQuad slice;
    // Six rows from 10 to 15, one for each colour of the line below. The slice only lends its
    // place and clip to the bands and is not added itself.
    slice.pixels = {10, 10, 30, 6};
    slice.clipped = true;
    slice.clip = {0, 0, WIDTH, 14};
    // Two opaque red rows, a see-through one (left out), three half-transparent blue ones; the clip
    // keeps the first four rows.
    const std::vector<std::uint32_t> line{0xFFFF0000, 0xFFFF0000, 0x00000000,
                                          0x800000FF, 0x800000FF, 0x800000FF};
    planner.AddBands(line, slice, true, Color::white);
    const std::vector<FrameQuad>& quads = planner.Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].pixels, (PixelBox{10, 10, 30, 2}));
    EXPECT_TRUE(quads[0].opaque);
    EXPECT_EQ(quads[0].color, Color(1, 0, 0, 1));
    // Row 12 is see-through, so the blue run starts at 13. The clip ends before row 14 and leaves
    // one of its three rows.
    EXPECT_EQ(quads[1].pixels, (PixelBox{10, 13, 30, 1}));
    EXPECT_FALSE(quads[1].opaque);

    planner.AddGlow(Color(0.5f, 0.5f, 0.5f, 1.0f), 0);
    ASSERT_EQ(quads.size(), 4u);
    // The copy of the red band is not opaque although its source is: added light lets what lies
    // below show through, so it must not hide anything.
    EXPECT_TRUE(quads[2].additive);
    EXPECT_FALSE(quads[2].opaque);
    EXPECT_EQ(quads[2].color, FramePlanner::Tinted(Color(0.5f, 0.5f, 0.5f, 1.0f), quads[0].shade));
}

TEST(FramePlannerTest, BordersWiderThanTheImageShrinkAlike) {
    const FramePlanner::Slices whole = FramePlanner::Slice(64, 0, 0, 10.0f);
    EXPECT_EQ(whole.source, (std::array<int, 4>{0, 0, 64, 64}));
    const FramePlanner::Slices sliced = FramePlanner::Slice(64, 16, 16, 128.0f);
    // The cuts fall 16 in from either end of the 64. Drawn 128 long, the borders keep their size,
    // so the shares are 16 / 128 = 0.125 and 1 - 16 / 128 = 0.875.
    EXPECT_EQ(sliced.source, (std::array<int, 4>{0, 16, 48, 64}));
    EXPECT_FLOAT_EQ(sliced.shares[1], 0.125f);
    EXPECT_FLOAT_EQ(sliced.shares[2], 0.875f);
    // Borders of 16 and 48 need 64 but get 32, so both are halved to 8 and 24. The inner cuts meet
    // at 8 / 32 = 0.25, which leaves the middle empty.
    const FramePlanner::Slices squeezed = FramePlanner::Slice(64, 16, 48, 32.0f);
    EXPECT_FLOAT_EQ(squeezed.shares[1], 0.25f);
    EXPECT_FLOAT_EQ(squeezed.shares[2], 0.25f);
}

TEST(FramePlannerTest, ATurnedQuadCoversItsBoundingBoxWithAMarginAndHidesNothing) {
    FramePlanner planner;
    planner.Begin(WIDTH, HEIGHT);
    AddCopy(planner, {40, 40, 10, 10}, false);
    // A 20 x 20 square turned by 45 degrees around (50, 50) of the frame.
    const std::array<Vector2, 4> turned{Vector2(50, 50 - 14.142f), Vector2(35.858f, 50),
                                        Vector2(50, 50 + 14.142f), Vector2(64.142f, 50)};
    FrameQuad* quad = planner.AddQuad(TEXTURE, true, nullptr, turned, Color::white);
    ASSERT_NE(quad, nullptr);
    EXPECT_FALSE(quad->upright);
    // Only the size of the turn is checked, not its direction.
    EXPECT_NEAR(std::abs(quad->angle), 45.0, 0.01);
    EXPECT_TRUE(quad->pixels.Contains({36, 36, 28, 28}));
    planner.HideCovered();
    // The small quad's corner at (40, 40) is inside the bounding box but outside the turned
    // square, so it still shows. Treating the box as cover would lose it.
    EXPECT_FALSE(planner.Quads().front().hidden);
}

} // namespace
} // namespace host
