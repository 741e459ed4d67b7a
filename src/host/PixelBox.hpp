#pragma once

#include <algorithm>
#include <cstdint>

namespace host {

// A rectangle of whole pixels of a frame, y counting down from the top: `x`, `y` is its top-left
// pixel, `w` x `h` its size (empty when either is 0 or less).
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr std::int64_t Area() const { return Empty() ? 0 : static_cast<std::int64_t>(w) * h; }
    constexpr int Right() const { return x + w; }
    constexpr int Bottom() const { return y + h; }
    constexpr bool Contains(const PixelBox& inner) const {
        return x <= inner.x && y <= inner.y && Right() >= inner.Right() && Bottom() >= inner.Bottom();
    }
    // What the two share; empty (with no meaningful place) when they do not meet.
    constexpr PixelBox Intersection(const PixelBox& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }
    constexpr bool Meets(const PixelBox& other) const { return !Intersection(other).Empty(); }
    // The smallest box holding both; an empty one adds nothing.
    constexpr PixelBox Union(const PixelBox& other) const {
        if (Empty()) {
            return other;
        }
        if (other.Empty()) {
            return *this;
        }
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }
    constexpr bool operator==(const PixelBox&) const = default;
};

} // namespace host
