/*
 * Runs a small playable loop over the content pack's pictures: two boards, a found counter and a
 * "Next" button. Build creates the widgets and fills the component's pointers, then Awake loads
 * the pictures and starts the first coroutine. Each picture is set up behind closed curtains, and
 * the handle in _showing keeps two such sequences from overlapping. Touches from either board go
 * through the same handlers, which keep both boards in step.
 */
#include "scenes/BoardsDemoScene.hpp"

#include "scenes/MainScene.hpp"

#include "content/GameConstants.hpp"
#include "content/PuzzleDataBase.hpp"
#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "host/SceneManager.hpp"
#include "host/Text.hpp"
#include "ingame/Board.hpp"
#include "ingame/BoardCurtains.hpp"
#include "ingame/Curtain.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/InGameWidgets.hpp"
#include "ingame/WrongMark.hpp"
#include "sound/SoundManager.hpp"
#include "ui/ScreenButton.hpp"
#include "ui/ScreenPieces.hpp"

#include <algorithm>
#include <string>

namespace {

using host::Color;
using host::Object;
using host::Vector2;

// A white text on the top bar, filled in as the picture changes.
host::Text* Label(const char* name, Object* parent, Vector2 size, int fontSize) {
    return InGameWidgets::Label(name, parent, {0.0f, 0.0f}, size, "", fontSize, Color::white);
}

} // namespace

host::ConsoleVariable<bool> BoardsDemoScene::DEMO_BOARDS{"Demo Boards", false};

void BoardsDemoScene::Register(host::SceneManager& scenes) {
    scenes.Register(SCENE_NAME, &BoardsDemoScene::Build);
    // The static initialiser runs once, so registering the scene again does not add a second
    // listener. Switching the variable off, or on without a current application, loads nothing.
    static const bool listening = DEMO_BOARDS.AddListener([](bool on) {
        if (on && host::Application::HasCurrent()) {
            host::Application::Current().sceneManager().LoadSceneAsync(SCENE_NAME);
        }
    }) != 0;
    (void)listening;
}

void BoardsDemoScene::Build() {
    MainScene::InstallClickSound();
    Object* root = Object::Create(SCENE_NAME);
    root->AddComponent<host::Canvas>();
    // The component exists before its pointers are set below. Awake uses the boards and texts, so
    // it must not run until Build has filled them in.
    auto* demo = root->AddComponent<BoardsDemoScene>();
    const InGameWidgets::Frame frame = InGameWidgets::BuildFrame(root, Color(0.1f, 0.12f, 0.2f));

    demo->_leftBoard = InGameWidgets::BuildBoard(frame.boards, "LeftBoard", {-InGameWidgets::BOARD_X, 0.0f});
    demo->_rightBoard = InGameWidgets::BuildBoard(frame.boards, "RightBoard", {InGameWidgets::BOARD_X, 0.0f});
    demo->_leftCurtain = InGameWidgets::BuildCurtain(*demo->_leftBoard);
    demo->_rightCurtain = InGameWidgets::BuildCurtain(*demo->_rightBoard);

    // The top bar: the picture's id on the left; the found count and "Next" on the right.
    demo->_pictureText = Label("Picture", frame.topBar, {300.0f, 70.0f}, 34);
    // Pinned to the middle of the left edge: with a width of 300, a centre at 174 leaves a margin
    // of 174 - 150 = 24.
    demo->_pictureText->gameObject()->Pin({0.0f, 0.5f}, {174.0f, 0.0f});
    ScreenButton* next = ScreenPieces::SecondaryButton(frame.topBar, "NextButton", {0.0f, 0.0f},
                                                       {200.0f, ScreenPieces::MIN_TOUCH_SIDE}, "Next", "",
                                                       [demo] { demo->OnNext(); });
    // The same margin of 24 on the right: 124 less half the width of 200.
    next->gameObject()->Pin({1.0f, 0.5f}, {-124.0f, 0.0f});
    demo->_foundText = Label("Found", frame.topBar, {140.0f, 70.0f}, 44);
    // Sits left of "Next": its right edge is at -314 + 70 = -244 and the button's left edge at
    // -224, a gap of 20.
    demo->_foundText->gameObject()->Pin({1.0f, 0.5f}, {-314.0f, 0.0f});
    demo->_foundText->SetFont(host::FontFace::DISPLAY);

    // The wrong-tap mark lives in screen coordinates, where the board reports the touch.
    demo->_wrongMark = InGameWidgets::Label("WrongMark", root, {0.0f, 0.0f}, {200.0f, 200.0f}, "X", 150,
                                            Color(1.0f, 0.2f, 0.2f, 0.0f));
}

void BoardsDemoScene::Awake() {
    const auto catalogue = content::PuzzleDataBase::Load(host::ResourceStore::Instance());
    if (catalogue) {
        _pictures = catalogue.Value()->MainPuzzleData();
    }
    // A failed load and a catalogue without pictures both end here. No coroutine starts, and
    // OnNext ignores taps because the list stays empty.
    if (_pictures.empty()) {
        host::Debug::LogError("Boards demo: no pictures in the content pack");
        _pictureText->SetText("No pictures in the content pack");
        return;
    }
    _showing = StartCoroutine(ProcessStart(), "BoardsDemoScene.ProcessStart");
}

host::Routine BoardsDemoScene::ProcessStart() {
    // The boards are initialised once, before the first Setup; later pictures reuse them with
    // these handlers.
    co_await _leftBoard->Initialize([this](int index) { OnTouchCorrect(index); },
                                    [this](Vector2 position) { OnTouchWrong(position); });
    co_await _rightBoard->Initialize([this](int index) { OnTouchCorrect(index); },
                                     [this](Vector2 position) { OnTouchWrong(position); });
    co_await ProcessShowPicture();
}

host::Routine BoardsDemoScene::ProcessNext() {
    co_await BoardCurtains::Close(_leftCurtain, _rightCurtain);
    // Advances only after the curtains have closed, so the swap is not seen. The index wraps: with
    // 3 pictures, 2 becomes (2 + 1) % 3 = 0. The list must not be empty, which OnNext checks.
    _picture = (_picture + 1) % _pictures.size();
    co_await ProcessShowPicture();
}

host::Routine BoardsDemoScene::ProcessShowPicture() {
    const content::PuzzleImageData& picture = *_pictures[_picture];
    const std::vector<content::PuzzleImagePart>& all = picture.PuzzleImageParts();
    // Takes at most DIFFERENCES parts, or all of them when the picture has fewer. The copy lives
    // in the coroutine's frame, so it lasts across the awaits below.
    const std::vector<content::PuzzleImagePart> parts(
        all.begin(), all.begin() + std::min<std::ptrdiff_t>(DIFFERENCES, std::ssize(all)));
    const int count = static_cast<int>(parts.size());
    // The boards get the same parts but complementary ranges. With 5 parts, the left one gets
    // start 0 and count 2, the right one start 2 and count 3; an odd part goes to the right.
    const int split = count / 2;
    // Needed for the first picture, which arrives here without a preceding Close.
    _leftCurtain->Show();
    _rightCurtain->Show();
    co_await _leftBoard->Setup(picture.ImageSprite(), parts, 0, split);
    co_await _rightBoard->Setup(picture.ImageSprite(), parts, split, count - split);
    _pictureText->SetText(picture.Id());
    // Has to follow the left board's Setup, because the count is read from its tokens.
    ShowFound();
    co_await BoardCurtains::Open(_leftCurtain, _rightCurtain);
}

void BoardsDemoScene::OnNext() {
    // Taps during a running sequence are dropped, not queued; otherwise two coroutines could
    // change the picture index and the boards at once.
    if (_pictures.empty() || _showing.IsRunning()) {
        return;
    }
    _showing = StartCoroutine(ProcessNext(), "BoardsDemoScene.ProcessNext");
}

void BoardsDemoScene::OnTouchCorrect(int tokenIndex) {
    // One index stands for the same difference on both boards, so a find on either is checked off
    // on both.
    _leftBoard->Check(tokenIndex);
    _rightBoard->Check(tokenIndex);
    SoundManager::Instance()->PlayUISoundInstance(content::GameConstants::FX_FIND_DIFFERENCE);
    ShowFound();
}

void BoardsDemoScene::OnTouchWrong(Vector2 screenPosition) {
    // A wrong tap only shows the mark; the boards and the counter are left as they are.
    WrongMark::Show(*_wrongMark, screenPosition);
}

void BoardsDemoScene::ShowFound() {
    // The left board is enough, since OnTouchCorrect checks both. Two checked tokens out of five
    // read "2/5".
    const std::vector<DifferenceImageToken*> tokens = _leftBoard->tokens();
    const auto found = std::count_if(tokens.begin(), tokens.end(),
                                     [](const DifferenceImageToken* token) { return token->isChecked(); });
    _foundText->SetText(std::to_string(found) + "/" + std::to_string(tokens.size()));
}
