#pragma once

#include "host/PixelBox.hpp"
#include "host/Result.hpp"

#include <SDL_rect.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace host {

// Where frames are drawn: a resizable, high-DPI-aware window, or, headless, SDL's software renderer
// on a memory surface -- the same drawing code either way, and nothing needs a display. A window takes
// a GPU renderer where the machine has one (vsynced); otherwise, and when the accelerated renderer on
// offer is itself a software rasteriser (Mesa's llvmpipe, softpipe or swrast, several times slower
// than drawing the frame ourselves), SDL's software renderer draws straight into the window's own
// surface, which keeps its pixels from frame to frame and is presented a changed rectangle at a
// time, paced to the display's rate when vsync is asked for.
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
    // The pixel format of every frame, headless or windowed, and so of every texture made for one, and
    // the same layout without alpha, which a software window's surface may have instead (checked
    // against SDL where they are defined): SDL_PIXELFORMAT_ARGB8888 and RGB888; in the browser, whose
    // canvas holds its pixels as R, G, B, A bytes, SDL_PIXELFORMAT_ABGR8888 and BGR888, so that the
    // window's surface is drawn with the blends' own paths and copied to the canvas as it is.
#ifdef __EMSCRIPTEN__
    static constexpr std::uint32_t FRAME_FORMAT = 0x16762004u;
    static constexpr std::uint32_t FRAME_FORMAT_WITHOUT_ALPHA = 0x16561804u;
    static constexpr int RED_SHIFT = 0;
    static constexpr int BLUE_SHIFT = 16;
#else
    static constexpr std::uint32_t FRAME_FORMAT = 0x16362004u;
    static constexpr std::uint32_t FRAME_FORMAT_WITHOUT_ALPHA = 0x16161804u;
    static constexpr int RED_SHIFT = 16;
    static constexpr int BLUE_SHIFT = 0;
#endif
    // A pixel of FRAME_FORMAT from its channels (each 0 to 255).
    static constexpr std::uint32_t FramePixel(std::uint32_t alpha, std::uint32_t red, std::uint32_t green,
                                              std::uint32_t blue) {
        return alpha << 24 | red << RED_SHIFT | green << 8 | blue << BLUE_SHIFT;
    }

    // The reason when SDL cannot give a renderer or `width` x `height` is not a size between 1 and
    // MAX_SIDE (0 x 0 picks the mode's default size). Without `vsync` a window presents as fast as it
    // can (a run on a fixed step is not held to the screen's rate).
    static Result<std::unique_ptr<SdlDisplay>> Open(Mode mode, bool vsync = true, int width = 0,
                                                    int height = 0);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    Mode GetMode() const {
        return _mode;
    }
    // Null when headless.
    SDL_Window* Window() const {
        return _window;
    }
    SDL_Renderer* Renderer() const {
        return _renderer;
    }
    // The memory the frame is drawn into, when it is the program's own (headless, or a software
    // window's surface) and 32-bit with FRAME_FORMAT's layout; null for a GPU window. Flush the
    // renderer before touching its pixels.
    SDL_Surface* FrameSurface() const {
        return _frameSurface;
    }
    // Whether the frame is drawn in software into memory that keeps its pixels between frames, so that
    // a frame need only redraw what changed (headless, or a software window).
    bool KeepsFrame() const {
        return _software;
    }
    // Called before each frame is drawn: takes the window's surface again, as the window may have made
    // a new one (resized, restored, lost). False when there is nothing to draw into this time; `lost`
    // says that the frame's pixels are not those last drawn (a new surface, or the first frame).
    bool BeginFrame(bool& lost);
    // The size of the drawing area in pixels (more than the window's size on a high-DPI screen).
    void OutputSize(int& width, int& height) const;

    // Shows the frame, of which only `changed` differs from the frame shown before (a software window
    // copies just those to the screen, and nothing for a still frame).
    void Present(std::span<const PixelBox> changed);
    // Writes what the renderer holds now as a PNG file, making the folder if needed. Call it after
    // drawing a frame and before presenting it, since a presented window buffer is undefined. False,
    // with one log line, on failure.
    bool SaveScreenshot(const std::filesystem::path& path) const;

private:
    SdlDisplay(Mode mode, unsigned subsystems, int width, int height, bool vsync)
        : _mode(mode), _subsystems(subsystems), _width(width), _height(height), _vsync(vsync) {}

    // Opens the window with its renderer: a GPU one unless there is none or it rasterises in software.
    bool OpenWindow();
    // Whether the machine has a GPU device at all (on Linux, a DRI device; elsewhere taken for yes).
    static bool HasGpuDevice();
    // The name of the GL renderer's rasteriser when it is a software one, else empty.
    static std::string SoftwareRasteriser(SDL_Renderer* renderer);
    // A software window waits for the display's next refresh when vsync is asked for.
    void Pace();
    // Notes the window events after which the window's pixels must be drawn and shown whole.
    static int WatchWindow(void* display, SDL_Event* event);

    Mode _mode;
    unsigned _subsystems;
    // The size asked for, in case the renderer cannot say its own.
    int _width;
    int _height;
    bool _vsync;
    SDL_Window* _window = nullptr;
    // The headless frame, owned.
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
    // The surface drawn into now, when it is ours to touch; the window's own for a software window.
    SDL_Surface* _frameSurface = nullptr;
    // The surface the last frame was drawn into, and its size, to tell a new one.
    SDL_Surface* _lastSurface = nullptr;
    int _lastWidth = 0;
    int _lastHeight = 0;
    bool _drawnAny = false;
    // The window was resized, shown again or uncovered, or the GPU lost its textures, since the last
    // frame.
    bool _exposed = false;
    // The rectangles presented, kept so that a frame allocates nothing.
    std::vector<SDL_Rect> _rects;
    // When a paced software window shows its next frame, in performance counter ticks.
    std::uint64_t _nextFrame = 0;
};

} // namespace host
