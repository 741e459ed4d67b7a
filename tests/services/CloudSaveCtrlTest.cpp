/*
 * Exercises saving the player's record to the cloud and reading it back, over the local games
 * service wrapped so that opens and writes can be made to fail. A test signs in, calls the
 * controller and ticks frames until a callback, a log line or the sync flag shows the outcome. The
 * live record in the data manager is the shared state: a save sets or clears its sync flag, while
 * a load hands over a separate record. Some helpers go straight to the games service, to see or
 * replace what is stored without the controller.
 */
#include "services/CloudSaveCtrl.hpp"

#include "framework/DataManager.hpp"
#include "host/PreferenceStore.hpp"
#include "host/ResourceStore.hpp"
#include "services/ServicesWorld.hpp"
#include "util/SavedGameBytes.hpp"

#include <optional>
#include <vector>

namespace {

using content::PlayMode;
using content::UserData;
using platform::SavedGameStatus;

// The local games service with failures on request: a refused open or write answers with an error
// status instead of the service's own.
class FailingGames final : public platform::GamesService {
public:
    // Takes over the wrapped service. The wrapper is itself owned by PlatformServices, so the
    // fixture's raw pointer only borrows it.
    explicit FailingGames(std::unique_ptr<platform::GamesService> inner) : _inner(std::move(inner)) {}

    // Both flags are read when a request is made, not when it is answered, so changing one affects
    // only the requests that follow.
    bool failOpen = false;
    bool failWrite = false;

    void Configure(const platform::GamesServiceConfig& config) override { _inner->Configure(config); }
    void SetDebugLogEnabled(bool enabled) override { _inner->SetDebugLogEnabled(enabled); }
    void Activate() override { _inner->Activate(); }
    void Authenticate(bool silent, AuthenticateCallback onDone) override {
        _inner->Authenticate(silent, std::move(onDone));
    }
    bool IsAuthenticated() const override { return _inner->IsAuthenticated(); }
    void SignOut() override { _inner->SignOut(); }
    std::string PlayerId() const override { return _inner->PlayerId(); }
    void ShowLeaderboardUI(const std::string& id) override { _inner->ShowLeaderboardUI(id); }
    void ReportScore(std::int64_t score, const std::string& id, ScoreCallback onDone) override {
        _inner->ReportScore(score, id, std::move(onDone));
    }
    void LoadScores(const std::string& id, platform::LeaderboardStart start, int rows,
                    platform::LeaderboardCollection collection, platform::LeaderboardTimeSpan span,
                    ScoresCallback onDone) override {
        _inner->LoadScores(id, start, rows, collection, span, std::move(onDone));
    }
    void OpenSavedGame(const std::string& name, platform::DataSource source,
                       platform::ConflictStrategy strategy, SavedGameCallback onDone) override {
        _inner->OpenSavedGame(name, source, strategy, Failing(failOpen, std::move(onDone)));
    }
    void CommitUpdate(const platform::SavedGame& game, const platform::SavedGameUpdate& update,
                      std::vector<std::uint8_t> data, SavedGameCallback onDone) override {
        // The write is still passed to the inner service when failWrite is set; only the reported
        // status changes. What is stored after such a failure is therefore not proof that nothing
        // was written.
        _inner->CommitUpdate(game, update, std::move(data), Failing(failWrite, std::move(onDone)));
    }
    // Reads pass through unchanged. A failed read is brought about by planting content that is not
    // a record.
    void ReadBinaryData(const platform::SavedGame& game, ReadCallback onDone) override {
        _inner->ReadBinaryData(game, std::move(onDone));
    }

private:
    // Wraps the callback so that a wanted failure replaces the status with INTERNAL_ERROR. Without
    // one the service's own status passes through, so its real errors stay visible, and the opened
    // game is handed on in both cases.
    SavedGameCallback Failing(bool fail, SavedGameCallback onDone) {
        return [fail, onDone = std::move(onDone)](SavedGameStatus status, const platform::SavedGame& game) {
            onDone(fail ? SavedGameStatus::INTERNAL_ERROR : status, game);
        };
    }

    std::unique_ptr<platform::GamesService> _inner;
};

class CloudSaveCtrlTest : public ServicesWorld {
protected:
    void SetUp() override {
        ServicesWorld::SetUp();
        // Replaces the plain local service that the base fixture has just installed. This has to
        // come before StartFacade, so that start-up already finds the wrapper.
        _games = new FailingGames(std::make_unique<platform::LocalGamesService>(_folder.Path()));
        platform::PlatformServices::SetGames(std::unique_ptr<platform::GamesService>(_games));
        // An empty store keeps the record saved by one test out of the next.
        host::PreferenceStore::Instance() = host::PreferenceStore();
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);

        // Two pictures without images or parts are enough, because the tests use only their ids:
        // "s2" is the one marked complete in the round trip.
        const auto theme = std::make_shared<const content::PuzzleThemeData>("Sea", nullptr, 1);
        std::vector<std::shared_ptr<const content::PuzzleImageData>> pictures;
        for (const char* id : {"s1", "s2"}) {
            pictures.push_back(std::make_shared<const content::PuzzleImageData>(
                id, theme, nullptr, std::vector<content::PuzzleImagePart>{}));
        }
        content::DataManager* data = content::DataManager::Instance();
        data->SetPuzzleDataBase(std::make_shared<const content::PuzzleDataBase>(
            std::move(pictures), content::PuzzleModeData(), content::PuzzleModeData(),
            content::PuzzleModeData()));
        // Init is a coroutine, so a frame is run before the live record is expected to exist.
        data->StartCoroutine(data->Init());
        _world->Tick();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null record.
        ASSERT_NE(Live(), nullptr);
        StartFacade();

        _cloud = CloudSaveCtrl::Instance();
        // 20:05:09 on the 23rd of December 2026.
        _cloud->SetLocalTimeSource([] {
            std::tm moment{};
            // tm_year counts from 1900 and tm_mon from 0, so 126 stands for 2026 and 11 for
            // December.
            moment.tm_year = 126;
            moment.tm_mon = 11;
            moment.tm_mday = 23;
            moment.tm_hour = 20;
            moment.tm_min = 5;
            moment.tm_sec = 9;
            return moment;
        });
    }

    void TearDown() override {
        // The base goes first, so the world and its objects are gone before the store and the
        // asset root they may use are reset.
        ServicesWorld::TearDown();
        host::PreferenceStore::Instance() = host::PreferenceStore();
        host::ResourceStore::Instance().SetRoot({});
    }

    static UserData* Live() { return content::DataManager::Instance()->UserData(); }

    // The callback sets `done` whatever the outcome, so success is checked separately at the end.
    // The tick after the request brings up the prompt that is then clicked. A failed assertion
    // returns only from this helper, not from the calling test.
    void SignIn() {
        bool done = false;
        NetworkManager::Instance()->SignIn([&done](bool) { done = true; });
        _world->Tick();
        ASSERT_TRUE(Click("SignInPrompt/SignInButton"));
        ASSERT_GE(_world->TickUntil([&] { return done; }, 10), 0);
        ASSERT_TRUE(NetworkManager::Instance()->IsLoggedIn());
    }

    // Loads and waits for the callback; what it handed over, if it was called.
    std::optional<std::optional<UserData>> Load() {
        // The outer optional tells whether the callback came at all, the inner one whether it
        // brought a record. A failed load is therefore a filled outer optional with an empty inner
        // one.
        std::optional<std::optional<UserData>> result;
        _cloud->LoadFromCloud([&result](std::optional<UserData> record) { result = std::move(record); });
        _world->TickUntil([&] { return result.has_value(); }, 30);
        return result;
    }

    // Writes `bytes` as the saved game's content, past the game, as a damaged copy would arrive.
    void PlantSavedGame(std::vector<std::uint8_t> bytes) {
        std::optional<platform::SavedGame> opened;
        _games->OpenSavedGame(CloudSaveCtrl::cloudfileName, platform::DataSource::READ_CACHE_OR_NETWORK,
                              platform::ConflictStrategy::USE_LONGEST_PLAYTIME,
                              [&opened](SavedGameStatus, const platform::SavedGame& game) { opened = game; });
        ASSERT_GE(_world->TickUntil([&] { return opened.has_value(); }, 10), 0);
        bool written = false;
        // Committing needs the game handed over by the open, so the second request can only be
        // made once the first has been answered.
        _games->CommitUpdate(*opened, {}, std::move(bytes),
                             [&written](SavedGameStatus, const platform::SavedGame&) { written = true; });
        ASSERT_GE(_world->TickUntil([&] { return written; }, 10), 0);
    }

    // Fatal assertions cannot be used in a function that returns a value. An open that is not
    // answered in time gives a default SavedGame instead, and the caller's checks on its fields
    // then fail.
    platform::SavedGame OpenDirectly() {
        std::optional<platform::SavedGame> opened;
        _games->OpenSavedGame(CloudSaveCtrl::cloudfileName, platform::DataSource::READ_CACHE_OR_NETWORK,
                              platform::ConflictStrategy::USE_LONGEST_PLAYTIME,
                              [&opened](SavedGameStatus, const platform::SavedGame& game) { opened = game; });
        _world->TickUntil([&] { return opened.has_value(); }, 10);
        return opened.value_or(platform::SavedGame{});
    }

    FailingGames* _games = nullptr;
    CloudSaveCtrl* _cloud = nullptr;
};

TEST_F(CloudSaveCtrlTest, SignedOutNothingIsSavedOrLoadedAndTheCallbackIsNeverCalled) {
    host::HostLogCapture capture;
    _cloud->SaveToCloud();
    bool called = false;
    _cloud->LoadFromCloud([&called](std::optional<UserData>) { called = true; });
    // Thirty frames give a late callback or log line time to turn up before its absence is
    // checked.
    _world->TickFrames(30);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Live()->IsSync());
    EXPECT_EQ(capture.Count("vantu 데이터"), 0U);
    EXPECT_EQ(capture.Count("vantu 읽기"), 0U);
}

TEST_F(CloudSaveCtrlTest, ARecordSavedReadsBackWithItsMembersAndNeverReplacesTheLiveOne) {
    SignIn();
    // Sound off, 10 + 5 = 15 items and one completed picture make the record differ from a new
    // one, so a load that returned a fresh record would be noticed.
    Live()->SetOnSound(false);
    Live()->AddItem(5);
    Live()->SetCompleteThemePuzzle(PlayMode::THEME_MASTER, "s2");
    host::HostLogCapture capture;
    _cloud->SaveToCloud();
    ASSERT_GE(_world->TickUntil([&] { return capture.Count("vantu 데이터 저장이 완료") == 1; }, 30), 0);
    EXPECT_TRUE(Live()->IsSync());

    const platform::SavedGame game = OpenDirectly();
    // The hour is written in twelve-hour form without a leading zero, so 20:05:09 becomes 8:05:09
    // PM.
    EXPECT_EQ(game.description, "Saved game at 12/23/2026 8:05:09 PM");
    // The played time is the time of day at the save, here 20 h 5 min 9 s or 72309 s, not time
    // spent in the game.
    EXPECT_EQ(game.playedTime, std::chrono::hours(20) + std::chrono::minutes(5) + std::chrono::seconds(9));

    // The live record moves on after the save, to 15 + 100 = 115. The loaded one must still say 15
    // and the live one must keep 115, which shows that loading does not write into it.
    Live()->AddItem(100);
    const auto loaded = Load();
    ASSERT_TRUE(loaded.has_value());
    ASSERT_TRUE(loaded->has_value());
    const UserData& record = **loaded;
    EXPECT_FALSE(record.IsOnSound());
    EXPECT_EQ(record.ItemCount(), 15);
    EXPECT_EQ(record.Score(), 0);
    // The bytes were taken before the write succeeded, so they carry the earlier flag.
    EXPECT_FALSE(record.IsSync());
    EXPECT_TRUE(record.IsCompleteThemePuzzle(PlayMode::THEME_MASTER, "s2"));
    // Completion is kept for each mode separately: the same picture is complete in the master mode
    // and not in the basic one.
    EXPECT_FALSE(record.IsCompleteThemePuzzle(PlayMode::THEME_BASIC, "s2"));
    EXPECT_EQ(capture.Count("vantu IsOnSound : False / Score : 0"), 1U);
    EXPECT_EQ(Live()->ItemCount(), 115);
}

TEST_F(CloudSaveCtrlTest, AFailedWriteClearsTheSyncFlagAndAFailedOpenLeavesIt) {
    SignIn();
    host::HostLogCapture capture;
    _cloud->SaveToCloud();
    // The flag has to be set first, or a failed open that leaves it alone could not be told from
    // one that clears it.
    ASSERT_GE(_world->TickUntil([&] { return Live()->IsSync(); }, 30), 0);

    _games->failOpen = true;
    _cloud->SaveToCloud();
    _world->TickFrames(10);
    EXPECT_EQ(capture.Count("vantu 파일열기에 실패 "), 1U);
    EXPECT_TRUE(Live()->IsSync());

    // The write is reached only through a successful open, so the first failure must be switched
    // off before the second can take effect.
    _games->failOpen = false;
    _games->failWrite = true;
    _cloud->SaveToCloud();
    ASSERT_GE(_world->TickUntil([&] { return capture.Count("vantu 데이터 저장이 실패") == 1; }, 30), 0);
    EXPECT_FALSE(Live()->IsSync());
}

TEST_F(CloudSaveCtrlTest, AFailedOpenForLoadingHandsNoRecord) {
    SignIn();
    _games->failOpen = true;
    host::HostLogCapture capture;
    const auto loaded = Load();
    // The callback is still called when the open fails, only without a record, so a caller waiting
    // for it is not left hanging.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->has_value());
    EXPECT_EQ(capture.Count("vantu 파일열기에 실패"), 1U);
    // The line logged for a failed open ends in a space when saving and has none when loading. The
    // shorter text would match both, so the zero for the longer one shows that the line came from
    // loading.
    EXPECT_EQ(capture.Count("vantu 파일열기에 실패 "), 0U);
}

TEST_F(CloudSaveCtrlTest, ContentThatIsNotARecordIsAFailedRead) {
    SignIn();
    UserData good;
    auto bytes = ObjectUtil::ToByteArray(&good);
    // Checks both that the conversion succeeded and that it produced bytes, since the next line
    // dereferences them.
    ASSERT_TRUE(bytes && bytes.Value());
    const std::vector<std::uint8_t>& whole = *bytes.Value();
    // The cases run from no content, through a few bytes and a real record cut three bytes short,
    // to 4096 equal bytes. The cut record shows that a valid beginning is not enough.
    const std::vector<std::vector<std::uint8_t>> hostile = {
        // A saved game opened but never written.
        {},
        {0x00, 0x01, 0x00, 0x00, 0x00},
        std::vector<std::uint8_t>(whole.begin(), whole.end() - 3),
        std::vector<std::uint8_t>(4096, 0x41),
    };
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        // Nothing is planted for the empty case, so it must stay first: content planted in one
        // pass is still stored in the next.
        if (!hostile[i].empty()) {
            PlantSavedGame(hostile[i]);
        }
        // A new capture in each pass makes the count of one apply to that case alone.
        host::HostLogCapture capture;
        const auto loaded = Load();
        ASSERT_TRUE(loaded.has_value()) << "case " << i;
        EXPECT_FALSE(loaded->has_value()) << "case " << i;
        EXPECT_EQ(capture.Count("vantu 읽기에 실패"), 1U) << "case " << i;
    }
}

TEST_F(CloudSaveCtrlTest, ALaterLoadTakesEveryCompletionStillToCome) {
    SignIn();
    _cloud->SaveToCloud();
    ASSERT_GE(_world->TickUntil([&] { return Live()->IsSync(); }, 30), 0);
    int first = 0;
    int second = 0;
    // No frame runs between the two calls, so the second callback replaces the first before either
    // load has finished. Both loads still complete and each calls the callback held at that
    // moment, which gives 0 calls for the first and 2 for the second.
    _cloud->LoadFromCloud([&first](std::optional<UserData>) { ++first; });
    _cloud->LoadFromCloud([&second](std::optional<UserData>) { ++second; });
    _world->TickFrames(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

} // namespace
