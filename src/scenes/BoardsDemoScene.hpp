#pragma once

#include "content/PuzzleModeData.hpp"
#include "host/Component.hpp"
#include "host/ConsoleVariable.hpp"
#include "host/Routine.hpp"
#include "host/Vector2.hpp"

#include <memory>
#include <string>
#include <vector>

class Board;
class Curtain;
class InGameTimer;
class Splash;

namespace content {
class PuzzleImageData;
}

namespace host {
class Object;
class SceneManager;
class Text;
} // namespace host

// A stand-alone round on the in-game widgets, for trying them out without the game's screens and
// records: two boards with a picture of the content pack, a countdown, taps, the splash messages and
// curtains. The curtains and the wrong-tap mark are the in-game state's own (`BoardCurtains`,
// `WrongMark`); the loop here only strings the widgets together, with no score, hints or progress.
// The first five parts of each picture are the differences and the boards split them in the middle,
// so a script knows where they are. Reached with `--set "Demo Boards=true"` (or the same `set` in a
// script), which loads the scene "Boards". Scripts find "Boards/SafeArea/TopBar/Found" (found count,
// "2/5"), ".../TopBar/Remaining" (whole seconds left) and the boards "Boards/SafeArea/Boards/LeftBoard"
// and ".../RightBoard", laid out by `InGameWidgets::BuildFrame`.
// Hosted under another object (`BuildUnder`), the same parts hang under that object instead.
//
// Lifecycle: `Register` adds the scene and the switch once per process; `Build` makes the scene
// inside a scene build, and that scene's component starts the round loop with the content pack's
// catalogue when awoken. `BuildUnder` makes the same parts under a given object, and the round waits
// for its host to call `StartRounds` once, after the component was awoken.
class BoardsDemoScene : public host::Component {
public:
    static constexpr const char* SCENE_NAME = "Boards";
    static constexpr int DIFFERENCES = 5;

    using PictureList = std::vector<std::shared_ptr<const content::PuzzleImageData>>;

    static void Register(host::SceneManager& scenes);
    static void Build();
    // The demo's parts under `parent` (an object of an overlay canvas), with the component on `parent`.
    static BoardsDemoScene* BuildUnder(host::Object* parent);

    // Starts the round loop over `pictures`, in turn, with the countdown, bonus and penalty of `mode`.
    // Without pictures there is no round and the splash says so.
    void StartRounds(PictureList pictures, content::PuzzleModeData mode);

protected:
    void Awake() override;
    void Update() override;

private:
    host::Routine ProcessRounds();
    host::Routine ProcessSetupRound();
    host::Routine ShowSplash(std::vector<std::string> messageKeys);
    void OnTouchCorrect(int tokenIndex);
    void OnTouchWrong(host::Vector2 screenPosition);
    void ShowFound();

    static host::ConsoleVariable<bool> DEMO_BOARDS;

    PictureList _pictures;
    content::PuzzleModeData _mode;
    // Set for the stand-alone scene, which plays the content pack's catalogue by itself.
    bool _playOnAwake = false;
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
    host::Text* _wrongMark = nullptr;
    int _round = 0;
    int _found = 0;
    int _maxDifference = 0;
    bool _timeOver = false;
};
