#include "scenes/MainScene.hpp"

#include "buildinfo/BuildManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/IntroState.hpp"
#include "framework/LoadingScreen.hpp"
#include "framework/MessageBoxState.hpp"
#include "framework/StateManager.hpp"
#include "host/Canvas.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "ingame/GameManager.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/InGameWidgets.hpp"
#include "platform/OverlayFactory.hpp"
#include "scenes/HomeScreen.hpp"
#include "scenes/InGameScreen.hpp"
#include "scenes/IntroScreen.hpp"
#include "scenes/MenuPopupScreens.hpp"
#include "scenes/ResultPopupScreens.hpp"
#include "scenes/SelectThemeScreen.hpp"
#include "screens/HomeState.hpp"
#include "screens/PauseState.hpp"
#include "screens/SelectThemeState.hpp"
#include "screens/ServiceSheetLook.hpp"
#include "screens/SettingsState.hpp"
#include "services/NetworkManager.hpp"
#include "sound/SoundManager.hpp"
#include "sound/UISoundEvent.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenArtwork.hpp"
#include "ui/ScreenPieces.hpp"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using host::Color;
using host::Object;
using host::Vector2;

// The curtain comes down from above the screen and leaves below it: further than the overlay of any
// window is tall (a window's longer side is at most 8192 pixels, which never makes a canvas taller
// than twice the reference height of a square).
constexpr float CURTAIN_TRAVEL = 4000.0f;
constexpr Vector2 CURTAIN_BEGIN{0.0f, CURTAIN_TRAVEL};
constexpr Vector2 CURTAIN_END{0.0f, -CURTAIN_TRAVEL};

Object* Marker(const char* name, Object* parent, Vector2 position) {
    Object* marker = Object::Create(name, parent);
    marker->SetLocalPosition(position);
    return marker;
}

// A clear full-screen sheet that takes every touch while the manager holds it up.
Object* BuildBlockScreen(Object* parent) {
    Object* block = Object::Create("BlockScreen", parent);
    block->Stretch();
    block->AddComponent<host::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    block->SetActive(false);
    return block;
}

LoadingScreen* BuildLoadingScreen(Object* parent) {
    Object* root = Object::Create("LoadingScreen", parent);
    root->Stretch();
    auto* loadingScreen = root->AddComponent<LoadingScreen>();

    // The panel takes the touches that reach it, so nothing behind the curtain is pressed by accident.
    // It covers the window wherever it is moved to, since moving an anchored panel moves its anchoring.
    Object* screen = Object::Create("Screen", root);
    screen->Stretch();
    screen->SetLocalPosition(CURTAIN_BEGIN);
    screen->AddComponent<host::Image>()->SetColor(Palette::BACKGROUND_BOTTOM);

    Object* title = Object::Create("Title", root);
    title->SetSize({1400.0f, 240.0f});
    title->SetLocalPosition(CURTAIN_BEGIN);
    auto* text = title->AddComponent<host::Text>();
    text->SetText("Duplora");
    text->SetFont(host::FontFace::DISPLAY);
    text->SetFontSize(160);
    text->SetBestFit(60);
    text->SetColor(Palette::TEXT_LIGHT);
    text->SetRaycastTarget(false);
    // The game's mark rides above its name.
    ScreenPieces::Icon(title, "Mark", {0.0f, 250.0f}, 280.0f, ScreenArtwork::LOGO, Color::white);

    loadingScreen->SetParts(screen, title, Marker("Begin", root, CURTAIN_BEGIN),
                            Marker("Center", root, Vector2::zero()), Marker("End", root, CURTAIN_END));
    return loadingScreen;
}

// The root game object with the process-wide splash presenter, which draws above the screens and
// below the state manager's blocker and curtain.
void BuildGameManager() {
    Object* root = Object::Create("GameManager");
    root->AddComponent<host::Canvas>()->SetSortingOrder(MainScene::GAME_MANAGER_SORTING_ORDER);
    root->AddComponent<GameManager>()->SetSplash(
        InGameWidgets::BuildSplash(root, "Splash", {0.0f, 0.0f}, true));
}

} // namespace

void MainScene::Build() {
    // The games service's sheets are drawn in the game's look from now on.
    platform::OverlayFactory::SetSheetLook(std::make_unique<ServiceSheetLook>());
    InstallClickSound();
    Object* canvas = Object::Create(CANVAS_NAME);
    canvas->AddComponent<host::Canvas>();
    Object::DontDestroyOnLoad(canvas);
    IntroState* intro = IntroScreen::Build(canvas);
    HomeState* home = HomeScreen::Build(canvas);
    SelectThemeState* selectTheme = SelectThemeScreen::Build(canvas);
    InGameState* inGame = InGameScreen::Build(canvas);
    MessageBoxState* messageBox = MessageBoxState::Build(canvas);
    std::vector<State*> states{intro,
                               home,
                               selectTheme,
                               inGame,
                               messageBox,
                               MenuPopupScreens::BuildPause(canvas),
                               MenuPopupScreens::BuildSettings(canvas)};
    const auto resultStates = ResultPopupScreens::Build(canvas);
    states.insert(states.end(), resultStates.begin(), resultStates.end());
    BuildGameManager();

    Object* managerObject = Object::Create("StateManager");
    managerObject->AddComponent<host::Canvas>()->SetSortingOrder(STATE_MANAGER_SORTING_ORDER);
    Object* blockScreen = BuildBlockScreen(managerObject);
    LoadingScreen* loadingScreen = BuildLoadingScreen(managerObject);

    auto* manager = managerObject->AddComponent<StateManager>();
    manager->SetStates(std::move(states));
    manager->SetStartStateName(IntroState::STATE_NAME);
    manager->SetLoadingScreen(loadingScreen);
    manager->SetBlockScreen(blockScreen);
    AddServiceInitializers(*manager);
}

void MainScene::AddServiceInitializers(StateManager& manager) {
    manager.AddServiceInitializer("BuildManager", [] { return BuildManager::Instance()->Init(); });
    manager.AddServiceInitializer("DataManager", [] { return content::DataManager::Instance()->Init(); });
    AddSoundInitializer(manager);
    manager.AddServiceInitializer("NetworkManager", [] { return NetworkManager::Instance()->Init(); });
}

void MainScene::AddSoundInitializer(StateManager& manager) {
    manager.AddServiceInitializer("SoundManager", &MainScene::InitSound);
}

host::Routine MainScene::InitSound() {
    LoadingScreen::SetUISoundPlayer([](const std::string& key) {
        // A manager destroyed at the end of a run leaves the curtain silent, not a new manager.
        if (SoundManager* sound = SoundManager::ExistingInstance()) {
            sound->PlayUISoundInstance(key);
        }
    });
    return SoundManager::Instance()->Init();
}

void MainScene::InstallClickSound() {
    ScreenPieces::SetClickSound([](host::Object* button, const std::string& clipName) {
        button->AddComponent<UISoundEvent>()->SetClipName(clipName);
    });
}
