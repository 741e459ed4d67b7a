// Zooming and panning the boards of a running round, through the real gestures on the real screen.

#include "ingame/InGameFixture.hpp"

#include "content/UserData.hpp"
#include "framework/DataManager.hpp"
#include "host/EventSystem.hpp"
#include "host/Image.hpp"
#include "host/PlatformEvent.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/InGameArtwork.hpp"
#include "ingame/PictureGestures.hpp"

#include <cmath>

namespace {

using content::GameConstants;
using content::PlayMode;
using host::PlatformEvent;
using host::Vector2;

constexpr float RATE = GameConstants::PUZZLE_IMAGE_SIZE_RATE;

class InGameStateZoomTest : public test::InGameFixture {
protected:
    static constexpr int DIFFERENCES = 9;

    void SetUp() override {
        InGameFixture::SetUp();
        const auto picture = EasyPicture("p", DIFFERENCES);
        Start({picture}, Mode(PlayMode::THEME_BASIC, content::FindMixRule::easy_nomal),
              Mode(PlayMode::THEME_MASTER, content::FindMixRule::nomal_hard),
              Mode(PlayMode::CHALLANGE, content::FindMixRule::easy_nomal_hard, DIFFERENCES, DIFFERENCES));
        Open(PlayMode::CHALLANGE, {picture});
    }

    // The wheel turned at `screen` by as many notches as multiply the zoom by `factor`.
    void Wheel(Vector2 screen, float factor) {
        _world->app().PostEvent(
            PlatformEvent::Wheel(screen, std::log(factor) / std::log(host::EventSystem::WHEEL_NOTCH_ZOOM)));
        _world->Tick();
    }
    // A finger pressed at `from`, moved to `to` in steps and lifted, in one frame.
    void Drag(Vector2 from, Vector2 to) {
        _world->app().PostEvent(PlatformEvent::Down(from));
        for (int step = 1; step <= 4; ++step) {
            _world->app().PostEvent(
                PlatformEvent::Move(Vector2::Lerp(from, to, static_cast<float>(step) / 4.0f)));
        }
        _world->app().PostEvent(PlatformEvent::Up(to));
        _world->Tick();
    }
    // Lets the double-tap time pass, so that the next tap is a tap of its own.
    void Apart() { _world->TickFrames(20); }

    float Zoom() const { return state->boardZoom().zoom(); }
    // Where the picture point `local` of `board` is on the screen now.
    static Vector2 Screen(const Board& board, Vector2 local) {
        return board.mainImage()->gameObject()->TransformPoint(local);
    }
    static Vector2 Local(const content::PuzzleImagePart& part) { return part.Position() * RATE; }
    static bool OnBoard(const Board& board, Vector2 screen) {
        return board.gameObject()->ContainsWorldPoint(screen);
    }
};

// At every zoom and pan, a tap lands on the token under it on either board: the place of a difference
// counts, a place just beyond its touch area is a wrong tap, and both boards show the same view.
TEST_F(InGameStateZoomTest, ATapAtAZoomedPointHitsTheTokenUnderItOnBothBoards) {
    struct Case {
        float factor;
        Vector2 pan;
        bool onLeft;
    };
    const Case cases[] = {
        {1.0f, {0.0f, 0.0f}, true},     {1.5f, {0.0f, 0.0f}, false}, {2.0f, {60.0f, -40.0f}, true},
        {2.0f, {-80.0f, 30.0f}, false}, {3.0f, {0.0f, 0.0f}, true},  {3.0f, {50.0f, 70.0f}, false},
        {2.5f, {-40.0f, -60.0f}, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.factor << " pan " << c.pan.x << "," << c.pan.y
                                        << (c.onLeft ? " left" : " right"));
        Board& board = c.onLeft ? LeftBoard() : RightBoard();
        Board& other = c.onLeft ? RightBoard() : LeftBoard();
        const content::PuzzleImagePart& part = state->puzzleTokens()[static_cast<std::size_t>(index)];
        // Zoomed around the difference from 1x, then panned.
        Wheel(board.gameObject()->TransformPoint({0.0f, 0.0f}), 0.1f);
        ASSERT_FLOAT_EQ(Zoom(), 1.0f);
        Wheel(Screen(board, Local(part)), c.factor);
        EXPECT_NEAR(Zoom(), c.factor, 1e-4f);
        const Vector2 before = Screen(board, Local(part));
        if (c.pan.Magnitude() > 0.0f) {
            Drag(before, before + c.pan);
        }
        if (c.factor > 1.0f) {
            EXPECT_NEAR(Screen(board, Local(part)).x, (before + c.pan).x, 0.5f);
            EXPECT_NEAR(Screen(board, Local(part)).y, (before + c.pan).y, 0.5f);
        }
        const auto* picture = board.mainImage()->gameObject();
        const auto* otherPicture = other.mainImage()->gameObject();
        EXPECT_FLOAT_EQ(otherPicture->localScale().x, picture->localScale().x);
        EXPECT_FLOAT_EQ(otherPicture->localPosition().x, picture->localPosition().x);
        EXPECT_FLOAT_EQ(otherPicture->localPosition().y, picture->localPosition().y);

        // Just beyond the circle (radius (20 + 5) x 1.85546875), below the patch: a wrong tap.
        const float radius = (20.0f + 5.0f) * RATE;
        const Vector2 outside = Screen(board, Local(part) + Vector2(0.0f, -radius * 1.03f));
        ASSERT_TRUE(OnBoard(board, outside));
        Apart();
        const float time = timer().remainingTime();
        _world->Tap(outside);
        EXPECT_EQ(state->foundDifference(), index);
        EXPECT_NEAR(timer().remainingTime(), time - PENALTY, 0.1f);

        // Just inside it: found on both boards.
        Apart();
        const Vector2 inside = Screen(board, Local(part) + Vector2(0.0f, -radius * 0.97f));
        ASSERT_TRUE(OnBoard(board, inside));
        _world->Tap(inside);
        EXPECT_EQ(state->foundDifference(), index + 1);
        EXPECT_TRUE(board.tokens()[static_cast<std::size_t>(index)]->isChecked());
        EXPECT_TRUE(other.tokens()[static_cast<std::size_t>(index)]->isChecked());
        ++index;
    }
}

// Two fingers spread on a board from 1x: both boards zoom by the change of the fingers' distance, and
// the picture point under their middle follows the middle as it moves.
TEST_F(InGameStateZoomTest, APinchZoomsAroundThePointUnderTheFingers) {
    const Vector2 local{-150.0f, 120.0f};
    const Vector2 middle = Screen(LeftBoard(), local);
    const Vector2 side{30.0f, 10.0f};
    const Vector2 drift{12.0f, -8.0f};
    _world->app().PostEvent(PlatformEvent::Down(middle - side, 1));
    _world->app().PostEvent(PlatformEvent::Down(middle + side, 2));
    // In small steps, one finger after the other, as fingers report: each ends at twice its distance
    // from the middle, which has moved by `drift`.
    constexpr int STEPS = 10;
    for (int step = 1; step <= STEPS; ++step) {
        const float share = static_cast<float>(step) / STEPS;
        const Vector2 now = middle + drift * share;
        const Vector2 spread = side * (1.0f + share);
        _world->app().PostEvent(PlatformEvent::Move(now - spread, 1));
        _world->app().PostEvent(PlatformEvent::Move(now + spread, 2));
        _world->Tick();
    }
    _world->app().PostEvent(PlatformEvent::Up(middle + drift - side * 2.0f, 1));
    _world->app().PostEvent(PlatformEvent::Up(middle + drift + side * 2.0f, 2));
    _world->Tick();
    EXPECT_NEAR(Zoom(), 2.0f, 1e-3f);
    EXPECT_NEAR(Screen(LeftBoard(), local).x, (middle + drift).x, 0.05f);
    EXPECT_NEAR(Screen(LeftBoard(), local).y, (middle + drift).y, 0.05f);
    EXPECT_FLOAT_EQ(RightBoard().mainImage()->gameObject()->localScale().x, Zoom());
    EXPECT_EQ(state->foundDifference(), 0);
}

// A press that moves is a pan, never a tap: neither the difference it starts on nor the place it ends
// on counts, and no time is taken, at 1x as when zoomed.
TEST_F(InGameStateZoomTest, ADragIsNoTapAtAnyZoom) {
    for (const float factor : {1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "zoom " << factor);
        Wheel(PlaceOf(LeftBoard(), 0), factor);
        const float time = timer().remainingTime();
        const Vector2 start = PlaceOf(LeftBoard(), 0);
        Drag(start, start + Vector2(120.0f, -90.0f));
        Drag(start + Vector2(-150.0f, 0.0f), start);
        EXPECT_EQ(state->foundDifference(), 0);
        EXPECT_GT(timer().remainingTime(), time - 0.5f);
        Apart();
    }
}

// A hint used while zoomed in elsewhere moves the view to the difference it makes blink, at the same
// zoom; the blink wears its own mark, not the found ring.
TEST_F(InGameStateZoomTest, AHintUsedWhileZoomedBringsItsDifferenceIntoView) {
    const content::PuzzleImagePart& part = state->puzzleTokens()[0];
    // Zoomed at the far side of the picture from the first difference.
    Wheel(Screen(LeftBoard(), Local(part) * -1.0f), 3.0f);
    ASSERT_FLOAT_EQ(Zoom(), 3.0f);
    ASSERT_FALSE(OnBoard(LeftBoard(), Screen(LeftBoard(), Local(part))));
    content::DataManager::Instance()->UserData()->AddItem(1);
    state->OnUseHintItem();
    _world->Tick();
    EXPECT_FLOAT_EQ(Zoom(), 3.0f);
    for (const Board* board : {&LeftBoard(), &RightBoard()}) {
        EXPECT_TRUE(OnBoard(*board, Screen(*board, Local(part))));
        const host::Image* mark = board->tokens()[0]->checkMark();
        EXPECT_TRUE(board->tokens()[0]->isHinted());
        EXPECT_EQ(mark->sprite(), InGameArtwork::HintMark());
    }
    // Found, it wears the found ring again.
    state->OnTouchCurrectPosition(0);
    EXPECT_EQ(LeftBoard().tokens()[0]->checkMark()->sprite(), InGameArtwork::CheckMark());
}

// The zoom lives and moves while the countdown counts on, and it starts each round at 1x again.
TEST_F(InGameStateZoomTest, TheCountdownRunsWhileZoomedAndEachRoundStartsAt1x) {
    Wheel(PlaceOf(RightBoard(), 4), 3.0f);
    ASSERT_FLOAT_EQ(Zoom(), 3.0f);
    const float time = timer().remainingTime();
    _world->TickFrames(60);
    EXPECT_NEAR(timer().remainingTime(), time - 1.0f, 0.05f);
    EXPECT_TRUE(state->isRoundInPlay());
    EXPECT_FLOAT_EQ(Zoom(), 3.0f);

    for (int i = 0; i < DIFFERENCES; ++i) {
        state->OnTouchCurrectPosition(i);
    }
    SettleNextRound();
    EXPECT_FLOAT_EQ(Zoom(), 1.0f);
    for (const Board* board : {&LeftBoard(), &RightBoard()}) {
        EXPECT_FLOAT_EQ(board->mainImage()->gameObject()->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(board->checkMarkRoot()->localPosition().x, 0.0f);
    }
}

// A double tap zooms to 2x around the tapped point, and back to 1x; the picture always fills its
// board, however far it is pushed.
TEST_F(InGameStateZoomTest, DoubleTapTogglesAndThePictureAlwaysFillsItsBoard) {
    // Far from every difference.
    const Vector2 local{300.0f, -300.0f};
    const Vector2 point = Screen(LeftBoard(), local);
    _world->Tap(point);
    _world->Tap(point);
    EXPECT_FLOAT_EQ(Zoom(), 2.0f);
    EXPECT_NEAR(Screen(LeftBoard(), local).x, point.x, 0.01f);
    EXPECT_NEAR(Screen(LeftBoard(), local).y, point.y, 0.01f);
    // The first tap was a wrong one; the second was the zoom's.
    EXPECT_EQ(state->foundDifference(), 0);

    Drag(point, point + Vector2(3000.0f, -3000.0f));
    const auto corners = LeftBoard().mainImage()->gameObject()->WorldCorners();
    const auto frame = LeftBoard().gameObject()->WorldCorners();
    EXPECT_NEAR(corners[0].x, frame[0].x, 0.01f);
    EXPECT_NEAR(corners[1].y, frame[1].y, 0.01f);

    Apart();
    _world->Tap(point);
    _world->Tap(point);
    EXPECT_FLOAT_EQ(Zoom(), 1.0f);
    EXPECT_FLOAT_EQ(state->boardZoom().offset().x, 0.0f);
}

// Outside its board a zoomed picture takes no touch: the pause button above the boards still pauses.
TEST_F(InGameStateZoomTest, AZoomedPictureTakesNoTouchOutsideItsBoard) {
    const Board& board = LeftBoard();
    Wheel(Screen(board, {0.0f, -470.0f}), 3.0f);
    const auto pause = Find("SafeArea/TopBar/PauseButton")->position();
    // The zoomed right picture reaches far beyond its board, over the pause button.
    ASSERT_TRUE(RightBoard().mainImage()->gameObject()->ContainsWorldPoint({pause.x, pause.y}));
    const float time = timer().remainingTime();
    _world->Tap({pause.x, pause.y});
    ASSERT_GE(_world->TickUntil([this] { return TopName() == "Pause"; }, 60), 0);
    EXPECT_GT(timer().remainingTime(), time - 0.5f);
}

// Found rings (and hints, which blink the same marks) and the wrong-tap mark stay on their picture
// points as the view moves.
TEST_F(InGameStateZoomTest, MarksFollowTheZoom) {
    TapDifference(0);
    // Well below difference 1, far from every difference.
    const Vector2 wrongLocal = Local(state->puzzleTokens()[1]) + Vector2(0.0f, -205.0f);
    Apart();
    _world->Tap(Screen(LeftBoard(), wrongLocal));

    Wheel(PlaceOf(LeftBoard(), 1), 2.5f);
    Drag(PlaceOf(LeftBoard(), 1), PlaceOf(LeftBoard(), 1) + Vector2(-60.0f, -80.0f));
    for (const Board* board : {&LeftBoard(), &RightBoard()}) {
        for (int i : {0, 1}) {
            const DifferenceImageToken& token = *board->tokens()[static_cast<std::size_t>(i)];
            EXPECT_NEAR(token.checkMark()->gameObject()->position().x,
                        token.image()->gameObject()->position().x, 0.01f);
            EXPECT_NEAR(token.checkMark()->gameObject()->position().y,
                        token.image()->gameObject()->position().y, 0.01f);
        }
        EXPECT_FLOAT_EQ(board->checkMarkRoot()->lossyScale().x,
                        board->mainImage()->gameObject()->lossyScale().x);
    }
    const auto mark = Find("WrongMark")->position();
    EXPECT_NEAR(mark.x, Screen(LeftBoard(), wrongLocal).x, 0.01f);
    EXPECT_NEAR(mark.y, Screen(LeftBoard(), wrongLocal).y, 0.01f);
    // Still fading in.
    EXPECT_GT(Find("WrongMark")->GetComponent<host::Image>()->color().a, 0.0f);

    // Pushed off its board, the mark goes rather than float over the other board.
    const Vector2 centre = LeftBoard().gameObject()->TransformPoint({0.0f, 0.0f});
    Drag(centre, centre + Vector2(0.0f, 1200.0f));
    ASSERT_FALSE(OnBoard(LeftBoard(), Screen(LeftBoard(), wrongLocal)));
    _world->TickFrames(6);
    EXPECT_FLOAT_EQ(Find("WrongMark")->GetComponent<host::Image>()->color().a, 0.0f);
}

// While the round is not in play the boards keep their view: neither a gesture on the screen (a
// blocker or cover takes most) nor one that reaches the picture moves it. A round just cleared,
// curtains opening, a time over, a pause.
TEST_F(InGameStateZoomTest, AZoomDuringATransitionIsIgnored) {
    const Vector2 local{400.0f, 0.0f};
    const auto tryZoom = [&] {
        const Vector2 point = Screen(LeftBoard(), local);
        Wheel(point, 2.0f);
        _world->Tap(point);
        _world->Tap(point);
        auto* gestures = LeftBoard().mainImage()->gameObject()->GetComponent<PictureGestures>();
        gestures->OnZoom(point, 2.0f);
        gestures->OnDoubleTap(point);
        EXPECT_FLOAT_EQ(Zoom(), 1.0f);
        gestures->OnDrag(point, point + Vector2(100.0f, 50.0f));
        EXPECT_FLOAT_EQ(state->boardZoom().offset().x, 0.0f);
    };
    {
        SCOPED_TRACE("cleared");
        for (int i = 0; i < DIFFERENCES; ++i) {
            state->OnTouchCurrectPosition(i);
        }
        _world->Tick();
        tryZoom();
    }
    {
        SCOPED_TRACE("curtains opening");
        const host::Object* cover = Find("SafeArea/Boards/LeftBoard/Curtain/Cover");
        ASSERT_GE(_world->TickUntil([cover] { return cover->localPosition().x == 0.0f; }, 1800), 0);
        ASSERT_GE(_world->TickUntil([cover] { return cover->localPosition().x < -300.0f; }, 1800), 0);
        ASSERT_FALSE(Running());
        tryZoom();
        ASSERT_GE(_world->TickUntil([this] { return Running(); }, 120), 0);
    }
    {
        SCOPED_TRACE("time over");
        Wheel(Screen(LeftBoard(), local), 2.0f);
        ASSERT_FLOAT_EQ(Zoom(), 2.0f);
        state->OnAutoFailureRound();
        ASSERT_GE(_world->TickUntil([this] { return timer().remainingTime() <= 0.0f; }, 1200), 0);
        // Zoomed until the curtains close, then whole again for the review.
        ASSERT_GE(_world->TickUntil([this] { return Zoom() == 1.0f; }, 120), 0);
        tryZoom();
    }
}

TEST_F(InGameStateZoomTest, AZoomWhilePausedIsIgnored) {
    state->OnPauseGame();
    ASSERT_GE(_world->TickUntil([this] { return TopName() == "Pause" && Idle(); }, 120), 0);
    Wheel(Screen(LeftBoard(), {0.0f, 0.0f}), 2.0f);
    LeftBoard().mainImage()->gameObject()->GetComponent<PictureGestures>()->OnZoom({960.0f, 540.0f}, 2.0f);
    EXPECT_FLOAT_EQ(Zoom(), 1.0f);
}

} // namespace
