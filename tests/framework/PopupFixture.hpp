#pragma once

#include "framework/MessageBoxState.hpp"
#include "framework/NotBackablePopupState.hpp"
#include "framework/PopupState.hpp"
#include "framework/StateManagerFixture.hpp"
#include "host/ResourceStore.hpp"
#include "sound/SoundManager.hpp"

#include <string>
#include <vector>

namespace test {

class TestPopup : public PopupState {
public:
    explicit TestPopup(std::string name) : _name(std::move(name)) {}
    std::string stateName() const override { return _name; }

private:
    std::string _name;
};

class TestNotBackablePopup : public NotBackablePopupState {
public:
    explicit TestNotBackablePopup(std::string name) : _name(std::move(name)) {}
    std::string stateName() const override { return _name; }

private:
    std::string _name;
};

// A started manager with two screens, a popup ("Pause"), a not-backable popup ("Result") and the
// message box, over the sound manager with the shipped audio catalogue. After construction the
// start-up has run and the stack is [Home]. Sounds show as their temporary objects, named after the
// clip ("ui_popup_open").
class PopupFixture : public ::testing::Test {
protected:
    PopupFixture() {
        host::Debug::logLevel = host::LogLevel::DEBUG;
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        host::Object* canvas = host::Object::Create("Canvas");
        host::Object* block = host::Object::Create("BlockScreen", canvas);
        host::Object* curtainObject = host::Object::Create("LoadingScreen", canvas);
        auto* curtain = curtainObject->AddComponent<LoadingScreen>();
        curtain->SetParts(
            host::Object::Create("Screen", curtainObject), host::Object::Create("Title", curtainObject),
            host::Object::Create("Begin", curtainObject), host::Object::Create("Center", curtainObject),
            host::Object::Create("End", curtainObject));

        host::Object* managerObject = host::Object::Create("StateManager");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<StateManager>();
        home = host::Object::Create("Home", canvas)->AddComponent<RecordingState>("Home", &hooks);
        select = host::Object::Create("Select Theme", canvas)
                     ->AddComponent<RecordingState>("Select Theme", &hooks);
        popup = host::Object::Create("Pause", canvas)->AddComponent<TestPopup>("Pause");
        popup->SetPopup(host::Object::Create("Panel", popup->gameObject()));
        notBackable = host::Object::Create("Result", canvas)->AddComponent<TestNotBackablePopup>("Result");
        notBackable->SetPopup(host::Object::Create("Panel", notBackable->gameObject()));
        box = MessageBoxState::Build(canvas);
        manager->SetStates({home, select, popup, notBackable, box});
        manager->SetStartStateName("Home");
        manager->SetLoadingScreen(curtain);
        manager->SetBlockScreen(block);
        SoundManager::AddInitializerTo(*manager);
        managerObject->SetActive(true);
        Settle();
        capture.Clear();
    }

    ~PopupFixture() override { host::ResourceStore::Instance().SetRoot({}); }

    void Settle() {
        ASSERT_GE(
            world.TickUntil([this] { return !manager->nowTransitioning() && manager->topState() != nullptr; },
                            3600),
            0);
        world.TickFrames(2);
    }

    void Back() {
        world.app().PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
        world.Tick();
    }

    // Ticks until the manager traces the step ("Entering", "Exited", ...) of the state; false after
    // two seconds of frames.
    bool TickUntilTraced(const std::string& stateName, const std::string& status) {
        const std::string line = "state " + stateName + ": " + status;
        return world.TickUntil([&] { return capture.Count(line) > 0; }, 120) >= 0;
    }

    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const State* state : manager->stackedStates()) {
            names.push_back(state->stateName());
        }
        return names;
    }

    static bool Sounding(const std::string& key) { return host::Object::FindInScene(key) != nullptr; }
    static float Height(const PopupState* state) { return state->popup()->localScale().y; }

    TestWorld world;
    host::HostLogCapture capture;
    std::vector<std::string> hooks;
    StateManager* manager = nullptr;
    RecordingState* home = nullptr;
    RecordingState* select = nullptr;
    TestPopup* popup = nullptr;
    TestNotBackablePopup* notBackable = nullptr;
    MessageBoxState* box = nullptr;
};

} // namespace test
