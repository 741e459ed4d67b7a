#pragma once

#include "framework/MessageBoxState.hpp"
#include "framework/NotBackablePopupState.hpp"
#include "framework/PopupState.hpp"
#include "framework/StateManagerFixture.hpp"
#include "host/ResourceStore.hpp"
#include "scenes/MainScene.hpp"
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
class PopupFixture : public FrameworkFixture {
protected:
    PopupFixture() {
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        home = host::Object::Create("Home", canvas)->AddComponent<RecordingState>("Home", &hooks);
        select = host::Object::Create("Select Theme", canvas)
                     ->AddComponent<RecordingState>("Select Theme", &hooks);
        popup = host::Object::Create("Pause", canvas)->AddComponent<TestPopup>("Pause");
        popup->SetPopup(host::Object::Create("Panel", popup->gameObject()));
        notBackable = host::Object::Create("Result", canvas)->AddComponent<TestNotBackablePopup>("Result");
        notBackable->SetPopup(host::Object::Create("Panel", notBackable->gameObject()));
        MainScene::InstallClickSound();
        box = MessageBoxState::Build(canvas);
        MainScene::AddSoundInitializer(*manager);
        Start({home, select, popup, notBackable, box});
        capture.Clear();
    }

    ~PopupFixture() override { host::ResourceStore::Instance().SetRoot({}); }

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

    static bool Sounding(const std::string& key) { return host::Object::FindInScene(key) != nullptr; }
    static float Height(const PopupState* state) { return state->popup()->localScale().y; }

    std::vector<std::string> hooks;
    RecordingState* home = nullptr;
    RecordingState* select = nullptr;
    TestPopup* popup = nullptr;
    TestNotBackablePopup* notBackable = nullptr;
    MessageBoxState* box = nullptr;
};

} // namespace test
