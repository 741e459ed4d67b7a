#include "ui/ScreenArtwork.hpp"

#include "host/ResourceStore.hpp"
#include "host/Sprite.hpp"
#include "host/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int GRADIENT_HEIGHT = 256;
constexpr int GLOW_SIDE = 128;
// A panel's sprite is its corners and one pixel of each edge between them, drawn sliced. Beside each
// corner it keeps this much straight edge: as much as the renderer's filter reads when it resamples a
// corner for a screen down to about half the reference size, so that a corner comes out exactly as
// it would within a panel drawn whole.
constexpr int SLICE_MARGIN = 8;

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A sprite of `width` × `height` pixels whose every pixel is `shade(x, y)`.
template <typename Shade>
std::shared_ptr<const host::Sprite> Draw(int width, int height, const std::string& name,
                                         host::Sprite::Border border, Shade shade) {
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
    return std::make_shared<host::Sprite>(std::move(texture), border, name);
}

int Pixels(float units) {
    return std::max(1, static_cast<int>(std::lround(units)));
}

// Along one side of a panel `length` pixels long: the sprite's length and its border on each end.
// A side too short to slice is drawn whole.
std::pair<int, int> SliceSide(int length, float radius) {
    const int border = static_cast<int>(std::ceil(radius)) + SLICE_MARGIN;
    return length > 2 * border + 1 ? std::pair{2 * border + 1, border} : std::pair{length, 0};
}

} // namespace

std::shared_ptr<const host::Sprite> ScreenArtwork::Svg(const std::string& name) {
    return host::ResourceStore::Instance().Load<host::Sprite>("Sprites/UI/" + name);
}

std::vector<std::shared_ptr<const host::Sprite>> ScreenArtwork::Strip(const std::string& name) {
    std::vector<std::shared_ptr<const host::Sprite>> frames;
    const std::shared_ptr<const host::Sprite> strip = Svg(name);
    const std::shared_ptr<const host::Texture> texture = strip != nullptr ? strip->GetTexture() : nullptr;
    if (texture == nullptr || texture->Height() < 1) {
        return frames;
    }
    // The frames hold the strip's pixels: it is small, and drawn whenever its screen shows.
    const int side = texture->Height();
    for (int x = 0; x + side <= texture->Width(); x += side) {
        frames.push_back(std::make_shared<host::Sprite>(texture, host::Sprite::PixelRect{x, 0, side, side},
                                                        name + "_" + std::to_string(x / side)));
    }
    return frames;
}

std::shared_ptr<const host::Sprite> ScreenArtwork::RoundedRect(host::Vector2 size, float radius) {
    const float r =
        std::clamp(radius, 0.0f, static_cast<float>(std::min(Pixels(size.x), Pixels(size.y))) * 0.5f);
    const auto [width, across] = SliceSide(Pixels(size.x), r);
    const auto [height, down] = SliceSide(Pixels(size.y), r);
    using Key = std::tuple<int, int, int>;
    static std::map<Key, std::shared_ptr<const host::Sprite>> drawn;
    const Key key{width, height, static_cast<int>(std::lround(r))};
    if (const auto found = drawn.find(key); found != drawn.end()) {
        return found->second;
    }
    const std::string name = "screens:rounded-" + std::to_string(width) + "x" + std::to_string(height);
    const host::Sprite::Border border{across, down, across, down};
    // Plain copies for the lambda: clang does not capture structured bindings.
    const float right = static_cast<float>(width) - r;
    const float bottom = static_cast<float>(height) - r;
    auto sprite = Draw(width, height, name, border, [&](int x, int y) {
        // Distance outside the inner rectangle whose corners are the arcs' centres.
        const float px = static_cast<float>(x) + 0.5f;
        const float py = static_cast<float>(y) + 0.5f;
        const float dx = std::max({r - px, px - right, 0.0f});
        const float dy = std::max({r - py, py - bottom, 0.0f});
        const float outside = std::hypot(dx, dy) - r;
        return host::Color(1.0f, 1.0f, 1.0f, std::clamp(0.5f - outside, 0.0f, 1.0f));
    });
    drawn.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<const host::Sprite> ScreenArtwork::Gradient(host::Color top, host::Color bottom) {
    // Texture rows run from the top down.
    return Draw(1, GRADIENT_HEIGHT, "screens:gradient", {}, [&](int, int y) {
        const float t = static_cast<float>(y) / static_cast<float>(GRADIENT_HEIGHT - 1);
        return host::Color::Lerp(top, bottom, t);
    });
}

std::shared_ptr<const host::Sprite> ScreenArtwork::Glow() {
    static const std::shared_ptr<const host::Sprite> sprite =
        Draw(GLOW_SIDE, GLOW_SIDE, "screens:glow", {}, [](int x, int y) {
            const float centre = static_cast<float>(GLOW_SIDE) * 0.5f;
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre) /
                centre;
            const float fade = std::clamp(1.0f - d, 0.0f, 1.0f);
            return host::Color(1.0f, 1.0f, 1.0f, fade * fade);
        });
    return sprite;
}
