#pragma once

#include "content/ContentWorld.hpp"
#include "content/GameConstants.hpp"
#include "content/PuzzleDataBase.hpp"
#include "content/UserData.hpp"
#include "framework/DataManager.hpp"
#include "framework/MessageBoxState.hpp"
#include "framework/StateManager.hpp"
#include "host/AudioSource.hpp"
#include "host/Console.hpp"
#include "host/ConstructionScope.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/ScriptedRandomSource.hpp"
#include "host/Text.hpp"
#include "ingame/Board.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/InGameTestScene.hpp"
#include "ingame/InGameTimer.hpp"
#include "scenes/MainScene.hpp"
#include "sound/AudioClipInfo.hpp"
#include "sound/SoundManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

// The real main scene (canvas, "InGame" screen, message box, state manager with its blocker and
// loading curtain, the four service initialisers) over a small made-up catalogue, with stand-ins for
// the popups the in-game state pushes, so that a test plays real rounds with real taps:
//   "Home"                  the start state; nothing happens on it
//   "Pause"                 stays until the test pops it
//   "Theme Round Complete"  goes on at once: pops itself and calls "CallbackNext"
// Every other popup name ("Game Over", "Result", ...) is not registered, so its push is refused.
//
// The catalogue has one theme, "Animals", and the pictures `Picture` makes; the tuning is `Mode`'s,
// every mode drawing exactly `FIND_COUNT` differences unless a test gives other counts. Randomness
// comes from a scripted source that gives zeros (every shuffle and draw takes its first choice)
// unless a test adds bytes.
//
// Lifecycle: construct the fixture, make the pictures, `Start(pictures)` runs the start-up to
// "Home"; `Open` opens "InGame" and returns once its round runs (or the load failed).
class InGameFixture : public ContentWorld {
protected:
    static constexpr int FIND_COUNT = 3;
    static constexpr float LIMIT_TIME = 60.0f;
    static constexpr float PENALTY = 3.0f;
    static constexpr float BONUS = 10.0f;

    static content::PuzzleModeData Mode(content::PlayMode playMode, content::FindMixRule rule,
                                        int minCount = FIND_COUNT, int maxCount = FIND_COUNT) {
        content::PuzzleModeData::Values values;
        values.playMode = playMode;
        values.limitTime = LIMIT_TIME;
        values.findMinCount = minCount;
        values.findMaxCount = maxCount;
        values.findMixRule = rule;
        values.roundTimeBonus = BONUS;
        values.roundTimePenalty = PENALTY;
        return content::PuzzleModeData(values);
    }

    // A picture of the theme "Animals" with one 40-pixel patch per difficulty, in a row.
    std::shared_ptr<const content::PuzzleImageData> Picture(const std::string& id,
                                                            std::vector<content::ImageDifficulty> parts) {
        std::vector<content::PuzzleImagePart> made;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            made.emplace_back(_patch, host::Vector2(-210.0f + 60.0f * static_cast<float>(i), 100.0f),
                              parts[i]);
        }
        return std::make_shared<const content::PuzzleImageData>(id, _theme, _sprite, std::move(made));
    }
    std::shared_ptr<const content::PuzzleImageData> EasyPicture(const std::string& id, int parts = 5) {
        return Picture(id, std::vector<content::ImageDifficulty>(static_cast<std::size_t>(parts),
                                                                 content::ImageDifficulty::EASY));
    }

    // The main scene with the stand-ins, started up to "Home" over `pictures`.
    void Start(Pictures pictures,
               content::PuzzleModeData basic = Mode(content::PlayMode::THEME_BASIC,
                                                    content::FindMixRule::easy_nomal),
               content::PuzzleModeData master = Mode(content::PlayMode::THEME_MASTER,
                                                     content::FindMixRule::nomal_hard),
               content::PuzzleModeData challenge = Mode(content::PlayMode::CHALLANGE,
                                                        content::FindMixRule::easy_nomal_hard)) {
        content::DataManager::Instance()->SetPuzzleDataBase(
            std::make_shared<const content::PuzzleDataBase>(std::move(pictures), basic, master, challenge));
        {
            host::ConstructionScope scope;
            MainScene::Build();
            host::Object* canvas = host::Object::FindInScene(MainScene::CANVAS_NAME);
            manager = host::Object::FindObjectOfType<StateManager>();
            state = static_cast<InGameState*>(manager->GetRegisteredState(InGameState::STATE_NAME));
            State* messageBox = manager->GetRegisteredState(MessageBoxState::STATE_NAME);
            manager->SetStates({Stub<HomeStub>(canvas), state, messageBox, Stub<PauseStub>(canvas),
                                Stub<RoundPopupStub>(canvas)});
            manager->SetStartStateName("Home");
        }
        ASSERT_GE(_world->TickUntil([this] { return Idle() && manager->topState() != nullptr; }, 600), 0);
        _world->TickFrames(2);
    }

    // Opens "InGame" with these parameters and runs frames until its round runs: the timer counting
    // and nothing covering the boards, or until the load failed and a box shows.
    void Open(content::PlayMode playMode, Pictures pictures, const std::string& themeName = "") {
        auto params = std::make_shared<State::ParamMap>();
        (*params)[InGameState::PARAM_PLAY_MODE] = playMode;
        (*params)[InGameState::PARAM_PUZZLE_IMAGE_DATAS] = std::move(pictures);
        if (!themeName.empty()) {
            (*params)[InGameState::PARAM_THEME_NAME] = themeName;
        }
        ASSERT_TRUE(manager->OpenState(InGameState::STATE_NAME, params));
        ASSERT_GE(_world->TickUntil([this] { return Idle() && (Running() || TopName() != "InGame"); }, 1200),
                  0);
    }

    bool Idle() const { return !manager->nowTransitioning(); }
    // The round runs: the countdown goes and no blocker is up.
    bool Running() const { return !timer().isPaused() && manager->blockScreenActiveCount() == 0; }
    std::string TopName() const { return manager->topState() ? manager->topState()->stateName() : ""; }
    InGameTimer& timer() const {
        return *host::Object::FindInScene("Canvas/InGame/SafeArea/TopBar/TimeGauge")
                    ->GetComponent<InGameTimer>();
    }

    Board& LeftBoard() const { return *Find("SafeArea/Boards/LeftBoard")->GetComponent<Board>(); }
    Board& RightBoard() const { return *Find("SafeArea/Boards/RightBoard")->GetComponent<Board>(); }
    static host::Object* Find(const std::string& path) {
        return host::Object::FindInScene("Canvas/InGame/" + path);
    }
    static std::string TextOf(const std::string& path) {
        return Find(path)->GetComponent<host::Text>()->text();
    }

    // The screen position of difference `index` of the round on `board`.
    host::Vector2 PlaceOf(const Board& board, int index) const {
        const content::PuzzleImagePart& part = state->puzzleTokens()[static_cast<std::size_t>(index)];
        return board.mainImage()->gameObject()->TransformPoint(
            part.Position() * content::GameConstants::PUZZLE_IMAGE_SIZE_RATE);
    }
    void TapDifference(int index, bool onLeft = true) {
        _world->Tap(PlaceOf(onLeft ? LeftBoard() : RightBoard(), index));
    }
    // A place on the left board far from every patch.
    void TapWrong() { _world->Tap(LeftBoard().mainImage()->gameObject()->TransformPoint({0.0f, -400.0f})); }

    // Runs frames until the next round runs after a clear.
    void SettleNextRound() {
        ASSERT_GE(_world->TickUntil([this] { return !Running(); }, 120), 0);
        ASSERT_GE(_world->TickUntil([this] { return Running(); }, 1800), 0);
    }

    void TearDown() override {
        // The console is the process's: a state that was never unloaded leaves its actions behind.
        for (const char* action : {InGameState::ACTION_ADD_HINT_ITEM, InGameState::ACTION_AUTO_COMPLETE_ROUND,
                                   InGameState::ACTION_AUTO_FAILURE_ROUND}) {
            host::Console::Instance().UnregisterAction(action);
        }
        ContentWorld::TearDown();
    }

    // Whether the state's own channels play the sound of `key` now.
    bool Playing(const std::string& key) const {
        const AudioClipInfo* info = SoundManager::Instance()->GetAudioClipInfo(key);
        for (host::AudioSource* source :
             state->gameObject()->GetComponentsInChildren<host::AudioSource>(true)) {
            if (source->gameObject() == state->gameObject() && source->clip() == info->Clip() &&
                source->isPlaying()) {
                return true;
            }
        }
        return false;
    }

    static content::UserData& Progress() { return *content::DataManager::Instance()->UserData(); }

    host::ScriptedRandomSource random;
    host::RandomSource::Scope randomScope{random};
    host::HostLogCapture capture;
    StateManager* manager = nullptr;
    InGameState* state = nullptr;

private:
    struct HomeStub : State {
        std::string stateName() const override { return "Home"; }
    };
    struct PauseStub : State {
        std::string stateName() const override { return "Pause"; }
    };
    struct RoundPopupStub : State {
        std::string stateName() const override { return "Theme Round Complete"; }
        void OnUpdate() override {
            const auto next = GetParam<std::function<void()>>("CallbackNext", nullptr);
            if (next && StateManager::instance()->PopState(stateName(), false)) {
                next();
            }
        }
    };

    template <typename T> static State* Stub(host::Object* canvas) {
        host::Object* root = host::Object::Create("Stub", canvas);
        auto* stub = root->AddComponent<T>();
        root->SetName(stub->stateName());
        return stub;
    }

    std::shared_ptr<const host::Sprite> _sprite = InGameTestScene::MakeSprite(512, 512, "picture");
    std::shared_ptr<const host::Sprite> _patch = InGameTestScene::MakeSprite(40, 40, "patch");
    std::shared_ptr<const content::PuzzleThemeData> _theme = Theme("Animals", 1);
};

} // namespace test
