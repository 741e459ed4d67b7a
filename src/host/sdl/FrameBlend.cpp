#include "host/sdl/FrameBlend.hpp"

#include <SDL.h>

#include <algorithm>
#include <bit>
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

[[gnu::always_inline]] inline Halves Spread(Words v) {
    return std::bit_cast<Halves>(v);
}

[[gnu::always_inline]] inline Words Join(Halves v) {
    return std::bit_cast<Words>(v);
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

// Built twice where the machine may have AVX2 (x86), picked when the program starts.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target_clones("avx2", "default")))
#endif
void CopyTinted(Uint8* target, std::ptrdiff_t targetPitch, const Uint8* source, std::ptrdiff_t sourcePitch,
                int width, int height, std::uint32_t tint, FrameBlend::Mode mode) {
    // Copied rather than passed to Spread: clang refuses a call that takes or returns eight lanes in
    // the clone built without AVX.
    const Words redBlue = Words{} + (tint & 0x00FF00FF);
    const Words alphaGreen = Words{} + ((tint >> 8) & 0x00FF00FF);
    Tint multipliers;
    std::memcpy(&multipliers.redBlue, &redBlue, sizeof redBlue);
    std::memcpy(&multipliers.alphaGreen, &alphaGreen, sizeof alphaGreen);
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

} // namespace

void FrameBlend::Fill(SDL_Surface* surface, SDL_Rect rect, Color color) {
    // Two channels share a word (red and blue, alpha and green), 16 bits each, so the loop
    // vectorises; v / 255 is (v + 1 + (v >> 8)) >> 8 for every product of two bytes.
    const std::uint32_t alpha = Channel(color.a);
    const std::uint32_t keep = 255 - alpha;
    const auto premultiplied = [alpha](float channel) { return Channel(channel) * alpha / 255; };
    const std::uint32_t addRedBlue = premultiplied(color.r) << 16 | premultiplied(color.b);
    const std::uint32_t addAlphaGreen = alpha << 16 | premultiplied(color.g);
    const auto kept = [keep](std::uint32_t pair) {
        const std::uint32_t product = pair * keep;
        return ((product + 0x00010001u + ((product >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    // Locals, so that the compiler knows the pixels written cannot change them.
    Uint8* const pixels = static_cast<Uint8*>(surface->pixels);
    const std::ptrdiff_t pitch = surface->pitch;
    const int width = rect.w;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * pitch) + rect.x;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            row[x] = (kept(pixel & 0x00FF00FFu) + addRedBlue) |
                     (kept((pixel >> 8) & 0x00FF00FFu) + addAlphaGreen) << 8;
        }
    }
}

void FrameBlend::Copy(SDL_Surface* surface, SDL_Rect rect, const void* source, int sourcePitch, Color tint,
                      Mode mode) {
    Uint8* const target = static_cast<Uint8*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(rect.y) * surface->pitch + rect.x * 4;
    CopyTinted(target, surface->pitch, static_cast<const Uint8*>(source), sourcePitch, rect.w, rect.h,
               Channel(tint.a) << 24 | Channel(tint.r) << 16 | Channel(tint.g) << 8 | Channel(tint.b), mode);
}

} // namespace host
