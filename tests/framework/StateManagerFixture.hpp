#pragma once

#include "framework/FrameworkFixture.hpp"
#include "framework/State.hpp"
#include "host/Object.hpp"

#include <map>
#include <string>
#include <vector>

namespace test {

// A state that records every hook it runs, in the manager's trace format, so that a test can read
// the order of lifecycle steps from one list.
class RecordingState : public State {
public:
    RecordingState(std::string name, std::vector<std::string>* hooks)
        : _name(std::move(name)), _hooks(hooks) {}

    std::string stateName() const override { return _name; }

    host::Routine OnInitialize() override {
        Record("OnInitialize");
        co_await State::OnInitialize();
    }
    host::Routine OnLoad(Params args) override {
        Record("OnLoad");
        co_await State::OnLoad(std::move(args));
    }
    host::Routine OnExit() override {
        Record("OnExit");
        co_await State::OnExit();
    }
    void OnUpdate() override {
        ++updates;
        State::OnUpdate();
    }
    void OnPause() override { Record("OnPause"); }
    void OnAppPause() override { Record("OnAppPause"); }
    void OnAppResume() override { Record("OnAppResume"); }

    int updates = 0;

private:
    void Record(const std::string& hook) { _hooks->push_back(_name + "." + hook); }

    std::string _name;
    std::vector<std::string>* _hooks;
};

// A started manager over the game's state names, with a real loading curtain and blocker. After
// construction the start-up has run and the stack is [Home].
class StateManagerFixture : public FrameworkFixture {
protected:
    static constexpr const char* NAMES[] = {"Home",      "Select Theme",        "InGame", "Pause", "Settings",
                                            "Game Over", "Theme Round Complete"};

    StateManagerFixture() {
        std::vector<State*> states;
        for (const char* name : NAMES) {
            auto* state = host::Object::Create(name, canvas)->AddComponent<RecordingState>(name, &hooks);
            byName[name] = state;
            states.push_back(state);
        }
        Start(states);
        hooks.clear();
        capture.Clear();
    }

    // Pushes states over [Home] one by one.
    void Stack(const std::vector<std::string>& above) {
        for (const std::string& name : above) {
            ASSERT_TRUE(manager->PushState(name));
            Settle();
        }
        hooks.clear();
        capture.Clear();
    }

    // The manager's trace lines and the curtain's log lines, in order.
    std::vector<std::string> Trace() const {
        std::vector<std::string> lines;
        for (const std::string& line : capture.Lines()) {
            if (line.starts_with("state ") || line.find("Loading") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::map<std::string, RecordingState*> byName;
    std::vector<std::string> hooks;
};

} // namespace test
