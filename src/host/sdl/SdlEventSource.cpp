/*
 * Drains SDL's queue into the caller's list, offering each event to the overlay before it is
 * mapped. One screen measurement, taken before the loop, converts the whole batch, and a change of
 * size is appended after it. The display and any overlay are not owned and must outlive the
 * source.
 */
#include "host/sdl/SdlEventSource.hpp"

#include "host/sdl/ConsoleOverlay.hpp"
#include "host/sdl/SdlDisplay.hpp"
#include "host/sdl/SdlEventMapper.hpp"

#include <SDL.h>

namespace host {

SdlEventSource::SdlEventSource(const SdlDisplay& display, ConsoleOverlay* overlay)
    : _display(display), _overlay(overlay) {}

void SdlEventSource::Poll(std::vector<PlatformEvent>& events) {
    SdlEventMapper::Screen screen;
    int outputWidth = 0;
    int outputHeight = 0;
    _display.OutputSize(outputWidth, outputHeight);
    screen.outputSize = {static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    // Headless there is no window, so both sizes match and mouse scaling is 1.
    screen.windowSize = screen.outputSize;
    if (SDL_Window* window = _display.Window()) {
        int windowWidth = 0;
        int windowHeight = 0;
        // With a 1280x720 window and 2560x1440 output, a mouse at (100, 100) maps to (200, 1240).
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        screen.windowSize = {static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (_overlay != nullptr && _overlay->HandleEvent(event)) {
            continue;
        }
        if (const std::optional<PlatformEvent> mapped = SdlEventMapper::Map(event, screen)) {
            // Resizes are reported below from the drawing area itself, once per change.
            if (mapped->type != PlatformEvent::Type::WindowResized) {
                events.push_back(*mapped);
            }
        }
    }
    // Measured again because draining the queue can bring in a new window size.
    int width = 0;
    int height = 0;
    _display.OutputSize(width, height);
    const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    if (!(size == _reportedSize)) {
        _reportedSize = size;
        events.push_back(PlatformEvent::Resized(size));
    }
}

} // namespace host
