#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace host {

// Where frames are drawn: a resizable, high-DPI-aware window with a vsynced renderer, or, headless,
// SDL's software renderer on a memory surface -- the same drawing code either way, and nothing needs
// a display.
//
// Lifecycle: `Open` initialises the SDL subsystems it needs (counted, so other SDL users may
// initialise them too) and the destructor releases them; every SDL texture made for this renderer
// must be destroyed before the display is.
class SdlDisplay {
public:
    enum class Mode { WINDOWED, HEADLESS };

    // The game is landscape; by default a window opens at this size and a headless surface has the
    // reference resolution of the interface.
    static constexpr int WINDOW_WIDTH = 1280;
    static constexpr int WINDOW_HEIGHT = 720;
    static constexpr int HEADLESS_WIDTH = 1920;
    static constexpr int HEADLESS_HEIGHT = 1080;
    // The largest side asked for; a headless surface of this size holds 256 MB of pixels.
    static constexpr int MAX_SIDE = 8192;
    // The pixel format of every frame, headless or windowed, and so of every texture made for one:
    // SDL_PIXELFORMAT_ARGB8888 (checked against SDL where it is defined).
    static constexpr std::uint32_t FRAME_FORMAT = 0x16362004u;

    // Null, with the reason in `error`, when SDL cannot give a renderer or `width` x `height` is not a
    // size between 1 and MAX_SIDE (0 x 0 picks the mode's default size). Without `vsync` a window
    // presents as fast as it can (a run on a fixed step is not held to the screen's rate).
    static std::unique_ptr<SdlDisplay> Open(Mode mode, std::string& error, bool vsync = true, int width = 0,
                                            int height = 0);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    Mode GetMode() const { return _mode; }
    // Null when headless.
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    // The memory the frame is drawn into, in FRAME_FORMAT, when it is the program's own (headless);
    // null for a window. Flush the renderer before touching its pixels.
    SDL_Surface* FrameSurface() const { return _surface; }
    // The size of the drawing area in pixels (more than the window's size on a high-DPI screen).
    void OutputSize(int& width, int& height) const;

    void Present();
    // Writes what the renderer holds now as a PNG file, making the folder if needed. Call it after
    // drawing a frame and before presenting it, since a presented window buffer is undefined. False,
    // with one log line, on failure.
    bool SaveScreenshot(const std::filesystem::path& path) const;

private:
    SdlDisplay(Mode mode, unsigned subsystems, int width, int height)
        : _mode(mode), _subsystems(subsystems), _width(width), _height(height) {}

    Mode _mode;
    unsigned _subsystems;
    // The size asked for, in case the renderer cannot say its own.
    int _width;
    int _height;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

} // namespace host
