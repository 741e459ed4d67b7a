/*
 * Exercises a console that holds named variables and actions. Typed variable handles register
 * themselves with it and are then changed by text or by value, while actions are registered, run
 * and removed by name. Refused calls return false, and the log capture is used to count the lines
 * they leave.
 */
#include "host/Console.hpp"
#include "host/ConsoleVariable.hpp"
#include "host/HostLogCapture.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

class ConsoleTest : public ::testing::Test {
protected:
    // Variables declared inside a test refer to this console and are destroyed before the fixture,
    // so they can still take themselves off it.
    Console _console;
    HostLogCapture _log;
};

TEST_F(ConsoleTest, VariablesAreSetFromText) {
    ConsoleVariable<bool> marker("Display debug Token Marker", false, _console);
    ConsoleVariable<float> offset("Puzzle Token Extra Offset", 5.0f, _console);
    ConsoleVariable<int> minScore("Min Score for Interstitial Ad", 20, _console);
    // The cases run in order on the same three variables, and a refused text leaves the previous
    // value. The final values therefore come from the last accepted assignments: 1, 0.5 and 21.
    const struct {
        const char* assignment;
        bool accepted;
    } cases[] = {
        {"Display debug Token Marker=true", true},
        {"Display debug Token Marker=0", true},
        {"Display debug Token Marker=1", true},
        {"Display debug Token Marker=yes", false},
        {"Puzzle Token Extra Offset=0.5", true},
        {"Puzzle Token Extra Offset=abc", false},
        {"Puzzle Token Extra Offset=inf", false},
        {"Min Score for Interstitial Ad=21", true},
        {"Min Score for Interstitial Ad=2.5", false},
        {"Min Score for Interstitial Ad=", false},
        {"Min Score for Interstitial Ad=99999999999", false},
        {"No Such Variable=1", false},
        {"Display debug Token Marker", false},
        {"=1", false},
    };
    for (const auto& c : cases) {
        // Cleared each time so the count covers one assignment: a refusal writes exactly one line,
        // a success none.
        _log.Clear();
        EXPECT_EQ(_console.ApplyAssignment(c.assignment), c.accepted) << c.assignment;
        EXPECT_EQ(_log.Lines().size(), c.accepted ? 0U : 1U) << c.assignment;
    }
    EXPECT_TRUE(marker.Value());
    EXPECT_FLOAT_EQ(offset.Value(), 0.5f);
    EXPECT_EQ(minScore.Value(), 21);
}

TEST_F(ConsoleTest, ListenersHearEachChangeUntilRemoved) {
    ConsoleVariable<float> offset("Puzzle Token Extra Offset", 5.0f, _console);
    std::vector<float> heard;
    const int id = offset.AddListener([&](float value) { heard.push_back(value); });
    EXPECT_TRUE(_console.SetValueFromText("Puzzle Token Extra Offset", "7.5"));
    // Setting the value it already has succeeds but calls no listener, so 7.5 is heard once.
    EXPECT_TRUE(_console.SetValueFromText("Puzzle Token Extra Offset", "7.5"));
    // An int is not converted for a float variable; the call is refused and the value stays 7.5.
    EXPECT_FALSE(_console.SetValue("Puzzle Token Extra Offset", 3));
    EXPECT_TRUE(_console.ResetToDefault("Puzzle Token Extra Offset"));
    offset.RemoveListener(id);
    // The listener is gone, so this change is not heard although the value does become 1.
    offset.SetValue(1.0f);
    EXPECT_EQ(heard, (std::vector<float>{7.5f, 5.0f}));
    EXPECT_FLOAT_EQ(offset.Value(), 1.0f);
}

TEST_F(ConsoleTest, ActionsRunByNameWhileRegistered) {
    int hints = 0;
    EXPECT_TRUE(_console.RegisterAction("Add Hint Item", [&] { ++hints; }));
    // The first registration wins: the empty action does not replace it, and the run below still
    // raises the counter.
    EXPECT_FALSE(_console.RegisterAction("Add Hint Item", [] {}));
    EXPECT_TRUE(_console.RunAction("Add Hint Item"));
    EXPECT_TRUE(_console.UnregisterAction("Add Hint Item"));
    EXPECT_FALSE(_console.RunAction("Add Hint Item"));
    EXPECT_FALSE(_console.RunAction("Auto Complete Round"));
    EXPECT_EQ(hints, 1);
    // Three calls above fail: the duplicate registration, the run after removal and the run of an
    // unknown name.
    EXPECT_EQ(_log.Count("Console: "), 3U);
}

TEST_F(ConsoleTest, ActionMayUnregisterItselfWhileRunning) {
    int runs = 0;
    _console.RegisterAction("Auto Failure Round", [&] {
        ++runs;
        // Removes the entry whose callable is still executing, so RunAction must keep that
        // callable alive until it returns.
        _console.UnregisterAction("Auto Failure Round");
    });
    EXPECT_TRUE(_console.RunAction("Auto Failure Round"));
    EXPECT_FALSE(_console.HasAction("Auto Failure Round"));
    EXPECT_EQ(runs, 1);
}

TEST_F(ConsoleTest, ListingShowsKindsAndValues) {
    ConsoleVariable<bool> marker("Display debug Token Marker", false, _console);
    ConsoleVariable<float> offset("Puzzle Token Extra Offset", 5.0f, _console);
    _console.RegisterAction("Auto Complete Round", [] {});
    offset.SetValue(0.1f);
    const auto entries = _console.List();
    ASSERT_EQ(entries.size(), 3U);
    // The action is listed first although it was registered last.
    EXPECT_EQ(entries[0].name, "Auto Complete Round");
    EXPECT_EQ(entries[0].kind, Console::Kind::ACTION);
    EXPECT_EQ(entries[1].kind, Console::Kind::BOOL);
    EXPECT_EQ(entries[1].value, "False");
    EXPECT_EQ(entries[2].kind, Console::Kind::FLOAT);
    // The float is printed in short form, not as the longer decimal expansion of its binary value,
    // and the default 5.0 appears without a fraction.
    EXPECT_EQ(entries[2].value, "0.1");
    EXPECT_EQ(entries[2].defaultValue, "5");
}

TEST_F(ConsoleTest, VariableLeavesTheConsoleWithItsHandle) {
    {
        ConsoleVariable<int> score("Min Score for Interstitial Ad", 20, _console);
        // A second variable of the same name is refused and does not disturb the first.
        ConsoleVariable<int> clash("Min Score for Interstitial Ad", 7, _console);
        // The refused handle still holds its own value, but it takes no listeners: AddListener
        // returns 0 instead of an id.
        EXPECT_EQ(clash.Value(), 7);
        EXPECT_EQ(clash.AddListener([](int) {}), 0);
    }
    // Both handles went out of scope with the block, which is what removed the name.
    EXPECT_FALSE(_console.HasVariable("Min Score for Interstitial Ad"));
    EXPECT_EQ(_log.Count("already registered"), 1U);
}

} // namespace
} // namespace host
