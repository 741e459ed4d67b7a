/*
 * Drives pointer input from posted platform events to the objects that react. Events wait in the
 * application until a Tick, which looks for the graphic under the point and hands the touch to a
 * button or a pointer receiver. The base fixture builds a canvas with one button, and the gesture
 * fixture adds a receiver pad to the same tree. Objects are placed in canvas units but events are
 * in screen pixels, so the expected points are converted by the canvas scale.
 */
#include "host/Button.hpp"
#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/RectClip.hpp"
#include "support/TestWorld.hpp"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using host::Object;
using host::Vector2;

class TapReceiver : public host::PointerReceiver {
public:
    std::vector<Vector2> downs;
    void OnPointerDown(Vector2 position) override { downs.push_back(position); }
};

// Records the gestures it is given: taps and double taps where they landed, the drags added up, the
// zoom factors multiplied.
class GestureReceiver : public host::PointerReceiver {
public:
    std::vector<Vector2> taps;
    std::vector<Vector2> doubleTaps;
    Vector2 dragged;
    int drags = 0;
    // Starts at 1 because factors are multiplied in: 1.25 twice gives 1.5625, whether it comes as
    // one call or two.
    float zoom = 1.0f;
    Vector2 zoomCentre;
    void OnTap(Vector2 position) override { taps.push_back(position); }
    void OnDoubleTap(Vector2 position) override { doubleTaps.push_back(position); }
    void OnDrag(Vector2 from, Vector2 to) override {
        // Adding the steps gives the net movement: {30, 0} and then {20, 10} make {50, 10}, and a
        // drag out and back makes zero.
        dragged = dragged + (to - from);
        ++drags;
    }
    void OnZoom(Vector2 centre, float factor) override {
        zoom *= factor;
        zoomCentre = centre;
    }
    // The zoom centre keeps its last value, so read it only after a gesture that is known to have
    // zoomed.
    void Clear() {
        taps.clear();
        doubleTaps.clear();
        dragged = {};
        drags = 0;
        zoom = 1.0f;
    }
};

// A 1280x720 window over the 1920x1080 reference: the overlay is scaled by 2/3 around the centre.
class EventSystemTest : public ::testing::Test {
protected:
    int clicks = 0;
    test::TestWorld world;
    Object* canvasObject = nullptr;
    host::Button* button = nullptr;

    void SetUp() override {
        world.app().SetScreenSize({1280.0f, 720.0f});
        canvasObject = Object::Create("Canvas");
        canvasObject->AddComponent<host::Canvas>();
        Object* buttonObject = Object::Create("Button", canvasObject);
        buttonObject->SetSize({300.0f, 150.0f});
        buttonObject->SetLocalPosition({300.0f, 0.0f, 0.0f});
        buttonObject->AddComponent<host::Image>();
        button = buttonObject->AddComponent<host::Button>();
        button->AddListener([this] { ++clicks; });
        // The label has a graphic but no button of its own and lies over the button's middle, so a
        // tap there has to find its way up to the parent.
        Object::Create("Label", buttonObject)->AddComponent<host::Image>();
        // Lets one frame pass so that the canvas is laid out for the window before a test taps or
        // measures.
        world.Tick();
    }

    // The button's centre in screen pixels: (640 + 300 * 2/3, 360).
    static constexpr Vector2 ON_BUTTON{840.0f, 360.0f};
};

TEST_F(EventSystemTest, CanvasScalesTheReferenceResolutionToTheWindow) {
    const auto* canvas = canvasObject->GetComponent<host::Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-5f);
    // The 300 x 150 button becomes 200 x 100 pixels around (840, 360), so it spans 740 to 940
    // across and 310 to 410 upwards. Corner 0 is on the left and corner 2 on the top side.
    const auto corners = button->gameObject()->WorldCorners();
    EXPECT_NEAR(corners[0].x, 840.0f - 100.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 360.0f + 50.0f, 1e-3f);
}

TEST_F(EventSystemTest, TapOnAChildGraphicClicksTheButtonAbove) {
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 1);
    // This point is off the button, so the count has to stay at one.
    world.Tap({100.0f, 100.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameButton) {
    // Press and release go into separate frames, so the press has to be remembered in between; a
    // release elsewhere must not count as a click.
    world.app().PostEvent(host::PlatformEvent::Down(ON_BUTTON));
    world.Tick();
    world.app().PostEvent(host::PlatformEvent::Up({100.0f, 100.0f}));
    world.Tick();
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, FullScreenBlockerOnTopSwallowsTaps) {
    // Created after the button, so it is the later sibling and lies on top, and it has the size of
    // the whole reference area. Its clear colour does not take it out of raycasts.
    Object* blocker = Object::Create("Blocker", canvasObject);
    blocker->SetSize({1920.0f, 1080.0f});
    blocker->AddComponent<host::Image>()->SetColor(host::Color::clear);
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world.app().eventSystem().Raycast(ON_BUTTON)->gameObject(), blocker);

    // An inactive object takes no part in raycasts, so the same tap reaches the button again.
    blocker->SetActive(false);
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, GroupsGateRaycastsAndInteraction) {
    auto* group = canvasObject->AddComponent<host::CanvasGroup>();
    // The flag on the group acts on the button below it. Group and button must both be
    // interactable for a click, so each is switched off in turn while the other is on.
    group->SetInteractable(false);
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    button->SetInteractable(false);
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    // With blocking off, the group's whole subtree gives no hit, and Raycast returns null.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(world.app().eventSystem().Raycast(ON_BUTTON), nullptr);
    // The group's alpha is carried into the effective colour of a graphic below it, while the
    // image's own colour is not touched here.
    group->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(button->GetComponent<host::Image>()->EffectiveColor().a, 0.5f);
}

TEST_F(EventSystemTest, PointerDownReceiverGetsTheScreenPosition) {
    Object* board = Object::Create("Board", canvasObject);
    board->SetSize({400.0f, 400.0f});
    board->SetLocalPosition({-400.0f, 0.0f, 0.0f});
    board->AddComponent<host::Image>();
    auto* receiver = board->AddComponent<TapReceiver>();
    // The board covers about 240 to 507 across and 227 to 493 upwards in pixels. The point is
    // inside but away from the centre, so a position given in the board's own units would not
    // match.
    world.app().PostEvent(host::PlatformEvent::Down({400.0f, 300.0f}));
    world.Tick();
    ASSERT_EQ(receiver->downs.size(), 1u);
    EXPECT_EQ(receiver->downs[0], (Vector2{400.0f, 300.0f}));
}

class GestureTest : public EventSystemTest {
protected:
    GestureReceiver* pad = nullptr;

    void SetUp() override {
        // Must come first, as it makes the canvas the pad is put on.
        EventSystemTest::SetUp();
        // 400 x 400 pixels around PAD.
        Object* object = Object::Create("Pad", canvasObject);
        object->SetSize({600.0f, 600.0f});
        object->SetLocalPosition({-400.0f, 0.0f, 0.0f});
        object->AddComponent<host::Image>();
        pad = object->AddComponent<GestureReceiver>();
    }

    // The pad's centre in screen pixels, about (373.3, 360). The pad ends near x = 573, well short
    // of the button's left edge at 740.
    static constexpr Vector2 PAD{640.0f - 400.0f * 2.0f / 3.0f, 360.0f};
};

// On a 720-pixel-high window a press may wander 14.4 pixels and stay a tap.
TEST_F(GestureTest, TellsTapsDragsPinchesAndWheelZoomsApart) {
    using host::PlatformEvent;
    // One gesture and what the pad should have recorded after it. A zero drag and a zoom of 1
    // stand for "none".
    struct Case {
        std::string name;
        std::vector<PlatformEvent> events;
        int taps;
        Vector2 dragged;
        float zoom;
    };
    const Vector2 p = PAD;
    // Half the fingers' first distance: they start 80 pixels apart and end 160 apart when each
    // moves out to twice this, hence a zoom of 2.
    const Vector2 side{40.0f, 0.0f};
    // The move by (10, 10) is about 14.1 pixels long and just stays within the slop. Once a press
    // has passed it, coming back makes no tap again, and the steps cancel out to zero. The numbers
    // after the positions are finger ids, which tell the touches of one case apart.
    const Case cases[] = {
        {"still press", {PlatformEvent::Down(p), PlatformEvent::Up(p)}, 1, {}, 1.0f},
        {"within the slop",
         {PlatformEvent::Down(p), PlatformEvent::Move(p + Vector2(10.0f, 10.0f)),
          PlatformEvent::Up(p + Vector2(10.0f, 10.0f))},
         1,
         {},
         1.0f},
        {"beyond the slop",
         {PlatformEvent::Down(p), PlatformEvent::Move(p + Vector2(30.0f, 0.0f)),
          PlatformEvent::Move(p + Vector2(50.0f, 10.0f)), PlatformEvent::Up(p + Vector2(50.0f, 10.0f))},
         0,
         {50.0f, 10.0f},
         1.0f},
        {"back within the slop after a drag",
         {PlatformEvent::Down(p), PlatformEvent::Move(p + Vector2(30.0f, 0.0f)), PlatformEvent::Move(p),
          PlatformEvent::Up(p)},
         0,
         {},
         1.0f},
        {"pinch spread to twice the distance",
         {PlatformEvent::Down(p - side, 1), PlatformEvent::Down(p + side, 2),
          PlatformEvent::Move(p - side * 2.0f, 1), PlatformEvent::Move(p + side * 2.0f, 2),
          PlatformEvent::Up(p - side * 2.0f, 1), PlatformEvent::Up(p + side * 2.0f, 2)},
         0,
         {},
         2.0f},
        {"the finger left of a pinch drags on",
         {PlatformEvent::Down(p, 1), PlatformEvent::Down(p + side, 2), PlatformEvent::Up(p + side, 2),
          PlatformEvent::Move(p + Vector2(0.0f, 20.0f), 1), PlatformEvent::Up(p + Vector2(0.0f, 20.0f), 1)},
         0,
         {0.0f, 20.0f},
         1.0f},
        {"a third finger is not followed",
         {PlatformEvent::Down(p - side, 1), PlatformEvent::Down(p + side, 2), PlatformEvent::Down(p, 3),
          PlatformEvent::Move(p + side * 3.0f, 3), PlatformEvent::Up(p, 3), PlatformEvent::Up(p - side, 1),
          PlatformEvent::Up(p + side, 2)},
         0,
         {},
         1.0f},
        {"two wheel notches", {PlatformEvent::Wheel(p, 2.0f)}, 0, {}, 1.5625f},
        {"a wheel beside the pad", {PlatformEvent::Wheel({20.0f, 20.0f}, 2.0f)}, 0, {}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pad->Clear();
        // Far apart in time from the last case's taps.
        world.TickFrames(30);
        // All events of a case are handled in one frame, so the gesture has to follow from their
        // order alone, without frames in between.
        for (const PlatformEvent& event : c.events) {
            world.app().PostEvent(event);
        }
        world.Tick();
        // Fatal on a mismatch, so front() below is not called on an empty list.
        ASSERT_EQ(static_cast<int>(pad->taps.size()), c.taps);
        if (c.taps > 0) {
            // A tap is reported where the press began: the case within the slop lifts at another
            // point and still expects p.
            EXPECT_EQ(pad->taps.front(), p);
        }
        EXPECT_TRUE(pad->doubleTaps.empty());
        EXPECT_NEAR(pad->dragged.x, c.dragged.x, 1e-3f);
        EXPECT_NEAR(pad->dragged.y, c.dragged.y, 1e-3f);
        EXPECT_NEAR(pad->zoom, c.zoom, 1e-4f);
        // A wheel zooms around the pointer (a pinch around the fingers' middle as it moves).
        if (c.events.front().type == PlatformEvent::Type::Wheel && c.zoom != 1.0f) {
            EXPECT_NEAR(pad->zoomCentre.x, p.x, 1e-3f);
            EXPECT_NEAR(pad->zoomCentre.y, p.y, 1e-3f);
        }
    }
}

// A second tap soon after a tap and near it is a double tap in its place; too late or too far, it is
// a tap of its own.
TEST_F(GestureTest, ASecondTapSoonAndNearIsADoubleTap) {
    world.Tap(PAD);
    // The second tap goes to the double taps and is not counted as a tap as well.
    world.Tap(PAD + Vector2(20.0f, 0.0f));
    ASSERT_EQ(pad->taps.size(), 1u);
    ASSERT_EQ(pad->doubleTaps.size(), 1u);
    EXPECT_EQ(pad->doubleTaps.front(), PAD + Vector2(20.0f, 0.0f));
    // A double tap starts no new pair.
    world.Tap(PAD);
    // Counted straight after the tap, so a single tap is reported without waiting to see whether
    // another follows.
    EXPECT_EQ(pad->taps.size(), 2u);

    // The place stays the same, so time alone parts this pair: 19 frames are about 0.32 seconds at
    // 60 frames a second.
    world.TickFrames(19);
    world.Tap(PAD);
    EXPECT_EQ(pad->taps.size(), 3u);
    // This one follows at once, so distance alone parts the pair: 40 pixels is too far where 20
    // was near enough.
    world.Tap(PAD + Vector2(40.0f, 0.0f));
    EXPECT_EQ(pad->taps.size(), 4u);
    EXPECT_EQ(pad->doubleTaps.size(), 1u);
}

// Outside a clip's frame its subtree takes no touch, however far a child reaches.
TEST_F(GestureTest, AClippedSubtreeTakesTouchesOnlyInsideItsFrame) {
    Object* frame = Object::Create("Frame", canvasObject);
    frame->SetSize({300.0f, 300.0f});
    frame->SetLocalPosition({300.0f, 300.0f, 0.0f});
    Object* picture = Object::Create("Picture", frame);
    // In pixels the picture reaches 300 each way from (840, 560), so its rectangle contains the
    // button's centre at (840, 360), while the frame ends at y = 460. As the later sibling, the
    // frame's subtree would win that tap without the clip.
    picture->SetSize({900.0f, 900.0f});
    picture->AddComponent<host::Image>();
    auto* receiver = picture->AddComponent<GestureReceiver>();
    picture->AddComponent<host::RectClip>()->SetFrame(frame);
    // The frame's centre is (840, 560); it reaches 100 pixels each way.
    world.Tap({840.0f, 560.0f});
    EXPECT_EQ(receiver->taps.size(), 1u);
    // The picture reaches down over the button, the clip keeps it off.
    world.TickFrames(30);
    world.Tap(ON_BUTTON);
    EXPECT_EQ(receiver->taps.size(), 1u);
    EXPECT_EQ(clicks, 1);
}

} // namespace
