#include "host/sdl/SdlDisplay.hpp"

#include "host/HostLog.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace host {

#ifdef __EMSCRIPTEN__
static_assert(SdlDisplay::FRAME_FORMAT == SDL_PIXELFORMAT_ABGR8888);
static_assert(SdlDisplay::FRAME_FORMAT_WITHOUT_ALPHA == SDL_PIXELFORMAT_BGR888);
#else
static_assert(SdlDisplay::FRAME_FORMAT == SDL_PIXELFORMAT_ARGB8888);
static_assert(SdlDisplay::FRAME_FORMAT_WITHOUT_ALPHA == SDL_PIXELFORMAT_RGB888);
#endif

namespace {

// In the browser the main loop runs once a display refresh (requestAnimationFrame), which paces the
// frames; SDL_Delay would only spin on the clock inside the frame there, having no thread to sleep.
#ifdef __EMSCRIPTEN__
constexpr bool BROWSER_PACES_FRAMES = true;
#else
constexpr bool BROWSER_PACES_FRAMES = false;
#endif

} // namespace

Result<std::unique_ptr<SdlDisplay>> SdlDisplay::Open(Mode mode, bool vsync, int width, int height) {
    if (width == 0 && height == 0) {
        width = mode == Mode::HEADLESS ? HEADLESS_WIDTH : WINDOW_WIDTH;
        height = mode == Mode::HEADLESS ? HEADLESS_HEIGHT : WINDOW_HEIGHT;
    }
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        return Failure{"A display of " + std::to_string(width) + "x" + std::to_string(height) +
                       " pixels cannot be made: each side must be 1 to " + std::to_string(MAX_SIDE)};
    }
    // Headless runs need no video driver at all: the software renderer draws into memory. Events are
    // still initialised so that the event source works the same (and tests can push events).
    const Uint32 subsystems = mode == Mode::HEADLESS ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(subsystems) != 0) {
        return Failure{std::string("SDL could not start: ") + SDL_GetError()};
    }
    std::unique_ptr<SdlDisplay> display(new SdlDisplay(mode, subsystems, width, height, vsync));
    if (mode == Mode::HEADLESS) {
        display->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, FRAME_FORMAT);
        if (display->_surface != nullptr) {
            display->_renderer = SDL_CreateSoftwareRenderer(display->_surface);
        }
        display->_software = true;
    } else if (display->OpenWindow()) {
        SDL_AddEventWatch(&SdlDisplay::WatchWindow, display.get());
    }
    if (display->_renderer == nullptr) {
        return Failure{std::string("SDL could not make a renderer: ") + SDL_GetError()};
    }
    SDL_SetRenderDrawBlendMode(display->_renderer, SDL_BLENDMODE_BLEND);
    return display;
}

bool SdlDisplay::OpenWindow() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const auto makeWindow = [this] {
        _window = SDL_CreateWindow("Duplora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _width, _height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        return _window != nullptr;
    };
    // A renderer the user named in the environment is taken as it is. In the browser the game draws in
    // software unless told otherwise: that is what a phone without WebGL gets, the frame the browser
    // tests hold equal to the native one, and within a phone's frame time.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
#ifdef __EMSCRIPTEN__
    const bool software = driver == nullptr || SDL_strcasecmp(driver, "software") == 0;
#else
    const bool software = driver != nullptr && SDL_strcasecmp(driver, "software") == 0;
#endif
    if (!software && driver == nullptr && !HasGpuDevice()) {
        HostLog::Write(LogLevel::WARNING,
                       "No GPU to draw with: the game draws the window in software itself");
    } else if (!software) {
        if (!makeWindow()) {
            return false;
        }
        _renderer = SDL_CreateRenderer(_window, -1,
                                       SDL_RENDERER_ACCELERATED |
                                           (_vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u));
        SDL_RendererInfo info{};
        if (_renderer != nullptr && SDL_GetRendererInfo(_renderer, &info) == 0 &&
            (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
            const std::string rasteriser = SoftwareRasteriser(_renderer);
            if (rasteriser.empty()) {
                return true;
            }
            HostLog::Write(LogLevel::WARNING, "The accelerated renderer draws in software (" + rasteriser +
                                                  "): the game draws the window in software itself");
        }
        // The window is made again as a plain one, whose surface is memory rather than a GL texture
        // (Mesa's libraries stay loaded, though: some 50 MB, which a machine without a GPU device
        // never loads).
        if (_renderer != nullptr) {
            SDL_DestroyRenderer(_renderer);
            _renderer = nullptr;
        }
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    // The software renderer draws into the window's surface, which must be plain memory: left alone,
    // SDL backs that surface with a GL texture, loading the whole GL stack for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!makeWindow()) {
        return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    _software = _renderer != nullptr;
    return _software;
}

bool SdlDisplay::HasGpuDevice() {
#ifdef __linux__
    // Without a DRI device the accelerated renderer can only be Mesa's software rasteriser, which
    // takes some 0.2 s and 50 MB that stay loaded to find out.
    std::error_code error;
    return std::filesystem::directory_iterator("/dev/dri", error) != std::filesystem::directory_iterator();
#else
    return true;
#endif
}

std::string SdlDisplay::SoftwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        SDL_strncmp(info.name, "opengl", 6) != 0 || SDL_GL_GetCurrentContext() == nullptr) {
        return {};
    }
    // glGetString(GL_RENDERER), through SDL so that nothing links GL.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    if (name == nullptr) {
        return {};
    }
    const std::string rasteriser(reinterpret_cast<const char*>(name));
    for (const char* known : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (rasteriser.find(known) != std::string::npos) {
            return rasteriser;
        }
    }
    return {};
}

int SdlDisplay::WatchWindow(void* display, SDL_Event* event) {
    auto* self = static_cast<SdlDisplay*>(display);
    // A GPU renderer that lost its textures has lost the frame's too.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        self->_exposed = true;
        return 0;
    }
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(self->_window)) {
        return 0;
    }
    switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        self->_exposed = true;
        break;
    default:
        break;
    }
    return 0;
}

SdlDisplay::~SdlDisplay() {
    if (_window != nullptr) {
        SDL_DelEventWatch(&SdlDisplay::WatchWindow, this);
    }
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

bool SdlDisplay::BeginFrame(bool& lost) {
    if (_mode == Mode::HEADLESS) {
        _frameSurface = _surface;
    } else if (_software) {
        _frameSurface = SDL_GetWindowSurface(_window);
        if (_frameSurface == nullptr) {
            // Minimised or between sizes: the next surface is drawn whole.
            _lastSurface = nullptr;
            return false;
        }
    }
    SDL_Surface* const drawn = _software ? _frameSurface : nullptr;
    int width = 0;
    int height = 0;
    OutputSize(width, height);
    lost = !_drawnAny || _exposed || drawn != _lastSurface || width != _lastWidth || height != _lastHeight;
    _drawnAny = true;
    _exposed = false;
    _lastSurface = drawn;
    _lastWidth = width;
    _lastHeight = height;
    // A window's surface of another layout (alpha and colours where the frame's are, or none of
    // alpha) is drawn only by SDL.
    if (_frameSurface != nullptr && _frameSurface->format->format != FRAME_FORMAT &&
        _frameSurface->format->format != FRAME_FORMAT_WITHOUT_ALPHA) {
        _frameSurface = nullptr;
    }
    return true;
}

void SdlDisplay::Present(std::span<const PixelBox> changed) {
    if (_mode == Mode::HEADLESS || !_software) {
        SDL_RenderPresent(_renderer);
        return;
    }
    SDL_RenderFlush(_renderer);
    if (!changed.empty()) {
        _rects.clear();
        for (const PixelBox& box : changed) {
            _rects.push_back(SDL_Rect{box.x, box.y, box.w, box.h});
        }
        SDL_UpdateWindowSurfaceRects(_window, _rects.data(), static_cast<int>(_rects.size()));
    }
    Pace();
}

void SdlDisplay::Pace() {
    if (!_vsync || BROWSER_PACES_FRAMES) {
        return;
    }
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : 60;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / static_cast<std::uint64_t>(rate);
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (_nextFrame > now) {
        SDL_Delay(static_cast<Uint32>((_nextFrame - now) * 1000 / frequency));
        now = SDL_GetPerformanceCounter();
    }
    // A frame that took longer than a refresh starts the count again rather than rushing to catch up.
    _nextFrame = (_nextFrame + period > now ? _nextFrame : now) + period;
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
