/*
 * Checks the data manager's start-up and what it answers afterwards: themes grouped from the
 * catalogue, completions and mode records. A test either hands over a catalogue built in memory or
 * lets the manager load one through the resource store; a helper component then runs the start-up
 * coroutine. The helper raises a flag once the awaited start-up has returned, so the flag tells a
 * finished start-up from a stopped one. Broken content must leave the flag down and the stored
 * progress untouched.
 */
#include "framework/DataManager.hpp"

#include "content/ContentWorld.hpp"
#include "host/HostLogCapture.hpp"
#include "platform/AnalyticsService.hpp"

#include <filesystem>

namespace {

using content::DataManager;
using content::PlayMode;
using content::PuzzleDataBase;
using content::PuzzleModeData;

// Counts dependency checks and never completes them: the data manager only has to start one.
class CountingAnalytics final : public platform::AnalyticsService {
public:
    // The count lives in the fixture because the service is handed over to the platform services.
    // The base's TearDown resets those before the fixture's members go, so the reference stays
    // valid.
    explicit CountingAnalytics(int& checks) : _checks(checks) {}
    std::string_view CheckOperationName() const override { return "CheckAndFixDependenciesAsync"; }
    // The callback is dropped, so a start-up that waited for the answer would not end, and the
    // tests that expect an end would fail.
    void CheckAndFixDependencies(CheckCallback) override { ++_checks; }
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, std::span<const platform::AnalyticsParameter>) override {}

private:
    int& _checks;
};

// Runs the data manager's start-up as the state manager does, noting when it has ended.
class InitRunner : public host::Component {
public:
    // The flag is written through a pointer after the await, so it has to outlive the coroutine;
    // the fixture passes a member of its own.
    host::Routine Run(bool* ended) {
        co_await DataManager::Instance()->Init();
        *ended = true;
    }
};

class DataManagerTest : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        // Installed before a test body can run the start-up, so its check is counted.
        platform::PlatformServices::SetAnalytics(std::make_unique<CountingAnalytics>(_analyticsChecks));
    }

    // Only the play mode is set. The other values keep their defaults, which these tests do not
    // read.
    static PuzzleModeData Mode(PlayMode playMode) {
        PuzzleModeData::Values values;
        values.playMode = playMode;
        return PuzzleModeData(values);
    }

    // Builds the catalogue directly and not through `PuzzleDataBase::Load`, so the loader's checks
    // do not apply: pictures without sprites, or with the same id twice, can reach the data
    // manager.
    static std::shared_ptr<const PuzzleDataBase> Catalogue(Pictures pictures) {
        return std::make_shared<const PuzzleDataBase>(std::move(pictures), Mode(PlayMode::THEME_BASIC),
                                                      Mode(PlayMode::THEME_MASTER),
                                                      Mode(PlayMode::CHALLANGE));
    }

    // Starts `Init` and runs two frames: a sound start-up has ended by then.
    DataManager* Init(std::shared_ptr<const PuzzleDataBase> catalogue = nullptr) {
        DataManager* manager = DataManager::Instance();
        // Has to happen before the start-up runs. With null the manager is left to load the
        // catalogue through the resource store.
        if (catalogue) {
            manager->SetPuzzleDataBase(std::move(catalogue));
        }
        auto* runner = host::Object::Create("Runner")->AddComponent<InitRunner>();
        runner->StartCoroutine(runner->Run(&_initEnded));
        _world->TickFrames(2);
        return manager;
    }

    int _analyticsChecks = 0;
    bool _initEnded = false;
};

TEST_F(DataManagerTest, AnEmptyCatalogueGivesNoThemes) {
    DataManager* manager = Init(Catalogue({}));
    EXPECT_TRUE(_initEnded);
    EXPECT_TRUE(manager->GetPuzzleImageDatas().empty());
    EXPECT_TRUE(manager->GetThemaInfoList().empty());
    // No pictures is sound content, not an error: the user data is there as after any finished
    // start-up.
    ASSERT_NE(manager->UserData(), nullptr);
}

TEST_F(DataManagerTest, ThemesAreGroupedByNameAndListedAscendingBySortNumber) {
    const auto sea = Theme("Sea", 3);
    // A second descriptor of the same name, as another asset: it joins the first theme and its own
    // sort number and cover are not used.
    const auto seaAgain = Theme("Sea", 0);
    const auto city = Theme("City", 1);
    const auto farm = Theme("Farm", 2);
    // Sea comes first here but has the highest sort number in use, so a list left in catalogue
    // order would fail.
    const Pictures pictures = {Picture("s1", sea), Picture("c1", city), Picture("s2", seaAgain),
                               Picture("f1", farm), Picture("c2", city)};
    DataManager* manager = Init(Catalogue(pictures));
    ASSERT_TRUE(_initEnded);

    const std::vector<content::ThemeInfo> themes = manager->GetThemaInfoList();
    ASSERT_EQ(themes.size(), 3U);
    const std::vector<std::pair<std::string, int>> expected = {{"City", 2}, {"Farm", 1}, {"Sea", 2}};
    for (std::size_t i = 0; i < themes.size(); ++i) {
        EXPECT_EQ(themes[i].themeName, expected[i].first);
        EXPECT_EQ(themes[i].totalCount, expected[i].second) << themes[i].themeName;
        // City, Farm and Sea carry 1, 2 and 3, which is the position plus one. The unused
        // descriptor's 0 would show up here and put Sea in front.
        EXPECT_EQ(themes[i].sortNumber, static_cast<int>(i) + 1) << themes[i].themeName;
    }
    // The index counts within the theme in catalogue order, across both descriptors: Sea's
    // pictures stand at 0 and 2 of the whole list. The pointers are compared, so the very same
    // objects must come back.
    EXPECT_EQ(manager->GetThemaPuzzleData("Sea", 0), pictures[0]);
    EXPECT_EQ(manager->GetThemaPuzzleData("Sea", 1), pictures[2]);
    EXPECT_EQ(manager->GetThemaPuzzleData("City", 1), pictures[4]);
    EXPECT_EQ(manager->GetPuzzleInfo("f1"), pictures[3]);
    EXPECT_EQ(manager->GetPuzzleImageDatas(), pictures);
}

TEST_F(DataManagerTest, ACompletionShowsInTheNextThemeList) {
    const auto sea = Theme("Sea", 1);
    DataManager* manager = Init(Catalogue({Picture("s1", sea), Picture("s2", sea)}));
    manager->SetCompleteThemePuzzle(PlayMode::THEME_MASTER, "s2");
    // A copy taken at this moment; later completions do not change it, so the list is asked for
    // again below.
    const content::ThemeInfo theme = manager->GetThemaInfoList().front();
    EXPECT_EQ(theme.masterCompletedCount, 1);
    EXPECT_EQ(theme.basicCompletedCount, 0);
    manager->SetCompleteThemePuzzle(PlayMode::THEME_BASIC, "s1");
    manager->SetCompleteThemePuzzle(PlayMode::THEME_BASIC, "s2");
    EXPECT_EQ(manager->GetThemaInfoList().front().basicCompletedCount, 2);
    // The stored key is the picture's id, an underscore and the mode's name. The later basic
    // completion of the same picture leaves the master entry at 1.
    EXPECT_EQ(Store().GetInt("s2_THEME_MASTER"), 1);
}

TEST_F(DataManagerTest, EachModeHasItsRecordAndEveryOtherValueTheBasicOne) {
    DataManager* manager = Init(Catalogue({}));
    // Each pair is the mode asked for and the mode the returned record must carry.
    const std::vector<std::pair<PlayMode, PlayMode>> cases = {
        {PlayMode::THEME_BASIC, PlayMode::THEME_BASIC},
        {PlayMode::THEME_MASTER, PlayMode::THEME_MASTER},
        {PlayMode::CHALLANGE, PlayMode::CHALLANGE},
        {PlayMode::DAILY, PlayMode::THEME_BASIC},
        {static_cast<PlayMode>(9), PlayMode::THEME_BASIC}};
    for (const auto& [asked, record] : cases) {
        EXPECT_EQ(manager->GetPuzzleModeData(asked).PlayMode(), record) << static_cast<int>(asked);
    }
}

TEST_F(DataManagerTest, TheGeneratedPackLoadsFromItsPathAndAnalyticsStartsFirst) {
    host::HostLogCapture capture;
    DataManager* manager = Init();
    ASSERT_TRUE(_initEnded) << manager->ContentError();
    EXPECT_EQ(_analyticsChecks, 1);
    const DataManager::PuzzleImageDataList& pictures = manager->GetPuzzleImageDatas();
    ASSERT_FALSE(pictures.empty());
    int total = 0;
    for (const content::ThemeInfo& theme : manager->GetThemaInfoList()) {
        total += theme.totalCount;
    }
    // The totals add up to the whole list only if no picture is lost or counted in two themes.
    EXPECT_EQ(total, static_cast<int>(pictures.size()));
    EXPECT_EQ(capture.Count(pictures.front()->Id()), 1U);
}

// How content can be broken; each case leaves the assets root in that state.
struct BrokenContent {
    const char* name;
    // The text of the catalogue file, or null to write no file.
    const char* rootRecord;
    // When set, a catalogue holding the id "a" twice is handed over in memory.
    bool duplicateIds;
    // Text that the content error must contain.
    const char* named;
};

class DataManagerContentError : public DataManagerTest, public testing::WithParamInterface<BrokenContent> {};

TEST_P(DataManagerContentError, StopsStartUpWithOneLineNamingTheFileAndLeavesProgressAlone) {
    const BrokenContent& broken = GetParam();
    TemporaryFolder assets;
    if (broken.rootRecord != nullptr) {
        std::filesystem::create_directories(assets.Path() / "Data");
        TemporaryFolder::WriteFile(assets.Path() / "Data" / "PuzzleDataBase.json", broken.rootRecord);
    }
    host::ResourceStore::Instance().SetRoot(assets.Path());
    // Progress as an earlier session would leave it, including a completion for "a", the id that
    // is doubled. The file's text is read before the start-up and compared as a whole at the end.
    Store().SetInt("Score", 77);
    Store().SetInt("a_THEME_BASIC", 1);
    const std::string before = TemporaryFolder::ReadFile(_folder.Path() / "prefs.json");

    host::HostLogCapture capture;
    std::shared_ptr<const PuzzleDataBase> catalogue;
    if (broken.duplicateIds) {
        const auto theme = Theme("Sea", 1);
        catalogue = Catalogue({Picture("a", theme), Picture("b", theme), Picture("a", theme)});
    }
    DataManager* manager = Init(catalogue);
    // Sixty frames more show that the start-up stays stopped and does not log its line again on
    // later frames.
    _world->TickFrames(60);

    EXPECT_FALSE(_initEnded);
    // The analytics check starts before the content is judged, so it is counted although the
    // start-up stops.
    EXPECT_EQ(_analyticsChecks, 1);
    EXPECT_EQ(manager->UserData(), nullptr);
    EXPECT_NE(manager->ContentError().find(broken.named), std::string::npos) << manager->ContentError();
    EXPECT_EQ(capture.Count("start-up stopped"), 1U);
    EXPECT_EQ(TemporaryFolder::ReadFile(_folder.Path() / "prefs.json"), before);
}

// The duplicate case looks for the id with its quotation marks, since a bare letter a would be
// found in almost any message.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerContentError,
    testing::Values(BrokenContent{"missing", nullptr, false, "Data/PuzzleDataBase"},
                    BrokenContent{"malformed", "{\"_mainPuzzleData\": [", false, "Data/PuzzleDataBase"},
                    BrokenContent{"wrong_shape", "[1, 2, 3]", false, "Data/PuzzleDataBase"},
                    BrokenContent{"duplicate_id", nullptr, true, "\"a\""}),
    [](const testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.name); });

} // namespace
