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

// The demo round as a person plays it: wait for the curtains, tap a difference, tap beside it.
TEST(BoardsDemoSceneTest, APlayerFindsADifferenceOnEitherBoardAndPaysForAMiss) {
    host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
    const auto catalogue = content::PuzzleDataBase::Load(host::ResourceStore::Instance());
    ASSERT_NE(catalogue, nullptr);
    const content::PuzzleImageData& picture = *catalogue->MainPuzzleData().front();

    test::TestWorld world;
    BoardsDemoScene::Register(world.app().sceneManager());
    ASSERT_TRUE(world.app().sceneManager().LoadScene(BoardsDemoScene::SCENE_NAME));
    // Ready and Go, the gauge filling and the curtains opening: under six seconds.
    const Object* cover = Object::FindInScene("Boards/SafeArea/Boards/LeftBoard/Curtain/Cover");
    ASSERT_GT(world.TickUntil([cover] { return cover->localPosition().x <= -1550.0f; }, 360), 0);
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Picture"), picture.Id());
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Found"), "0/5");
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Remaining"), "60");

    // The first part is drawn on the left board; tapping its place on the right board finds it as well.
    const Board* right = Object::FindInScene("Boards/SafeArea/Boards/RightBoard")->GetComponent<Board>();
    const host::Vector2 local =
        picture.PuzzleImageParts()[0].Position() * content::GameConstants::PUZZLE_IMAGE_SIZE_RATE;
    world.Tap(right->mainImage()->gameObject()->TransformPoint(local));
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Found"), "1/5");
    EXPECT_TRUE(right->tokens()[0]->isChecked());

    // The same place again is a miss now: the penalty of challenge tuning comes off the clock.
    world.Tap(right->mainImage()->gameObject()->TransformPoint(local));
    world.TickFrames(30);
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Found"), "1/5");
    EXPECT_EQ(TextAt("Boards/SafeArea/TopBar/Remaining"),
              std::to_string(60 - static_cast<int>(catalogue->ChallangeModeData().RoundTimePenalty())));
}

} // namespace
