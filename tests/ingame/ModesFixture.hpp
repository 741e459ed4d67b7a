#pragma once

#include "host/Button.hpp"
#include "host/PreferenceStore.hpp"
#include "ingame/GameManager.hpp"
#include "ingame/InGameFixture.hpp"
#include "platform/PlatformServices.hpp"
#include "screens/ChallengeContinueState.hpp"
#include "screens/ChallengeResultState.hpp"
#include "screens/ThemeGameOverState.hpp"
#include "screens/ThemeRoundCompletedState.hpp"
#include "screens/ThemeStageCompletedState.hpp"
#include "support/RecordingAnalytics.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace test {

// Whole games in either mode on the real main scene with the real result popups: "Home" and
// "Select Theme" are stand-ins (nothing happens on them), everything else is the game's, and the
// analytics events are recorded. The theme is the base fixture's "Animals".
//
// Lifecycle: `StartModes(pictures)` runs the start-up to "Home"; `PlayTheme` enters a theme level as
// a theme card does, over "Select Theme"; `PlayChallenge` opens a challenge as the home screen does.
// Each returns once the first round runs.
class ModesFixture : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        auto recording = std::make_unique<RecordingAnalytics>();
        analytics = recording.get();
        platform::PlatformServices::SetAnalytics(std::move(recording));
    }

    void StartModes(Pictures pictures, int challengeDifferences = FIND_COUNT) {
        content::DataManager::Instance()->SetPuzzleDataBase(std::make_shared<const content::PuzzleDataBase>(
            std::move(pictures), Mode(content::PlayMode::THEME_BASIC, content::FindMixRule::easy_nomal),
            Mode(content::PlayMode::THEME_MASTER, content::FindMixRule::nomal_hard),
            Mode(content::PlayMode::CHALLANGE, content::FindMixRule::easy_nomal_hard, challengeDifferences,
                 challengeDifferences)));
        {
            host::ConstructionScope scope;
            MainScene::Build();
            host::Object* canvas = host::Object::FindInScene(MainScene::CANVAS_NAME);
            manager = host::Object::FindObjectOfType<StateManager>();
            state = static_cast<InGameState*>(manager->GetRegisteredState(InGameState::STATE_NAME));
            std::vector<State*> states{Screen<HomeStub>(canvas), Screen<SelectThemeStub>(canvas), state};
            for (const char* name : {MessageBoxState::STATE_NAME, ThemeRoundCompletedState::STATE_NAME,
                                     ThemeStageCompletedState::STATE_NAME, ThemeGameOverState::STATE_NAME,
                                     ChallengeContinueState::STATE_NAME, ChallengeResultState::STATE_NAME}) {
                states.push_back(manager->GetRegisteredState(name));
            }
            manager->SetStates(std::move(states));
            manager->SetStartStateName("Home");
        }
        ASSERT_GE(_world->TickUntil([this] { return Idle() && manager->topState() != nullptr; }, 600), 0);
        _world->TickFrames(2);
    }

    // [Home, Select Theme, InGame] with the theme's level, as a theme card leaves it.
    void PlayTheme(content::PlayMode level, Pictures pictures) {
        ASSERT_TRUE(manager->PushState("Select Theme"));
        ASSERT_GE(_world->TickUntil([this] { return Idle(); }), 0);
        auto params = std::make_shared<State::ParamMap>();
        (*params)[InGameState::PARAM_PLAY_MODE] = level;
        (*params)[InGameState::PARAM_PUZZLE_IMAGE_DATAS] = std::move(pictures);
        (*params)[InGameState::PARAM_THEME_NAME] = std::string("Animals");
        ASSERT_TRUE(manager->PushStateForced(InGameState::STATE_NAME, params));
        WaitForRound();
        splashes.clear();
    }

    void PlayChallenge(Pictures pictures) {
        Open(content::PlayMode::CHALLANGE, std::move(pictures));
        splashes.clear();
    }

    // Runs frames until a round runs.
    void WaitForRound() {
        ASSERT_GE(Watch([this] { return Idle() && Running() && TopName() == "InGame"; }), 0);
    }

    // Runs frames until the round that runs now has ended and the next one runs.
    void WaitForNextRound() {
        ASSERT_GE(Watch([this] { return !Running(); }), 0);
        WaitForRound();
    }

    // Finds every difference of the round, one tap after the other.
    void ClearRound() {
        const int count = state->maxDifference();
        for (int i = 0; i < count; ++i) {
            TapDifference(i);
        }
    }

    // Runs frames until the top state is `name` with no transition running.
    void WaitForTop(const std::string& name) {
        ASSERT_GE(Watch([&] { return Idle() && TopName() == name; }), 0) << "top is " << TopName();
    }

    // Uses the wrong taps of the developer action until time is over.
    void RunOutOfTime() {
        state->OnAutoFailureRound();
        ASSERT_GE(Watch([this] { return timer().remainingTime() <= 0.0f; }), 0);
    }

    // Clicks a popup's button: "Theme Round Complete/Popup/NextButton".
    static void Click(const std::string& path) {
        host::Object* object = host::Object::FindInScene("Canvas/" + path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        object->GetComponent<host::Button>()->Click();
    }

    // Runs frames until `condition` holds (at most two minutes of them), noting every splash message
    // that reaches the centre in `splashes`; the frames run, or -1.
    int Watch(const std::function<bool()>& condition, int maxFrames = 7200) {
        const host::Object* root = SplashRoot(Find("Splash"));
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (condition()) {
                return frame;
            }
            _world->Tick();
            for (std::size_t i = 0; i < root->ChildCount(); ++i) {
                const host::Object* message = root->GetChild(i);
                if (message->activeSelf() && std::abs(message->localPosition().x) < 1.0f &&
                    (splashes.empty() || splashes.back() != message->name())) {
                    splashes.push_back(message->name());
                }
            }
        }
        return -1;
    }

    // The object the splash's messages move in: the one holding "Ready", wherever the screen puts it.
    static const host::Object* SplashRoot(const host::Object* object) {
        if (object->Find("Ready") != nullptr) {
            return object;
        }
        for (std::size_t i = 0; i < object->ChildCount(); ++i) {
            if (const host::Object* root = SplashRoot(object->GetChild(i))) {
                return root;
            }
        }
        return nullptr;
    }

    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const State* stacked : manager->stackedStates()) {
            names.push_back(stacked->stateName());
        }
        return names;
    }

    static GameManager* game() { return GameManager::instance(); }

    template <typename T> T* Popup() const {
        return static_cast<T*>(manager->GetRegisteredState(T::STATE_NAME));
    }

    RecordingAnalytics* analytics = nullptr;
    std::vector<std::string> splashes;

private:
    struct HomeStub : State {
        std::string stateName() const override { return "Home"; }
    };
    struct SelectThemeStub : State {
        std::string stateName() const override { return "Select Theme"; }
    };

    template <typename T> static State* Screen(host::Object* canvas) {
        auto* stub = host::Object::Create("Stub", canvas)->AddComponent<T>();
        stub->gameObject()->SetName(stub->stateName());
        return stub;
    }
};

} // namespace test
