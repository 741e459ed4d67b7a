#include "scenes/BoardsDemoScene.hpp"
#include "content/GameConstants.hpp"
#include "content/PuzzleDataBase.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "host/Text.hpp"
#include "ingame/Board.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::Object;

std::string TextAt(const char* path) {
    return Object::FindInScene(path)->GetComponent<host::Text>()->text();
}

host::Vector2 ScreenPositionOf(const char* path) {
    const host::Vector3 at = Object::FindInScene(path)->position();
    return {at.x, at.y};
}

// The demo as a person tries it: wait for the curtains, tap a difference, tap beside it, go on to the
// next picture.
TEST(BoardsDemoSceneTest, ADifferenceRingsOnBothBoardsAMissLeavesTheMarkAndNextShowsTheNextPicture) {
    host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
    const auto catalogue = content::PuzzleDataBase::Load(host::ResourceStore::Instance());
    ASSERT_TRUE(catalogue);
    const auto& pictures = catalogue.Value()->MainPuzzleData();
    ASSERT_GE(pictures.size(), 3u);
    const content::PuzzleImageData& picture = *pictures[0];

    test::TestWorld world;
    BoardsDemoScene::Register(world.app().sceneManager());
    ASSERT_TRUE(world.app().sceneManager().LoadScene(BoardsDemoScene::SCENE_NAME));
    const Object* cover = Object::FindInScene("Boards/SafeArea/Boards/LeftBoard/Curtain/Cover");
    const auto open = [cover] { return cover->localPosition().x <= -1550.0f; };
    ASSERT_GT(world.TickUntil(open, 360), 0);
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Picture"), picture.Id());
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Found"), "0/5");

    // The first part is drawn on the left board; tapping its place on the right board finds it on both.
    const Board* left = Object::FindInScene("Boards/SafeArea/Boards/LeftBoard")->GetComponent<Board>();
    const Board* right = Object::FindInScene("Boards/SafeArea/Boards/RightBoard")->GetComponent<Board>();
    const host::Vector2 local =
        picture.PuzzleImageParts()[0].Position() * content::GameConstants::PUZZLE_IMAGE_SIZE_RATE;
    const host::Vector2 tap = right->mainImage()->gameObject()->TransformPoint(local);
    world.Tap(tap);
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Found"), "1/5");
    EXPECT_TRUE(left->tokens()[0]->isChecked());
    EXPECT_TRUE(right->tokens()[0]->isChecked());

    // The same place again, once a double tap is out of the question, is a miss now: the wrong-tap
    // mark shows where the tap landed.
    world.TickFrames(20);
    world.Tap(tap);
    world.TickFrames(12);
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Found"), "1/5");
    const Object* mark = Object::FindInScene("Boards/WrongMark");
    EXPECT_NEAR(mark->position().x, tap.x, 0.5f);
    EXPECT_NEAR(mark->position().y, tap.y, 0.5f);
    EXPECT_GT(mark->GetComponent<host::Text>()->color().a, 0.5f);

    // "Next" twice in a row: the second tap comes while the curtains close and changes nothing, so
    // the boards go on to the second picture, with no difference found yet.
    world.Tap(ScreenPositionOf("Boards/SafeArea/TopBar/NextButton"));
    world.TickFrames(2);
    world.Tap(ScreenPositionOf("Boards/SafeArea/TopBar/NextButton"));
    EXPECT_FALSE(open());
    ASSERT_GT(world.TickUntil(open, 360), 0);
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Picture"), pictures[1]->Id());
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Found"), "0/5");
    EXPECT_FALSE(right->tokens()[0]->isChecked());
}

} // namespace
