#include "host/sdl/SdlDisplay.hpp"

#include "host/HostLog.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <system_error>
#include <vector>

namespace host {

static_assert(SdlDisplay::FRAME_FORMAT == SDL_PIXELFORMAT_ARGB8888);

std::unique_ptr<SdlDisplay> SdlDisplay::Open(Mode mode, std::string& error, bool vsync, int width,
                                             int height) {
    if (width == 0 && height == 0) {
        width = mode == Mode::HEADLESS ? HEADLESS_WIDTH : WINDOW_WIDTH;
        height = mode == Mode::HEADLESS ? HEADLESS_HEIGHT : WINDOW_HEIGHT;
    }
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        error = "A display of " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels cannot be made: each side must be 1 to " + std::to_string(MAX_SIDE);
        return nullptr;
    }
    // Headless runs need no video driver at all: the software renderer draws into memory. Events are
    // still initialised so that the event source works the same (and tests can push events).
    const Uint32 subsystems = mode == Mode::HEADLESS ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(subsystems) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlDisplay> display(new SdlDisplay(mode, subsystems, width, height));
    if (mode == Mode::HEADLESS) {
        display->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, FRAME_FORMAT);
        if (display->_surface != nullptr) {
            display->_renderer = SDL_CreateSoftwareRenderer(display->_surface);
        }
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The software renderer draws into memory and needs a plain window surface; left alone, SDL
        // backs that surface with a GL texture, loading the whole GL stack (some 100 MB, and a slower
        // first frame) for nothing. A value the user set in the environment still wins.
        const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (driver != nullptr && SDL_strcasecmp(driver, "software") == 0) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        display->_window = SDL_CreateWindow("Duplora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                            height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (display->_window != nullptr) {
            display->_renderer = SDL_CreateRenderer(
                display->_window, -1,
                SDL_RENDERER_ACCELERATED | (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u));
            if (display->_renderer == nullptr) {
                // A machine without a GPU driver still plays, only slower.
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
                display->_renderer = SDL_CreateRenderer(display->_window, -1, SDL_RENDERER_SOFTWARE);
            }
        }
    }
    if (display->_renderer == nullptr) {
        error = std::string("SDL could not make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(display->_renderer, SDL_BLENDMODE_BLEND);
    return display;
}

SdlDisplay::~SdlDisplay() {
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(_subsystems);
}

void SdlDisplay::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        width = _width;
        height = _height;
    }
}

void SdlDisplay::Present() {
    SDL_RenderPresent(_renderer);
}

bool SdlDisplay::SaveScreenshot(const std::filesystem::path& path) const {
    int width = 0;
    int height = 0;
    OutputSize(width, height);
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        HostLog::Write(LogLevel::ERROR, "Screenshot " + path.string() + " failed: " + SDL_GetError());
        return false;
    }
    std::error_code ignored;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        HostLog::Write(LogLevel::ERROR, "Screenshot " + path.string() + " failed: " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace host
