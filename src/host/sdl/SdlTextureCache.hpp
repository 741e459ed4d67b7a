#pragma once

#include "host/Sprite.hpp"
#include "host/ThreadSupport.hpp"
#include "host/sdl/PictureResampler.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace host {

class Texture;

// The SDL textures of the host's pictures, all in the frame's own pixel format, so that SDL copies
// them without converting a pixel:
// - one texture per host texture, made on first use and kept while the host texture lives and is
//   drawn: the pixels are uploaded once, however many sprites and images share them, and a texture no
//   image was drawn from for a while (its images are all drawn from resampled copies) is freed;
// - copies of sprites resampled to the size they are drawn at (`Scaled`), so that a picture shown at
//   a fixed size is filtered once and then copied pixel for pixel instead of stretched every frame.
//   A size gets its copy once it was asked for in two frames in a row (a size that changes every
//   frame, an animation, is stretched instead), or at once when another part of the same picture was
//   drawn at that size in the frame before (the next frame of a sprite strip at a steady size, which
//   would otherwise show stretched for a frame), and copies not drawn for a while are freed, so a
//   resize makes the new sizes and lets the old ones go.
//
// Lifecycle: owned by the render backend; destroyed before the renderer it was made for. Call
// `EndFrame` once per drawn frame.
class SdlTextureCache {
public:
    // A copy is never made beyond this size on either side: such a sprite is stretched, as is one
    // drawn at less than a pixel.
    static constexpr int MAX_SCALED_SIDE = 8192;
    // Copies are made at most this many pixels a frame, a large one a band of rows at a time over
    // several frames (stretched meanwhile), so that a resize spreads its work instead of stalling a
    // frame. A build on one thread (the web's) filters at a fraction of the desktop's speed on the
    // thread that also draws the frame: a third as many a frame there.
    static constexpr std::int64_t SCALED_PIXELS_PER_FRAME = ThreadSupport::AVAILABLE ? 600'000 : 200'000;
    // A copy or a texture not drawn for this many frames is freed; those of pictures that are gone
    // are freed at the end of the frame they went in.
    static constexpr std::uint64_t EVICT_AFTER_FRAMES = 120;

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    struct Entry {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        // Every pixel fully opaque: drawn without blending when the tint is opaque too, which the
        // software renderer does several times faster.
        bool opaque = false;
    };

    // The SDL texture of `texture`; the placeholder (with one log line for that texture) when SDL
    // refuses to make it.
    const Entry& Get(const std::shared_ptr<const Texture>& texture);
    // What a copy shows: `part` of a sprite's texture (in texture pixels), laid over it as
    // `PictureResampler::Source` says (`step` source pixels per copy pixel, 0 for the part's size over
    // the copy's; the copy's first pixel `origin` pixels into the part).
    struct Region {
        Sprite::PixelRect part;
        float originX = 0.0f;
        float originY = 0.0f;
        float stepX = 0.0f;
        float stepY = 0.0f;
    };

    // The copy of `region` of `sprite` at `width` x `height` pixels, or null when there is none (yet)
    // or none is needed (the part's own size): the caller then draws the sprite's texture. A size of
    // zero or beyond MAX_SCALED_SIDE that stays is written to the log once per picture.
    const Entry* Scaled(const Sprite& sprite, const Region& region, int width, int height);
    // A texture of `width` x `height` from pixels in the frame's format, rows `pitch` bytes apart,
    // blending by default. With a software renderer it is a streaming one, whose pixels
    // `SDL_LockTexture` reads, so that a copy of it can be blended straight into a headless frame.
    static SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const void* pixels,
                                    int pitch);
    // The pixels of `region` of `sprite` resampled to a line of `width` x `height` (one of them 1),
    // in ARGB words (FramePlanner::AddBands): a slice whose every row (or column) is one colour, a panel's
    // edge or a gradient, is drawn as bands of plain colour from it. Made at once, a line being small, and
    // kept while it is asked for; null when the picture's pixels are not there.
    const std::vector<std::uint32_t>* Line(const Sprite& sprite, const Region& region, int width, int height);
    // A white pixel, stretched to draw plain coloured rectangles.
    SDL_Texture* White() const { return _white; }
    // A magenta and black checkerboard: what stands in for a picture that could not be loaded.
    SDL_Texture* Placeholder() const { return _placeholder; }
    void EndFrame();
    // Makes every copy the first time it is asked for, whole: for a reference frame, not for play.
    void SetCopiesAtOnce(bool atOnce) { _atOnce = atOnce; }
    std::size_t Count() const { return _textures.size(); }
    // Resampled copies that exist now.
    std::size_t ScaledCount() const;

private:
    struct ScaledKey {
        std::uint64_t texture = 0;
        int x = 0;
        int y = 0;
        int sourceWidth = 0;
        int sourceHeight = 0;
        int width = 0;
        int height = 0;
        // The region's placement, in 1/65536 of a pixel.
        std::int64_t originX = 0;
        std::int64_t originY = 0;
        std::int64_t stepX = 0;
        std::int64_t stepY = 0;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& key) const;
    };
    struct Uploaded {
        Entry entry;
        std::uint64_t lastUsed = 0;
    };
    struct LineEntry {
        std::vector<std::uint32_t> pixels;
        std::uint64_t lastUsed = 0;
    };
    struct TextureDestroyer {
        void operator()(SDL_Texture* texture) const;
    };
    struct ScaledEntry {
        Entry entry;
        std::uint64_t lastUsed = 0;
        // Asked for in this frame for the first time in a row; the copy is made when it is asked for
        // again in the next.
        bool waiting = true;
        // Being made: the rows done so far, written straight into the texture of a software renderer
        // (a surface, locked until the last row) or else gathered here and uploaded at the end.
        bool building = false;
        std::unique_ptr<SDL_Texture, TextureDestroyer> draft;
        std::uint32_t* draftRows = nullptr;
        std::vector<std::uint32_t> pixels;
        int rowsDone = 0;
        bool opaqueSoFar = true;
    };

    // Makes more rows of `scaled`, within what is left of this frame's budget, and its texture once
    // every row is there.
    void ContinueScaled(const Sprite& sprite, const Texture& texture, const Region& region, int width,
                        int height, ScaledEntry& scaled);
    // Makes room for the rows of a copy about to be made.
    void StartDraft(int width, int height, ScaledEntry& scaled);
    // Frees the textures and copies of pictures that are gone.
    void FreeGone();
    void Sweep();
    static ScaledKey KeyOf(const Texture& texture, const Region& region, int width, int height);
    // The resampler's view of `region` of `texture`, which must hold all its pixels.
    static PictureResampler::Source SourceOf(const Texture& texture, const Region& region);

    SDL_Renderer* _renderer;
    SDL_Texture* _white = nullptr;
    SDL_Texture* _placeholder = nullptr;
    Entry _placeholderEntry;
    std::unordered_map<std::uint64_t, Uploaded> _textures;
    std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash> _scaled;
    // When each picture was last drawn at each size (keyed without the sprite's part), and whether
    // it was drawn at it in the frame before: the frames of a sprite strip shown at a steady size.
    struct SizeSeen {
        std::uint64_t frame = 0;
        bool steady = false;
    };
    std::unordered_map<ScaledKey, SizeSeen, ScaledKeyHash> _sizesSeen;
    std::unordered_map<ScaledKey, LineEntry, ScaledKeyHash> _lines;
    // Pictures whose unusable size was reported.
    std::unordered_set<std::uint64_t> _reportedSizes;
    std::uint64_t _frame = 0;
    std::int64_t _scaledPixelsThisFrame = 0;
    bool _atOnce = false;
};

} // namespace host
