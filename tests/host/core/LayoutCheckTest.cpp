#include "host/LayoutCheck.hpp"

#include "host/Button.hpp"
#include "host/Canvas.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/RectClip.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vector2;

// A phone-shaped window (canvas units are pixels) with a notch of 120 pixels on the left.
class LayoutCheckTest : public ::testing::Test {
protected:
    LayoutCheckTest() {
        _canvas = Object::Create("Canvas");
        _canvas->AddComponent<host::Canvas>();
        _world.app().SetScreenSize({2340.0f, 1080.0f});
        _world.app().SetSafeAreaInsets(120.0f, 0.0f, 0.0f, 0.0f);
    }

    // The position is in the units of the parent, which is the canvas unless another is given.
    Object* Button(const char* name, Vector2 position, Object* parent = nullptr) {
        Object* object = Object::Create(name, parent != nullptr ? parent : _canvas);
        object->SetSize({96.0f, 96.0f});
        object->SetLocalPosition(position);
        object->AddComponent<host::Image>();
        object->AddComponent<host::Button>();
        return object;
    }

    std::vector<std::string> Problems() {
        _world.Tick();
        return host::LayoutCheck::Problems(_world.app());
    }

    test::TestWorld _world;
    Object* _canvas = nullptr;
};

TEST_F(LayoutCheckTest, NamesElementsOutsideTheWindowOrSafeAreaAndOverlaps) {
    Button("Play", {0.0f, 0.0f});
    // Nested lies wholly on its parent Panel, and such a pair is not reported as an overlap.
    Button("Nested", {0.0f, 0.0f}, Button("Panel", {0.0f, -300.0f}));
    // Covers Play from 2 units right and above its centre, so Play still takes taps there and the
    // pair counts.
    Button("Covering", {50.0f, 50.0f});
    // Spans -1118 to -1022, across the safe area's edge at -1050 but inside the window.
    Button("InTheNotch", {-1170.0f + 100.0f, 0.0f});
    // Its top is at 520 + 48 = 568, past the window's edge at 540.
    Button("OffTheTop", {0.0f, 520.0f});
    EXPECT_EQ(Problems(), (std::vector<std::string>{
                              "Canvas/Play and Canvas/Covering overlap",
                              "Canvas/InTheNotch reaches outside the safe area",
                              "Canvas/OffTheTop reaches outside the window",
                          }));
}

TEST_F(LayoutCheckTest, ElementsCoveredAtTheirCentreTakeNoTapAndAreLeftOut) {
    // Would be reported for the notch if the full-size image created next did not cover its
    // centre.
    Button("Under", {-1170.0f + 100.0f, 0.0f});
    Object* dim = Object::Create("Dim", _canvas);
    dim->Stretch();
    dim->AddComponent<host::Image>();
    Button("Ok", {0.0f, 0.0f});
    EXPECT_TRUE(Problems().empty());
}

// A zoomed picture reaches far beyond its board, but takes touches only inside it: only that part
// counts, so it neither leaves the window nor covers what is beside the board.
TEST_F(LayoutCheckTest, AClippedElementCountsOnlyInsideItsFrame) {
    Button("Beside", {300.0f, 0.0f});
    Object* board = Object::Create("Board", _canvas);
    board->SetSize({400.0f, 400.0f});
    Object* picture = Button("Picture", {0.0f, 0.0f}, board);
    picture->SetSize({400.0f, 400.0f});
    picture->SetLocalScale({3.0f, 3.0f});
    auto* clip = picture->AddComponent<host::RectClip>();
    clip->SetFrame(board);
    EXPECT_TRUE(Problems().empty());
    // Unclipped, the picture reaches 600 units each way, past the 540 to the window's edge. It now
    // covers Beside's centre too, so Beside is left out and no overlap is named.
    clip->SetEnabled(false);
    EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Board/Picture reaches outside the window"}));
}

// A control is measured on the screen: 96 units are 96 pixels here, a fingertip at the desktop's
// density and not at a phone's.
TEST_F(LayoutCheckTest, NamesControlsUnderAFingertipInDpUnlessTheWindowIsTooSmall) {
    Button("Small", {-300.0f, 0.0f});
    Button("Large", {300.0f, 0.0f})->SetSize({120.0f, 120.0f});
    EXPECT_TRUE(Problems().empty());
    _world.app().SetDpi(400.0f);
    EXPECT_EQ(Problems(),
              (std::vector<std::string>{"Canvas/Small is 38.4 dp on its shorter side, under 48"}));
    // 240x150 dp: the interface is scaled down, and says so.
    _world.app().SetScreenSize({600.0f, 375.0f});
    _world.app().SetSafeAreaInsets(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(LayoutCheckTest, AnUprightScreenMustNotLeaveAWideBandEmpty) {
    _world.app().SetScreenSize({1080.0f, 2340.0f});
    _world.app().SetSafeAreaInsets(0.0f, 0.0f, 0.0f, 0.0f);
    // Neither the backdrop over the whole window nor a decorative glow is content.
    Object* backdrop = Object::Create("Backdrop", _canvas);
    backdrop->Stretch();
    backdrop->AddComponent<host::Image>();
    Object* glow = Object::Create("Glow", _canvas);
    glow->SetSize({1000.0f, 1000.0f});
    glow->AddComponent<host::Image>()->SetDecorative(true);
    Button("Top", {0.0f, 1000.0f});
    Button("Bottom", {0.0f, -1000.0f});
    _world.Tick();
    EXPECT_EQ(host::LayoutCheck::EmptyBand(_world.app()),
              "nothing shows from 218 to 2122 pixels up the window, 81 % of its height");
    Object* middle = Button("Middle", {0.0f, 0.0f});
    middle->SetSize({96.0f, 1800.0f});
    _world.Tick();
    EXPECT_EQ(host::LayoutCheck::EmptyBand(_world.app()), "");
}

} // namespace
