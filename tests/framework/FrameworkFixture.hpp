#pragma once

#include "framework/LoadingScreen.hpp"
#include "framework/State.hpp"
#include "framework/StateManager.hpp"
#include "host/Debug.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

// The screen framework as a scene build wires it: a canvas with the input blocker and a real loading
// curtain, and a state manager wired while inactive.
//
// Lifecycle: the constructor makes those objects, in that order, with the manager inactive. A derived
// fixture then makes its states under `canvas`, adds what else the manager needs (service
// initialisers) and calls `Start`, which runs the start-up to the end with [Home] stacked.
class FrameworkFixture : public ::testing::Test {
protected:
    FrameworkFixture() {
        host::Debug::logLevel = host::LogLevel::DEBUG;
        canvas = host::Object::Create("Canvas");
        block = host::Object::Create("BlockScreen", canvas);

        host::Object* curtainObject = host::Object::Create("LoadingScreen", canvas);
        curtain = curtainObject->AddComponent<LoadingScreen>();
        curtain->SetParts(
            host::Object::Create("Screen", curtainObject), host::Object::Create("Title", curtainObject),
            host::Object::Create("Begin", curtainObject), host::Object::Create("Center", curtainObject),
            host::Object::Create("End", curtainObject));

        // Wired while inactive, as a scene build does it inside its construction scope.
        host::Object* managerObject = host::Object::Create("StateManager");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<StateManager>();
    }

    // Gives the manager `states` with "Home" to start with, wakes it and runs its start-up.
    void Start(std::vector<State*> states) {
        manager->SetStates(std::move(states));
        manager->SetStartStateName("Home");
        manager->SetLoadingScreen(curtain);
        manager->SetBlockScreen(block);
        manager->gameObject()->SetActive(true);
        Settle();
    }

    // Runs frames until no transition runs; fails the test after a minute of frames.
    void Settle() {
        ASSERT_GE(
            world.TickUntil([this] { return !manager->nowTransitioning() && manager->topState() != nullptr; },
                            3600),
            0);
        // The start-up is not a transition: let it reach its end too.
        world.TickFrames(2);
    }

    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const State* state : manager->stackedStates()) {
            names.push_back(state->stateName());
        }
        return names;
    }

    TestWorld world;
    host::HostLogCapture capture;
    host::Object* canvas = nullptr;
    host::Object* block = nullptr;
    LoadingScreen* curtain = nullptr;
    StateManager* manager = nullptr;
};

} // namespace test
