#pragma once

#include "content/PuzzleDataBase.hpp"
#include "content/PuzzleImageData.hpp"
#include "content/PuzzleModeData.hpp"
#include "content/PuzzleThemeData.hpp"
#include "framework/DataManager.hpp"
#include "framework/IntroState.hpp"
#include "framework/MessageBoxState.hpp"
#include "host/Button.hpp"
#include "host/Canvas.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "ingame/Splash.hpp"
#include "platform/LocalGamesService.hpp"
#include "platform/PlatformServices.hpp"
#include "scenes/HomeScreen.hpp"
#include "scenes/IntroScreen.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/MenuPopupScreens.hpp"
#include "scenes/SelectThemeScreen.hpp"
#include "screens/HomeState.hpp"
#include "screens/ModesWorld.hpp"
#include "screens/PauseState.hpp"
#include "screens/SelectThemeState.hpp"
#include "screens/SettingsState.hpp"

#include <memory>
#include <string>
#include <vector>

namespace test {

// The game's menus as the main scene builds them (intro, home, theme list, pause, settings, message
// box), over the modes world's start-up, with a recording "InGame" that keeps what it was opened
// with. The games service is a fresh in-memory stand-in, so its sign-in prompt comes up on the first
// load of home. A test may hand in its own catalogue before `StartAt`.
class MenusWorld : public ModesWorld {
protected:
    // A recording state that keeps the parameter map of its last load.
    class InGameStandIn : public RecordingState {
    public:
        using RecordingState::RecordingState;
        host::Routine OnLoad(Params args) override {
            lastArgs = args;
            ++loads;
            co_await RecordingState::OnLoad(std::move(args));
        }
        Params lastArgs;
        int loads = 0;
    };

    MenusWorld() {
        platform::PlatformServices::SetGames(std::make_unique<platform::LocalGamesService>());
        canvas->AddComponent<host::Canvas>();
        // The splash gets a text element, so that the messages shown on it can be read.
        Splash* splash = game->splash();
        host::Object* splashObject = splash->gameObject();
        splashText = host::Object::Create("MessageText", splashObject)->AddComponent<host::Text>();
        splash->SetParts(splashObject->Find("Root"), splashObject->Find("Begin"), splashObject->Find("End"),
                         nullptr, nullptr, splashText, {});
        splash->Initialize();
        MainScene::InstallClickSound();
        intro = IntroScreen::Build(canvas);
        home = HomeScreen::Build(canvas);
        selectTheme = SelectThemeScreen::Build(canvas);
        inGame = host::Object::Create("InGame", canvas)->AddComponent<InGameStandIn>("InGame", &hooks);
        inGame->gameObject()->SetActive(false);
        messageBox = MessageBoxState::Build(canvas);
        pause = MenuPopupScreens::BuildPause(canvas);
        settings = MenuPopupScreens::BuildSettings(canvas);
    }

    // Runs the start-up with `startState` first, as the main scene does with "Intro"; for "Home" the
    // first load's sign-in prompt is answered with "Not now".
    void StartAt(const std::string& startState) {
        manager->SetStates({intro, home, selectTheme, inGame, messageBox, pause, settings});
        manager->SetStartStateName(startState);
        manager->SetLoadingScreen(curtain);
        manager->SetBlockScreen(block);
        manager->gameObject()->SetActive(true);
        if (startState == HomeState::STATE_NAME) {
            ASSERT_TRUE(RunUntil([] { return Prompt() != nullptr; }));
            AnswerSignIn(false);
            ASSERT_TRUE(RunUntil([this] { return Settled(); }));
        }
    }

    static host::Object* Prompt() { return host::Object::FindInScene("SignInPrompt"); }

    // Presses the prompt's "Sign in" or "Not now".
    static void AnswerSignIn(bool signIn) {
        host::Object* button =
            host::Object::FindInScene(signIn ? "SignInPrompt/SignInButton" : "SignInPrompt/NotNowButton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetComponent<host::Button>()->Click());
    }

    bool Settled() const { return !manager->nowTransitioning() && manager->blockScreenActiveCount() == 0; }

    // Clicks the button at `path` under the screens' canvas ("Home/ChallengeButton").
    void Click(const std::string& path) {
        host::Object* object = canvas->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->GetComponent<host::Button>()->Click()) << path;
    }

    std::string TextAt(const std::string& path) const {
        host::Object* object = canvas->Find(path);
        return object != nullptr ? object->GetComponent<host::Text>()->text() : "<no " + path + ">";
    }

    // A catalogue of themes, each with `pictures` pictures whose parts are all of `difficulty`.
    static std::shared_ptr<const content::PuzzleDataBase>
    Catalogue(const std::vector<std::pair<std::string, int>>& themes, content::ImageDifficulty difficulty,
              content::FindMixRule challengeRule = content::FindMixRule::easy_nomal_hard,
              content::FindMixRule themeRule = content::FindMixRule::easy_nomal_hard) {
        std::vector<std::shared_ptr<const content::PuzzleImageData>> pictures;
        int sortNumber = 0;
        for (const auto& [name, count] : themes) {
            auto theme = std::make_shared<const content::PuzzleThemeData>(name, nullptr, sortNumber++);
            for (int i = 0; i < count; ++i) {
                pictures.push_back(std::make_shared<const content::PuzzleImageData>(
                    name + "_" + std::to_string(i), theme, nullptr,
                    std::vector<content::PuzzleImagePart>{
                        content::PuzzleImagePart(nullptr, {}, difficulty)}));
            }
        }
        auto mode = [](content::PlayMode playMode, content::FindMixRule rule) {
            content::PuzzleModeData::Values values;
            values.playMode = playMode;
            values.findMixRule = rule;
            return content::PuzzleModeData(values);
        };
        return std::make_shared<const content::PuzzleDataBase>(
            std::move(pictures), mode(content::PlayMode::THEME_BASIC, themeRule),
            mode(content::PlayMode::THEME_MASTER, themeRule),
            mode(content::PlayMode::CHALLANGE, challengeRule));
    }

    static void UseCatalogue(std::shared_ptr<const content::PuzzleDataBase> catalogue) {
        content::DataManager::Instance()->SetPuzzleDataBase(std::move(catalogue));
    }

    std::vector<std::string> hooks;
    host::Text* splashText = nullptr;
    IntroState* intro = nullptr;
    HomeState* home = nullptr;
    SelectThemeState* selectTheme = nullptr;
    InGameStandIn* inGame = nullptr;
    MessageBoxState* messageBox = nullptr;
    PauseState* pause = nullptr;
    SettingsState* settings = nullptr;
};

} // namespace test
