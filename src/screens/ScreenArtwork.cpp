/*
 * Supplies the interface's sprites, either loaded from the resource store or computed pixel by
 * pixel. The drawn ones share one path: a shading function gives a colour for each pixel, `Draw`
 * packs the colours into a byte buffer, and a texture built from it is wrapped in a sprite.
 * Rounded rectangles are cached by rounded size and radius and the glow is kept after its first
 * drawing, but a gradient is drawn anew on each call.
 */
#include "screens/ScreenArtwork.hpp"

#include "host/ResourceStore.hpp"
#include "host/Sprite.hpp"
#include "host/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace {

constexpr int GRADIENT_HEIGHT = 256;
constexpr int GLOW_SIDE = 128;
// A panel's sprite is drawn at most this many pixels on a side; a larger panel stretches it, which
// only softens its corners a little.
constexpr int MAX_PANEL_SIDE = 2048;

// Clamps before scaling, so a colour outside 0 to 1 cannot wrap round in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A sprite of `width` × `height` pixels whose every pixel is `shade(x, y)`.
template <typename Shade>
std::shared_ptr<const host::Sprite> Draw(int width, int height, const std::string& name, Shade shade) {
    // Four bytes per pixel, row after row. The sides are widened before multiplying so that the
    // product is not computed in `int`.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const host::Color colour = shade(x, y);
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)) *
                                          4U];
            pixel[0] = Byte(colour.r);
            pixel[1] = Byte(colour.g);
            pixel[2] = Byte(colour.b);
            pixel[3] = Byte(colour.a);
        }
    }
    auto texture = std::make_shared<host::Texture>(width, height, std::move(pixels), name);
    return std::make_shared<host::Sprite>(std::move(texture), name);
}

// Rounds to whole pixels and keeps the side drawable: 0.3 becomes 1 rather than 0, and 3000
// becomes 2048.
int Pixels(float units) {
    return std::clamp(static_cast<int>(std::lround(units)), 1, MAX_PANEL_SIDE);
}

} // namespace

std::shared_ptr<const host::Sprite> ScreenArtwork::Svg(const std::string& name) {
    return host::ResourceStore::Instance().Load<host::Sprite>("Sprites/UI/" + name);
}

std::shared_ptr<const host::Sprite> ScreenArtwork::RoundedRect(host::Vector2 size, float radius) {
    const int width = Pixels(size.x);
    const int height = Pixels(size.y);
    // Two arcs must fit along the shorter side: a 100 by 40 panel asked for radius 30 gets 20.
    const float r = std::clamp(radius, 0.0f, static_cast<float>(std::min(width, height)) * 0.5f);
    using Key = std::tuple<int, int, int>;
    static std::map<Key, std::shared_ptr<const host::Sprite>> drawn;
    // Radii that round to the same number share one sprite: after 12.2 has been drawn, a request
    // for 12.4 at the same size returns it.
    const Key key{width, height, static_cast<int>(std::lround(r))};
    if (const auto found = drawn.find(key); found != drawn.end()) {
        return found->second;
    }
    const std::string name = "screens:rounded-" + std::to_string(width) + "x" + std::to_string(height);
    auto sprite = Draw(width, height, name, [&](int x, int y) {
        // Distance outside the inner rectangle whose corners are the arcs' centres.
        const float px = static_cast<float>(x) + 0.5f;
        const float py = static_cast<float>(y) + 0.5f;
        const float dx = std::max({r - px, px - (static_cast<float>(width) - r), 0.0f});
        const float dy = std::max({r - py, py - (static_cast<float>(height) - r), 0.0f});
        // Negative inside the arc, positive outside; alpha falls from 1 to 0 across one pixel
        // around the edge. At 100 by 100 with radius 20, pixel (0, 0) has dx = dy = 19.5, so it
        // lies about 7.6 outside and is clear, while pixel (0, 50) has dx = 19.5 and dy = 0,
        // giving -0.5 and full alpha.
        const float outside = std::hypot(dx, dy) - r;
        return host::Color(1.0f, 1.0f, 1.0f, std::clamp(0.5f - outside, 0.0f, 1.0f));
    });
    drawn.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<const host::Sprite> ScreenArtwork::Gradient(host::Color top, host::Color bottom) {
    // Texture rows run from the top down.
    return Draw(4, GRADIENT_HEIGHT, "screens:gradient", [&](int, int y) {
        // Dividing by 255, not 256, makes the last row exactly `bottom`. The colour depends on the
        // row alone, so a few columns are enough.
        const float t = static_cast<float>(y) / static_cast<float>(GRADIENT_HEIGHT - 1);
        return host::Color::Lerp(top, bottom, t);
    });
}

std::shared_ptr<const host::Sprite> ScreenArtwork::Glow() {
    static const std::shared_ptr<const host::Sprite> sprite =
        Draw(GLOW_SIDE, GLOW_SIDE, "screens:glow", [](int x, int y) {
            const float centre = static_cast<float>(GLOW_SIDE) * 0.5f;
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre) /
                centre;
            // Squaring makes the light drop quickly near the centre and die out softly at the rim.
            // Halfway out, a fade of 0.5 gives alpha 0.25; the corners lie beyond distance 1 and
            // are clamped to clear.
            const float fade = std::clamp(1.0f - d, 0.0f, 1.0f);
            return host::Color(1.0f, 1.0f, 1.0f, fade * fade);
        });
    return sprite;
}
