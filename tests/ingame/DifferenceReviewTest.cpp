/*
 * Plays a round to its time-out and checks the view that shows the missed differences on both
 * boards, then that the popup which opened it works again. The fixture brings the game to the
 * mode's final popup, and the one parameterised test goes on from there with taps, key events and
 * ticked frames. Its steps build on each other: open the review, compare the marks, try taps that
 * must do nothing, close it, retry. The popup stays the top state throughout, so the checks watch
 * its alpha and not the state stack.
 */
#include "ModesFixture.hpp"

#include "host/CanvasGroup.hpp"
#include "host/KeyCode.hpp"
#include "host/PlatformEvent.hpp"
#include "ingame/Curtain.hpp"
#include "ingame/DifferenceReview.hpp"
#include "ingame/InGameArtwork.hpp"
#include "ui/Palette.hpp"

#include <string>

namespace test {
namespace {

struct ReviewCase {
    const char* name;
    content::PlayMode mode;
    // Serves both as the state name to wait for and as the object name under "Canvas", so the two
    // must match.
    const char* popup;
    bool closeWithBackKey;
};

// A round of three differences with the middle one found, run out of time, over the real popup that
// ends the game in that mode.
class DifferenceReviewTest : public ModesFixture, public ::testing::WithParamInterface<ReviewCase> {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        const Pictures pictures{EasyPicture("p1"), EasyPicture("p2")};
        StartModes(pictures);
        if (GetParam().mode == content::PlayMode::CHALLANGE) {
            PlayChallenge(pictures);
        } else {
            PlayTheme(GetParam().mode, pictures);
        }
        TapDifference(FOUND);
        ASSERT_EQ(state->foundDifference(), 1);
        // Twice the limit empties the timer however much is left, so the round fails with one
        // difference found.
        timer().DecreaseTime(LIMIT_TIME * 2.0f);
        // A challenge first offers to continue; only closing that offer leads on to its final
        // popup, while a theme round goes there directly.
        if (GetParam().mode == content::PlayMode::CHALLANGE) {
            WaitForTop(ChallengeContinueState::STATE_NAME);
            Click("Challenge Continue/Popup/CloseButton");
        }
        WaitForTop(GetParam().popup);
        _world->TickFrames(30);
        // The component is on the in-game state's object, not on the popup.
        review = state->gameObject()->GetComponent<DifferenceReview>();
    }

    host::Object* Popup(const std::string& path) const {
        return host::Object::FindInScene(std::string("Canvas/") + GetParam().popup + "/" + path);
    }
    void Press(const host::Object* button) { _world->Tap(button->position().XY()); }
    // Local x of the curtain's root: 0 means closed over the board, any other value means moved
    // aside.
    static float CoverX(const Board& board) {
        return board.gameObject()->GetComponentInChildren<Curtain>()->root()->localPosition().x;
    }
    // The review hides the popup by its canvas group's alpha, 0 while open and 1 after closing.
    float PopupAlpha() const {
        return host::Object::FindInScene(std::string("Canvas/") + GetParam().popup)
            ->GetComponent<host::CanvasGroup>()
            ->alpha();
    }

    // Index of the tapped difference, not a count; with three differences it leaves 0 and 2 as the
    // missed ones.
    static constexpr int FOUND = 1;
    DifferenceReview* review = nullptr;
};

TEST_P(DifferenceReviewTest, RingsEveryDifferenceIgnoresTapsAndGivesThePopupBack) {
    // Taken before the press, so that exactly one new event can be proved whatever the round has
    // already logged.
    const std::size_t eventsBefore = analytics->events.size();
    host::Object* button = Popup("Popup/ShowDifferencesButton");
    ASSERT_TRUE(button->activeInHierarchy());
    Press(button);
    ASSERT_TRUE(review->isOpen());
    // Open and shown are separate stages: `isOpen` holds right after the tap, `isShown` may take
    // up to 120 frames.
    ASSERT_GE(_world->TickUntil([this] { return review->isShown(); }, 120), 0);
    _world->TickFrames(30);

    ASSERT_EQ(analytics->events.size(), eventsBefore + 1);
    EXPECT_EQ(analytics->events.back().name, "click_show_differences");
    EXPECT_FLOAT_EQ(PopupAlpha(), 0.0f);

    for (const Board* board : {&LeftBoard(), &RightBoard()}) {
        EXPECT_NE(CoverX(*board), 0.0f) << "the curtains are open";
        const std::vector<DifferenceImageToken*> tokens = board->tokens();
        ASSERT_EQ(tokens.size(), static_cast<std::size_t>(FIND_COUNT));
        // The found one keeps its own ring; each missed one gets a dashed ring at its place and size.
        EXPECT_FLOAT_EQ(tokens[FOUND]->checkMark()->color().a, 1.0f);
        const std::vector<host::Image*> missed = review->MissedMarks(*board);
        // Must stop the test on a mismatch, because the loop below indexes the two-element array
        // by this size.
        ASSERT_EQ(missed.size(), 2U);
        // The marks are expected in index order: the first belongs to token 0, the second to token
        // 2.
        const int missedIndexes[] = {0, 2};
        for (std::size_t m = 0; m < missed.size(); ++m) {
            const host::Object* ring = missed[m]->gameObject();
            const host::Object* checkMark =
                tokens[static_cast<std::size_t>(missedIndexes[m])]->checkMark()->gameObject();
            EXPECT_EQ(ring->name(), "MissedMark_" + std::to_string(missedIndexes[m]));
            EXPECT_TRUE(ring->activeInHierarchy());
            EXPECT_EQ(missed[m]->sprite(), InGameArtwork::MissedMark());
            EXPECT_EQ(missed[m]->color(), Palette::MISSED);
            EXPECT_EQ(ring->parent(), checkMark->parent());
            EXPECT_EQ(ring->localPosition(), checkMark->localPosition());
            EXPECT_EQ(ring->size(), checkMark->size());
            // A missed difference's own check mark stays transparent, so only the dashed ring is
            // seen at that spot.
            EXPECT_FLOAT_EQ(checkMark->GetComponent<host::Image>()->color().a, 0.0f);
        }
    }

    // Nothing on the boards answers: no find, no wrong mark, no time taken.
    TapDifference(0);
    TapDifference(2, false);
    TapWrong();
    _world->TickFrames(10);
    EXPECT_EQ(state->foundDifference(), 1);
    EXPECT_FLOAT_EQ(timer().remainingTime(), 0.0f);
    EXPECT_FLOAT_EQ(Find("WrongMark")->GetComponent<host::Image>()->color().a, 0.0f);
    EXPECT_EQ(TopName(), GetParam().popup);

    // Either way of closing must end in the same state, so the checks after this branch are
    // shared.
    if (GetParam().closeWithBackKey) {
        _world->app().PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
    } else {
        Press(Find("Review/SafeArea/Bar/CloseButton"));
    }
    ASSERT_GE(_world->TickUntil([this] { return !review->isOpen(); }, 120), 0);
    _world->TickFrames(30);
    EXPECT_EQ(TopName(), GetParam().popup);
    EXPECT_FLOAT_EQ(PopupAlpha(), 1.0f);
    EXPECT_TRUE(button->activeInHierarchy());
    for (const Board* board : {&LeftBoard(), &RightBoard()}) {
        EXPECT_FLOAT_EQ(CoverX(*board), 0.0f) << "the curtains are closed again";
        EXPECT_TRUE(review->MissedMarks(*board).empty());
    }
    EXPECT_FALSE(Find("Review")->activeSelf());

    // The popup's own buttons work as before: retry plays the failed picture again.
    Press(Popup("Popup/RetryButton"));
    // Waits for the running round, not just the screen, so the zero count below is that of the
    // replayed round.
    ASSERT_GE(_world->TickUntil([this] { return Idle() && TopName() == "InGame" && Running(); }, 1200), 0);
    EXPECT_EQ(state->foundDifference(), 0);
}

// The case name becomes part of the test's name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, DifferenceReviewTest,
                         ::testing::Values(ReviewCase{"theme_closed_by_button",
                                                      content::PlayMode::THEME_BASIC, "Game Over", false},
                                           ReviewCase{"challenge_closed_by_back_key",
                                                      content::PlayMode::CHALLANGE, "Result", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
