#include "host/sdl/FrameBlend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace host {

namespace {

std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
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

} // namespace host
