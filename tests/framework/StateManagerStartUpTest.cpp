/*
 * Checks what a state manager does between its activation and its first shown state. The start
 * state is initialised first, then the services one after another, then the other states, and only
 * then is the start state loaded and entered. States and services write to one shared `hooks`
 * list, which makes their relative order readable, while the captured log gives the manager's own
 * view. The cases also cover a manager without states and an unknown start name.
 */
#include "StateManagerFixture.hpp"

#include "host/Wait.hpp"

namespace test {
namespace {

// A stand-in service whose initialiser takes two frames.
class FakeService : public host::Component {
public:
    explicit FakeService(std::vector<std::string>* hooks) : _hooks(hooks) {}

    // Takes the name by value, so that the coroutine holds its own copy across the waits. The two
    // lines around the waits would interleave if two services ran at the same time.
    host::Routine Init(std::string name) {
        _hooks->push_back(name + " begins");
        co_await host::WaitForNextFrame();
        co_await host::WaitForNextFrame();
        _hooks->push_back(name + " ends");
    }

private:
    std::vector<std::string>* _hooks;
};

// Wires its own manager, without a loading curtain, and leaves the states and the start name to
// the test.
class StateManagerStartUp : public ::testing::Test {
protected:
    StateManagerStartUp() { host::Debug::logLevel = host::LogLevel::DEBUG; }

    // A manager over the given states, wired and then activated.
    StateManager* MakeManager(const std::vector<std::string>& names, const std::string& startName) {
        host::Object* object = host::Object::Create("StateManager");
        // Keeps the manager from starting up before its states, start name and blocker are set.
        object->SetActive(false);
        block = host::Object::Create("BlockScreen");
        block->SetActive(false);
        StateManager* manager = object->AddComponent<StateManager>();
        // Nulls are mixed in on purpose, and the manager has to skip them: Home and Settings give
        // null, Home, null, Settings, null. With no names the list is a single null, which must
        // count as empty.
        std::vector<State*> states{nullptr};
        for (const std::string& name : names) {
            states.push_back(host::Object::Create(name)->AddComponent<RecordingState>(name, &hooks));
            states.push_back(nullptr);
        }
        manager->SetStates(states);
        manager->SetStartStateName(startName);
        manager->SetBlockScreen(block);
        // Still inactive here; the caller activates it once the service initialisers are added.
        return manager;
    }

    std::vector<std::string> TraceLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : capture.Lines()) {
            if (line.starts_with("state ")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    TestWorld world;
    host::HostLogCapture capture;
    host::Object* block = nullptr;
    std::vector<std::string> hooks;
};

TEST_F(StateManagerStartUp, InitialisesStartStateThenServicesInTurnThenTheOthersThenShowsTheStartState) {
    // The start state is second in the list and spelled in lower case, so the test also covers a
    // start order unlike the registered one and a lookup that ignores case.
    StateManager* manager = MakeManager({"Home", "Intro", "Settings"}, "intro");
    auto* service = host::Object::Create("Services")->AddComponent<FakeService>(&hooks);
    manager->AddServiceInitializer("First", [service] { return service->Init("First"); });
    manager->AddServiceInitializer("Second", [service] { return service->Init("Second"); });
    manager->gameObject()->SetActive(true);

    // A top state alone is not the end of the start-up, so the wait also asks for the blocker to
    // be down. `TickUntil` gives a negative number when the frames run out.
    ASSERT_GE(world.TickUntil([&] { return manager->topState() != nullptr && !block->activeSelf(); }, 600),
              0);
    EXPECT_EQ(hooks, (std::vector<std::string>{"Intro.OnInitialize", "First begins", "First ends",
                                               "Second begins", "Second ends", "Home.OnInitialize",
                                               "Settings.OnInitialize", "Intro.OnLoad"}));
    EXPECT_EQ(TraceLines(), (std::vector<std::string>{"state Intro: Start state Initialize complete",
                                                      "state Home: Initialize complete",
                                                      "state Settings: Initialize complete",
                                                      "state Intro: Loading", "state Intro: Entering"}));
    // Registered order is kept, without the nulls, even though Intro was initialised first.
    EXPECT_EQ(manager->stateNames(), (std::vector<std::string>{"Home", "Intro", "Settings"}));
    EXPECT_TRUE(manager->topState()->gameObject()->activeSelf());
    EXPECT_FALSE(manager->GetRegisteredState("Home")->gameObject()->activeSelf());
}

TEST_F(StateManagerStartUp, WithoutStatesShowsNothingAndRaisesNothing) {
    StateManager* manager = MakeManager({}, "Intro");
    manager->gameObject()->SetActive(true);
    world.TickFrames(10);
    EXPECT_EQ(TraceLines(), (std::vector<std::string>{"state ERROR: Empty states"}));
    EXPECT_EQ(manager->topState(), nullptr);
    // Giving up early must not leave the input blocker on the screen.
    EXPECT_FALSE(block->activeSelf());
}

TEST_F(StateManagerStartUp, UnknownStartStateFallsBackToTheFirstRegisteredState) {
    StateManager* manager = MakeManager({"Home", "Settings"}, "Nowhere");
    manager->gameObject()->SetActive(true);
    ASSERT_GE(world.TickUntil([&] { return manager->topState() != nullptr && !block->activeSelf(); }, 600),
              0);
    EXPECT_EQ(manager->topState()->stateName(), "Home");
    // The fallback is settled before initialisation begins: Home gets the start state's line, not
    // the one for the other states.
    EXPECT_EQ(TraceLines().front(), "state Home: Start state Initialize complete");
}

} // namespace
} // namespace test
