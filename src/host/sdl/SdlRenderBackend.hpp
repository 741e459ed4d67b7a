#pragma once

#include "host/Color.hpp"
#include "host/RenderBackend.hpp"
#include "host/Vector2.hpp"
#include "host/sdl/SdlTextRenderer.hpp"
#include "host/sdl/SdlTextureCache.hpp"

#include "host/Text.hpp"

#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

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
// A frame is planned before it is drawn, so that nobody's unseen pixels cost anything: the quads of
// the frame are collected first (in lists kept from frame to frame, so a frame allocates nothing),
// then, from the top down, a quad wholly behind an opaque upright one, or wholly off the frame, is
// dropped, a quad copied pixel for pixel leaves out the largest part an opaque quad above covers, and
// the clear is left out when an opaque quad covers the whole frame. Upright quads land
// on whole pixels (their edges rounded), sprites drawn upright use a copy resampled to their
// on-screen size (see `SdlTextureCache`), and a translucent plain rectangle is blended straight into
// the frame's memory when the frame is the program's own (headless).
//
// A window draws into a texture of its own size first, so that a screenshot can read exactly the
// last frame at any time (a presented window buffer cannot be read back); headless drawing goes
// straight to the software surface, which keeps its pixels after presenting.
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
        bool cleared = false;
        // Parts of quads blended straight into the frame's memory rather than drawn by SDL.
        int blended = 0;
    };
    const FrameStats& LastFrame() const { return _stats; }
    // Draws without a shortcut: every quad whole and in order through SDL's own calls, after a clear,
    // blended even where opaque, and every picture from a copy resampled at once. The frame the
    // shortcuts must give again, for tests; set it before the first frame.
    void SetPlain(bool plain) {
        _plain = plain;
        _textures.SetCopiesAtOnce(plain);
    }
    const SdlTextureCache& Textures() const { return _textures; }

    // The colour the screen is cleared to before drawing.
    static constexpr Color CLEAR_COLOR{0.0f, 0.0f, 0.0f, 1.0f};

private:
    // The most spans a quad leaves out under opaque quads that cross it.
    static constexpr int MAX_COLUMNS = 4;

    // One textured or plain quad of the frame.
    struct Quad {
        // Null for a plain rectangle of `color`.
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        bool hasSource = false;
        // Upright quads cover exactly `pixels`; turned or mirrored ones are drawn over `destination`
        // at `angle`, and `pixels` is their bounding box.
        bool upright = true;
        SDL_Rect pixels{};
        SDL_FRect destination{};
        double angle = 0.0;
        bool mirrored = false;
        Color color;
        // A plain rectangle that stands for a sprite's pixels (a sliced panel's middle, a band): their
        // colour, by which `color` is the tint; white for the rest.
        Color shade = Color::white;
        // Every pixel of `pixels` ends up the quad's own colour: nothing below shows through.
        bool opaque = false;
        // What an opaque quad above covers of it, left out when it is drawn; empty for none.
        SDL_Rect hole{};
        // Or, for a quad that several opaque quads above cross from its top to its bottom (a row of
        // the backdrop behind both boards), the spans of x they cover, left out.
        std::array<std::pair<int, int>, MAX_COLUMNS> covered{};
        int columns = 0;
        // Drawn only inside `clip` (a text too long for its rectangle, anything below a `RectClip`).
        bool clipped = false;
        SDL_Rect clip{};
        bool hidden = false;
        // Added to what is below (an image's glow) rather than blended over it.
        bool additive = false;
    };

    // How an image is cut along one axis: up to three slices of the sprite (its border before, the
    // middle, its border after; a sprite without a border is one middle slice), their source pixels
    // and their shares of the image.
    struct Slices {
        std::array<int, 4> source{};
        std::array<float, 4> shares{};
    };
    struct SliceAt {
        const Slices& slices;
        int index = 0;
        int SourceSize() const { return slices.source[index + 1] - slices.source[index]; }
    };

    void CollectObject(const Object& object);
    // An image as up to nine quads, one per slice of its sprite: corners that keep their size, edges
    // and a middle that stretch.
    void CollectImage(const Image& image);
    // The slices of a sprite `extent` pixels long with borders `before` and `after`, drawn over an
    // image `size` units long (a sprite pixel is a unit of the image).
    static Slices Slice(int extent, int before, int after, float size);
    // One slice of an image whose corners are `whole` and which covers `screenSize` pixels upright.
    void CollectSlice(const Image& image, const std::array<Vector2, 4>& whole, SDL_Point screenSize,
                      SliceAt across, SliceAt down, Color color, float fill);
    // The image's glow, when it has one, as an additive copy of the quad it just added (from `before`).
    void AddGlow(const Image& image, std::size_t before);
    void CollectText(const Text& text);
    // `line`, a slice resampled to one pixel across, as bands of plain colour tinted by `color` over the
    // pixels of the quad `slice` (and inside its clip): a band per run of equal `rows` (else columns).
    void AddBands(const std::vector<std::uint32_t>& line, const Quad& slice, bool rows, Color color);
    // A quad of `texture` (or the part `source` of it) over world corners: bottom left, top left, top
    // right, bottom right. An `opaque` texture under an opaque colour covers what is below it.
    void AddQuad(SDL_Texture* texture, bool opaque, const SDL_Rect* source,
                 const std::array<Vector2, 4>& corners, Color color);
    // Keeps `quad` inside the clip of what is being collected: false when nothing of it is inside; a
    // `plain` upright rectangle is cut to it, anything else marked clipped.
    bool Clip(Quad& quad, bool plain) const;
    // Marks the quads nobody would see; false when something must be cleared beneath them all.
    bool HideCovered();
    // Leaves out of `quad` the spans of it that opaque quads above cover from its top to its bottom,
    // when there are several and together they hide more than its `hole` of that many pixels.
    void CoverColumns(Quad& quad, const SDL_Rect& visible, std::int64_t hole);
    void DrawQuad(const Quad& quad);
    // Draws the part `part` (inside the frame and the quad) of `quad`; quads not copied pixel for
    // pixel are drawn whole.
    void DrawPart(const Quad& quad, const SDL_Rect& part);
    // Whether the quad's texture is copied pixel for pixel, so that any part of it can be drawn alone.
    static bool OneToOne(const Quad& quad);
    // The rectangle of the texture that lands on `part` of a quad copied pixel for pixel.
    static SDL_Rect Piece(const Quad& quad, const SDL_Rect& part);
    // Blends `part` of a tinted, translucent or added quad copied pixel for pixel straight into the
    // frame's memory (see `FrameBlend`), when the frame is the program's own and the texture's pixels
    // can be read; false when SDL must draw it.
    bool CopyIntoFrame(const Quad& quad, const SDL_Rect& part);
    // The pixels a world point falls on; y counts down from the top.
    SDL_Point ScreenPixel(Vector2 world) const;
    // The whole pixels that cover world corners.
    SDL_Rect PixelBounds(const std::array<Vector2, 4>& corners) const;
    bool PrepareTarget();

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
    // Kept between frames, so that a frame like the last one allocates nothing.
    std::vector<Quad> _quads;
    std::vector<SDL_Rect> _occluders;
    std::vector<std::pair<int, int>> _spans;
    // While collecting below a `RectClip`: the frame's pixels (those of every clip above, together).
    bool _clipping = false;
    SDL_Rect _clip{};
};

} // namespace host
