// A phone turned in the middle of a game: the round goes on with what it found, the screens take
// their other arrangement at once, and a turn during a screen change or while a popup opens ends in
// the right layout with nothing lost.

#include "host/LayoutCheck.hpp"
#include "host/PlatformEvent.hpp"
#include "host/RandomSource.hpp"
#include "host/SeededRandomSource.hpp"
#include "host/Text.hpp"

#include "support/HeadlessGameWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vector2;

constexpr int MAX_FRAMES = 60 * 30;
constexpr Vector2 LANDSCAPE{2340.0f, 1080.0f};
constexpr Vector2 UPRIGHT{1080.0f, 2340.0f};
const std::string BOARDS = "Canvas/InGame/SafeArea/Boards/";
const std::string SCORE = "Canvas/InGame/SafeArea/TopBar/ChallengeRoot/Score/Value";

class RotationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new bench::HeadlessGameWorld("duplora-test-rotation");
        world->SetDrawing(false);
        world->App().SetScreenSize(LANDSCAPE);
    }
    // The program's other tests make their own game.
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }

    static Object* Find(const std::string& path) {
        Object* object = Object::FindInScene(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    static std::string TextAt(const std::string& path) {
        const Object* object = Find(path);
        return object != nullptr ? object->GetComponent<host::Text>()->text() : "";
    }
    static Vector2 At(const std::string& path) {
        const Object* object = Find(path);
        return object != nullptr ? object->position().XY() : Vector2{};
    }
    // A finger's tap where the object is on the screen.
    static void Tap(const std::string& path) {
        const Vector2 point = At(path);
        world->App().PostEvent(host::PlatformEvent::Down(point));
        world->App().PostEvent(host::PlatformEvent::Up(point));
        Frames(2);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Step(bench::HeadlessGameWorld::FRAME);
        }
    }
    // The window turns as a phone's does: the platform reports the new size.
    static void Turn(Vector2 size) {
        world->App().PostEvent(host::PlatformEvent::Resized(size));
        Frames(1);
    }
    static bool SettleOn(const char* state) {
        const bool reached = world->RunUntil(
            state, [state] { return bench::HeadlessGameWorld::IsTop(state); }, MAX_FRAMES);
        // The popup's panel and the screens' entrances.
        Frames(40);
        return reached;
    }
    static std::vector<std::string> Problems() { return host::LayoutCheck::Problems(world->App()); }

    static bench::HeadlessGameWorld* world;
};

bench::HeadlessGameWorld* RotationTest::world = nullptr;

TEST_F(RotationTest, ARoundKeepsWhatItFoundAndTheScreensTheirLayoutAcrossTurns) {
    host::SeededRandomSource random(7);
    const host::RandomSource::Scope seeded(random);
    ASSERT_EQ(world->Error(), "");
    ASSERT_TRUE(world->StartChallengeFromHome(MAX_FRAMES)) << world->Error();
    ASSERT_TRUE(SettleOn("InGame")) << world->Error();
    // "Ready", "Go", the gauge's fill and the curtains' opening.
    Frames(60 * 5);
    Tap(BOARDS + "RightBoard/CheckMarks/CheckMarker_0");
    ASSERT_EQ(TextAt(SCORE), "1");

    // Upright in play: the boards one above the other, the find kept, the next one found there.
    Turn(UPRIGHT);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
    EXPECT_GT(At(BOARDS + "LeftBoard").y, At(BOARDS + "RightBoard").y);
    EXPECT_FLOAT_EQ(At(BOARDS + "LeftBoard").x, At(BOARDS + "RightBoard").x);
    EXPECT_EQ(TextAt(SCORE), "1");
    EXPECT_TRUE(bench::HeadlessGameWorld::IsTop("InGame"));
    Tap(BOARDS + "LeftBoard/CheckMarks/CheckMarker_1");
    EXPECT_EQ(TextAt(SCORE), "2");

    // Turned back while the pause popup opens: the landscape popup, the round still paused under it.
    Tap("Canvas/InGame/SafeArea/TopBar/PauseButton");
    Turn(LANDSCAPE);
    ASSERT_TRUE(SettleOn("Pause")) << world->Error();
    EXPECT_EQ(Problems(), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(Find("Canvas/Pause/Popup/Panel")->size().x, 900.0f);
    EXPECT_LT(At(BOARDS + "LeftBoard").x, At(BOARDS + "RightBoard").x);
    EXPECT_EQ(TextAt(SCORE), "2");
    // And upright again while it is open.
    Turn(UPRIGHT);
    Frames(2);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
    EXPECT_LT(Find("Canvas/Pause/Popup/Panel")->size().x, UPRIGHT.x);

    // Turned during the curtain down to the home screen: home's upright column, filling the height.
    Tap("Canvas/Pause/Popup/HomeButton");
    Frames(5);
    ASSERT_FALSE(bench::HeadlessGameWorld::IsTop("Pause"));
    Turn(LANDSCAPE);
    Frames(5);
    Turn(UPRIGHT);
    ASSERT_TRUE(SettleOn("Home")) << world->Error();
    EXPECT_EQ(Problems(), std::vector<std::string>{});
    EXPECT_EQ(host::LayoutCheck::EmptyBand(world->App()), "");
    EXPECT_GT(At("Canvas/Home/ChallengeButton").y, At("Canvas/Home/ThemeButton").y);
    EXPECT_FLOAT_EQ(At("Canvas/Home/ChallengeButton").x, At("Canvas/Home/ThemeButton").x);
}

} // namespace
