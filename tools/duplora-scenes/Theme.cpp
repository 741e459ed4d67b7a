/*
 * Places items on the picture and turns a scene into SVG. Render paints the backdrop, then each
 * present item in vector order within its own group. Place works out the same transform in
 * numbers, so the two must change together.
 */
#include "Theme.hpp"

#include <algorithm>

namespace scenes {

Box Box::United(const Box& other) const {
    return Box{std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
               std::max(bottom, other.bottom)};
}

// The comparisons are strict, so boxes that only share an edge do not intersect.
bool Box::Intersects(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

Box Theme::Bounds(const SceneItem& item) const {
    return Place(item, Traits(item).extents);
}

// Mirroring negates and swaps the sides, which keeps left below right: at x 100 and scale 2, local
// 2 to 10 becomes 80 to 96.
Box Theme::Place(const SceneItem& item, const Box& local) {
    const double left = item.mirrored ? -local.right : local.left;
    const double right = item.mirrored ? -local.left : local.right;
    return Box{item.x + left * item.scale, item.y + local.top * item.scale, item.x + right * item.scale,
               item.y + local.bottom * item.scale};
}

Style Theme::Ink(const SceneItem& item, const Colour& fill, double pixels) const {
    return Style::Outlined(fill, _outline, item.Pen(pixels));
}

std::string Theme::Render(const Scene& scene) const {
    SvgWriter svg(static_cast<int>(PICTURE_SIZE), static_cast<int>(PICTURE_SIZE));
    PaintBackdrop(scene.backdropSeed, svg);
    for (const SceneItem& item : scene.items) {
        if (!item.present) {
            continue;
        }
        const double sx = item.mirrored ? -item.scale : item.scale;
        svg.BeginGroup("translate(" + SvgWriter::Number(item.x) + ' ' + SvgWriter::Number(item.y) +
                       ") scale(" + SvgWriter::Number(sx) + ' ' + SvgWriter::Number(item.scale) + ')');
        PaintItem(item, svg);
        svg.EndGroup();
    }
    return svg.Document();
}

} // namespace scenes
