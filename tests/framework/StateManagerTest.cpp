/*
 * Pins down how the state manager carries out open, push and pop requests: which it accepts, which
 * lifecycle steps follow, in what order and for how long. A request answers at once with true or
 * false, and an accepted one that changes the stack runs as a transition over later frames, so the
 * tests tick or call `Settle` before they look at the result. Most stack changes are table cases
 * that compare the whole trace, while the single tests cover the blocker, the back key, updates,
 * focus and timing. The fixture begins each test with [Home] and empty records.
 */
#include "StateManagerFixture.hpp"

#include "host/Input.hpp"
#include "host/PlatformEvent.hpp"

#include <functional>

namespace test {
namespace {

// These four must equal the curtain's log lines to the letter, including the lower-case last
// colour digit in `HIDE_TITLE`.
const std::string SHOW_SCREEN = "<color=#00FFFF>Show Loading Screen</color>";
const std::string SHOW_TITLE = "<color=#00FFFF>Show Loading Title</color>";
const std::string HIDE_TITLE = "<color=#00FFFf>Hide Loading Title</color>";
const std::string HIDE_SCREEN = "<color=#00FFFF>Hide Loading Screen</color>";

// Makes a new map on each call. Shared pointers compare by address, so the later check proves that
// the state received this very map and not an equal one.
State::Params MakeMap() {
    auto map = std::make_shared<State::ParamMap>();
    (*map)["PlayMode"] = 1;
    return map;
}

// The curtain's last line comes in the same frame as the step after the hide wait: the manager's
// wait and the curtain's movement both last the appear time, and routines resume before tweens move.
struct StackCase {
    std::string name;
    std::vector<std::string> above; // pushed over [Home] first
    // Gets the fixture's manager and the map; a case without parameters ignores the map.
    std::function<bool(StateManager&, const State::Params&)> request;
    // The request's immediate answer. True does not promise a change: pushing a state that is
    // already stacked is accepted and leaves no trace.
    bool accepted;
    std::vector<std::string> trace; // every trace and curtain line of the request, in order
    std::vector<std::string> stack; // bottom first, once the transition has ended
    // Empty when the case does not look at parameters.
    std::string argsOf;             // the state whose parameters must be the request's map
};

// Found by the test library when it prints a parameter, so that a failure shows the case's name
// and not the raw bytes of the struct.
void PrintTo(const StackCase& c, std::ostream* out) {
    *out << c.name;
}

class StateManagerStacks : public StateManagerFixture, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StateManagerStacks, RunsTheStepsInOrder) {
    const StackCase& c = GetParam();
    // Also clears the trace, so the lines from building the stack do not count towards the
    // request.
    Stack(c.above);
    const State::Params map = MakeMap();
    EXPECT_EQ(c.request(*manager, map), c.accepted);
    // Returns soon after a refused request, since no transition is running then.
    Settle();
    EXPECT_EQ(Trace(), c.trace);
    EXPECT_EQ(StackNames(), c.stack);
    if (!c.argsOf.empty()) {
        EXPECT_EQ(byName[c.argsOf]->args(), map);
    }
    // Each raise of the blocker needs its matching release, whether the request was accepted or
    // refused. A count left above 0 would keep input blocked.
    EXPECT_EQ(manager->blockScreenActiveCount(), 0);
    EXPECT_FALSE(block->activeSelf());
}

// Three names, but a stack of four once they lie over Home.
const std::vector<std::string> FOUR{"Select Theme", "InGame", "Pause"};

// Opening unloads the whole stack from the top down, then loads its target. A forced push unloads
// down to and including the stacked copy, then loads it again. A pop by name also removes the
// named state: popping InGame from [Home, Select Theme, InGame, Theme Round Complete] leaves
// [Home, Select Theme]. Only pops run the exit step. The flag on a pop decides whether the curtain
// is used. The generator at the end turns case names into test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, StateManagerStacks,
    ::testing::Values(
        StackCase{"PopTopOfBottomState",
                  {},
                  [](StateManager& m, auto&) { return m.PopState(false); },
                  false,
                  {},
                  {"Home"},
                  ""},
        StackCase{"PopBottomStateByName",
                  {},
                  [](StateManager& m, auto&) { return m.PopState("Home", false); },
                  false,
                  {},
                  {"Home"},
                  ""},
        StackCase{"PopTopOverHome",
                  {"Settings"},
                  [](StateManager& m, auto&) { return m.PopState(false); },
                  true,
                  {"state Settings: Exited", "state Settings: Unloaded", "state Home: Resuming"},
                  {"Home"},
                  ""},
        StackCase{"OpenStackedState",
                  FOUR,
                  [](StateManager& m, auto& map) { return m.OpenState("InGame", map); },
                  false,
                  {},
                  {"Home", "Select Theme", "InGame", "Pause"},
                  ""},
        StackCase{"OpenStackedStateForced",
                  FOUR,
                  [](StateManager& m, auto& map) { return m.OpenStateForced("InGame", map); },
                  true,
                  {SHOW_SCREEN, SHOW_TITLE, "state Pause: Unloaded", "state InGame: Unloaded",
                   "state Select Theme: Unloaded", "state Home: Unloaded", "state InGame: Loading",
                   HIDE_TITLE, "state InGame: Entering", HIDE_SCREEN},
                  {"InGame"},
                  "InGame"},
        StackCase{"OpenBottomStateWithoutMap",
                  FOUR,
                  [](StateManager& m, auto&) { return m.OpenState("Home"); },
                  true,
                  {SHOW_SCREEN, SHOW_TITLE, "state Pause: Unloaded", "state InGame: Unloaded",
                   "state Select Theme: Unloaded", "state Home: Unloaded", "state Home: Loading", HIDE_TITLE,
                   "state Home: Entering", HIDE_SCREEN},
                  {"Home"},
                  ""},
        StackCase{"PushStackedStateForced",
                  {"Select Theme", "InGame", "Game Over"},
                  [](StateManager& m, auto& map) { return m.PushStateForced("InGame", map); },
                  true,
                  {SHOW_SCREEN, SHOW_TITLE, "state Game Over: Unloaded", "state InGame: Unloaded",
                   "state InGame: Loading", HIDE_TITLE, "state InGame: Entering", HIDE_SCREEN},
                  {"Home", "Select Theme", "InGame"},
                  "InGame"},
        StackCase{"PopDownToNamedStateBehindCurtain",
                  {"Select Theme", "InGame", "Theme Round Complete"},
                  [](StateManager& m, auto&) { return m.PopState("InGame", true); },
                  true,
                  {SHOW_SCREEN, SHOW_TITLE, "state Theme Round Complete: Exited",
                   "state Theme Round Complete: Unloaded", "state InGame: Exited", "state InGame: Unloaded",
                   HIDE_TITLE, "state Select Theme: Resuming", HIDE_SCREEN},
                  {"Home", "Select Theme"},
                  ""},
        StackCase{"PushOverTopPausesIt",
                  {},
                  [](StateManager& m, auto& map) { return m.PushState("Settings", map); },
                  true,
                  {"state Home: Pausing", "state Settings: Loading", "state Settings: Entering"},
                  {"Home", "Settings"},
                  "Settings"},
        StackCase{"PushOfStackedStateIsAcceptedAndDoesNothing",
                  {"Settings"},
                  [](StateManager& m, auto&) { return m.PushState("Settings"); },
                  true,
                  {},
                  {"Home", "Settings"},
                  ""},
        StackCase{"UnregisteredNameIsRefused",
                  {},
                  [](StateManager& m, auto&) { return m.PushState("Nowhere"); },
                  false,
                  {},
                  {"Home"},
                  ""}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return info.param.name; });

using StateManagerTest = StateManagerFixture;

TEST_F(StateManagerTest, StackedQueryIgnoresCaseAndNeverCountsTheBottomState) {
    // The bottom state does not count as stacked, which fits the table above: opening Home from a
    // deeper stack is accepted without force, while opening InGame is not.
    EXPECT_FALSE(manager->IsStacked("Home"));
    Stack({"Settings"});
    EXPECT_TRUE(manager->IsStacked("Settings"));
    EXPECT_TRUE(manager->IsStacked("sETTINGS"));
    EXPECT_FALSE(manager->IsStacked("Home"));
    EXPECT_FALSE(manager->IsStacked(""));
    EXPECT_TRUE(byName["Settings"]->isTopped());
    EXPECT_TRUE(byName["Settings"]->isStacked());
    EXPECT_FALSE(byName["Settings"]->isPaused());
    // Pushes over the present stack, giving [Home, Settings, Pause], so Settings turns from topped
    // to paused.
    Stack({"Pause"});
    EXPECT_TRUE(byName["Settings"]->isPaused());
}

TEST_F(StateManagerTest, EveryRequestDuringATransitionIsRefusedAndChangesNothing) {
    // Covers the open, push and pop forms, with and without force, by name and by pointer. The
    // names are registered ones, so a refusal can't be put down to an unknown name.
    const std::vector<std::function<bool()>> requests{
        [&] { return manager->OpenState("InGame"); },
        [&] { return manager->OpenStateForced("Home"); },
        [&] { return manager->PushState("Pause"); },
        [&] { return manager->PushStateForced("InGame"); },
        [&] { return manager->PopState(true); },
        [&] { return manager->PopState("Settings", false); },
        [&] { return manager->PopState(byName["Settings"], false); },
    };
    ASSERT_TRUE(manager->PushState("Settings"));
    // The transition has begun inside the call itself, so the first round of requests below runs
    // before a frame has passed.
    ASSERT_TRUE(manager->nowTransitioning());
    // Inside the request's first step and on every later frame of the transition.
    while (manager->nowTransitioning()) {
        for (std::size_t i = 0; i < requests.size(); ++i) {
            EXPECT_FALSE(requests[i]()) << "request " << i;
        }
        world.Tick();
    }
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Settings"}));
    // Just the three lines of the one accepted push; a refused request leaves no line behind.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"state Home: Pausing", "state Settings: Loading",
                                                 "state Settings: Entering"}));
}

TEST_F(StateManagerTest, BlockerIsCounted) {
    manager->ActiveBlockScreen(true);
    manager->ActiveBlockScreen(true);
    manager->ActiveBlockScreen(false);
    // Raised twice and released once leaves a count of 1, so the blocker stays up.
    EXPECT_TRUE(block->activeSelf());
    EXPECT_EQ(manager->blockScreenActiveCount(), 1);
    manager->ActiveBlockScreen(false);
    EXPECT_FALSE(block->activeSelf());
    // Two releases too many. The count stops at 0; if it fell to -2, the next raise would reach
    // only -1 and the blocker would stay hidden.
    manager->ActiveBlockScreen(false);
    manager->ActiveBlockScreen(false);
    EXPECT_EQ(manager->blockScreenActiveCount(), 0);
    manager->ActiveBlockScreen(true);
    EXPECT_TRUE(block->activeSelf());
}

TEST_F(StateManagerTest, BlockerStaysUpForTheWholeTransition) {
    ASSERT_TRUE(manager->OpenState("InGame"));
    while (manager->nowTransitioning()) {
        // Checked before each tick, so the moment right after the request is covered too. The
        // frame number tells where a gap appeared.
        ASSERT_TRUE(block->activeSelf()) << "frame " << world.frame();
        world.Tick();
    }
    EXPECT_FALSE(block->activeSelf());
}

TEST_F(StateManagerTest, BackKeyIsIgnoredDuringATransitionAndPopsTheTopAfterIt) {
    ASSERT_TRUE(manager->PushState("Settings"));
    while (manager->nowTransitioning()) {
        // A new press on each frame, so the steps of the transition all meet one.
        world.app().PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
        world.Tick();
    }
    // Read before another tick: none of the presses was saved up to pop Settings once the
    // transition ended.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Settings"}));

    world.app().PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
    world.Tick();
    // One press outside a transition starts the pop within the same tick.
    EXPECT_TRUE(manager->nowTransitioning());
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home"}));

    // On the bottom state the base back does nothing.
    world.app().PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
    world.Tick();
    EXPECT_FALSE(manager->nowTransitioning());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home"}));
}

TEST_F(StateManagerTest, OnlyTheTopStateGetsFrameUpdatesAndNoneDuringATransition) {
    Stack({"Settings"});
    RecordingState* home = byName["Home"];
    RecordingState* settings = byName["Settings"];
    // Building the stack ran frames of its own, so the counters start again from zero.
    home->updates = settings->updates = 0;
    world.TickFrames(5);
    EXPECT_EQ(home->updates, 0);
    EXPECT_EQ(settings->updates, 5);

    ASSERT_TRUE(manager->PopState(false));
    // The pop is already under way at this point, so what is counted from here on falls inside the
    // transition.
    settings->updates = 0;
    while (manager->nowTransitioning()) {
        world.Tick();
    }
    // Home gets no update while it is being resumed, not even on the tick that ends the
    // transition.
    EXPECT_EQ(home->updates, 0);
    EXPECT_EQ(settings->updates, 0);
}

TEST_F(StateManagerTest, FocusChangesReachTheTopStateOnlyOutsideTransitions) {
    ASSERT_TRUE(manager->PushState("Settings"));
    // Loss and gain arrive in two separate frames, both while Settings is being pushed.
    world.app().PostEvent(host::PlatformEvent::Of(host::PlatformEvent::Type::FocusLost));
    world.Tick();
    world.app().PostEvent(host::PlatformEvent::Of(host::PlatformEvent::Type::FocusGained));
    world.Tick();
    Settle();
    // Only the push's own hooks appear. The focus changes were dropped, not delivered late, as
    // `Settle` has run more frames since.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Home.OnPause", "Settings.OnLoad"}));

    hooks.clear();
    world.app().PostEvent(host::PlatformEvent::Of(host::PlatformEvent::Type::FocusLost));
    world.Tick();
    world.app().PostEvent(host::PlatformEvent::Of(host::PlatformEvent::Type::FocusGained));
    world.Tick();
    // Home lies below and hears nothing of the change.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Settings.OnAppPause", "Settings.OnAppResume"}));
}

TEST_F(StateManagerTest, OpenTransitionTakesItsFixedWaits) {
    // Show 1.1 s, hide 0.5 s + 1 s: 156 frames at 60 Hz, plus the one-frame steps in between.
    ASSERT_TRUE(manager->OpenState("InGame"));
    // Counts ticks from the request until the manager is idle: 66 for the show, 90 for the hide
    // and 3 for the single steps, 159 in all.
    int frames = 0;
    while (manager->nowTransitioning()) {
        world.Tick();
        ++frames;
    }
    // Unload 1, load 1 (end-of-frame wait, then one frame), enter 1.
    EXPECT_EQ(frames, 66 + 1 + 1 + 90 + 1);
    // The curtain's own movement has ended by the time the manager reports idle, so it does not
    // outlast the transition.
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
}

TEST_F(StateManagerTest, ASecondManagerRemovesItself) {
    host::Object* other = host::Object::Create("StateManager (2)");
    StateManager* second = other->AddComponent<StateManager>();
    // The removal takes effect with the frame. After this tick `second` points to a component that
    // is gone and must not be used, while its object can still be asked for it.
    world.Tick();
    EXPECT_EQ(StateManager::instance(), manager);
    EXPECT_EQ(other->GetComponent<StateManager>(), nullptr);
    (void)second;
}

} // namespace
} // namespace test
