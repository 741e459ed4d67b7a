/*
 * Checks which themes get a card, which level and progress a card shows, which pictures it hands
 * to the in-game state, and how it animates when a play has completed a level. Completed pictures
 * are usually stored before StartAt, so that the start-up reads them, and a test then opens the
 * list from home and plays a card. The in-game state is pushed over the list, so after a pop the
 * same card objects pick up what the play stored.
 */
#include "screens/ThemeCard.hpp"
#include "content/GameConstants.hpp"
#include "content/UserData.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/Splash.hpp"
#include "screens/MenusWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace test {
namespace {

using content::PlayMode;

// The theme list over home, on a catalogue of a 12-picture theme "Forest", a "challenge" theme and a
// 2-picture theme "Sea", every part easy.
class ThemeCardTest : public MenusWorld {
protected:
    ThemeCardTest() {
        // The catalogue has to be in place before StartAt builds the cards from it. A test can
        // still replace it before that call, as the one with "Desert" does.
        UseCatalogue(
            Catalogue({{"Forest", 12}, {"challenge", 2}, {"Sea", 2}}, content::ImageDifficulty::EASY));
    }

    // Stores the first `count` pictures of the theme as completed at that level: in the progress
    // record once the start-up has made it, else straight in the preference store it will read.
    static void Complete(PlayMode mode, const std::string& theme, int count) {
        for (int i = 0; i < count; ++i) {
            // Numbering starts at 0, so "Sea" with a count of 2 gives "Sea_0" and "Sea_1", the
            // same ids that Ids() builds for the comparisons.
            const std::string id = theme + "_" + std::to_string(i);
            // Before the start-up there is no user data yet, and the value has to go under the key
            // the record will look up when it is made.
            if (content::DataManager::Instance()->UserData() != nullptr) {
                content::DataManager::Instance()->SetCompleteThemePuzzle(mode, id);
            } else {
                host::PreferenceStore::Instance().SetInt(content::UserData::PuzzleKey(mode, id), 1);
            }
        }
    }

    void OpenThemes() {
        Click("Home/ThemeButton");
        ASSERT_TRUE(RunUntil([this] { return Settled() && Top() == SelectThemeState::STATE_NAME; }));
    }

    // Gives null for a theme without a card, such as "challenge". Callers use the result directly,
    // so they name themes that have one.
    ThemeCard* Card(const std::string& theme) const {
        for (ThemeCard* card : selectTheme->themeCards()) {
            if (card->themeName() == theme) {
                return card;
            }
        }
        return nullptr;
    }

    // Plays the card and comes back from the play, as a finished play pops the in-game state;
    // `play` stands for what the play stores meanwhile.
    void PlayAndReturn(const std::string& theme, const std::function<void()>& play = {}) {
        Card(theme)->Play();
        ASSERT_TRUE(RunUntil([this] { return Settled() && Top() == "InGame"; }));
        // Runs while the in-game state is on top, so the card meets the new progress only when the
        // list comes back.
        if (play) {
            play();
        }
        ASSERT_TRUE(manager->PopState(false));
    }

    std::vector<std::string> PlayedIds() const {
        std::vector<std::string> ids;
        for (const auto& picture : std::any_cast<InGameState::PuzzleImageDataList>(
                 inGame->lastArgs->at(InGameState::PARAM_PUZZLE_IMAGE_DATAS))) {
            ids.push_back(picture->Id());
        }
        return ids;
    }

    // The range excludes `to`: Ids("Sea", 1, 2) holds just "Sea_1".
    static std::vector<std::string> Ids(const std::string& theme, int from, int to) {
        std::vector<std::string> ids;
        for (int i = from; i < to; ++i) {
            ids.push_back(theme + "_" + std::to_string(i));
        }
        return ids;
    }
};

TEST_F(ThemeCardTest, EveryThemeButTheChallengesGetsACardInCatalogueOrder) {
    StartAt(HomeState::STATE_NAME);
    std::vector<std::string> names;
    // The cards are read without opening the list, so they must exist once home has started.
    for (ThemeCard* card : selectTheme->themeCards()) {
        names.push_back(card->themeName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Forest", "Sea"}));
    EXPECT_NE(canvas->Find("Select Theme/Safe/Strip/Content/ThemeCard_Sea"), nullptr);
}

TEST_F(ThemeCardTest, MasterLevelShowsItsProgressTitleAndMedalAndPlaysThePicturesLeftAtMaster) {
    // With 12 of 12 done at basic the card moves on to master, where 3 of 12 are done. It
    // therefore shows the basic medal, the master title and "3 / 12".
    Complete(PlayMode::THEME_BASIC, "Forest", 12);
    Complete(PlayMode::THEME_MASTER, "Forest", 3);
    StartAt(HomeState::STATE_NAME);
    OpenThemes();
    ThemeCard* card = Card("Forest");
    const std::string path = "Select Theme/Safe/Strip/Content/ThemeCard_Forest/Face/";
    EXPECT_EQ(TextAt(path + "Rate"), "3 / 12");
    EXPECT_EQ(TextAt(path + "Name"), "Forest");
    EXPECT_TRUE(canvas->Find(path + "MasterTitle")->activeSelf());
    EXPECT_FALSE(canvas->Find(path + "BasicTitle")->activeSelf());
    EXPECT_TRUE(canvas->Find(path + "BasicMedal")->activeSelf());
    EXPECT_FALSE(canvas->Find(path + "MasterMedal")->activeSelf());
    EXPECT_FALSE(canvas->Find(path + "CompleteMedal")->activeSelf());

    card->Play();
    ASSERT_TRUE(RunUntil([this] { return Settled() && Top() == "InGame"; }));
    EXPECT_EQ(std::any_cast<PlayMode>(inGame->lastArgs->at(InGameState::PARAM_PLAY_MODE)),
              PlayMode::THEME_MASTER);
    EXPECT_EQ(std::any_cast<std::string>(inGame->lastArgs->at(InGameState::PARAM_THEME_NAME)), "Forest");
    // The first three are done at master, which leaves Forest_3 to Forest_11, nine pictures.
    EXPECT_EQ(PlayedIds(), Ids("Forest", 3, 12));
    // A forced push over the theme list: it stays below, for the way back.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Select Theme", "InGame"}));
}

TEST_F(ThemeCardTest, ThemeCompleteAtMasterReplaysEveryUsablePicture) {
    Complete(PlayMode::THEME_BASIC, "Sea", 2);
    Complete(PlayMode::THEME_MASTER, "Sea", 2);
    StartAt(HomeState::STATE_NAME);
    OpenThemes();
    EXPECT_TRUE(Card("Sea")->isMasterCompleted());
    PlayAndReturn("Sea");
    EXPECT_EQ(std::any_cast<PlayMode>(inGame->lastArgs->at(InGameState::PARAM_PLAY_MODE)),
              PlayMode::THEME_MASTER);
    // Nothing is left at master, and the play gets the whole theme instead of an empty list.
    EXPECT_EQ(PlayedIds(), Ids("Sea", 0, 2));
}

TEST_F(ThemeCardTest, CompletingBasicAnimatesTheCardOnceOnTheWayBack) {
    Complete(PlayMode::THEME_BASIC, "Sea", 1);
    StartAt(HomeState::STATE_NAME);
    OpenThemes();
    ThemeCard* card = Card("Sea");
    EXPECT_EQ(card->completedCount(), 1);

    // One of two pictures is done, so only Sea_1 is played. Storing both during the play completes
    // the level, which is what sets off the animation.
    PlayAndReturn("Sea", [this] { Complete(PlayMode::THEME_BASIC, "Sea", 2); });
    EXPECT_EQ(PlayedIds(), Ids("Sea", 1, 2));
    std::vector<std::string> messages;
    bool blocked = false;
    // The condition also works as a sampler while the frames go by. `blocked` stays true once a
    // block was seen, and a splash text is added only when it differs from the last one, so a text
    // shown over many frames counts once.
    ASSERT_TRUE(RunUntil([&] {
        blocked = blocked || manager->blockScreenActiveCount() > 0;
        if (splashText->gameObject()->activeInHierarchy() &&
            (messages.empty() || messages.back() != splashText->text())) {
            messages.push_back(splashText->text());
        }
        // Settled() speaks for the transition only, so the medal and the end of the splash are
        // waited for as well.
        return Top() == SelectThemeState::STATE_NAME && Settled() && card->isBasicCompleted() &&
               canvas->Find("Select Theme/Safe/Strip/Content/ThemeCard_Sea/Face/BasicMedal")->activeSelf() &&
               !GameManager::instance()->splash()->nowProgress();
    }));
    // Leaves the titles time to finish folding before their scales and the block count are read.
    Run(1.0);
    EXPECT_TRUE(blocked);
    EXPECT_EQ(messages, std::vector<std::string>{"Sea\nMaster OPEN!!"});
    const std::string path = "Select Theme/Safe/Strip/Content/ThemeCard_Sea/Face/";
    // The basic title folded away and the master title unfolded in its place.
    EXPECT_TRUE(canvas->Find(path + "MasterTitle")->activeSelf());
    EXPECT_FLOAT_EQ(canvas->Find(path + "MasterTitle")->localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(canvas->Find(path + "BasicTitle")->localScale().y, 0.0f);
    // Master counts its own completions, so the rate starts again at 0 although both pictures are
    // done at basic.
    EXPECT_EQ(TextAt(path + "Rate"), "0 / 2");
    EXPECT_EQ(manager->blockScreenActiveCount(), 0);

    // Back again: nothing left to animate.
    PlayAndReturn("Sea");
    int blockedFrames = 0;
    for (int i = 0; i < 120; ++i) {
        world.Tick();
        // Frames inside the transition are left out, so that only a block raised for the card
        // itself would count.
        blockedFrames += manager->blockScreenActiveCount() > 0 && !manager->nowTransitioning() ? 1 : 0;
    }
    EXPECT_EQ(blockedFrames, 0);
    EXPECT_FALSE(GameManager::instance()->splash()->nowProgress());
}

TEST_F(ThemeCardTest, ThemeWithoutAPictureItsLevelAdmitsShowsTheDataErrorAndStartsNoPlay) {
    // The pictures are hard. The first rule, used for the challenge, would take them, but the
    // second one, used for basic, stops at nomal, so the theme has nothing to play at that level.
    UseCatalogue(Catalogue({{"Desert", 2}}, content::ImageDifficulty::HARD,
                           content::FindMixRule::easy_nomal_hard, content::FindMixRule::easy_nomal));
    StartAt(HomeState::STATE_NAME);
    OpenThemes();
    Card("Desert")->Play();
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    ASSERT_EQ(Top(), MessageBoxState::STATE_NAME);
    EXPECT_EQ(TextAt("Message Box/Popup/Title"), "Data Error");
    EXPECT_EQ(TextAt("Message Box/Popup/Message"),
              "The <color=#FF0000>Desert</color> theme doesn't have any image parts to match the "
              "<color=#FF0000>THEME_BASIC</color> difficulty(easy_nomal).");
    Click("Message Box/Popup/OkButton");
    // OK leads to home and not back to the theme list, which is gone from the stack afterwards.
    ASSERT_TRUE(RunUntil([this] { return Settled() && Top() == "Home"; }));
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
    EXPECT_EQ(inGame->loads, 0);
}

} // namespace
} // namespace test
