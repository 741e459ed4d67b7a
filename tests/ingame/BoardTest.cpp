/*
 * Drives two boards on a test canvas through frames and simulated taps, and checks which token a
 * touch finds and how the tokens look afterwards. The fixture initialises both boards first; a
 * test then runs Setup as a coroutine to fill a board with picture parts and taps at places on its
 * picture. The boards answer through two callbacks that append to shared lists, found indexes in
 * one and wrong positions in the other, and TapAt reads its result from those.
 */
#include "ingame/Board.hpp"
#include "InGameTestScene.hpp"
#include "content/GameConstants.hpp"
#include "content/InGameVariables.hpp"
#include "host/Image.hpp"
#include "host/Time.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/InGameWidgets.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using content::GameConstants;
using content::InGameVariables;
using content::PuzzleImagePart;
using host::Vector2;
using test::InGameTestScene;

// Board units per picture pixel: parts are given in pixels, while taps and token positions are in
// pixels times this.
constexpr float RATE = GameConstants::PUZZLE_IMAGE_SIZE_RATE;

// Two boards as the in-game state lays them out, initialised, with every report recorded.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        left = InGameWidgets::BuildBoard(scene.canvas(), "LeftBoard", {-480.0f, -40.0f});
        right = InGameWidgets::BuildBoard(scene.canvas(), "RightBoard", {480.0f, -40.0f});
        for (Board* board : {left, right}) {
            // Initialize is a coroutine, so frames must run until it ends before a test uses the
            // board. A negative result from TickUntil fails the fixture, and the test body is
            // skipped.
            const host::RoutineHandle init = board->StartCoroutine(
                board->Initialize([this](int index) { corrects.push_back(index); },
                                  [this](Vector2 position) { wrongs.push_back(position); }));
            ASSERT_GE(scene.world.TickUntil([&init] { return !init.IsRunning(); }), 0);
        }
    }

    void TearDown() override {
        // These settings are static and outlive the fixture, so a changed value would leak into
        // later tests, whose radius arithmetic counts on an offset of 5.
        InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET.SetValue(5.0f);
        InGameVariables::DISPLAY_DEBUG_TOKEN_MARKER.SetValue(false);
        host::Time::SetTimeScale(1.0f);
    }

    // Runs a board's Setup to its end; the number of frames it took.
    int SetupBoard(Board* board, const std::vector<PuzzleImagePart>& parts, int index, int count) {
        const host::RoutineHandle setup = board->StartCoroutine(
            board->Setup(InGameTestScene::MakeSprite(512, 512, "picture"), parts, index, count));
        return scene.world.TickUntil([&setup] { return !setup.IsRunning(); });
    }

    // Taps the screen where `local` (picture coordinates) of `board` is; the reported index, if any.
    std::optional<int> TapAt(Board* board, Vector2 local) {
        // Both boards report into the same lists, so they are emptied first and afterwards hold
        // the reports of this tap alone.
        corrects.clear();
        wrongs.clear();
        // Apart from the last tap, so that two taps at one place are not a double tap.
        scene.world.TickFrames(20);
        const Vector2 screen = board->mainImage()->gameObject()->TransformPoint(local);
        scene.world.Tap(screen);
        // A tap must give exactly one report, found or wrong; two boards answering, or none, fails
        // here.
        EXPECT_EQ(corrects.size() + wrongs.size(), 1u);
        if (!wrongs.empty()) {
            EXPECT_NEAR(wrongs.front().x, screen.x, 1e-3f);
            EXPECT_NEAR(wrongs.front().y, screen.y, 1e-3f);
        }
        return corrects.empty() ? std::nullopt : std::optional<int>(corrects.front());
    }

    InGameTestScene scene;
    Board* left = nullptr;
    Board* right = nullptr;
    std::vector<int> corrects;
    std::vector<Vector2> wrongs;
};

TEST_F(BoardTest, TouchAreaIsACircleOfThePatchWidthPlusTheOffsetOnBothBoardsAtAnyWindowSize) {
    // A patch 40 pixels wide (and 20 high: the height plays no part) at (60, -30) picture pixels;
    // radius (20 + 5) * 1.85546875 = 46.387 units.
    const std::vector<PuzzleImagePart> parts{PuzzleImagePart(
        InGameTestScene::MakeSprite(40, 20, "patch"), {60.0f, -30.0f}, content::ImageDifficulty::EASY)};
    const Vector2 centre = Vector2(60.0f, -30.0f) * RATE;
    struct Point {
        const char* name;
        Vector2 offset;
        bool hit;
    };
    // The points bracket the radius of 46.387. Dividing by the root of two keeps a diagonal offset
    // at its stated length: 46.4 becomes about 32.81 on each axis, which a square area would
    // accept and the circle must refuse.
    const Point points[] = {
        {"centre", {0.0f, 0.0f}, true},
        {"46.38 right", {46.38f, 0.0f}, true},
        {"46.4 right", {46.4f, 0.0f}, false},
        {"46.38 up, beyond the patch height", {0.0f, 46.38f}, true},
        {"46.4 down", {0.0f, -46.4f}, false},
        {"46.38 diagonally", Vector2(1.0f, -1.0f) * (46.38f / std::sqrt(2.0f)), true},
        {"46.4 diagonally", Vector2(-1.0f, 1.0f) * (46.4f / std::sqrt(2.0f)), false},
    };
    const Vector2 windows[] = {{1920.0f, 1080.0f}, {960.0f, 540.0f}};
    for (const Vector2 window : windows) {
        scene.world.app().SetScreenSize(window);
        scene.world.Tick();
        for (Board* board : {left, right}) {
            // With a single part, a range starting at 0 draws it on the left board and one
            // starting at 1 leaves it undrawn on the right, so both a visible and a transparent
            // patch are tapped.
            SetupBoard(board, parts, board == left ? 0 : 1, 1);
            for (const Point& point : points) {
                SCOPED_TRACE(testing::Message()
                             << board->gameObject()->name() << " window " << window.x << " " << point.name);
                const std::optional<int> reported = TapAt(board, centre + point.offset);
                EXPECT_EQ(reported.has_value(), point.hit);
                if (point.hit) {
                    EXPECT_EQ(*reported, 0);
                }
            }
        }
    }
}

TEST_F(BoardTest, OverlappingAreasReportThePartOrderAndAFoundTokenPassesTheTouchOn) {
    const std::vector<PuzzleImagePart> parts{InGameTestScene::Part({0.0f, 0.0f}),
                                             InGameTestScene::Part({10.0f, 0.0f}),
                                             InGameTestScene::Part({100.0f, 100.0f})};
    SetupBoard(left, parts, 0, 3);
    // Five pixels from the first two centres, inside both areas, and far from the third. The lower
    // index wins; once it is found the same tap reaches the next, and with both found it counts as
    // wrong.
    const Vector2 overlap = Vector2(5.0f, 0.0f) * RATE;
    EXPECT_EQ(TapAt(left, overlap), 0);
    EXPECT_TRUE(left->Check(0));
    EXPECT_EQ(TapAt(left, overlap), 1);
    EXPECT_TRUE(left->Check(1));
    EXPECT_EQ(TapAt(left, overlap), std::nullopt);
}

TEST_F(BoardTest, ATouchWithNoActiveTokensIsAWrongPosition) {
    // Initialised but not yet set up, the board has tokens in its pool but none in use; a Setup
    // with no parts ends the same way.
    EXPECT_EQ(TapAt(left, {0.0f, 0.0f}), std::nullopt);
    SetupBoard(left, {}, 0, 0);
    EXPECT_EQ(TapAt(left, {0.0f, 0.0f}), std::nullopt);
}

TEST_F(BoardTest, PoolGrowsByOneBatchOfNineOnePerFrameAndIsReusedAfterwards) {
    // Initialize has already made the first batch, so ten parts are one too many and bring in a
    // whole second batch for a single token.
    EXPECT_EQ(left->PoolSize(), 9u);
    std::vector<PuzzleImagePart> parts;
    for (int i = 0; i < 10; ++i) {
        parts.push_back(InGameTestScene::Part({-200.0f + 40.0f * static_cast<float>(i), 0.0f}));
    }
    const std::size_t createdBefore = host::Object::CreatedCount();
    // One token and one marker per frame: 9 frames for the second batch.
    EXPECT_EQ(SetupBoard(left, parts, 0, 10), Board::INCREASE_PART_COUNT);
    EXPECT_EQ(left->PoolSize(), 18u);
    EXPECT_EQ(left->tokens().size(), 10u);
    // Each token is its own object, its patch and its check mark; each marker one object.
    EXPECT_EQ(host::Object::CreatedCount() - createdBefore, 9u * 4u);

    const std::size_t createdAfterGrowth = host::Object::CreatedCount();
    const std::size_t destroyedAfterGrowth = host::Object::DestroyedCount();
    // Eighteen tokens are enough for ten parts, so nothing is created or destroyed and Setup ends
    // without waiting a frame.
    EXPECT_EQ(SetupBoard(left, parts, 0, 10), 0);
    EXPECT_EQ(host::Object::CreatedCount(), createdAfterGrowth);
    EXPECT_EQ(host::Object::DestroyedCount(), destroyedAfterGrowth);
    EXPECT_EQ(left->PoolSize(), 18u);
}

TEST_F(BoardTest, SetupDrawsExactlyItsRangeAndKeepsTheRestTransparentButTouchable) {
    std::vector<PuzzleImagePart> parts;
    for (int i = 0; i < 7; ++i) {
        parts.push_back(InGameTestScene::Part({-240.0f + 80.0f * static_cast<float>(i), 50.0f}));
    }
    // The range starts at 2 and holds 3 parts, so tokens 2, 3 and 4 are opaque and the other four
    // have alpha 0. Centres are 80 pixels apart and the touch radius is 25, so a tap on one cannot
    // reach its neighbour.
    SetupBoard(left, parts, 2, 3);
    const std::vector<DifferenceImageToken*> tokens = left->tokens();
    ASSERT_EQ(tokens.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const host::Image* patch = tokens[static_cast<std::size_t>(i)]->image();
        EXPECT_TRUE(patch->gameObject()->activeInHierarchy());
        EXPECT_EQ(patch->color().a, (i >= 2 && i < 5) ? 1.0f : 0.0f);
        EXPECT_EQ(patch->gameObject()->localPosition().XY(),
                  parts[static_cast<std::size_t>(i)].Position() * RATE);
        EXPECT_EQ(patch->gameObject()->localScale(), Vector2(RATE, RATE));
        EXPECT_EQ(patch->gameObject()->size(), Vector2(40.0f, 40.0f));
        EXPECT_EQ(TapAt(left, parts[static_cast<std::size_t>(i)].Position() * RATE), i);
    }
}

TEST_F(BoardTest, OutOfRangeIndexesAreRefusedAndChangeNothing) {
    SetupBoard(left, {InGameTestScene::Part({0.0f, 0.0f})}, 0, 1);
    for (const int index : {-1, 1, 100}) {
        EXPECT_FALSE(left->Check(index));
        EXPECT_FALSE(left->ShowHint(index));
    }
    EXPECT_FALSE(left->tokens()[0]->isChecked());
    EXPECT_FALSE(left->tokens()[0]->isHinted());
}

TEST_F(BoardTest, CheckAndHintFollowTheFoundAndHintedStates) {
    SetupBoard(left, {InGameTestScene::Part({0.0f, 0.0f}), InGameTestScene::Part({120.0f, 0.0f})}, 1, 1);
    DifferenceImageToken* first = left->tokens()[0];
    // The results tell whether the call changed anything: a token is found once, a found one takes
    // no hint, a hint is given once, and finding a hinted token ends its hint.
    EXPECT_TRUE(left->Check(0));
    EXPECT_FALSE(left->Check(0));
    EXPECT_FALSE(left->ShowHint(0));

    EXPECT_TRUE(left->ShowHint(1));
    EXPECT_FALSE(left->ShowHint(1));
    EXPECT_TRUE(left->Check(1));
    EXPECT_FALSE(left->tokens()[1]->isHinted());

    // The transparent patch fades in and the marks settle, all on real time: even with the game's
    // time stopped.
    host::Time::SetTimeScale(0.0f);
    scene.world.TickFrames(40);
    for (const DifferenceImageToken* token : left->tokens()) {
        EXPECT_FLOAT_EQ(token->image()->color().a, 1.0f);
        EXPECT_FLOAT_EQ(token->checkMark()->color().a, 1.0f);
        EXPECT_FLOAT_EQ(token->checkMark()->gameObject()->localScale().x, 1.0f);
    }
    // Found during the blinking: the blinking has stopped, the mark stays.
    scene.world.TickFrames(45);
    EXPECT_FLOAT_EQ(left->tokens()[1]->checkMark()->color().a, 1.0f);
    EXPECT_TRUE(first->isChecked());
}

TEST_F(BoardTest, HintBlinksBetweenInvisibleAndEightyPercent) {
    SetupBoard(left, {InGameTestScene::Part({0.0f, 0.0f})}, 0, 1);
    const host::Image* mark = left->tokens()[0]->checkMark();
    ASSERT_TRUE(left->ShowHint(0));
    float highest = 0.0f;
    float lowestAfterPeak = 1.0f;
    // Both extremes start at values that fail the checks, so an alpha that never moves cannot
    // pass. The low counts only from frame 31 on, which leaves out the mark's first appearance.
    for (int frame = 0; frame < 60; ++frame) {
        scene.world.Tick();
        highest = std::max(highest, mark->color().a);
        if (frame > 30) {
            lowestAfterPeak = std::min(lowestAfterPeak, mark->color().a);
        }
    }
    // The back curve overshoots a little on its way.
    EXPECT_GT(highest, 0.75f);
    EXPECT_LT(lowestAfterPeak, 0.1f);
}

TEST_F(BoardTest, ConsoleVariablesAreFollowedAtOnce) {
    SetupBoard(left, {InGameTestScene::Part({0.0f, 0.0f})}, 0, 1);
    host::Object* marker = left->debugMarkers()[0];
    EXPECT_FALSE(marker->activeSelf());
    // No frame runs between setting a variable and reading the marker, so the change must arrive
    // within SetValue itself.
    InGameVariables::DISPLAY_DEBUG_TOKEN_MARKER.SetValue(true);
    EXPECT_TRUE(marker->activeSelf());
    // The marker shares the patch's place and scale: in its units the area is 40 + 2 * offset wide.
    EXPECT_EQ(marker->size(), Vector2(50.0f, 50.0f));
    EXPECT_EQ(marker->localScale(), Vector2(RATE, RATE));

    // A tap at 47 units is outside (20 + 5) * 1.85546875 = 46.387 but inside (20 + 6) * 1.85546875
    // = 48.242, so the new offset alone turns the miss into a hit, without another Setup.
    EXPECT_EQ(TapAt(left, {47.0f, 0.0f}), std::nullopt);
    InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET.SetValue(6.0f);
    EXPECT_EQ(marker->size(), Vector2(52.0f, 52.0f));
    EXPECT_EQ(TapAt(left, {47.0f, 0.0f}), 0);

    InGameVariables::DISPLAY_DEBUG_TOKEN_MARKER.SetValue(false);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(BoardTest, ClearTokensHidesEveryTokenAndItsMarks) {
    SetupBoard(left, {InGameTestScene::Part({0.0f, 0.0f}), InGameTestScene::Part({120.0f, 0.0f})}, 0, 2);
    // A copy of the list, since ClearTokens empties the board's own. The tokens are read again
    // below, so clearing must hide them, not destroy them.
    const std::vector<DifferenceImageToken*> tokens = left->tokens();
    left->Check(0);
    left->ShowHint(1);
    // Lets the check mark and the blinking get under way, so that clearing has something to undo.
    scene.world.TickFrames(20);
    left->ClearTokens();
    EXPECT_TRUE(left->tokens().empty());
    for (const DifferenceImageToken* token : tokens) {
        EXPECT_FALSE(token->image()->gameObject()->activeSelf());
        EXPECT_EQ(token->checkMark()->color().a, 0.0f);
    }
    // The cancelled blinking does not bring the mark back.
    scene.world.TickFrames(30);
    EXPECT_EQ(tokens[1]->checkMark()->color().a, 0.0f);
    EXPECT_EQ(TapAt(left, {0.0f, 0.0f}), std::nullopt);
}

} // namespace
