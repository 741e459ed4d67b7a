/*
 * Checks a board's curtain by where its cover stands during a move and by whether touches get past
 * it. The first test drives one curtain through a table of moves and reads the cover's local x at
 * the start, just before the end and at the end. The second taps the same point with the cover
 * closed and then open.
 */
#include "ingame/Curtain.hpp"
#include "InGameTestScene.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"
#include "ingame/Board.hpp"
#include "ingame/InGameWidgets.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(CurtainTest, SlidesBetweenTheBoardAndOneCoverWidthPlusBothSideOffsetsAway) {
    // Zero is the place over the board; 950 of width plus 600 of offsets gives 1550 on either
    // side. Equal start and end mark a jump.
    struct Case {
        const char* name;
        std::function<void(Curtain&)> move;
        float start;
        float end;
    };
    const Case cases[] = {
        {"ShowFrom(RIGHT) comes in from the left",
         [](Curtain& c) { c.ShowFrom(CurtainDirection::RIGHT, 0.5f); }, -1550.0f, 0.0f},
        {"ShowFrom(LEFT) comes in from the right",
         [](Curtain& c) { c.ShowFrom(CurtainDirection::LEFT, 0.5f); }, 1550.0f, 0.0f},
        {"HideTo(LEFT) leaves to the left", [](Curtain& c) { c.HideTo(CurtainDirection::LEFT, 0.5f); }, 0.0f,
         -1550.0f},
        {"HideTo(RIGHT) leaves to the right", [](Curtain& c) { c.HideTo(CurtainDirection::RIGHT, 0.5f); },
         0.0f, 1550.0f},
        {"Show covers at once", [](Curtain& c) { c.Show(); }, 0.0f, 0.0f},
        {"Hide uncovers at once", [](Curtain& c) { c.Hide(); }, -1550.0f, -1550.0f},
    };
    test::InGameTestScene scene;
    Curtain* curtain =
        InGameWidgets::BuildCurtain(*InGameWidgets::BuildBoard(scene.canvas(), "Board", {0.0f, 0.0f}));
    host::Object* cover = curtain->root();
    ASSERT_EQ(cover->size().x, 950.0f);
    // Slides run on real time: they go on with the game's time stopped.
    host::Time::SetTimeScale(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A slide left running is replaced by the next call.
        curtain->ShowFrom(CurtainDirection::LEFT, 5.0f);
        scene.world.TickFrames(3);
        c.move(*curtain);
        EXPECT_FLOAT_EQ(cover->localPosition().x, c.start);
        // At 60 frames a second a 0.5 s slide takes 30 frames: after 29 it must fall short, and
        // the next Tick must land it.
        scene.world.TickFrames(29);
        if (c.start != c.end) {
            EXPECT_NE(cover->localPosition().x, c.end);
        }
        scene.world.Tick();
        EXPECT_FLOAT_EQ(cover->localPosition().x, c.end);
        EXPECT_EQ(cover->localPosition().y, 0.0f);
    }
    // The time scale outlives this test, so it is put back. The loop uses only EXPECT checks,
    // which never return early past this line.
    host::Time::SetTimeScale(1.0f);
}

TEST(CurtainTest, ACoverOverTheBoardSwallowsTouches) {
    test::InGameTestScene scene;
    Board* board = InGameWidgets::BuildBoard(scene.canvas(), "Board", {0.0f, 0.0f});
    int touches = 0;
    const host::RoutineHandle init =
        board->StartCoroutine(board->Initialize([](int) {}, [&touches](host::Vector2) { ++touches; }));
    scene.world.TickUntil([&init] { return !init.IsRunning(); });
    Curtain* curtain = InGameWidgets::BuildCurtain(*board);
    scene.world.Tap({960.0f, 540.0f});
    EXPECT_EQ(touches, 0);
    curtain->HideTo(CurtainDirection::LEFT, 0.5f);
    // These 30 frames complete the slide. The count of 1 afterwards also shows that the first tap
    // was dropped, not kept for later.
    scene.world.TickFrames(30);
    scene.world.Tap({960.0f, 540.0f});
    EXPECT_EQ(touches, 1);
}

} // namespace
