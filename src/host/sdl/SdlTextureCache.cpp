/*
 * Uploads pictures as textures in the frame's format and keeps copies of sprites filtered to their
 * drawn size, so that repeated drawing is plain copying. `Get` serves the whole picture, `Scaled`
 * a finished copy or null while the caller must stretch, and `Line` the raw pixels of a
 * one-pixel-thick slice. A copy moves from waiting to building to finished across calls in
 * successive frames, sharing one pixel budget with the other copies. `_frame` stamps every use,
 * and `EndFrame` must follow each drawn frame, because it renews the budget, moves the clock that
 * `Scaled` compares with, and frees what is old or gone.
 */
#include "host/sdl/SdlTextureCache.hpp"

#include "host/HostLog.hpp"
#include "host/Sprite.hpp"
#include "host/Texture.hpp"
#include "host/sdl/SdlDisplay.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace host {

namespace {

constexpr int PLACEHOLDER_SIDE = 8;

// A texture from RGBA8 bytes, converted once here rather than by SDL at every copy.
SDL_Texture* MakeTextureFromRgba(SDL_Renderer* renderer, int width, int height, const std::uint8_t* rgba) {
    std::vector<std::uint32_t> converted(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, SdlDisplay::FRAME_FORMAT,
                          converted.data(), width * 4) != 0) {
        return nullptr;
    }
    return SdlTextureCache::MakeTexture(renderer, width, height, converted.data(), width * 4);
}

bool AllOpaque(const std::vector<std::uint8_t>& rgba) {
    // Alpha is the fourth byte of each RGBA pixel, hence the start at 3 and the step of 4. An
    // empty picture counts as opaque.
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 255) {
            return false;
        }
    }
    return true;
}

} // namespace

SDL_Texture* SdlTextureCache::MakeTexture(SDL_Renderer* renderer, int width, int height, const void* pixels,
                                          int pitch) {
    // A software renderer's texture is a surface whatever its access, so a streaming one costs nothing
    // more, and its pixels can be read back.
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SdlDisplay::FRAME_FORMAT,
                          software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture != nullptr) {
        SDL_UpdateTexture(texture, nullptr, pixels, pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

std::size_t SdlTextureCache::ScaledKeyHash::operator()(const ScaledKey& key) const {
    std::size_t hash = std::hash<std::uint64_t>()(key.texture);
    for (const std::int64_t part :
         {std::int64_t{key.x}, std::int64_t{key.y}, std::int64_t{key.sourceWidth},
          std::int64_t{key.sourceHeight}, std::int64_t{key.width}, std::int64_t{key.height}, key.originX,
          key.originY, key.stepX, key.stepY}) {
        // Multiplying before each mix makes the order of the parts count, so 20x10 and 10x20 hash
        // differently as a rule. A collision costs only time, as the map still compares whole
        // keys.
        hash = hash * 1000003u ^ std::hash<std::int64_t>()(part);
    }
    return hash;
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {
    const std::array<Uint8, 4> white{255, 255, 255, 255};
    _white = MakeTextureFromRgba(_renderer, 1, 1, white.data());
    std::array<Uint8, PLACEHOLDER_SIDE * PLACEHOLDER_SIDE * 4> checker{};
    for (int y = 0; y < PLACEHOLDER_SIDE; ++y) {
        for (int x = 0; x < PLACEHOLDER_SIDE; ++x) {
            Uint8* pixel = &checker[static_cast<std::size_t>((y * PLACEHOLDER_SIDE + x) * 4)];
            // Squares are two pixels wide: x = 0 and 1 in the top row are magenta (0 + 0 is even),
            // x = 2 and 3 black (1 + 0 is odd).
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            pixel[0] = magenta ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = magenta ? 255 : 0;
            pixel[3] = 255;
        }
    }
    _placeholder = MakeTextureFromRgba(_renderer, PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, checker.data());
    // The entry borrows the texture that `_placeholder` owns. It lies outside `_textures`, so no
    // sweep frees it, and the destructor destroys it once.
    _placeholderEntry.texture = _placeholder;
    _placeholderEntry.opaque = true;
}

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, uploaded] : _textures) {
        if (uploaded.entry.texture != nullptr) {
            SDL_DestroyTexture(uploaded.entry.texture);
        }
    }
    // Copies still being built have no entry texture yet; their drafts are destroyed by their
    // `unique_ptr` when the map itself goes, right after this body.
    for (auto& [key, scaled] : _scaled) {
        if (scaled.entry.texture != nullptr) {
            SDL_DestroyTexture(scaled.entry.texture);
        }
    }
    SDL_DestroyTexture(_white);
    SDL_DestroyTexture(_placeholder);
}

// The returned reference stays good until `EndFrame`, where entries are erased; adding other
// textures to the map does not move it.
const SdlTextureCache::Entry& SdlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (texture == nullptr) {
        return _placeholderEntry;
    }
    auto found = _textures.find(texture->Id());
    if (found == _textures.end()) {
        SDL_Texture* made =
            MakeTextureFromRgba(_renderer, texture->Width(), texture->Height(), texture->Pixels().data());
        if (made == nullptr) {
            // Kept as a failed entry, so that the line is written once for this texture.
            HostLog::Write(LogLevel::ERROR, "Texture " + texture->SourcePath() +
                                                " cannot be drawn: " + std::string(SDL_GetError()));
        }
        found = _textures.emplace(texture->Id(), Uploaded{Entry{texture, made, AllOpaque(texture->Pixels())}})
                    .first;
    }
    // A failed entry is stamped too, so it lives on while it is asked for, and the upload is not
    // tried again in every frame.
    found->second.lastUsed = _frame;
    const Entry& entry = found->second.entry;
    return entry.texture != nullptr ? entry : _placeholderEntry;
}

const SdlTextureCache::Entry* SdlTextureCache::Scaled(const Sprite& sprite, const Region& region, int width,
                                                      int height) {
    const std::shared_ptr<const Texture>& texture = sprite.GetTexture();
    if (texture == nullptr) {
        return nullptr;
    }
    const Sprite::PixelRect& rect = region.part;
    // Drawn at its own size, the texture is already copied pixel for pixel: a copy would only double
    // its memory.
    if (width == rect.width && height == rect.height) {
        return nullptr;
    }
    const ScaledKey key = KeyOf(*texture, region, width, height);
    // The first request leaves a waiting entry behind, which is how the next frame's request can
    // tell that the size was kept.
    const auto [found, inserted] = _scaled.try_emplace(key);
    ScaledEntry& scaled = found->second;
    // The part and its placement stay zero in this key, so all parts of one picture drawn at one
    // size share a record.
    ScaledKey sizeKey{};
    sizeKey.texture = key.texture;
    sizeKey.width = width;
    sizeKey.height = height;
    const auto [seen, firstSeen] = _sizesSeen.try_emplace(sizeKey);
    // Only the first request of a frame updates the record; a second would find its own frame's
    // number and lose the answer. Drawn in frames 10 and 11, the size is steady in 11; drawn in 10
    // and 12, it is not. `firstSeen` matters in frame 1, where a new record's default frame of 0
    // would pass for a use in the frame before.
    if (seen->second.frame != _frame || firstSeen) {
        seen->second.steady = !firstSeen && seen->second.frame + 1 == _frame;
        seen->second.frame = _frame;
    }
    if (scaled.waiting) {
        // `inserted` rules out a new entry, whose `lastUsed` of 0 would look like a request from
        // the frame before when `_frame` is 1. Two requests within one frame do not count as two
        // frames either, since the stamp then equals `_frame`.
        const bool askedInTheLastFrame = (!inserted && scaled.lastUsed + 1 == _frame) || seen->second.steady;
        scaled.lastUsed = _frame;
        if (!askedInTheLastFrame && !_atOnce) {
            return nullptr;
        }
        scaled.waiting = false;
        if (width < 1 || height < 1 || width > MAX_SCALED_SIDE || height > MAX_SCALED_SIDE) {
            // The entry is left neither waiting nor building and without a source, so the next
            // sweep drops it and the size is judged afresh. The set of reported pictures outlives
            // it and keeps the log to one line.
            if (_reportedSizes.insert(texture->Id()).second) {
                HostLog::Write(LogLevel::WARNING, "Sprite " + sprite.Name() + " is drawn at " +
                                                      std::to_string(width) + "x" + std::to_string(height) +
                                                      " pixels: it is stretched, not resampled");
            }
            return nullptr;
        }
        scaled.building = true;
    }
    // Reached in the same call that ended the waiting, and then once per request until the last
    // row is done. A small copy can therefore be returned finished right away.
    if (scaled.building) {
        ContinueScaled(sprite, *texture, region, width, height, scaled);
    }
    scaled.lastUsed = _frame;
    return scaled.entry.texture != nullptr ? &scaled.entry : nullptr;
}

void SdlTextureCache::ContinueScaled(const Sprite& sprite, const Texture& texture, const Region& region,
                                     int width, int height, ScaledEntry& scaled) {
    const std::int64_t budget =
        _atOnce ? std::numeric_limits<std::int64_t>::max() : SCALED_PIXELS_PER_FRAME - _scaledPixelsThisFrame;
    // Earlier copies used up this frame's pixels. The build keeps its rows and goes on when asked
    // for in a later frame.
    if (budget <= 0) {
        return;
    }
    const Sprite::PixelRect& rect = region.part;
    const std::vector<std::uint8_t>& rgba = texture.Pixels();
    // A picture whose pixels are not all there is stretched as it is.
    if (rgba.size() <
            static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) * 4 ||
        rect.width < 1 || rect.height < 1) {
        scaled.building = false;
        return;
    }
    // All three tests hold only before the first band, so storage is set up once and later calls
    // go on filling it.
    if (scaled.rowsDone == 0 && scaled.draftRows == nullptr && scaled.pixels.empty()) {
        StartDraft(width, height, scaled);
    }
    std::uint32_t* const copy = scaled.draftRows != nullptr ? scaled.draftRows : scaled.pixels.data();
    const PictureResampler::Source source = SourceOf(texture, region);
    // With 600,000 pixels left, a 1000 x 1500 copy gets 600 rows, then 600 and 300 in the next two
    // frames if nothing else is built. At least one row is made even when the budget is narrower
    // than a row, so each call that gets here moves forward.
    const int rows = static_cast<int>(std::clamp<std::int64_t>(budget / width, 1, height - scaled.rowsDone));
    // The resampler stands left of `&&` so that it runs even after a band with transparency; the
    // other way round, the remaining rows would never be written.
    scaled.opaqueSoFar =
        PictureResampler::ResampleRows(source, width, height, scaled.rowsDone, rows,
                                       copy + static_cast<std::ptrdiff_t>(scaled.rowsDone) * width) &&
        scaled.opaqueSoFar;
    scaled.rowsDone += rows;
    _scaledPixelsThisFrame += static_cast<std::int64_t>(rows) * width;
    if (scaled.rowsDone < height) {
        return;
    }
    scaled.building = false;
    scaled.entry.opaque = scaled.opaqueSoFar;
    if (scaled.draft) {
        // The rows were written into locked memory, so the texture must be unlocked before it is
        // drawn, and `draftRows` must not be used afterwards.
        SDL_UnlockTexture(scaled.draft.get());
        SDL_SetTextureBlendMode(scaled.draft.get(), SDL_BLENDMODE_BLEND);
        // Ownership passes from the draft to the entry, whose plain pointer is destroyed by
        // `FreeGone`, `Sweep` or the destructor.
        scaled.entry.texture = scaled.draft.release();
        scaled.draftRows = nullptr;
    } else {
        scaled.entry.texture = MakeTexture(_renderer, width, height, scaled.pixels.data(), width * 4);
        // Swapping with an empty vector gives the memory back, where `clear` would keep its
        // capacity for as long as the copy lives.
        std::vector<std::uint32_t>().swap(scaled.pixels);
    }
    // Set only now, so an unfinished copy has an expired source; `FreeGone` and `Sweep` both allow
    // for that.
    scaled.entry.source = sprite.GetTexture();
}

void SdlTextureCache::StartDraft(int width, int height, ScaledEntry& scaled) {
    // A software renderer's texture is a surface whose rows lie one after another, which the copy can
    // be made in: a large copy then never stands in memory twice, once gathered and once uploaded.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        scaled.draft.reset(SDL_CreateTexture(_renderer, SdlDisplay::FRAME_FORMAT, SDL_TEXTUREACCESS_STREAMING,
                                             width, height));
        void* pixels = nullptr;
        int pitch = 0;
        // Rows are addressed as `width` words each, so a texture with padding between its rows
        // cannot be written this way. It is dropped, and the rows are gathered in `pixels`
        // instead.
        if (scaled.draft && SDL_LockTexture(scaled.draft.get(), nullptr, &pixels, &pitch) == 0 &&
            pitch == width * 4) {
            scaled.draftRows = static_cast<std::uint32_t*>(pixels);
            return;
        }
        scaled.draft.reset();
    }
    scaled.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void SdlTextureCache::TextureDestroyer::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

const std::vector<std::uint32_t>* SdlTextureCache::Line(const Sprite& sprite, const Region& region, int width,
                                                        int height) {
    const std::shared_ptr<const Texture>& texture = sprite.GetTexture();
    const Sprite::PixelRect& rect = region.part;
    // Tested before the map is touched, so a refused slice leaves no entry, and `SourceOf` gets a
    // picture with all its pixels.
    if (texture == nullptr || width < 1 || height < 1 || width > MAX_SCALED_SIDE ||
        height > MAX_SCALED_SIDE || rect.width < 1 || rect.height < 1 ||
        texture->Pixels().size() <
            static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()) * 4) {
        return nullptr;
    }
    // The pointer returned from this entry is good until a sweep in `EndFrame` erases it. Lines
    // hold no SDL texture and are dropped by age alone, even when their picture is gone.
    const auto [found, inserted] = _lines.try_emplace(KeyOf(*texture, region, width, height));
    LineEntry& line = found->second;
    if (inserted) {
        PictureResampler::Resample(SourceOf(*texture, region), width, height, line.pixels);
        // The planner reads the bands' colours from ARGB words, whatever the frame's own order.
        if constexpr (SdlDisplay::RED_SHIFT != 16) {
            for (std::uint32_t& pixel : line.pixels) {
                // Swaps red and blue while alpha and green stay in place: 0xFF112233 becomes
                // 0xFF332211.
                pixel = (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFFu) | (pixel & 0xFFu) << 16;
            }
        }
    }
    line.lastUsed = _frame;
    return &line.pixels;
}

SdlTextureCache::ScaledKey SdlTextureCache::KeyOf(const Texture& texture, const Region& region, int width,
                                                  int height) {
    // Whole numbers compare and hash exactly, and placements that differ by mere rounding noise
    // mostly meet in one key: 0.5 becomes 32768 and 1.5 becomes 98304.
    const auto fixed = [](float value) { return std::llround(static_cast<double>(value) * 65536.0); };
    const Sprite::PixelRect& rect = region.part;
    return ScaledKey{texture.Id(),
                     rect.x,
                     rect.y,
                     rect.width,
                     rect.height,
                     width,
                     height,
                     fixed(region.originX),
                     fixed(region.originY),
                     fixed(region.stepX),
                     fixed(region.stepY)};
}

PictureResampler::Source SdlTextureCache::SourceOf(const Texture& texture, const Region& region) {
    const Sprite::PixelRect& rect = region.part;
    // Points at the part's first pixel inside the whole picture: with a texture 64 wide, a part at
    // x = 3, y = 2 starts at byte (2 * 64 + 3) * 4 = 524. The row length stays that of the whole
    // texture, so stepping down a row lands in the same column. The pixels are borrowed, so the
    // texture must outlive the view.
    return PictureResampler::Source{texture.Pixels().data() + (static_cast<std::size_t>(rect.y) *
                                                                   static_cast<std::size_t>(texture.Width()) +
                                                               static_cast<std::size_t>(rect.x)) *
                                                                  4,
                                    texture.Width() * 4,
                                    rect.width,
                                    rect.height,
                                    region.originX,
                                    region.originY,
                                    region.stepX,
                                    region.stepY};
}

void SdlTextureCache::EndFrame() {
    // Counted up first, so anything used in the frame just drawn is one frame old in the checks
    // below.
    ++_frame;
    _scaledPixelsThisFrame = 0;
    FreeGone();
    if (_frame % EVICT_AFTER_FRAMES == 0) {
        Sweep();
    }
}

void SdlTextureCache::FreeGone() {
    // A picture's pixels are let go as soon as no image shows it, and its uploads with them: kept
    // until the next sweep, the last round's picture would still be resident while the next one is
    // decoded, uploaded and resampled.
    const auto freeGone = [](auto& cached) {
        std::erase_if(cached, [](auto& item) {
            const Entry& entry = item.second.entry;
            // Entries without a texture are left to `Sweep`: a waiting or half-built copy has an
            // empty source, which reads as expired, and would otherwise lose its progress every
            // frame.
            if (entry.texture == nullptr || !entry.source.expired()) {
                return false;
            }
            SDL_DestroyTexture(entry.texture);
            return true;
        });
    };
    freeGone(_textures);
    freeGone(_scaled);
}

std::size_t SdlTextureCache::ScaledCount() const {
    std::size_t count = 0;
    for (const auto& [key, scaled] : _scaled) {
        // The map also holds entries that are waiting, being built or given up, which have no
        // texture and are not counted.
        count += scaled.entry.texture != nullptr ? 1 : 0;
    }
    return count;
}

void SdlTextureCache::Sweep() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        const Entry& entry = it->second.entry;
        // At frame 240 an entry last used in frame 119 goes (239 < 240) and one used in frame 120
        // stays. The sum on the left avoids subtracting unsigned numbers, which would wrap if the
        // order were ever reversed.
        if (entry.source.expired() || it->second.lastUsed + EVICT_AFTER_FRAMES < _frame) {
            if (entry.texture != nullptr) {
                SDL_DestroyTexture(entry.texture);
            }
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    // These records and the lines below own no SDL texture, so erasing them is enough.
    std::erase_if(_sizesSeen,
                  [this](const auto& entry) { return entry.second.frame + EVICT_AFTER_FRAMES < _frame; });
    std::erase_if(_lines,
                  [&](const auto& line) { return line.second.lastUsed + EVICT_AFTER_FRAMES < _frame; });
    for (auto it = _scaled.begin(); it != _scaled.end();) {
        const bool stale = it->second.lastUsed + EVICT_AFTER_FRAMES < _frame;
        // The source counts only once building has ended, because it is set with the last row. A
        // build nobody asks for any more still goes by age, and its draft is destroyed along with
        // the entry.
        if (stale || (!it->second.waiting && !it->second.building && it->second.entry.source.expired())) {
            if (it->second.entry.texture != nullptr) {
                SDL_DestroyTexture(it->second.entry.texture);
            }
            it = _scaled.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace host
