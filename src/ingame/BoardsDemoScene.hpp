#pragma once

#include "host/Component.hpp"
#include "host/ConsoleVariable.hpp"
#include "host/Routine.hpp"
#include "host/Vector2.hpp"

#include <memory>

class Board;
class Curtain;
class InGameTimer;
class Splash;

namespace content {
class PuzzleDataBase;
}

namespace host {
class Object;
class SceneManager;
class Text;
} // namespace host

// A stand-alone round on the in-game widgets, for trying them out until the in-game state exists: two
// boards with a picture of the content pack, a countdown, taps, the splash messages and curtains.
// The first five parts of each picture are the differences and the boards split them in the middle,
// so a script knows where they are. Reached with `--set "Demo Boards=true"` (or the same `set` in a
// script), which loads the scene "Boards". Scripts find "Boards/Found" (found count, "2/5"),
// "Boards/Remaining" (whole seconds left) and the boards "Boards/LeftBoard", "Boards/RightBoard".
//
// Lifecycle: `Register` adds the scene and the switch once per process; `Build` makes the scene
// inside a scene build; the component starts the round loop when awoken.
class BoardsDemoScene : public host::Component {
public:
    static constexpr const char* SCENE_NAME = "Boards";
    static constexpr int DIFFERENCES = 5;

    static void Register(host::SceneManager& scenes);
    static void Build();

protected:
    void Awake() override;
    void Update() override;

private:
    host::Routine ProcessRounds();
    host::Routine ProcessSetupRound();
    host::Routine ShowBoards();
    host::Routine HideBoards();
    host::Routine ShowSplash(std::vector<std::string> messageKeys);
    void OnTouchCorrect(int tokenIndex);
    void OnTouchWrong(host::Vector2 screenPosition);
    void ShowFound();

    static host::ConsoleVariable<bool> DEMO_BOARDS;

    std::shared_ptr<const content::PuzzleDataBase> _catalogue;
    Board* _leftBoard = nullptr;
    Board* _rightBoard = nullptr;
    Curtain* _leftCurtain = nullptr;
    Curtain* _rightCurtain = nullptr;
    InGameTimer* _timer = nullptr;
    Splash* _splash = nullptr;
    Splash* _topSplash = nullptr;
    host::Text* _foundText = nullptr;
    host::Text* _remainingText = nullptr;
    host::Text* _pictureText = nullptr;
    host::Object* _wrongMark = nullptr;
    int _round = 0;
    int _found = 0;
    int _maxDifference = 0;
    bool _timeOver = false;
};
