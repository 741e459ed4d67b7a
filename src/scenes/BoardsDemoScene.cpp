#include "scenes/BoardsDemoScene.hpp"

#include "content/GameConstants.hpp"
#include "content/PuzzleDataBase.hpp"
#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/Debug.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "host/SceneManager.hpp"
#include "host/Text.hpp"
#include "ingame/Board.hpp"
#include "ingame/BoardCurtains.hpp"
#include "ingame/Curtain.hpp"
#include "ingame/InGameTimer.hpp"
#include "ingame/InGameWidgets.hpp"
#include "ingame/Splash.hpp"
#include "ingame/WrongMark.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using content::GameConstants;
using host::Color;
using host::Object;
using host::Vector2;

constexpr float START_FILL_TIME = 0.5f;

// A white text on the top bar, filled in as the round goes.
host::Text* Label(const char* name, Object* parent, Vector2 position, Vector2 size, int fontSize) {
    return InGameWidgets::Label(name, parent, position, size, "", fontSize, Color::white);
}

// The keys are made outside the awaiting expression: GCC cannot keep an initializer list's array in a
// routine's frame across a suspension.
std::vector<std::string> Keys(const char* first, const char* second = nullptr) {
    std::vector<std::string> keys{first};
    if (second != nullptr) {
        keys.emplace_back(second);
    }
    return keys;
}

void Play(const std::string& key) {
    SoundManager::Instance()->PlayUISoundInstance(key);
}

} // namespace

host::ConsoleVariable<bool> BoardsDemoScene::DEMO_BOARDS{"Demo Boards", false};

void BoardsDemoScene::Register(host::SceneManager& scenes) {
    scenes.Register(SCENE_NAME, &BoardsDemoScene::Build);
    static const bool listening = DEMO_BOARDS.AddListener([](bool on) {
        if (on && host::Application::HasCurrent()) {
            host::Application::Current().sceneManager().LoadSceneAsync(SCENE_NAME);
        }
    }) != 0;
    (void)listening;
}

void BoardsDemoScene::Build() {
    Object* root = Object::Create(SCENE_NAME);
    root->AddComponent<host::Canvas>();
    BuildUnder(root)->_playOnAwake = true;
}

BoardsDemoScene* BoardsDemoScene::BuildUnder(Object* parent) {
    auto* demo = parent->AddComponent<BoardsDemoScene>();
    const InGameWidgets::Frame frame = InGameWidgets::BuildFrame(parent, Color(0.1f, 0.12f, 0.2f));

    demo->_leftBoard = InGameWidgets::BuildBoard(frame.boards, "LeftBoard", {-InGameWidgets::BOARD_X, 0.0f});
    demo->_rightBoard = InGameWidgets::BuildBoard(frame.boards, "RightBoard", {InGameWidgets::BOARD_X, 0.0f});
    demo->_leftCurtain = InGameWidgets::BuildCurtain(*demo->_leftBoard);
    demo->_rightCurtain = InGameWidgets::BuildCurtain(*demo->_rightBoard);

    // The top bar: the picture's name on the left, the countdown between, found and seconds on the right.
    demo->_pictureText = Label("Picture", frame.topBar, {0.0f, 0.0f}, {260.0f, 70.0f}, 34);
    demo->_pictureText->gameObject()->Pin({0.0f, 0.5f}, {130.0f, 0.0f});
    demo->_remainingText = Label("Remaining", frame.topBar, {0.0f, 0.0f}, {110.0f, 70.0f}, 44);
    demo->_remainingText->gameObject()->Pin({1.0f, 0.5f}, {-55.0f, 0.0f});
    demo->_foundText = Label("Found", frame.topBar, {0.0f, 0.0f}, {140.0f, 70.0f}, 44);
    demo->_foundText->gameObject()->Pin({1.0f, 0.5f}, {-190.0f, 0.0f});
    for (host::Text* number : {demo->_remainingText, demo->_foundText}) {
        number->SetFont(host::FontFace::DISPLAY);
    }
    demo->_timer = InGameWidgets::BuildTimer(frame.topBar, {0.0f, 0.0f});
    const float gaugeHalf = InGameWidgets::GAUGE_SIZE.y * 0.5f;
    demo->_timer->gameObject()->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f}, {290.0f, -gaugeHalf},
                                           {-290.0f, gaugeHalf});

    // The wrong-tap mark lives in screen coordinates, where the board reports the touch.
    demo->_wrongMark = InGameWidgets::Label("WrongMark", parent, {0.0f, 0.0f}, {160.0f, 160.0f}, "X", 150,
                                            Color(1.0f, 0.2f, 0.2f, 0.0f));

    demo->_splash = InGameWidgets::BuildSplash(parent, "Splash", {0.0f, 0.0f}, true);
    demo->_topSplash = InGameWidgets::BuildSplash(parent, "TopSplash", {0.0f, 330.0f}, false);
    return demo;
}

void BoardsDemoScene::Awake() {
    _splash->Initialize();
    _topSplash->Initialize();
    _timer->onTimeOver.push_back([this] { _timeOver = true; });
    _timer->onTimeWarning.push_back([this] { _topSplash->ShowMessage("Hurry Up", false); });
    if (!_playOnAwake) {
        return;
    }
    const auto catalogue = content::PuzzleDataBase::Load(host::ResourceStore::Instance());
    if (catalogue == nullptr) {
        StartRounds({}, {});
        return;
    }
    StartRounds(catalogue->MainPuzzleData(), catalogue->ChallangeModeData());
}

void BoardsDemoScene::StartRounds(PictureList pictures, content::PuzzleModeData mode) {
    if (pictures.empty()) {
        host::Debug::LogError("Boards demo: no pictures in the content pack");
        _splash->ShowMessageText("No pictures in the content pack", true);
        return;
    }
    _pictures = std::move(pictures);
    _mode = mode;
    _timer->Initialize(_mode.LimitTime(), 0.0f, false);
    StartCoroutine(ProcessRounds(), "BoardsDemoScene.ProcessRounds");
}

void BoardsDemoScene::Update() {
    _remainingText->SetText(
        std::to_string(static_cast<int>(std::ceil(std::max(_timer->remainingTime(), 0.0f)))));
}

host::Routine BoardsDemoScene::ProcessRounds() {
    co_await _leftBoard->Initialize([this](int index) { OnTouchCorrect(index); },
                                    [this](Vector2 position) { OnTouchWrong(position); });
    co_await _rightBoard->Initialize([this](int index) { OnTouchCorrect(index); },
                                     [this](Vector2 position) { OnTouchWrong(position); });
    const content::PuzzleModeData& mode = _mode;
    bool fresh = true;
    while (true) {
        co_await ProcessSetupRound();
        if (fresh) {
            Play(GameConstants::UIFX_READY_GO);
            co_await ShowSplash(Keys("Ready", "Go"));
            const float maxIncreaseTime = _timer->maxIncreaseTime();
            _timer->SetMaxIncreaseTime(START_FILL_TIME);
            _timer->IncreaseTime(mode.LimitTime());
            co_await host::WaitForSeconds(START_FILL_TIME + 0.5f);
            _timer->SetMaxIncreaseTime(maxIncreaseTime);
            fresh = false;
        }
        co_await BoardCurtains::Open(_leftCurtain, _rightCurtain);
        _timer->Resume();
        co_await host::WaitUntil([this] { return _found >= _maxDifference || _timeOver; });
        _timer->Pause();

        if (_timeOver) {
            co_await BoardCurtains::Close(_leftCurtain, _rightCurtain);
            Play(GameConstants::UIFX_GAME_OVER);
            co_await ShowSplash(Keys("Game Over"));
            _timeOver = false;
            _timer->Initialize(mode.LimitTime(), 0.0f, false);
            _round = 0;
            fresh = true;
            continue;
        }
        co_await host::WaitForSeconds(1.0f);
        co_await BoardCurtains::Close(_leftCurtain, _rightCurtain);
        Play(GameConstants::UIFX_CLEAR_ROUND);
        co_await ShowSplash(Keys("Clear", "Bonus Time"));
        const float fill = _timer->IncreaseTime(mode.RoundTimeBonus());
        co_await host::WaitForSeconds(fill + 1.0f);
        ++_round;
    }
}

host::Routine BoardsDemoScene::ProcessSetupRound() {
    const content::PuzzleImageData& picture = *_pictures[static_cast<std::size_t>(_round) % _pictures.size()];
    const std::vector<content::PuzzleImagePart>& all = picture.PuzzleImageParts();
    const std::vector<content::PuzzleImagePart> parts(
        all.begin(), all.begin() + std::min<std::ptrdiff_t>(DIFFERENCES, std::ssize(all)));
    _maxDifference = static_cast<int>(parts.size());
    _found = 0;
    ShowFound();
    _pictureText->SetText(picture.Id());
    const int split = _maxDifference / 2;
    _leftCurtain->Show();
    _rightCurtain->Show();
    co_await _leftBoard->Setup(picture.ImageSprite(), parts, 0, split);
    co_await _rightBoard->Setup(picture.ImageSprite(), parts, split, _maxDifference - split);
}

host::Routine BoardsDemoScene::ShowSplash(std::vector<std::string> messageKeys) {
    for (const std::string& key : messageKeys) {
        _splash->ShowMessage(key, true);
    }
    co_await host::WaitWhile([this] { return _splash->nowProgress(); });
}

void BoardsDemoScene::OnTouchCorrect(int tokenIndex) {
    if (_found >= _maxDifference) {
        return;
    }
    ++_found;
    ShowFound();
    Play(GameConstants::FX_FIND_DIFFERENCE);
    _leftBoard->Check(tokenIndex);
    _rightBoard->Check(tokenIndex);
}

void BoardsDemoScene::OnTouchWrong(Vector2 screenPosition) {
    if (_found >= _maxDifference) {
        return;
    }
    WrongMark::Show(*_wrongMark, screenPosition);
    _timer->DecreaseTime(_mode.RoundTimePenalty());
}

void BoardsDemoScene::ShowFound() {
    _foundText->SetText(std::to_string(_found) + "/" + std::to_string(_maxDifference));
}
