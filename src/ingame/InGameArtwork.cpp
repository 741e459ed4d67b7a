#include "ingame/InGameArtwork.hpp"

#include "host/Sprite.hpp"
#include "host/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr int CHECK_MARK_SIDE = 128;
constexpr int CLOTH_SIDE = 256;

struct Rgba {
    float r;
    float g;
    float b;
    float a;
};

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Coverage of the band [inner, outer] at distance `d`, with a one-pixel soft edge on both sides.
float Band(float d, float inner, float outer) {
    return std::clamp(d - inner + 0.5f, 0.0f, 1.0f) * std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
}

template <typename Shade> std::shared_ptr<const host::Sprite> Draw(int side, const char* name, Shade shade) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Rgba colour = shade(x, y);
            std::uint8_t* pixel = &pixels[static_cast<std::size_t>((y * side + x) * 4)];
            pixel[0] = Byte(colour.r);
            pixel[1] = Byte(colour.g);
            pixel[2] = Byte(colour.b);
            pixel[3] = Byte(colour.a);
        }
    }
    auto texture = std::make_shared<host::Texture>(side, side, std::move(pixels), name);
    return std::make_shared<host::Sprite>(std::move(texture), name);
}

// The check mark's ring, in the ring's own pixels: rim 45..61 with a white band 49..57 inside it.
// `dashes` breaks it into that many dashes with gaps as long as a third of a dash; 0 keeps it whole.
Rgba Ring(int x, int y, int dashes) {
    const float centre = (CHECK_MARK_SIDE - 1) * 0.5f;
    const float dx = static_cast<float>(x) - centre;
    const float dy = static_cast<float>(y) - centre;
    const float d = std::hypot(dx, dy);
    float dash = 1.0f;
    if (dashes > 0) {
        // Where along its period the pixel lies, in pixels of arc at the ring's middle (radius 53),
        // with a soft end of one pixel at each side of a gap.
        const float period = 2.0f * std::numbers::pi_v<float> * 53.0f / static_cast<float>(dashes);
        const float turn = std::atan2(dy, dx) + std::numbers::pi_v<float>;
        const float along = std::fmod(turn * 53.0f, period);
        const float gap = period * 0.25f;
        dash = std::clamp(std::min(along - gap, period - along) + 0.5f, 0.0f, 1.0f);
    }
    const float core = Band(d, 49.0f, 57.0f);
    return Rgba{core, core, core, Band(d, 45.0f, 61.0f) * dash};
}

} // namespace

std::shared_ptr<const host::Sprite> InGameArtwork::CheckMark() {
    static const std::shared_ptr<const host::Sprite> sprite =
        Draw(CHECK_MARK_SIDE, "ingame:check-mark", [](int x, int y) { return Ring(x, y, 0); });
    return sprite;
}

std::shared_ptr<const host::Sprite> InGameArtwork::MissedMark() {
    constexpr int DASHES = 10;
    static const std::shared_ptr<const host::Sprite> sprite =
        Draw(CHECK_MARK_SIDE, "ingame:missed-mark", [](int x, int y) { return Ring(x, y, DASHES); });
    return sprite;
}

std::shared_ptr<const host::Sprite> InGameArtwork::HintMark() {
    static const std::shared_ptr<const host::Sprite> sprite =
        Draw(CHECK_MARK_SIDE, "ingame:hint-mark", [](int x, int y) {
            const float centre = (CHECK_MARK_SIDE - 1) * 0.5f;
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float d = std::hypot(dx, dy);
            // The ring: rim 48..60 around a white band 51..57.
            float rim = Band(d, 48.0f, 60.0f);
            float core = Band(d, 51.0f, 57.0f);
            // Four ticks on the axes, from inside the ring towards the centre (radius 30..50), a white
            // bar 6 wide in a rim 12 wide.
            const float across = std::min(std::abs(dx), std::abs(dy));
            const float along = std::max(std::abs(dx), std::abs(dy));
            rim = std::max(rim, Band(across, -6.0f, 6.0f) * Band(along, 28.0f, 50.0f));
            core = std::max(core, Band(across, -3.0f, 3.0f) * Band(along, 31.0f, 51.0f));
            return Rgba{core, core, core, rim};
        });
    return sprite;
}

std::shared_ptr<const host::Sprite> InGameArtwork::CurtainCloth() {
    static const std::shared_ptr<const host::Sprite> sprite =
        Draw(CLOTH_SIDE, "ingame:curtain", [](int x, int y) {
            constexpr float PLEAT = 32.0f;
            const float wave = std::cos(static_cast<float>(x) / PLEAT * 2.0f * std::numbers::pi_v<float>);
            const float fold = 0.62f + 0.38f * wave * wave;
            const bool hem = (y >= 10 && y < 22) || (y >= CLOTH_SIDE - 22 && y < CLOTH_SIDE - 10);
            if (hem) {
                return Rgba{0.95f * fold, 0.75f * fold, 0.25f * fold, 1.0f};
            }
            return Rgba{0.62f * fold, 0.07f * fold, 0.13f * fold, 1.0f};
        });
    return sprite;
}
