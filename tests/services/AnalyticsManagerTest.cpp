/*
 * Checks that the manager passes events on only after the service's dependency check has come back
 * as available, and in which form names and parameters arrive. The fixture's tests use a recording
 * service whose check ends when the test says so, and the last test uses the sink that writes to a
 * file. The service must be set before Init(), since Init() starts the check whose result opens
 * the way for EventLog(). At the end the world goes first and the services are reset after it.
 */
#include "services/AnalyticsManager.hpp"

#include "host/HostLogCapture.hpp"
#include "platform/AnalyticsSink.hpp"
#include "platform/PlatformServices.hpp"
#include "services/AnalyticsEventParam.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

using platform::AnalyticsParameter;
using platform::DependencyStatus;

// An analytics service that records what reaches it and completes its check when the test says, on a
// thread of its own.
class RecordingAnalytics final : public platform::AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    ~RecordingAnalytics() override {
        // Destroying a std::thread that is still joinable would terminate the program.
        if (_completer.joinable()) {
            _completer.join();
        }
    }

    std::string_view CheckOperationName() const override { return "CheckAndFixDependenciesAsync"; }
    // Only stores the callback. Between Init() and Complete() the manager is thus held in the
    // state where the check is still running.
    void CheckAndFixDependencies(CheckCallback onDone) override { _pending = std::move(onDone); }
    void LogEvent(std::string_view name) override { events.push_back({std::string(name), {}}); }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        // The span only views the caller's parameters, so they are copied to be readable after the
        // call.
        events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }

    // Completes the pending check with `status` on another thread and waits for it.
    void Complete(DependencyStatus status) {
        // Needs an Init() before it, which is what fills `_pending`. The join makes everything the
        // callback did visible to the test without a lock.
        _completer = std::thread([this, status] { _pending(status); });
        _completer.join();
    }

    std::vector<Event> events;

private:
    CheckCallback _pending;
    std::thread _completer;
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    AnalyticsManagerTest() {
        auto service = std::make_unique<RecordingAnalytics>();
        // PlatformServices takes the ownership, so the raw pointer is kept for the tests and is
        // good only until the reset in the destructor.
        _service = service.get();
        platform::PlatformServices::SetAnalytics(std::move(service));
    }
    ~AnalyticsManagerTest() override {
        // The world is taken down while the service still exists, so nothing in it can meet a
        // service that is already gone.
        _world.reset();
        platform::PlatformServices::Reset();
    }

    // Gives a manager whose check has succeeded. Init() has to come first, as Complete() calls
    // back what it handed over.
    AnalyticsManager* Ready() {
        AnalyticsManager* manager = AnalyticsManager::Instance();
        manager->Init();
        _service->Complete(DependencyStatus::AVAILABLE);
        return manager;
    }

    // Built by its initializer, before the constructor's body sets the service.
    std::unique_ptr<test::TestWorld> _world = std::make_unique<test::TestWorld>();
    RecordingAnalytics* _service = nullptr;
};

TEST_F(AnalyticsManagerTest, EventsBeforeTheCheckCompletesAreDroppedSilently) {
    AnalyticsManager* manager = AnalyticsManager::Instance();
    EXPECT_EQ(manager->gameObject()->name(), "AnalyticsManager");
    host::HostLogCapture capture;
    // One event comes before Init() and the next one while the check is pending, which covers both
    // stages of not being ready.
    manager->EventLog("Vantu_logo_show");
    manager->Init();
    manager->EventLog("Game_Lobby_Show", AnalyticsEventParam().AddParam("Item_count", 3));
    EXPECT_TRUE(_service->events.empty());
    EXPECT_EQ(capture.Count("EventLog"), 0u);

    _service->Complete(DependencyStatus::AVAILABLE);
    EXPECT_EQ(capture.Count("vantu CheckAndFixDependenciesAsync : Available"), 1u);
    manager->EventLog("Game_Lobby_Show");
    // Exactly one event shows that the two early ones were dropped and not kept back for later
    // sending.
    ASSERT_EQ(_service->events.size(), 1u);
    EXPECT_EQ(_service->events[0].name, "Game_Lobby_Show");
    EXPECT_EQ(capture.Count("vantu EventLog : Game_Lobby_Show"), 1u);
}

TEST_F(AnalyticsManagerTest, FailedCheckWritesOneErrorLineAndNothingIsEverSent) {
    AnalyticsManager* manager = AnalyticsManager::Instance();
    host::HostLogCapture capture;
    manager->Init();
    _service->Complete(DependencyStatus::UNAVAILABLE_MISSING);
    // A second Init() after the failure must neither make the manager ready nor write another
    // error.
    manager->Init();
    manager->EventLog("Game_Lobby_Show");
    manager->EventLog("PlayChallengeStart", AnalyticsEventParam().AddParam("Item_count", 10));
    EXPECT_TRUE(_service->events.empty());
    EXPECT_FALSE(manager->IsReady());
    // The status appears in two lines, and the loop below shows that just one of them has the
    // error level.
    ASSERT_EQ(capture.Count("UnavailableMissing"), 2u);
    const std::vector<host::HostLogCapture::Entry> entries = capture.Entries();
    std::size_t errors = 0;
    for (const auto& entry : entries) {
        if (entry.level == host::LogLevel::ERROR) {
            ++errors;
            // rfind with position 0 can match only at the start, so this checks the prefix.
            EXPECT_EQ(entry.line.rfind("vantu ", 0), 0u);
            EXPECT_TRUE(entry.line.ends_with("UnavailableMissing")) << entry.line;
        }
    }
    EXPECT_EQ(errors, 1u);
}

TEST_F(AnalyticsManagerTest, ParametersKeepTheOrderOfFirstAdditionAndTheLastValue) {
    AnalyticsManager* manager = Ready();
    // Puzzle_ID is added first and again fourth: it keeps the first place and takes "p02".
    // Item_use likewise stays third and goes from 2 to 3.
    manager->EventLog("PlayThemeRoundEnd", AnalyticsEventParam()
                                               .AddParam("Puzzle_ID", "p01")
                                               .AddParam("PlayTime", 1.5f)
                                               .AddParam("Item_use", 2)
                                               .AddParam("Puzzle_ID", "p02")
                                               .AddParam("Failure", static_cast<const char*>(nullptr))
                                               .AddParam("Item_use", 3));
    ASSERT_EQ(_service->events.size(), 1u);
    const std::vector<AnalyticsParameter>& sent = _service->events[0].parameters;
    // The entry without a value is left out.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].name, "Puzzle_ID");
    EXPECT_EQ(std::get<std::string>(sent[0].value), "p02");
    EXPECT_EQ(sent[1].name, "PlayTime");
    // 1.5 has an exact binary form, so the float can be compared as a double without a tolerance.
    EXPECT_EQ(std::get<double>(sent[1].value), 1.5);
    EXPECT_EQ(sent[2].name, "Item_use");
    EXPECT_EQ(std::get<std::int64_t>(sent[2].value), 3);
}

TEST_F(AnalyticsManagerTest, AFloatArrivesAsTheDoubleNearestTheFloat) {
    AnalyticsManager* manager = Ready();
    manager->EventLog("LogTest", AnalyticsEventParam().AddParam("float", 0.1f));
    ASSERT_EQ(_service->events.size(), 1u);
    const double sent = std::get<double>(_service->events[0].parameters.at(0).value);
    // 0.1f widens to about 0.10000000149, which is not the double 0.1. The value is therefore
    // passed on as it is, without rounding to the shorter decimal.
    EXPECT_EQ(sent, static_cast<double>(0.1f));
    EXPECT_NE(sent, 0.1);
}

TEST_F(AnalyticsManagerTest, EmptyNameOrEmptyBuilderSendsNothing) {
    AnalyticsManager* manager = Ready();
    host::HostLogCapture capture;
    // An empty builder is not the same as no builder: the overload with only a name does send its
    // event, while this call drops it.
    manager->EventLog("Game_Lobby_Show", AnalyticsEventParam());
    manager->EventLog("", AnalyticsEventParam().AddParam("int", 1));
    EXPECT_TRUE(_service->events.empty());
    EXPECT_EQ(capture.Lines().size(), 0u);
}

TEST(AnalyticsManagerLines, EventsReachTheSinkAsJsonLines) {
    TemporaryFolder folder;
    {
        // The sink's clock reads this variable by reference, so it is declared outside the sink's
        // lifetime and can be moved on by plain assignment.
        double now = 0.0;
        auto sink = std::make_unique<platform::AnalyticsSink>(folder.Path(), [&now] { return now; });
        // Kept for WaitForCheck(), since the sink itself moves into PlatformServices. It must not
        // be used after the reset.
        platform::AnalyticsSink* raw = sink.get();
        platform::PlatformServices::SetAnalytics(std::move(sink));
        {
            test::TestWorld world;
            AnalyticsManager* manager = AnalyticsManager::Instance();
            manager->Init();
            // The sink completes its check on its own thread.
            ASSERT_TRUE(raw->WaitForCheck(std::chrono::seconds(5)));
            ASSERT_TRUE(manager->IsReady());
            now = 2.5;
            manager->EventLog("LogTest", AnalyticsEventParam()
                                             .AddParam("int", 1)
                                             .AddParam("string", "string")
                                             .AddParam("float", 0.1f));
            manager->EventLog("Vantu_logo_show");
        }
        // The sink is released before the file is read, so the comparison sees its finished
        // output.
        platform::PlatformServices::Reset();
    }
    // A parameter is written as name, type and value, in the order of addition. The float shows
    // its widened digits, and an event without parameters still has an empty list.
    EXPECT_EQ(
        TemporaryFolder::ReadFile(folder.Path() / platform::AnalyticsSink::FILE_NAME),
        "{\"t\": 2.5, \"event\": \"LogTest\", \"params\": [[\"int\", \"int\", 1], [\"string\", \"text\", "
        "\"string\"], [\"float\", \"double\", 0.10000000149011612]]}\n"
        "{\"t\": 2.5, \"event\": \"Vantu_logo_show\", \"params\": []}\n");
}

} // namespace
