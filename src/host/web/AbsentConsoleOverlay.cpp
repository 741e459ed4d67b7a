#include "host/sdl/ConsoleOverlay.hpp"

// The web build's console overlay: a release build has no developer controls, so the overlay is
// never made, and this stands in for the Dear ImGui one only so that the callers link.

namespace host {

class ImGuiSdlRenderer {};

ConsoleOverlay::ConsoleOverlay(SDL_Window*, SDL_Renderer*) {}

ConsoleOverlay::~ConsoleOverlay() = default;

bool ConsoleOverlay::HandleEvent(const SDL_Event&) {
    return false;
}

void ConsoleOverlay::Draw() {}

void ConsoleOverlay::ApplyPending() {}

} // namespace host
