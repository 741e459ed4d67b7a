#pragma once

#include "host/Color.hpp"
#include "host/FramePlanner.hpp"
#include "host/RenderBackend.hpp"
#include "host/Vector2.hpp"
#include "host/sdl/SdlTextRenderer.hpp"
#include "host/sdl/SdlTextureCache.hpp"

#include "host/Text.hpp"

#include <array>
#include <cstdint>
#include <filesystem>

struct SDL_Texture;

namespace host {

class ConsoleOverlay;
class Image;
class Object;
class SdlDisplay;

// Draws the interface model with SDL: every active canvas bottom first, each subtree in tree order
// (later siblings on top); images with their sprite rectangle, tint, horizontal fill, rotation, scale
// and slices (each slice of a sliced sprite its own quad, resampled as it lies within the whole); texts
// through `SdlTextRenderer` with their colour runs, face, layout (line breaks, wrapping, best fit) and
// alignment, clipped at their rectangle when they do not fit it. Below a `RectClip` everything is drawn
// only inside its frame: a plain rectangle is cut to it, and an upright image is copied and drawn just
// where it shows (a zoomed picture costs what one at its board's size does). Canvas group opacity
// arrives through the graphics' effective colours. The console overlay, when open, is drawn on top of the
// game and is not part of screenshots.
//
// A frame is planned before it is drawn (see `FramePlanner`): the quads collected here are hidden,
// holed and cut there, and drawn here. Sprites drawn upright use a copy resampled to their on-screen
// size (see `SdlTextureCache`), and a translucent plain rectangle is blended straight into the
// frame's memory when the frame is the program's own (headless).
//
// Where the frame keeps its pixels from one frame to the next (headless, or a software window drawing
// into its own surface) only the boxes that changed are drawn again and presented. A GPU window draws
// into a texture of its own size first, so that a screenshot can read exactly the last frame at any
// time (a presented window buffer cannot be read back), and copies all of it to the window.
class SdlRenderBackend final : public RenderBackend {
public:
    // Texts of the display face draw with `displayFontFile`, or with `fontFile` without one.
    SdlRenderBackend(SdlDisplay& display, std::filesystem::path fontFile, ConsoleOverlay* overlay = nullptr,
                     std::filesystem::path displayFontFile = {});
    ~SdlRenderBackend() override;

    void Render(const Application& application) override;
    // Writes the last drawn frame (without the console overlay) as a PNG file. False, logged, on
    // failure or before the first frame.
    bool SaveScreenshot(const std::filesystem::path& path);
    std::uint64_t FramesDrawn() const { return _framesDrawn; }

    // What the last frame did.
    struct FrameStats {
        // Quads collected from the scene, and how many of them were drawn.
        int quads = 0;
        int drawn = 0;
        // Pixels written by the drawn quads and the clear (each quad counted over what of it was
        // drawn on the frame).
        std::int64_t pixels = 0;
        // The boxes where the frame changed since the last one and was drawn again, and their pixels:
        // all that is presented (none for a still frame).
        int changes = 0;
        std::int64_t presented = 0;
        bool cleared = false;
        // Parts of quads blended straight into the frame's memory rather than drawn by SDL.
        int blended = 0;
    };
    const FrameStats& LastFrame() const { return _stats; }
    // Draws without a shortcut: the whole frame, every quad whole and in order through SDL's own calls,
    // after a clear, blended even where opaque, and every picture from a copy resampled at once. The frame
    // the shortcuts must give again, for tests; set it before the first frame.
    void SetPlain(bool plain) {
        _plain = plain;
        _textures.SetCopiesAtOnce(plain);
    }
    const SdlTextureCache& Textures() const { return _textures; }
    // Draws the next frame whole, as a frame after its pixels were lost: for a frame whose cost is
    // measured whole, or whose pixels something else touched.
    void RedrawWhole() { _redrawWhole = true; }

    // The colour the screen is cleared to before drawing.
    static constexpr Color CLEAR_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    // A picture stretched over at least this many pixels without a resampled copy is stretched by its
    // nearest pixels (`FrameQuad::coarse`); smaller ones, a button growing as it appears, stay filtered.
    static constexpr std::int64_t COARSE_STRETCH_PIXELS = 100'000;

private:
    void CollectObject(const Object& object);
    // An image as up to nine quads, one per slice of its sprite: corners that keep their size, edges
    // and a middle that stretch.
    void CollectImage(const Image& image);
    // One slice of an image whose corners are `whole` and which covers `screenSize` pixels upright.
    void CollectSlice(const Image& image, const std::array<Vector2, 4>& whole, FramePlanner::Point screenSize,
                      FramePlanner::SliceAt across, FramePlanner::SliceAt down, Color color, float fill);
    void CollectText(const Text& text);
    // Draws what of `quad` lies inside `change`; false when nothing of it does.
    bool DrawQuad(const FrameQuad& quad, const PixelBox& change);
    // Fills `box` with the clear colour.
    void Clear(const PixelBox& box);
    // Draws the part `part` (inside the frame and the quad) of `quad`; quads not copied pixel for
    // pixel are drawn whole.
    void DrawPart(const FrameQuad& quad, const PixelBox& part);
    // Blends `part` of a tinted, translucent or added quad copied pixel for pixel straight into the
    // frame's memory (see `FrameBlend`), when the frame is the program's own and the texture's pixels
    // can be read; false when SDL must draw it.
    bool CopyIntoFrame(const FrameQuad& quad, const PixelBox& part);
    // Makes a GPU window's frame texture the target, again at a new size (`lost` then set).
    bool PrepareTarget(bool& lost);

    SdlDisplay& _display;
    ConsoleOverlay* _overlay;
    SdlTextureCache _textures;
    SdlTextRenderer _texts;
    SDL_Texture* _target = nullptr;
    int _targetWidth = 0;
    int _targetHeight = 0;
    int _frameWidth = 0;
    int _frameHeight = 0;
    std::uint64_t _framesDrawn = 0;
    FrameStats _stats;
    bool _plain = false;
    // The console overlay was drawn over the last frame.
    bool _overlayShown = false;
    bool _redrawWhole = false;
    FramePlanner _planner;
};

} // namespace host
