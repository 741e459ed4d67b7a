#include "host/sdl/FrameBlend.hpp"

#include "host/sdl/SdlDisplay.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Every vector helper below is inlined, so no vector crosses a call: the compilers' note that passing
// one changes the ABI without AVX does not apply (turned off for this file in src/CMakeLists.txt).

namespace host {

namespace {

std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A copy works on eight pixels at once, as vectors the compiler maps onto the machine's own (two
// SSE registers, or one AVX register where the machine has it). `Halves` is the same bits as 16-bit
// lanes: each pixel's red and blue (or alpha and green) spread apart into two lanes of its word, so
// that a product of two channels never spills into the next.
constexpr int LANES = 8;
using Words = std::uint32_t __attribute__((vector_size(LANES * 4)));
using Halves = std::uint16_t __attribute__((vector_size(LANES * 4)));

// v / 255 rounded down, for every product of two bytes.
[[gnu::always_inline]] inline Halves Div255(Halves v) {
    return (v + 1 + (v >> 8)) >> 8;
}

// min(v, 255) for lanes up to 510.
[[gnu::always_inline]] inline Halves Saturate(Halves v) {
    return (v | (0 - (v >> 8))) & 0xFF;
}

// Through memcpy rather than std::bit_cast, which the web build's standard library lacks.
template <typename To, typename From> [[gnu::always_inline]] inline To Reinterpret(From v) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &v, sizeof to);
    return to;
}

[[gnu::always_inline]] inline Halves Spread(Words v) {
    return Reinterpret<Halves>(v);
}

[[gnu::always_inline]] inline Words Join(Halves v) {
    return Reinterpret<Words>(v);
}

// The tint as the multipliers of each lane: red and blue, alpha and green.
struct Tint {
    Halves redBlue;
    Halves alphaGreen;
};

template <FrameBlend::Mode MODE>
[[gnu::always_inline]] inline Words Tinted(Words source, Words below, const Tint& tint) {
    const Halves redBlue = Div255(Spread(source & 0x00FF00FF) * tint.redBlue);
    const Halves alphaGreen = Div255(Spread((source >> 8) & 0x00FF00FF) * tint.alphaGreen);
    if constexpr (MODE == FrameBlend::Mode::REPLACE) {
        return Join(redBlue) | Join(alphaGreen) << 8;
    } else {
        // The colour premultiplied by the alpha; the alpha itself stays (times 255 / 255).
        const Words alpha = Join(alphaGreen) >> 16;
        const Halves redBlueOver = Div255(redBlue * Spread(alpha | alpha << 16));
        const Halves alphaGreenOver = Div255(alphaGreen * Spread(alpha | 0x00FF0000));
        const Halves redBlueBelow = Spread(below & 0x00FF00FF);
        const Halves alphaGreenBelow = Spread((below >> 8) & 0x00FF00FF);
        if constexpr (MODE == FrameBlend::Mode::BLEND) {
            const Words keep = 255 - alpha;
            const Halves keepBoth = Spread(keep | keep << 16);
            return Join(redBlueOver + Div255(redBlueBelow * keepBoth)) |
                   Join(alphaGreenOver + Div255(alphaGreenBelow * keepBoth)) << 8;
        } else {
            const Halves greenOver = Spread(Join(alphaGreenOver) & 0x0000FFFF);
            return Join(Saturate(redBlueOver + redBlueBelow)) | Join(Saturate(greenOver + alphaGreenBelow))
                                                                    << 8;
        }
    }
}

template <FrameBlend::Mode MODE>
[[gnu::always_inline]] inline void CopyRows(Uint8* target, std::ptrdiff_t targetPitch, const Uint8* source,
                                            std::ptrdiff_t sourcePitch, int width, int height,
                                            const Tint& tint) {
    constexpr std::size_t BYTES = sizeof(Words);
    for (int y = 0; y < height; ++y) {
        Uint8* row = target + y * targetPitch;
        const Uint8* from = source + y * sourcePitch;
        int x = 0;
        for (; x + LANES <= width; x += LANES) {
            Words pixels;
            Words below;
            std::memcpy(&pixels, from + x * 4, BYTES);
            // Wholly see-through pixels blend or add nothing: the margins of icons and glyphs.
            if constexpr (MODE != FrameBlend::Mode::REPLACE) {
                std::uint64_t pairs[BYTES / 8];
                std::memcpy(pairs, &pixels, BYTES);
                std::uint64_t alphas = 0;
                for (const std::uint64_t pair : pairs) {
                    alphas |= pair & 0xFF000000FF000000u;
                }
                if (alphas == 0) {
                    continue;
                }
            }
            std::memcpy(&below, row + x * 4, BYTES);
            below = Tinted<MODE>(pixels, below, tint);
            std::memcpy(row + x * 4, &below, BYTES);
        }
        // The last few pixels of the row go through the same steps, padded to a whole vector.
        if (x < width) {
            const std::size_t rest = static_cast<std::size_t>(width - x) * 4;
            Words pixels{};
            Words below{};
            std::memcpy(&pixels, from + x * 4, rest);
            std::memcpy(&below, row + x * 4, rest);
            below = Tinted<MODE>(pixels, below, tint);
            std::memcpy(row + x * 4, &below, rest);
        }
    }
}

// Every channel of a pixel kept by `keep` / 255 and the premultiplied colour added: the fill's step.
[[gnu::always_inline]] inline Words Dimmed(Words below, Halves keep, const Tint& add) {
    return Join(Div255(Spread(below & 0x00FF00FF) * keep) + add.redBlue) |
           Join(Div255(Spread((below >> 8) & 0x00FF00FF) * keep) + add.alphaGreen) << 8;
}

// The same word in every lane, as 16-bit halves. Copied rather than passed to Spread: clang refuses a
// call that takes or returns eight lanes in a function built without AVX.
[[gnu::always_inline]] inline Halves Everywhere(std::uint32_t word) {
    const Words words = Words{} + word;
    Halves halves;
    std::memcpy(&halves, &words, sizeof halves);
    return halves;
}

[[gnu::always_inline]] inline void FillRows(Uint8* target, std::ptrdiff_t targetPitch, int width, int height,
                                            std::uint32_t keep, std::uint32_t addRedBlue,
                                            std::uint32_t addAlphaGreen) {
    constexpr std::size_t BYTES = sizeof(Words);
    const Halves keepBoth = Everywhere(keep << 16 | keep);
    const Tint add{Everywhere(addRedBlue), Everywhere(addAlphaGreen)};
    for (int y = 0; y < height; ++y) {
        Uint8* row = target + y * targetPitch;
        int x = 0;
        for (; x + LANES <= width; x += LANES) {
            Words below;
            std::memcpy(&below, row + x * 4, BYTES);
            below = Dimmed(below, keepBoth, add);
            std::memcpy(row + x * 4, &below, BYTES);
        }
        if (x < width) {
            const std::size_t rest = static_cast<std::size_t>(width - x) * 4;
            Words below{};
            std::memcpy(&below, row + x * 4, rest);
            below = Dimmed(below, keepBoth, add);
            std::memcpy(row + x * 4, &below, rest);
        }
    }
}

[[gnu::always_inline]] inline void CopyTinted(Uint8* target, std::ptrdiff_t targetPitch, const Uint8* source,
                                              std::ptrdiff_t sourcePitch, int width, int height,
                                              std::uint32_t tint, FrameBlend::Mode mode) {
    const Tint multipliers{Everywhere(tint & 0x00FF00FF), Everywhere((tint >> 8) & 0x00FF00FF)};
    switch (mode) {
    case FrameBlend::Mode::REPLACE:
        CopyRows<FrameBlend::Mode::REPLACE>(target, targetPitch, source, sourcePitch, width, height,
                                            multipliers);
        break;
    case FrameBlend::Mode::BLEND:
        CopyRows<FrameBlend::Mode::BLEND>(target, targetPitch, source, sourcePitch, width, height,
                                          multipliers);
        break;
    case FrameBlend::Mode::ADD:
        CopyRows<FrameBlend::Mode::ADD>(target, targetPitch, source, sourcePitch, width, height, multipliers);
        break;
    }
}

// Each loop is built twice where the machine may have AVX2 (x86): once for any processor of the
// family and once for AVX2, which takes eight pixels a step in one register. The build is picked by a
// check of the processor when first used, not by a resolver the loader runs before the program
// starts (which the thread sanitizer's start-up does not survive).
#if defined(__x86_64__) || defined(__i386__)
#define DUPLORA_FRAME_BLEND_AVX2 1
#endif

#ifdef DUPLORA_FRAME_BLEND_AVX2
[[gnu::target("avx2")]] void FillAvx2(Uint8* target, std::ptrdiff_t targetPitch, int width, int height,
                                      std::uint32_t keep, std::uint32_t addRedBlue,
                                      std::uint32_t addAlphaGreen) {
    FillRows(target, targetPitch, width, height, keep, addRedBlue, addAlphaGreen);
}

[[gnu::target("avx2")]] void CopyAvx2(Uint8* target, std::ptrdiff_t targetPitch, const Uint8* source,
                                      std::ptrdiff_t sourcePitch, int width, int height, std::uint32_t tint,
                                      FrameBlend::Mode mode) {
    CopyTinted(target, targetPitch, source, sourcePitch, width, height, tint, mode);
}

bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

void FillPixels(Uint8* target, std::ptrdiff_t targetPitch, int width, int height, std::uint32_t keep,
                std::uint32_t addRedBlue, std::uint32_t addAlphaGreen) {
#ifdef DUPLORA_FRAME_BLEND_AVX2
    if (HasAvx2()) {
        FillAvx2(target, targetPitch, width, height, keep, addRedBlue, addAlphaGreen);
        return;
    }
#endif
    FillRows(target, targetPitch, width, height, keep, addRedBlue, addAlphaGreen);
}

void CopyPixels(Uint8* target, std::ptrdiff_t targetPitch, const Uint8* source, std::ptrdiff_t sourcePitch,
                int width, int height, std::uint32_t tint, FrameBlend::Mode mode) {
#ifdef DUPLORA_FRAME_BLEND_AVX2
    if (HasAvx2()) {
        CopyAvx2(target, targetPitch, source, sourcePitch, width, height, tint, mode);
        return;
    }
#endif
    CopyTinted(target, targetPitch, source, sourcePitch, width, height, tint, mode);
}

} // namespace

void FrameBlend::Fill(SDL_Surface* surface, SDL_Rect rect, Color color) {
    const std::uint32_t alpha = Channel(color.a);
    const auto premultiplied = [alpha](float channel) { return Channel(channel) * alpha / 255; };
    Uint8* const target = static_cast<Uint8*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(rect.y) * surface->pitch + rect.x * 4;
    if (alpha == 255) {
        // Written with ordinary stores, so that the frame stays in the cache for what is blended over
        // it next (SDL's own fill streams past the cache).
        const std::uint32_t pixel =
            SdlDisplay::FramePixel(255, Channel(color.r), Channel(color.g), Channel(color.b));
        for (int y = 0; y < rect.h; ++y) {
            std::fill_n(
                reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * surface->pitch),
                rect.w, pixel);
        }
        return;
    }
    FillPixels(target, surface->pitch, rect.w, rect.h, 255 - alpha,
               SdlDisplay::FramePixel(0, premultiplied(color.r), 0, premultiplied(color.b)),
               alpha << 16 | premultiplied(color.g));
}

void FrameBlend::Copy(SDL_Surface* surface, SDL_Rect rect, const void* source, int sourcePitch, Color tint,
                      Mode mode) {
    Uint8* const target = static_cast<Uint8*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(rect.y) * surface->pitch + rect.x * 4;
    if (mode == Mode::REPLACE && tint == Color::white) {
        // Pixel for pixel: the rows as they are.
        for (int y = 0; y < rect.h; ++y) {
            std::memcpy(target + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                        static_cast<const Uint8*>(source) + static_cast<std::ptrdiff_t>(y) * sourcePitch,
                        static_cast<std::size_t>(rect.w) * 4);
        }
        return;
    }
    CopyPixels(target, surface->pitch, static_cast<const Uint8*>(source), sourcePitch, rect.w, rect.h,
               SdlDisplay::FramePixel(Channel(tint.a), Channel(tint.r), Channel(tint.g), Channel(tint.b)),
               mode);
}

} // namespace host
