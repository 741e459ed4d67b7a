/*
 * Turns the current screen into a text key and answers it with at most one tap or key press per
 * frame. BeforeFrame first counts cleared rounds from the board's tokens, then asks Look for the
 * key. A changed key starts a reaction wait, and once an unchanged key has waited long enough Act
 * chooses a button, a theme card or a board point. Pointer input leaves through Tap, and the
 * choices and waits draw from one shared random generator, so adding or reordering a draw changes
 * how a seed plays out.
 */
#include "ingame/AutoPlayer.hpp"

#include "framework/StateManager.hpp"
#include "host/Application.hpp"
#include "host/HostLog.hpp"
#include "host/Image.hpp"
#include "host/KeyCode.hpp"
#include "host/Object.hpp"
#include "host/PlatformEvent.hpp"
#include "host/Text.hpp"
#include "host/Time.hpp"
#include "ingame/Board.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/InGameMode.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/InGameTimer.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The overlays of the desktop stand-ins, which cover the screens while they are open.
constexpr const char* INTERSTITIAL = "InterstitialAd";
constexpr const char* REWARDED_VIDEO = "RewardedVideoAd";
constexpr const char* SIGN_IN_PROMPT = "SignInPrompt";
// A rewarded video's countdown reads this once it has played to its end.
constexpr const char* VIDEO_FINISHED = "Finished";
// Look appends the round number, so the next round is a new key with a fresh wait, while Act tests
// just this prefix.
constexpr const char* RUNNING_ROUND = "InGame running ";
// Points tried for a miss before the miss is given up.
constexpr int MISS_TRIES = 20;
// A miss keeps this far outside a difference's patch and check mark, in halves of their diagonals.
constexpr float MISS_CLEARANCE = 1.3f;

// The mean of the four corners is the middle even when the object is scaled or rotated, and
// callers use it directly as a pointer position.
host::Vector2 Centre(const host::Object& object) {
    const std::array<host::Vector2, 4> corners = object.WorldCorners();
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

// Corners 0 and 2 are opposite, so this is the radius of the circle around the rectangle: 60 by 80
// gives 50.
float HalfDiagonal(const host::Object& object) {
    const std::array<host::Vector2, 4> corners = object.WorldCorners();
    return host::Vector2::Distance(corners[0], corners[2]) * 0.5f;
}

// Gives null for a missing object and for a hidden one alike, so callers treat both as nothing to
// tap.
const host::Object* ActiveObject(const std::string& path) {
    const host::Object* object = host::Object::FindInScene(path);
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

// The state's name is also its object's name in the scene: "Game Over" with "RetryButton" gives
// "Canvas/Game Over/Popup/RetryButton".
std::string PopupButton(const std::string& state, const char* button) {
    return "Canvas/" + state + "/Popup/" + button;
}

// The name test is what makes the cast below valid. With another state on top, such as a popup,
// the result is null.
InGameState* RunningInGame() {
    StateManager* manager = StateManager::instance();
    if (manager == nullptr || manager->topState() == nullptr ||
        manager->topState()->stateName() != InGameState::STATE_NAME) {
        return nullptr;
    }
    return static_cast<InGameState*>(manager->topState());
}

} // namespace

AutoPlayer::AutoPlayer(host::Application& application, Settings settings)
    : _application(application), _settings(settings), _random(settings.seed),
      _themeNext(settings.themeFirst) {}

void AutoPlayer::BeforeFrame() {
    if (host::Time::frameCount() == 0) {
        return;
    }
    // Counted from what the boards show, whichever tap found the last difference.
    if (const InGameState* state = RunningInGame(); state != nullptr && state->leftBoard() != nullptr) {
        const std::vector<DifferenceImageToken*> tokens = state->leftBoard()->tokens();
        // all_of is true for an empty list, so without the emptiness test a board with no tokens
        // yet would count as a cleared round.
        const bool allFound = !tokens.empty() && std::all_of(tokens.begin(), tokens.end(),
                                                             [](const DifferenceImageToken* token) {
                                                                 return token->isChecked();
                                                             });
        // Counts on the change to all found, not on each frame it lasts. The flag keeps its value
        // while another state is on top, so returning to the same finished board does not count it
        // twice.
        if (allFound && !_roundCounted) {
            ++_roundsCleared;
            host::HostLog::Write(host::LogLevel::DEBUG,
                                 "Auto-player: round " + std::to_string(_roundsCleared) + " cleared");
            if (state->mode().IsEndless()) {
                ++_challengeRounds;
            }
        }
        _roundCounted = allFound;
    }
    const double now = host::Time::unscaledTimeAsDouble();
    const std::string seen = Look();
    // Any change restarts the wait, including a new countdown text on an overlay.
    if (seen != _seen) {
        _seen = seen;
        _readyAt = now + Reaction();
        return;
    }
    if (seen.empty() || now < _readyAt) {
        return;
    }
    // After an action the wait starts again even if the key stays the same, which paces the taps
    // within a round. A false result leaves the time alone, so the next frame tries again.
    if (Act(seen)) {
        _readyAt = now + Reaction();
    }
}

std::string AutoPlayer::Look() const {
    // Overlays are checked before the busy test below, so they are answered even during a
    // transition or while the screen is blocked.
    for (const char* overlay : {INTERSTITIAL, REWARDED_VIDEO, SIGN_IN_PROMPT}) {
        if (const host::Object* root = ActiveObject(overlay)) {
            const host::Object* countdown = root->Find("Countdown");
            const host::Text* text = countdown != nullptr ? countdown->GetComponent<host::Text>() : nullptr;
            return std::string(overlay) + (text != nullptr ? " " + text->text() : "");
        }
    }
    const StateManager* manager = StateManager::instance();
    if (manager == nullptr || manager->nowTransitioning() || manager->blockScreenActiveCount() > 0 ||
        manager->topState() == nullptr) {
        return "";
    }
    const std::string name = manager->topState()->stateName();
    if (name != InGameState::STATE_NAME) {
        return name;
    }
    const auto* state = static_cast<const InGameState*>(manager->topState());
    // A paused or otherwise halted round falls back to the bare state name, so play resuming is a
    // changed key and gets its own reaction wait.
    const bool running = state->hasRound() && !state->isPauseGame() && state->timer() != nullptr &&
                         !state->timer()->isPaused() && !state->isAutoActionRunning();
    return running ? RUNNING_ROUND + std::to_string(state->currentRound()) : name;
}

bool AutoPlayer::Act(const std::string& seen) {
    if (seen.starts_with(INTERSTITIAL)) {
        return Press(std::string(INTERSTITIAL) + "/CloseButton");
    }
    if (seen.starts_with(REWARDED_VIDEO)) {
        // Watched to its end, as a player who wants the reward does.
        return seen.ends_with(VIDEO_FINISHED) && Press(std::string(REWARDED_VIDEO) + "/CloseButton");
    }
    if (seen.starts_with(SIGN_IN_PROMPT)) {
        return Press(std::string(SIGN_IN_PROMPT) + "/SignInButton");
    }
    if (seen.starts_with(RUNNING_ROUND)) {
        return PlayRound();
    }
    if (seen == "Home") {
        // The turn passes to the other mode only when the button was there to tap; a failed press
        // keeps the same choice for the next frame.
        if (!Press(_themeNext ? "Canvas/Home/ThemeButton" : "Canvas/Home/ChallengeButton")) {
            return false;
        }
        // Without this reset PlayRound would still see the last challenge game's full count and
        // refuse to play the new one.
        _challengeRounds = 0;
        _themeNext = !_themeNext;
        return true;
    }
    if (seen == "Select Theme") {
        return PressThemeCard();
    }
    if (seen == "Settings") {
        // Sent as a key rather than a tap, so it does not add to the tap count.
        _application.PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
        return true;
    }
    // Each popup's way on: the next round, home after a level or a challenge game, a retry after a
    // theme round's time ran out, the continue, the notice's OK, back into a paused round.
    static const std::array<std::pair<const char*, const char*>, 7> popups{{
        {"Theme Round Complete", "NextButton"},
        {"Theme Stage Complete", "HomeButton"},
        {"Game Over", "RetryButton"},
        {"Challenge Continue", "WatchButton"},
        {"Result", "HomeButton"},
        {"Message Box", "OkButton"},
        {"Pause", "ResumeButton"},
    }};
    for (const auto& [state, button] : popups) {
        if (seen == state) {
            return Press(PopupButton(state, button));
        }
    }
    return false;
}

bool AutoPlayer::PlayRound() {
    const InGameState* state = RunningInGame();
    // Once the challenge rounds are used up this does nothing, and the clock ends the game.
    if (state == nullptr || state->leftBoard() == nullptr || state->rightBoard() == nullptr ||
        (state->mode().IsEndless() && _challengeRounds >= CHALLENGE_ROUNDS)) {
        return false;
    }
    // Holds difference indexes rather than tokens, because the left board is read here but the tap
    // may land on the right one.
    std::vector<int> unfound;
    const std::vector<DifferenceImageToken*> leftTokens = state->leftBoard()->tokens();
    for (std::size_t index = 0; index < leftTokens.size(); ++index) {
        if (!leftTokens[index]->isChecked()) {
            unfound.push_back(static_cast<int>(index));
        }
    }
    if (unfound.empty()) {
        return false;
    }
    const Board& board = _random.Range(0, 2) == 0 ? *state->leftBoard() : *state->rightBoard();
    // If no clear point turns up, the code falls through to a correct tap, so the real share of
    // misses can be a little below the set rate.
    if (_random.Value() < _settings.missRate) {
        if (const std::optional<host::Vector2> miss = MissPoint(board)) {
            ++_misses;
            Tap(*miss);
            return true;
        }
    }
    const int index = unfound[static_cast<std::size_t>(_random.Range(0, static_cast<int>(unfound.size())))];
    const std::vector<DifferenceImageToken*> tokens = board.tokens();
    if (static_cast<std::size_t>(index) >= tokens.size()) {
        return false;
    }
    Tap(Centre(*tokens[static_cast<std::size_t>(index)]->checkMark()->gameObject()));
    return true;
}

// True means the object was visible and a tap was posted at its centre, not that the button
// reacted.
bool AutoPlayer::Press(const std::string& path) {
    const host::Object* object = ActiveObject(path);
    if (object == nullptr) {
        return false;
    }
    Tap(Centre(*object));
    return true;
}

bool AutoPlayer::PressThemeCard() {
    const host::Object* content = ActiveObject("Canvas/Select Theme/Safe/Strip/Content");
    if (content == nullptr) {
        return false;
    }
    // Only the cards a finger can reach: those whose centre is on the screen.
    const host::Vector2 screen = _application.screenSize();
    std::vector<const host::Object*> cards;
    for (std::size_t index = 0; index < content->ChildCount(); ++index) {
        const host::Object* card = content->GetChild(index);
        const host::Vector2 centre = Centre(*card);
        if (card->activeInHierarchy() && centre.x > 0.0f && centre.y > 0.0f && centre.x < screen.x &&
            centre.y < screen.y) {
            cards.push_back(card);
        }
    }
    if (cards.empty()) {
        return false;
    }
    Tap(Centre(*cards[static_cast<std::size_t>(_random.Range(0, static_cast<int>(cards.size())))]));
    return true;
}

// Both events carry the same point, so the press has no movement that could make it a drag.
void AutoPlayer::Tap(host::Vector2 point) {
    ++_taps;
    _application.PostEvent(host::PlatformEvent::Down(point));
    _application.PostEvent(host::PlatformEvent::Up(point));
}

std::optional<host::Vector2> AutoPlayer::MissPoint(const Board& board) {
    const host::Image* picture = board.mainImage();
    if (picture == nullptr) {
        return std::nullopt;
    }
    const std::array<host::Vector2, 4> corners = picture->gameObject()->WorldCorners();
    const std::vector<DifferenceImageToken*> tokens = board.tokens();
    for (int attempt = 0; attempt < MISS_TRIES; ++attempt) {
        // Picks a point between two opposite corners: with x from 100 to 500, a draw of 0.25 gives
        // 200. The braces fix the evaluation order, x before y, which keeps a seed repeatable
        // across compilers.
        const host::Vector2 point{corners[0].x + (corners[2].x - corners[0].x) * _random.Value(),
                                  corners[0].y + (corners[2].y - corners[0].y) * _random.Value()};
        // Treats the patch and the check mark as circles: a half diagonal of 50 keeps the miss at
        // least 65 away from the centre. A part that is null blocks nothing.
        const bool clear = std::none_of(tokens.begin(), tokens.end(), [&](const DifferenceImageToken* token) {
            const std::array parts{token->image(), token->checkMark()};
            return std::any_of(parts.begin(), parts.end(), [&](const host::Image* part) {
                return part != nullptr && host::Vector2::Distance(point, Centre(*part->gameObject())) <
                                              HalfDiagonal(*part->gameObject()) * MISS_CLEARANCE;
            });
        });
        if (clear) {
            return point;
        }
    }
    return std::nullopt;
}

// The default of 0.8 seconds gives waits from 0.6 to 1.0.
double AutoPlayer::Reaction() {
    return _settings.reactionSeconds * (0.75 + 0.5 * _random.Value());
}
