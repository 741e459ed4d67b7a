// The canvas's scale: fitted to the reference turned to the window's orientation, never a unit under
// the fingertip's share of a dp on a dense screen, and scaled down only for a window too small for
// that. And the arrangements that follow the window when it turns.

#include "host/Canvas.hpp"
#include "host/Object.hpp"
#include "host/OrientationSwitch.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host::Canvas;
using host::Vector2;

struct ScaleCase {
    Vector2 window;
    float dpi;
    float scale;
    bool upright;
    bool tooSmall;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, FitsTheReferenceWithAFingertipUnitAtLeast) {
    const ScaleCase& c = GetParam();
    test::TestWorld world;
    host::Object* object = host::Object::Create("Canvas");
    auto* canvas = object->AddComponent<Canvas>();
    world.app().SetScreenSize(c.window);
    world.app().SetDpi(c.dpi);
    world.Tick();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_EQ(canvas->upright(), c.upright);
    EXPECT_EQ(canvas->tooSmall(), c.tooSmall);
    // A control of the fingertip's size in units is at least that many dp, unless the window is too small.
    const float touchDp = Canvas::MIN_TOUCH_DP / Canvas::MIN_UNIT_DP * canvas->scaleFactor() * 160.0f / c.dpi;
    EXPECT_EQ(touchDp >= Canvas::MIN_TOUCH_DP - 1e-3f, !c.tooSmall) << touchDp;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasScaleTest,
    ::testing::Values(
        // The desktop: the reference fitted, as always.
        ScaleCase{{1920.0f, 1080.0f}, 160.0f, 1.0f, false, false},
        ScaleCase{{1280.0f, 720.0f}, 160.0f, 2.0f / 3.0f, false, false},
        // Phones either way up, and a tablet: the fit already gives a fingertip.
        ScaleCase{{2340.0f, 1080.0f}, 400.0f, 1.0f, false, false},
        ScaleCase{{1080.0f, 2340.0f}, 400.0f, 1.0f, true, false},
        ScaleCase{{2048.0f, 1536.0f}, 264.0f, 2048.0f / 1920.0f, false, false},
        // A small, dense phone: the unit grows past the fit.
        ScaleCase{{1920.0f, 1080.0f}, 480.0f, 1.2f, false, false},
        ScaleCase{{1080.0f, 1920.0f}, 480.0f, 1.2f, true, false},
        // Under 320x480 dp upright, or 608x320 dp landscape: the smallest canvas, fitted.
        ScaleCase{{600.0f, 400.0f}, 320.0f, 600.0f / 1520.0f, false, true},
        ScaleCase{{1200.0f, 800.0f}, 400.0f, 1200.0f / 1520.0f, false, true},
        ScaleCase{{360.0f, 540.0f}, 200.0f, 0.45f, true, true}));

class OrientationSwitchTest : public ::testing::Test {
protected:
    OrientationSwitchTest() {
        _canvas = host::Object::Create("Canvas");
        _canvas->AddComponent<Canvas>();
        _screen = host::Object::Create("Screen", _canvas);
        _screen->Stretch();
        _screen->AddComponent<host::OrientationSwitch>()->SetArrange([this](bool upright, Vector2 size) {
            _calls.push_back({upright, size});
        });
    }

    struct Call {
        bool upright;
        Vector2 size;
        bool operator==(const Call&) const = default;
    };

    test::TestWorld _world;
    host::Object* _canvas = nullptr;
    host::Object* _screen = nullptr;
    std::vector<Call> _calls;
};

TEST_F(OrientationSwitchTest, ArrangesOnceForEachTurnOrResize) {
    _world.app().SetScreenSize({1920.0f, 1080.0f});
    _world.Tick();
    ASSERT_FALSE(_calls.empty());
    EXPECT_EQ(_calls.back(), (Call{false, {1920.0f, 1080.0f}}));
    _calls.clear();
    _world.Tick();
    _world.app().SetScreenSize({1080.0f, 2340.0f});
    _world.Tick();
    _world.Tick();
    _world.app().SetScreenSize({1080.0f, 1920.0f});
    _world.Tick();
    EXPECT_EQ(_calls, (std::vector<Call>{{true, {1080.0f, 2340.0f}}, {true, {1080.0f, 1920.0f}}}));
}

TEST_F(OrientationSwitchTest, AScreenThatWasHiddenThroughATurnIsArrangedWhenItShowsAgain) {
    _world.app().SetScreenSize({1920.0f, 1080.0f});
    _world.Tick();
    _screen->SetActive(false);
    _world.app().SetScreenSize({1080.0f, 1920.0f});
    _world.Tick();
    const std::size_t before = _calls.size();
    _screen->SetActive(true);
    ASSERT_EQ(_calls.size(), before + 1);
    EXPECT_TRUE(_calls.back().upright);
}

} // namespace
