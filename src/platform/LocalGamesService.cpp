// The desktop games service. Sections: set-up and completions; sign-in and its prompt; the leaderboard
// and its screen; saved games.

#include "platform/LocalGamesService.hpp"

#include "host/Application.hpp"
#include "host/HostLog.hpp"
#include "host/Object.hpp"
#include "host/OrientationSwitch.hpp"
#include "host/Text.hpp"
#include "platform/FrameHook.hpp"
#include "platform/OverlayFactory.hpp"

#include <utility>
#include <vector>

namespace platform {

namespace {

// Serves sign-in, scores and saved games from the local database and draws the two sheets that go
// with them. Each request does its work at once against the store, logs the outcome and hands the
// caller's callback to a queue, which a frame hook empties on a later frame. The signed-in flag
// gates the rest: without it scores and saved games are refused before the store is asked. An
// interactive sign-in is the one request that waits, in a list that the prompt's answer settles in
// one go. Opening a saved game issues a handle, which reads need and a commit uses up.
constexpr const char* UNAVAILABLE_MESSAGE = "The games service is not available";
// The leaderboard's rows, in reference units.
constexpr float ROW_STEP = 58.0f;
// A sheet on an upright screen fits the narrowest phone.
constexpr float UPRIGHT_SHEET_WIDTH = 760.0f;
// The room a sheet's texts leave at its sides, and its buttons.
constexpr float SHEET_MARGIN = 100.0f;
// The sign-in sheet's button positions count on this size. Side by side their centres are 460
// apart, which leaves 60 between two buttons 400 wide; stacked they are 150 apart, which leaves 30
// between two buttons 120 high.
constexpr host::Vector2 SHEET_BUTTON{400.0f, 120.0f};

// Gives a sheet's text `width`, keeping its height.
void SetWidth(host::Object* text, float width) {
    // The sheets create their labels with a width of 0, so the real width comes from here, each
    // time a sheet is arranged.
    text->SetSize({width, text->size().y});
}

} // namespace

LocalGamesService::LocalGamesService(const std::filesystem::path& dataDirectory)
    : LocalGamesService(std::make_unique<GamesDatabase>(dataDirectory / FILE_NAME)) {}

// SQLite takes this name as a database held in memory, so no file is made and nothing outlives the
// service.
LocalGamesService::LocalGamesService() : LocalGamesService(std::make_unique<GamesDatabase>(":memory:")) {}

LocalGamesService::LocalGamesService(std::unique_ptr<GamesDatabase> database)
    : _database(std::move(database)) {}

LocalGamesService::~LocalGamesService() {
    // The hook and both sheets hold callbacks that capture `this`, so they must go before the
    // members do. Completions still queued are dropped without being called.
    FrameHook::Release(_hook);
    OverlayFactory::Close(_prompt);
    OverlayFactory::Close(_leaderboard);
}

// Only the saved-games switch is kept. The scopes are joined with spaces for the log line, "a" and
// "b" giving "a b", and decide nothing here.
void LocalGamesService::Configure(const GamesServiceConfig& config) {
    _savedGamesEnabled = config.savedGamesEnabled;
    std::string scopes;
    for (const std::string& scope : config.scopes) {
        scopes += (scopes.empty() ? "" : " ") + scope;
    }
    DebugLine("configured, saved games " + std::string(_savedGamesEnabled ? "on" : "off") + ", scopes " +
              scopes);
}

void LocalGamesService::Activate() {
    DebugLine("active as the social interface");
}

// What is queued is only the answer, since the request has already done its work. An answer is
// therefore fixed when it is posted: a sign-out before the next frame does not change it.
void LocalGamesService::Post(std::function<void()> completion) {
    _completions.push_back(std::move(completion));
    FrameHook::Ensure(_hook, "GamesServiceDriver", [this] { DeliverCompletions(); });
}

void LocalGamesService::DeliverCompletions() {
    // An empty deque still allocates its blocks: a frame without completions makes none.
    if (_completions.empty()) {
        return;
    }
    // Completions posted while these run wait for the next frame, as a real service's would.
    std::deque<std::function<void()>> due;
    // The loop walks a local deque because a completion may call `Post`, and `push_back` on the
    // deque being walked would invalidate its iterators. If A posts B, `due` holds A alone and B
    // lands in the emptied `_completions`.
    due.swap(_completions);
    for (auto& completion : due) {
        completion();
    }
}

void LocalGamesService::DebugLine(const std::string& line) const {
    if (_debugLog) {
        host::HostLog::Write("Games service: " + line);
    }
}

void LocalGamesService::Authenticate(bool silent, AuthenticateCallback onDone) {
    DebugLine(silent ? "silent sign-in asked" : "interactive sign-in asked");
    // Tested first, because the player id and the consent used below both come from the store.
    if (!_database->IsOpen()) {
        Post([onDone] {
            if (onDone) {
                onDone(false, UNAVAILABLE_MESSAGE);
            }
        });
        return;
    }
    // A player already signed in gets success at once, silent or not. Stored consent counts only
    // for a silent request: an interactive one, when signed out, goes on to the prompt even if
    // consent was given on an earlier run.
    if (_signedIn || (silent && _database->HasConsent())) {
        _signedIn = true;
        // The id is copied into the completion, so the message names the player as of the request.
        Post([onDone, id = _database->PlayerId()] {
            if (onDone) {
                onDone(true, "Signed in as " + GamesDatabase::DisplayName(id));
            }
        });
        return;
    }
    if (silent) {
        Post([onDone] {
            if (onDone) {
                onDone(false, "Signing in needs the player");
            }
        });
        return;
    }
    // A sign-in asked for while the prompt is up gets the same answer.
    _waitingSignIns.push_back(std::move(onDone));
    ShowSignInPrompt();
}

void LocalGamesService::ShowSignInPrompt() {
    // At most one prompt is up at a time. A second interactive request has already joined
    // `_waitingSignIns`, so it needs no sheet of its own.
    if (OverlayFactory::IsOpen(_prompt) || !host::Application::HasCurrent()) {
        return;
    }
    // Held by shared pointer because the arrangement callback below keeps a copy and resizes the
    // panel with it long after this function has returned.
    const std::shared_ptr<const OverlayLook> sheetLook = OverlayFactory::SheetLook();
    const OverlayLook& look = *sheetLook;
    host::Object* root = OverlayFactory::CreateRoot("SignInPrompt");
    look.Blocker(root);
    // Panel, texts and buttons are made without a size or position that matters yet; the
    // arrangement callback sets them for the window's orientation.
    host::Object* panel = look.Panel(root, {});
    host::Object* title =
        look.Label(root, "Title", "Sign in to the games service", {}, {0.0f, 90.0f}, true)->gameObject();
    host::Object* message =
        look.Label(root, "Message", "Play as " + GamesDatabase::DisplayName(_database->PlayerId()) + "?", {},
                   {0.0f, 70.0f}, false)
            ->gameObject();
    host::Object* notNow = look.Button(root, "NotNowButton", "Not now", {}, SHEET_BUTTON, false,
                                       [this] { AnswerSignIn(false); });
    host::Object* signIn =
        look.Button(root, "SignInButton", "Sign in", {}, SHEET_BUTTON, true, [this] { AnswerSignIn(true); });
    // On an upright screen the sheet is narrow and its answers stand one above the other, "Sign in" first;
    // an open prompt takes the other arrangement when the window turns.
    root->AddComponent<host::OrientationSwitch>()->SetArrange([=](bool upright, host::Vector2) {
        const float width = upright ? UPRIGHT_SHEET_WIDTH : 1100.0f;
        // Moves both texts up on the taller upright sheet to make room for the stacked buttons:
        // the title goes from 150 to 230 and the message from 40 to 120.
        const float low = upright ? -80.0f : 0.0f;
        sheetLook->ResizePanel(panel, {width, upright ? 720.0f : 560.0f});
        title->SetLocalPosition(host::Vector2{0.0f, 150.0f - low});
        SetWidth(title, width - SHEET_MARGIN);
        message->SetLocalPosition(host::Vector2{0.0f, 40.0f - low});
        SetWidth(message, width - SHEET_MARGIN);
        notNow->SetLocalPosition(upright ? host::Vector2{0.0f, -220.0f} : host::Vector2{-230.0f, -140.0f});
        signIn->SetLocalPosition(upright ? host::Vector2{0.0f, -70.0f} : host::Vector2{230.0f, -140.0f});
    });
    // The back key is the phone's way of saying "Not now".
    OverlayFactory::TakeBackKey(root, [this] { AnswerSignIn(false); });
    // Only a weak pointer is kept, so the service does not own the sheet.
    _prompt = root->WeakPtr();
}

// Both buttons and the back key end here. One answer settles every waiting sign-in, and a refusal
// or a failed write of the consent leaves the service signed out.
void LocalGamesService::AnswerSignIn(bool accepted) {
    OverlayFactory::Close(_prompt);
    // The answer counts only once the store has kept it.
    const bool signedIn = accepted && _database->SetConsent(true);
    _signedIn = signedIn;
    const std::string message = signedIn ? "Signed in as " + GamesDatabase::DisplayName(_database->PlayerId())
                                : accepted ? UNAVAILABLE_MESSAGE
                                           : "The player declined to sign in";
    DebugLine(message);
    std::vector<AuthenticateCallback> waiting;
    // Swapping empties the member list, so that a later prompt starts with no callers left over
    // from this one.
    waiting.swap(_waitingSignIns);
    for (AuthenticateCallback& onDone : waiting) {
        Post([onDone = std::move(onDone), signedIn, message] {
            if (onDone) {
                onDone(signedIn, message);
            }
        });
    }
}

void LocalGamesService::SignOut() {
    DebugLine("signed out");
    _signedIn = false;
    // Handles end with the session: one opened before signing out is refused as bad input after
    // the next sign-in.
    _openHandles.clear();
    // Withdrawing the consent makes the next silent sign-in fail, so the player has to be asked
    // again.
    _database->SetConsent(false);
}

std::string LocalGamesService::PlayerId() const {
    return _signedIn ? _database->PlayerId() : std::string();
}

void LocalGamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!_signedIn || !host::Application::HasCurrent()) {
        DebugLine("leaderboard screen refused: not signed in");
        return;
    }
    // A screen still open is replaced, since its rows were read once when it was built and do not
    // follow later scores.
    OverlayFactory::Close(_leaderboard);
    // Read before anything is drawn, because the panel's height depends on the number of rows.
    const LeaderboardScores scores = _database->LoadScores(leaderboardId, _database->PlayerId(),
                                                           LeaderboardStart::TOP_SCORES, LEADERBOARD_ROWS);
    const std::shared_ptr<const OverlayLook> sheetLook = OverlayFactory::SheetLook();
    const OverlayLook& look = *sheetLook;
    host::Object* root = OverlayFactory::CreateRoot("LeaderboardScreen");
    look.Blocker(root);
    // The panel takes the rows there are: from the title down to the close control.
    const float height = 420.0f + static_cast<float>(scores.entries.size()) * ROW_STEP;
    host::Object* panel = look.Panel(root, {});
    // The texts span the sheet, whose width is the window's orientation's.
    std::vector<host::Object*> texts;
    texts.push_back(
        look.Label(root, "Title", "Leaderboard", {0.0f, height / 2.0f - 90.0f}, {0.0f, 90.0f}, true)
            ->gameObject());
    // Positions run down from the panel's middle. With 10 rows the height is 1000: the title sits
    // at 410, the rows run from 300 to -222, the rank line is at -270 and the close button at
    // -410. The last two stay 140 apart whatever the row count, so a change to the 420 base or to
    // an offset must keep them in step.
    float y = height / 2.0f - 200.0f;
    for (std::size_t i = 0; i < scores.entries.size(); ++i) {
        const LeaderboardEntry& entry = scores.entries[i];
        const bool own = entry.userId == _database->PlayerId();
        texts.push_back(look.Label(root, "Row" + std::to_string(i),
                                   std::to_string(entry.rank) + ". " +
                                       (own ? "You" : GamesDatabase::DisplayName(entry.userId)) + "   " +
                                       entry.formattedValue,
                                   {0.0f, y}, {0.0f, 56.0f}, false)
                            ->gameObject());
        y -= ROW_STEP;
    }
    // A failed load is told apart from a player without a score, so `valid` has to be tested
    // before `playerEntry`. The line comes from the player's own entry, not from the rows, so it
    // can show a rank below the last one listed.
    const std::string own = !scores.valid        ? std::string(UNAVAILABLE_MESSAGE)
                            : scores.playerEntry ? "Your rank: " + std::to_string(scores.playerEntry->rank) +
                                                       "   Your best: " + scores.playerEntry->formattedValue
                                                 : std::string("You have no score yet");
    texts.push_back(
        look.Label(root, "PlayerRank", own, {0.0f, y + 10.0f}, {0.0f, 60.0f}, false)->gameObject());
    look.Button(root, "CloseButton", "Close", {0.0f, -height / 2.0f + 90.0f}, SHEET_BUTTON, true,
                [this] { OverlayFactory::Close(_leaderboard); });
    // An open leaderboard narrows or widens with its rows when the window turns.
    root->AddComponent<host::OrientationSwitch>()->SetArrange([=](bool upright, host::Vector2) {
        const float width = upright ? UPRIGHT_SHEET_WIDTH : 1200.0f;
        sheetLook->ResizePanel(panel, {width, height});
        for (host::Object* text : texts) {
            SetWidth(text, width - SHEET_MARGIN);
        }
    });
    OverlayFactory::TakeBackKey(root, [this] { OverlayFactory::Close(_leaderboard); });
    _leaderboard = root->WeakPtr();
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    ScoreCallback onDone) {
    // The store is not asked while signed out. The caller gets the same false for that as for a
    // score the store refused.
    const bool posted = _signedIn && _database->ReportScore(leaderboardId, _database->PlayerId(), score);
    DebugLine("score " + std::to_string(score) + (posted ? " posted" : " refused"));
    Post([onDone = std::move(onDone), posted] {
        if (onDone) {
            onDone(posted);
        }
    });
}

void LocalGamesService::LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                   LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                                   ScoresCallback onDone) {
    // One local player base and no dates: every collection and time span is the whole board.
    (void)collection;
    (void)timeSpan;
    // Starts with `valid` false, so a signed-out caller still gets its completion, with an invalid
    // and empty result.
    LeaderboardScores scores;
    if (_signedIn) {
        scores = _database->LoadScores(leaderboardId, _database->PlayerId(), start, rowCount);
    }
    Post([onDone = std::move(onDone), scores = std::move(scores)] {
        if (onDone) {
            onDone(scores);
        }
    });
}

// Callers test `_signedIn` first, so the warning appears only for a signed-in player. It does not
// depend on the debug log switch.
bool LocalGamesService::SavedGamesAllowed(const char* operation) const {
    if (!_savedGamesEnabled) {
        host::HostLog::Write(host::LogLevel::WARNING, std::string("Games service: ") + operation +
                                                          " refused: saved games are not configured");
    }
    return _savedGamesEnabled;
}

void LocalGamesService::OpenSavedGame(const std::string& name, DataSource source, ConflictStrategy strategy,
                                      SavedGameCallback onDone) {
    // Local copies are the only copies: every data source reads the same file.
    (void)source;
    // This status stands unless both checks below pass, so being signed out and having saved games
    // switched off look the same to the caller.
    GamesDatabase::SavedGameResult result{SavedGameStatus::NOT_AUTHORIZED, {}};
    if (_signedIn && SavedGamesAllowed("opening a saved game")) {
        result = _database->OpenSavedGame(name, strategy);
        if (result.status == SavedGameStatus::SUCCESS) {
            // Only a successful open gets a handle. Numbers start at 1 and are not reused, so a
            // `SavedGame` left at its default handle of 0 never matches an open one.
            result.game.handleId = _nextHandleId++;
            _openHandles.insert(result.game.handleId);
        }
    }
    // The number is the position in `SavedGameStatus`: 0 success, 1 not authorized, 2 bad input, 3
    // internal error.
    DebugLine("saved game opened with status " + std::to_string(static_cast<int>(result.status)));
    Post([onDone = std::move(onDone), result = std::move(result)] {
        if (onDone) {
            onDone(result.status, result.game);
        }
    });
}

void LocalGamesService::CommitUpdate(const SavedGame& game, const SavedGameUpdate& update,
                                     std::vector<std::uint8_t> data, SavedGameCallback onDone) {
    GamesDatabase::SavedGameResult result{SavedGameStatus::NOT_AUTHORIZED, {}};
    if (_signedIn && SavedGamesAllowed("writing a saved game")) {
        // A handle is good for one commit.
        if (_openHandles.erase(game.handleId) == 0) {
            result.status = SavedGameStatus::BAD_INPUT;
        } else {
            result = _database->CommitSavedGame(game, update, data);
        }
    }
    DebugLine("saved game written with status " + std::to_string(static_cast<int>(result.status)));
    Post([onDone = std::move(onDone), result = std::move(result)] {
        if (onDone) {
            onDone(result.status, result.game);
        }
    });
}

void LocalGamesService::ReadBinaryData(const SavedGame& game, ReadCallback onDone) {
    GamesDatabase::ReadResult result{SavedGameStatus::NOT_AUTHORIZED, {}};
    if (_signedIn && SavedGamesAllowed("reading a saved game")) {
        // The handle is looked up but not erased, so a game can be read repeatedly and then
        // committed. The store is given the name alone; the version in `game` plays no part in a
        // read.
        result = _openHandles.contains(game.handleId)
                     ? _database->ReadSavedGame(game.name)
                     : GamesDatabase::ReadResult{SavedGameStatus::BAD_INPUT, {}};
    }
    DebugLine("saved game read with status " + std::to_string(static_cast<int>(result.status)));
    Post([onDone = std::move(onDone), result = std::move(result)] {
        if (onDone) {
            onDone(result.status, result.data);
        }
    });
}

} // namespace platform
