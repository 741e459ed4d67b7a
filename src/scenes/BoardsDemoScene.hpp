#pragma once

#include "host/Component.hpp"
#include "host/ConsoleVariable.hpp"
#include "host/Routine.hpp"
#include "host/RoutineHandle.hpp"
#include "host/Vector2.hpp"

#include <memory>
#include <vector>

class Board;
class Curtain;

namespace content {
class PuzzleImageData;
}

namespace host {
class SceneManager;
class Text;
} // namespace host

// A demo of the boards, for trying them out without the game's screens, records or rounds: the two
// boards with a picture of the content pack, behind their curtains. A tap on a difference rings it on
// both boards, a tap beside one leaves the wrong-tap mark, and the "Next" button closes the curtains,
// puts the next picture of the pack on the boards and opens them again. There is no countdown, score
// or round: those belong to the in-game state, and the demo keeps none of them. The curtains and the
// wrong-tap mark are the in-game state's own (`BoardCurtains`, `WrongMark`).
// The first five parts of each picture are the differences and the boards split them in the middle,
// so a script knows where they are. Reached with `--scene Boards`, or with `--set "Demo Boards=true"`
// (or the same `set` in a script), which loads the scene. Scripts find "Boards/SafeArea/TopBar/Picture"
// (the picture's id), ".../TopBar/Found" (differences found, "2/5"), ".../TopBar/NextButton" and the
// boards "Boards/SafeArea/Boards/LeftBoard" and ".../RightBoard", laid out by `InGameWidgets::BuildFrame`.
//
// Lifecycle: `Register` adds the scene and the switch once per process; `Build` makes the scene
// inside a scene build, and the scene's component, when awoken, shows the catalogue's first picture.
class BoardsDemoScene : public host::Component {
public:
    static constexpr const char* SCENE_NAME = "Boards";
    static constexpr int DIFFERENCES = 5;

    static void Register(host::SceneManager& scenes);
    static void Build();

protected:
    void Awake() override;

private:
    using PictureList = std::vector<std::shared_ptr<const content::PuzzleImageData>>;

    host::Routine ProcessStart();
    host::Routine ProcessNext();
    // Puts picture `_picture` on the boards behind closed curtains, then opens them.
    host::Routine ProcessShowPicture();
    void OnNext();
    void OnTouchCorrect(int tokenIndex);
    void OnTouchWrong(host::Vector2 screenPosition);
    // The found count, read from the boards' rings.
    void ShowFound();

    static host::ConsoleVariable<bool> DEMO_BOARDS;

    PictureList _pictures;
    std::size_t _picture = 0;
    Board* _leftBoard = nullptr;
    Board* _rightBoard = nullptr;
    Curtain* _leftCurtain = nullptr;
    Curtain* _rightCurtain = nullptr;
    host::Text* _foundText = nullptr;
    host::Text* _pictureText = nullptr;
    host::Text* _wrongMark = nullptr;
    // The routine putting a picture on the boards; "Next" waits for it.
    host::RoutineHandle _showing;
};
