// Round composition: how many differences a round gets, which parts, on which board, the play list
// through a challenge game, and the data errors.

#include "ingame/InGameFixture.hpp"

#include <cstdint>
#include <set>

namespace {

using content::ImageDifficulty;
using content::PlayMode;

class InGameStateRoundTest : public test::InGameFixture {
protected:
    // Whether the patch of difference `index` is drawn on the board.
    static bool Drawn(const Board& board, int index) {
        return board.tokens()[static_cast<std::size_t>(index)]->image()->color().a > 0.5f;
    }
};

struct CountCase {
    const char* name;
    int qualifyingParts;
    int expected;
};

class DifferenceCountTest : public InGameStateRoundTest, public ::testing::WithParamInterface<CountCase> {};

// Three to three differences: a picture of five qualifying parts gives three, one of two gives two;
// each is touchable on both boards and drawn on exactly one.
TEST_P(DifferenceCountTest, TheDrawIsCappedByTheQualifyingParts) {
    const auto picture = EasyPicture("p", GetParam().qualifyingParts);
    Start({picture});
    Open(PlayMode::CHALLANGE, {picture});

    EXPECT_EQ(state->maxDifference(), GetParam().expected);
    EXPECT_EQ(TextOf("SafeArea/TopBar/ThemeRoot/Found/Value"), "0/" + std::to_string(GetParam().expected));
    ASSERT_EQ(LeftBoard().tokens().size(), static_cast<std::size_t>(GetParam().expected));
    ASSERT_EQ(RightBoard().tokens().size(), static_cast<std::size_t>(GetParam().expected));
    for (int i = 0; i < GetParam().expected; ++i) {
        EXPECT_NE(Drawn(LeftBoard(), i), Drawn(RightBoard(), i)) << "difference " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, DifferenceCountTest,
                         ::testing::Values(CountCase{"FiveParts", 5, 3}, CountCase{"TwoParts", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The master rule admits normal and hard parts only: the easy ones never get a token on either board.
TEST_F(InGameStateRoundTest, PartsTheRuleDoesNotAdmitNeverGetAToken) {
    const auto picture = Picture("p", {ImageDifficulty::EASY, ImageDifficulty::NORMAL, ImageDifficulty::EASY,
                                       ImageDifficulty::HARD, ImageDifficulty::NORMAL});
    Start({picture});
    Open(PlayMode::THEME_MASTER, {picture}, "Animals");

    ASSERT_EQ(state->maxDifference(), 3);
    for (const content::PuzzleImagePart& part : state->puzzleTokens()) {
        EXPECT_NE(part.ImageDifficulty(), ImageDifficulty::EASY);
    }
    EXPECT_EQ(LeftBoard().tokens().size(), 3u);
}

// The split is drawn from 0 to the count less one: with the draw at 2 the left board draws the first
// two differences; a one-difference round always draws on the right board only.
TEST_F(InGameStateRoundTest, TheSplitSharesTheDifferencesBetweenTheBoards) {
    const auto single = EasyPicture("single", 1);
    const auto five = EasyPicture("five", 5);
    Start({single, five});

    Open(PlayMode::CHALLANGE, {single});
    ASSERT_EQ(state->maxDifference(), 1);
    EXPECT_FALSE(Drawn(LeftBoard(), 0));
    EXPECT_TRUE(Drawn(RightBoard(), 0));

    // The token shuffle of five parts takes four draws, then the split one.
    const std::uint8_t bytes[] = {0, 0, 0, 0, 2};
    random.AddBytes(bytes);
    Open(PlayMode::CHALLANGE, {five});
    ASSERT_EQ(state->maxDifference(), 3);
    EXPECT_TRUE(Drawn(LeftBoard(), 0));
    EXPECT_TRUE(Drawn(LeftBoard(), 1));
    EXPECT_FALSE(Drawn(LeftBoard(), 2));
    EXPECT_TRUE(Drawn(RightBoard(), 2));
}

class PlayListTest : public InGameStateRoundTest {
protected:
    void ClearRound() {
        for (int i = 0; i < state->maxDifference(); ++i) {
            TapDifference(i);
        }
        SettleNextRound();
    }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& picture : state->puzzleDatas()) {
            ids.push_back(picture->Id());
        }
        return ids;
    }
};

// Four pictures: the first pass plays the shuffled list in order; after the fourth clear the list is
// shuffled anew and the picture played last is not the first of the next pass.
TEST_F(PlayListTest, AListPlayedThroughNeverStartsWithThePictureJustPlayed) {
    Pictures pictures{EasyPicture("A"), EasyPicture("B"), EasyPicture("C"), EasyPicture("D")};
    Start(pictures);
    Open(PlayMode::CHALLANGE, pictures);
    const std::vector<std::string> firstPass = Ids();
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(TextOf("SafeArea/TopBar/RoundTitle"), "Round " + std::to_string(round + 1));
        ClearRound();
    }
    const std::vector<std::string> secondPass = Ids();
    EXPECT_NE(secondPass.front(), firstPass.back());
    EXPECT_EQ(std::set(secondPass.begin(), secondPass.end()), std::set(firstPass.begin(), firstPass.end()));
    EXPECT_EQ(state->currentRound(), 4);
    EXPECT_EQ(state->score(), 12);
}

// Two pictures: after the second is cleared the list is the same again, so the other one follows; a
// single picture is played again.
TEST_F(PlayListTest, TwoPicturesAlternateAndOneIsPlayedAgain) {
    Pictures pair{EasyPicture("A"), EasyPicture("B")};
    const auto single = EasyPicture("S");
    Start({pair[0], pair[1], single});

    Open(PlayMode::CHALLANGE, pair);
    const std::vector<std::string> order = Ids();
    ClearRound();
    ClearRound();
    EXPECT_EQ(Ids(), order);

    Open(PlayMode::CHALLANGE, {single});
    ClearRound();
    EXPECT_EQ(Ids(), std::vector<std::string>{"S"});
    EXPECT_EQ(state->maxDifference(), 3);
    EXPECT_EQ(TextOf("SafeArea/TopBar/RoundTitle"), "Round 2");
}

struct DataErrorCase {
    const char* name;
    PlayMode playMode;
    const char* themeName;
    const char* message;
};

class DataErrorTest : public InGameStateRoundTest, public ::testing::WithParamInterface<DataErrorCase> {};

// A list with no usable picture shows the mode's "Data Error" box; no round is composed and the
// countdown never starts.
TEST_P(DataErrorTest, AnEmptyPlayListShowsTheBoxAndComposesNothing) {
    const auto easyOnly = EasyPicture("easy");
    Start({easyOnly});
    Open(GetParam().playMode, GetParam().playMode == PlayMode::CHALLANGE ? Pictures{} : Pictures{easyOnly},
         GetParam().themeName);

    EXPECT_EQ(TopName(), MessageBoxState::STATE_NAME);
    EXPECT_EQ(host::Object::FindInScene("Canvas/Message Box/Popup/Title")->GetComponent<host::Text>()->text(),
              "Data Error");
    EXPECT_EQ(
        host::Object::FindInScene("Canvas/Message Box/Popup/Message")->GetComponent<host::Text>()->text(),
        GetParam().message);
    EXPECT_FALSE(state->hasRound());
    _world->TickFrames(600);
    EXPECT_TRUE(timer().isPaused());
    EXPECT_EQ(capture.Count("Start Round"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, DataErrorTest,
                         ::testing::Values(
                             DataErrorCase{
                                 "Master", PlayMode::THEME_MASTER, "Animals",
                                 "The <color=#FF0000>Animals</color> theme doesn't have any image parts to "
                                 "match the <color=#FF0000>THEME_MASTER</color> difficulty(nomal_hard)."},
                             DataErrorCase{"Challenge", PlayMode::CHALLANGE, "",
                                           "Not found any image parts for Chanllenge Mode(easy_nomal_hard)"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
