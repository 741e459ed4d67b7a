// Hint items: the hint and its end, refusals that spend nothing, items for a rewarded video.

#include "host/Button.hpp"
#include "ingame/InGameFixture.hpp"

namespace {

using content::GameConstants;
using content::PlayMode;

class InGameStateHintsTest : public test::InGameFixture {
protected:
    void Play(PlayMode playMode, int differences) {
        const auto picture = EasyPicture("p", differences);
        Start({picture},
              Mode(PlayMode::THEME_BASIC, content::FindMixRule::easy_nomal, differences, differences),
              Mode(PlayMode::THEME_MASTER, content::FindMixRule::nomal_hard),
              Mode(PlayMode::CHALLANGE, content::FindMixRule::easy_nomal_hard, differences, differences));
        Open(playMode, {picture}, "Animals");
    }

    bool Hinted(int index) const {
        return LeftBoard().tokens()[static_cast<std::size_t>(index)]->isHinted() &&
               RightBoard().tokens()[static_cast<std::size_t>(index)]->isHinted();
    }
    host::Button& HintButton() const {
        return *Find("SafeArea/TopBar/ItemUseButton/HintButton")->GetComponent<host::Button>();
    }
    static void SetItems(int count) { Progress().AddItem(count - Progress().ItemCount()); }
};

// Tokens 0 and 1 found: the hint takes token 2, on both boards, with its sound 0.2 s later. Another
// press, or a find elsewhere, leaves it; finding token 2 ends it.
TEST_F(InGameStateHintsTest, AHintPointsAtTheFirstUnfoundDifferenceUntilItIsFound) {
    Play(PlayMode::CHALLANGE, 5);
    const int items = Progress().ItemCount();
    TapDifference(0);
    TapDifference(1);

    state->OnUseHintItem();
    EXPECT_EQ(state->hintPuzzleTokenIndex(), 2);
    EXPECT_TRUE(Hinted(2));
    EXPECT_FALSE(HintButton().interactable());
    EXPECT_EQ(Progress().ItemCount(), items - 1);
    EXPECT_EQ(TextOf("SafeArea/TopBar/ItemUseButton/HintButton/Face/Label"), "x" + std::to_string(items - 1));
    _world->TickFrames(11);
    EXPECT_FALSE(Playing(GameConstants::FX_HINT_USED));
    _world->TickFrames(1);
    EXPECT_TRUE(Playing(GameConstants::FX_HINT_USED));

    state->OnUseHintItem();
    EXPECT_EQ(Progress().ItemCount(), items - 1);
    TapDifference(3, false);
    EXPECT_EQ(state->hintPuzzleTokenIndex(), 2);
    EXPECT_TRUE(Playing(GameConstants::FX_HINT_USED));

    TapDifference(2, false);
    EXPECT_EQ(state->hintPuzzleTokenIndex(), InGameState::INVALID_PUZZLE_TOKEN_INDEX);
    EXPECT_FALSE(Playing(GameConstants::FX_HINT_USED));
    EXPECT_TRUE(HintButton().interactable());
    EXPECT_EQ(state->roundItemUsedCount(), 1);
}

// Without items, and with every difference found, a press spends nothing; in challenge mode the hint
// button stays at 0 items.
TEST_F(InGameStateHintsTest, APressThatCannotHintSpendsNothing) {
    Play(PlayMode::CHALLANGE, 3);
    SetItems(0);
    state->OnUseHintItem();
    EXPECT_EQ(state->hintPuzzleTokenIndex(), InGameState::INVALID_PUZZLE_TOKEN_INDEX);
    EXPECT_EQ(Progress().ItemCount(), 0);
    EXPECT_TRUE(Find("SafeArea/TopBar/ItemUseButton")->activeInHierarchy());
    EXPECT_FALSE(Find("SafeArea/TopBar/ThemeRoot/RewardAdButton")->activeInHierarchy());

    SetItems(2);
    for (int i = 0; i < 3; ++i) {
        TapDifference(i);
    }
    state->OnUseHintItem();
    EXPECT_EQ(Progress().ItemCount(), 2);
    EXPECT_EQ(state->hintPuzzleTokenIndex(), InGameState::INVALID_PUZZLE_TOKEN_INDEX);
}

// Theme mode, one item left: using it shows x0 and swaps in the reward-video button. On the desktop
// the button grants 3 items: "+3" rises from 200 units below its place, and the items are credited
// when it arrives, 2 s later.
TEST_F(InGameStateHintsTest, TheRewardButtonCreditsThreeItemsAfterTheRise) {
    Play(PlayMode::THEME_BASIC, 3);
    SetItems(1);
    state->OnUseHintItem();
    EXPECT_EQ(TextOf("SafeArea/TopBar/ItemUseButton/HintButton/Face/Label"), "x0");
    EXPECT_FALSE(Find("SafeArea/TopBar/ItemUseButton")->activeInHierarchy());
    ASSERT_TRUE(Find("SafeArea/TopBar/ThemeRoot/RewardAdButton")->activeInHierarchy());

    host::Object* hud = Find("SafeArea/TopBar/RewardText");
    const host::Vector3 place = hud->localPosition();
    ASSERT_TRUE(Find("SafeArea/TopBar/ThemeRoot/RewardAdButton")->GetComponent<host::Button>()->Click());
    _world->Tick();
    EXPECT_TRUE(hud->activeInHierarchy());
    EXPECT_EQ(TextOf("SafeArea/TopBar/RewardText"), "+3");
    EXPECT_FLOAT_EQ(hud->localPosition().y, place.y - 200.0f);
    EXPECT_TRUE(Find("SafeArea/TopBar/ItemUseButton")->activeInHierarchy());
    _world->TickFrames(114);
    EXPECT_EQ(Progress().ItemCount(), 0);
    _world->TickFrames(6);
    EXPECT_EQ(Progress().ItemCount(), 3);
    EXPECT_EQ(TextOf("SafeArea/TopBar/ItemUseButton/HintButton/Face/Label"), "x3");
    EXPECT_FALSE(hud->activeInHierarchy());
    EXPECT_FLOAT_EQ(hud->localPosition().y, place.y);
}

// The developer action adds ten items.
TEST_F(InGameStateHintsTest, TheAddHintItemActionAddsTen) {
    Play(PlayMode::CHALLANGE, 3);
    const int items = Progress().ItemCount();
    ASSERT_TRUE(host::Console::Instance().RunAction(InGameState::ACTION_ADD_HINT_ITEM));
    EXPECT_EQ(Progress().ItemCount(), items + 10);
    EXPECT_EQ(TextOf("SafeArea/TopBar/ItemUseButton/HintButton/Face/Label"),
              "x" + std::to_string(items + 10));
}

} // namespace
