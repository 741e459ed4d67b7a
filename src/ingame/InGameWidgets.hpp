#pragma once

#include "host/Color.hpp"
#include "host/Vector2.hpp"

#include <string>

class Board;
class Curtain;
class InGameTimer;
class Splash;

namespace host {
class Image;
class Object;
class Text;
} // namespace host

// Builds the in-game widgets with their artwork, as an authored scene would lay them out, on an
// overlay in reference-resolution units. Each builder makes a complete, wired widget under `parent`;
// the caller still runs the widget's own initialisation (`Board::Initialize`, `Splash::Initialize`,
// `InGameTimer::Initialize`).
class InGameWidgets {
public:
    InGameWidgets() = delete;

    // The side of a board: the picture is shown 950 units wide.
    static constexpr float BOARD_SIDE = 950.0f;
    static constexpr host::Vector2 GAUGE_SIZE{1400.0f, 44.0f};

    // A board named `name` centred at `position`: picture (takes the touches), check-mark layer,
    // token and debug-marker templates. The board's children are "Picture", "CheckMarks" and
    // "Templates" (inactive).
    static Board* BuildBoard(host::Object* parent, const std::string& name, host::Vector2 position);
    // A cover over `board` (its last child, so drawn on top), covering it; it swallows touches
    // while it is over the board.
    static Curtain* BuildCurtain(Board& board);
    // The countdown gauge centred at `position`: frame, refill shadow, loss shadow, main bar.
    static InGameTimer* BuildTimer(host::Object* parent, host::Vector2 position);
    // A presenter with the in-game messages ("Ready", "Go", "Clear", "Bonus Time", "Game Over",
    // "Hurry Up") and a free-text element, centred at `position`.
    // `withBand` adds the background band and the blocking layer over the whole screen.
    static Splash* BuildSplash(host::Object* parent, const std::string& name, host::Vector2 position,
                               bool withBand);

    // The plain pieces the widgets are made of, for the screens that hold them: an empty rectangle,
    // a filled one (taking touches only when asked), and a text that takes none.
    static host::Object* Node(const char* name, host::Object* parent, host::Vector2 position,
                              host::Vector2 size);
    static host::Image* Panel(const char* name, host::Object* parent, host::Vector2 position,
                              host::Vector2 size, host::Color color, bool raycastTarget = false);
    static host::Text* Label(const char* name, host::Object* parent, host::Vector2 position,
                             host::Vector2 size, const std::string& text, int fontSize, host::Color color);
};
