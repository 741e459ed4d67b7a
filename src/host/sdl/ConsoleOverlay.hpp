#pragma once

#include "host/Console.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace host {

class ImGuiSdlRenderer;

// The in-game debug console, drawn with Dear ImGui over the game: F1 or the backquote opens and closes
// it. It lists the console variables with their values (editable), the registered actions (a button
// each) and the running routines by debug name.
//
// Lifecycle: made after the display and before the render backend that draws it; one per process
// (ImGui keeps one context). `Draw` runs in the render phase and must only read the game, so edits
// and action runs are queued there and carried out by `ApplyPending`, which the main loop calls
// between frames.
class ConsoleOverlay {
public:
    ConsoleOverlay(SDL_Window* window, SDL_Renderer* renderer);
    ~ConsoleOverlay();
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    // True when the event is the overlay's and the game must not see it: the toggle key, and while
    // open the keyboard and the pointer over the overlay.
    bool HandleEvent(const SDL_Event& event);
    bool IsOpen() const { return _open; }
    void Draw();
    void ApplyPending();

private:
    std::unique_ptr<ImGuiSdlRenderer> _renderer;
    bool _open = false;
    std::vector<std::pair<std::string, Console::Value>> _pendingValues;
    std::vector<std::string> _pendingActions;
};

} // namespace host
