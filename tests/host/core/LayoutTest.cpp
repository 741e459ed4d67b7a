/*
 * Checks where anchored objects end up when the window, the safe area or their parent changes. The
 * fixture sets a window size and runs a frame; a test then rebuilds an object's rectangle from its
 * local rect, scale and position and compares it with worked-out numbers. A table covers single
 * anchorings, and separate tests cover nesting, the amount of layout work, insets and refused
 * anchors.
 */
#include "host/Canvas.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using host::Object;
using host::Rect;
using host::Vector2;

constexpr float EPSILON = 1e-3f;

// The rectangle of `object` in its parent's units.
Rect AreaInParent(const Object& object) {
    // The local rect is relative to the pivot, so it is scaled first and then moved by the
    // position: 96 wide with a centred pivot at x = 300 starts at 300 - 48 = 252. Rotation is left
    // out, so this suits unrotated objects.
    const Rect local = object.LocalRect();
    const Vector2 scale = object.localScale();
    const Vector2 position = object.localPosition().XY();
    return {position.x + local.x * scale.x, position.y + local.y * scale.y, local.width * scale.x,
            local.height * scale.y};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON);
    EXPECT_NEAR(actual.y, expected.y, EPSILON);
    EXPECT_NEAR(actual.width, expected.width, EPSILON);
    EXPECT_NEAR(actual.height, expected.height, EPSILON);
}

// A canvas laid out on a window; its children are in reference units, origin at the screen centre.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        _canvasObject = Object::Create("Canvas");
        _canvas = _canvasObject->AddComponent<host::Canvas>();
    }

    // A new size is taken up by the frame that follows, so rectangles are measured after the Tick.
    void Window(Vector2 size) {
        _world.app().SetScreenSize(size);
        _world.Tick();
    }

    test::TestWorld _world;
    Object* _canvasObject = nullptr;
    host::Canvas* _canvas = nullptr;
};

struct AnchorCase {
    // Becomes part of the test's name, so it must be unique in the table and use just letters,
    // digits and underscores.
    const char* name;
    Vector2 window;
    // Runs on a 96 x 96 child before the window is resized; it may set another size.
    std::function<void(Object&)> anchor;
    // The rectangle in canvas units, whose origin is the screen's centre.
    Rect expected;
};

class AnchorTableTest : public LayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTableTest, PlacesTheRectangleInTheResizedFrame) {
    const AnchorCase& c = GetParam();
    // Anchoring happens at the reference size and the case's window comes after it, so the
    // rectangle has to follow a resize and not just be placed once.
    Window({1920.0f, 1080.0f});
    Object* child = Object::Create("Child", _canvasObject);
    child->SetSize({96.0f, 96.0f});
    c.anchor(*child);
    Window(c.window);
    ExpectRect(AreaInParent(*child), c.expected);
}

// 2340x1080 is a 19.5:9 phone (canvas 2340x1080 units); 2048x1536 a 4:3 tablet (1920x1440 units).
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTableTest,
    ::testing::Values(AnchorCase{"top_bar_stretches_along_the_top_edge",
                                 {2340.0f, 1080.0f},
                                 [](Object& o) {
                                     // Both anchors lie on the top edge, so the offsets alone give
                                     // the height: from 540 - 120 = 420 up to 540.
                                     o.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -120.0f}, {0.0f, 0.0f});
                                 },
                                 {-1170.0f, 420.0f, 2340.0f, 120.0f}},
                      AnchorCase{"top_bar_on_a_tablet",
                                 {2048.0f, 1536.0f},
                                 [](Object& o) {
                                     // The canvas is 1440 units high here, so the top edge is at
                                     // 720 and the bar starts at 600.
                                     o.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -120.0f}, {0.0f, 0.0f});
                                 },
                                 {-960.0f, 600.0f, 1920.0f, 120.0f}},
                      AnchorCase{"pinned_to_the_bottom_right_corner",
                                 {2340.0f, 1080.0f},
                                 [](Object& o) {
                                     // The pivot lands 100 units in from the corner at (1170,
                                     // -540), that is at (1070, -440), and the rectangle starts 48
                                     // units before it on both axes.
                                     o.Pin({1.0f, 0.0f}, {-100.0f, 100.0f});
                                 },
                                 {1170.0f - 148.0f, -540.0f + 52.0f, 96.0f, 96.0f}},
                      AnchorCase{"stretched_cover_with_insets",
                                 {1080.0f, 1080.0f},
                                 [](Object& o) {
                                     // The square window makes a canvas of 1920 x 1920 units. The
                                     // first pair moves the lower left corner, the second the
                                     // upper right one, so 40 units of width and 60 of height are
                                     // lost.
                                     o.Stretch({10.0f, 20.0f}, {-30.0f, -40.0f});
                                 },
                                 {-960.0f + 10.0f, -960.0f + 20.0f, 1920.0f - 40.0f, 1920.0f - 60.0f}},
                      AnchorCase{"free_object_keeps_its_place",
                                 {2340.0f, 1080.0f},
                                 [](Object& o) {
                                     // Without anchors the position counts from the parent's
                                     // centre, so a wider window leaves it alone.
                                     o.SetLocalPosition({300.0f, 200.0f, 0.0f});
                                 },
                                 {252.0f, 152.0f, 96.0f, 96.0f}},
                      AnchorCase{"keep_aspect_fits_the_height_of_a_wide_room",
                                 {2340.0f, 1080.0f},
                                 [](Object& o) {
                                     // The size serves as a 2:1 ratio. In a room of 2340 x 1080
                                     // the height is the limit: 1080 * 2 = 2160 fits the width,
                                     // and the rest is shared out on both sides.
                                     o.SetSize({200.0f, 100.0f});
                                     o.SetKeepAspect(true);
                                     o.Stretch();
                                 },
                                 {-1080.0f, -540.0f, 2160.0f, 1080.0f}},
                      AnchorCase{"keep_aspect_fits_the_width_of_a_tall_room",
                                 {2048.0f, 1536.0f},
                                 [](Object& o) {
                                     // In 1920 x 1440 units the width is the limit: the height is
                                     // 1920 / 2 = 960, centred at -480.
                                     o.SetSize({200.0f, 100.0f});
                                     o.SetKeepAspect(true);
                                     o.Stretch();
                                 },
                                 {-960.0f, -480.0f, 1920.0f, 960.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, NestedStretchesFollowTheirParentsAndAMovedObjectKeepsItsMove) {
    Window({1920.0f, 1080.0f});
    Object* screen = Object::Create("Screen", _canvasObject);
    screen->Stretch();
    Object* play = Object::Create("Play", screen);
    // Leaves 120 units free at the top of the screen object, so the height is 1080 - 120 = 960.
    play->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -120.0f});
    Object* panel = Object::Create("Panel", play);
    panel->SetSize({400.0f, 300.0f});
    panel->Pin({0.5f, 0.5f});
    // A tween (or any code) moving an anchored object moves its anchoring along.
    host::Tween::MoveLocal(panel, {50.0f, 0.0f, 0.0f}, 0.0f);
    // The tween has no duration, so one frame is enough for the move to be made before the window
    // changes.
    _world.Tick();
    Window({2400.0f, 1080.0f});
    ExpectRect(AreaInParent(*play), {-1200.0f, -540.0f, 2400.0f, 960.0f});
    // The panel's pivot stays at x = 50, so its left edge is 50 - 200 = -150. Had the anchoring
    // not moved along, the resize would have put it back at -200.
    ExpectRect(AreaInParent(*panel), {-150.0f, -150.0f, 400.0f, 300.0f});
    // Resizing by hand keeps the pivot where it was.
    panel->SetSize({200.0f, 100.0f});
    Window({1920.0f, 1080.0f});
    // The pivot is still at (50, 0), so half of 200 x 100 taken off gives (-50, -50).
    ExpectRect(AreaInParent(*panel), {-50.0f, -50.0f, 200.0f, 100.0f});
}

TEST_F(LayoutTest, AFrameWhereNothingChangedSizeLaysNothingOut) {
    Object* screen = Object::Create("Screen", _canvasObject);
    screen->Stretch();
    for (int i = 0; i < 20; ++i) {
        Object::Create("Child", screen)->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 50.0f});
    }
    Window({2340.0f, 1080.0f});
    // The count is static and keeps growing, so it is compared with this reading and not with a
    // fixed number.
    const std::size_t before = Object::LayoutCount();
    _world.TickFrames(3);
    EXPECT_EQ(Object::LayoutCount(), before);
    Window({2048.0f, 1536.0f});
    // The screen object and its 20 children, each laid out once; a second pass over any of them
    // would raise the count.
    EXPECT_EQ(Object::LayoutCount(), before + 21);
}

TEST_F(LayoutTest, SafeAreaFramesTakeTheInsetsAndAreClampedToTheWindow) {
    Object* screen = Object::Create("Screen", _canvasObject);
    screen->Stretch();
    Object* safe = Object::Create("Safe", screen);
    safe->Stretch();
    safe->SetInsideSafeArea(true);

    // A notch of 132 pixels on the left and rounded corners of 60 at the bottom, at scale 1.
    _world.app().SetSafeAreaInsets(132.0f, 0.0f, 0.0f, 60.0f);
    Window({2340.0f, 1080.0f});
    ExpectRect(AreaInParent(*safe), {-1170.0f + 132.0f, -540.0f + 60.0f, 2340.0f - 132.0f, 1080.0f - 60.0f});

    // Moving the safe area alone, the window keeping its size, lays it out again.
    _world.app().SetSafeAreaInsets(0.0f, 0.0f, 132.0f, 0.0f);
    _world.Tick();
    // The inset is now on the right, so the left edge is back at the window's and just the width
    // shrinks.
    ExpectRect(AreaInParent(*safe), {-1170.0f, -540.0f, 2340.0f - 132.0f, 1080.0f});

    // A panel put inside the safe area keeps its size and stays centred in it.
    Object* panel = Object::Create("Panel", screen);
    panel->SetSize({900.0f, 520.0f});
    panel->SetInsideSafeArea(true);
    panel->Pin({0.5f, 0.5f});
    // No frame runs after Pin, so it has to lay the panel out itself. The safe area is 2208 wide,
    // its centre is at -1170 + 1104 = -66, and the left edge at -516.
    ExpectRect(AreaInParent(*panel),
               {-1170.0f + (2340.0f - 132.0f) * 0.5f - 450.0f, -260.0f, 900.0f, 520.0f});

    _world.app().SetSafeAreaInsets(5000.0f, -10.0f, 5000.0f, 5000.0f);
    const Rect clamped = _world.app().safeArea();
    // Insets are held between zero and what the window has left: the left one takes all 2340
    // pixels, so nothing remains for the right; the bottom takes 1080, and the negative top counts
    // as zero.
    EXPECT_EQ(clamped, (Rect{2340.0f, 1080.0f, 0.0f, 0.0f}));
    _world.Tick();
    // A frame in an empty safe area shrinks to zero and does not turn negative.
    EXPECT_EQ(safe->size(), Vector2::zero());
}

TEST_F(LayoutTest, AnchorsOutsideTheUnitRangeOrCrossedAreRefusedNamingTheObject) {
    Object* child = Object::Create("Crossed", Object::Create("Panel", _canvasObject));
    // The message must contain the object's path. In a build with NDEBUG the macro just runs the
    // call, so the refusal is checked in debug builds.
    EXPECT_DEBUG_DEATH(child->SetAnchors({0.6f, 0.0f}, {0.4f, 1.0f}), "Canvas/Panel/Crossed");
    EXPECT_DEBUG_DEATH(child->SetAnchors({0.0f, 0.0f}, {1.0f, 1.5f}), "Canvas/Panel/Crossed");
}

} // namespace
