/*
 * Reduces a scene to the kinds and centres of its large, seldom repeated objects, then scores two
 * such lists by pairing them up.
 */
#include "SceneLayout.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace scenes {

SceneLayout::SceneLayout(const Theme& theme, const Scene& scene) {
    std::map<int, int> repeats;
    for (const SceneItem& item : scene.items) {
        // An absent item adds 0. Small items count too: one large and four small of a kind make 5,
        // which is over MAX_REPEATS, so the large one is dropped as well.
        repeats[item.kind] += item.present;
    }
    for (const SceneItem& item : scene.items) {
        const Box box = theme.Bounds(item);
        if (item.present && std::max(box.Width(), box.Height()) >= MAIN_ACROSS &&
            repeats[item.kind] <= MAX_REPEATS) {
            _objects.push_back(MainObject{item.kind, box.CentreX(), box.CentreY()});
        }
    }
}

double SceneLayout::Likeness(const SceneLayout& other) const {
    const std::size_t larger = std::max(_objects.size(), other._objects.size());
    if (larger == 0) {
        return 1.0;
    }
    // Each object takes the nearest object of its kind in the other layout not yet taken.
    std::vector<bool> taken(other._objects.size(), false);
    std::size_t matched = 0;
    for (const MainObject& object : _objects) {
        std::size_t nearest = taken.size();
        // Starting at NEAR with a strict comparison means a candidate exactly NEAR away does not
        // match.
        double best = NEAR;
        for (std::size_t i = 0; i < other._objects.size(); ++i) {
            const MainObject& candidate = other._objects[i];
            const double distance = std::hypot(candidate.x - object.x, candidate.y - object.y);
            if (!taken[i] && candidate.kind == object.kind && distance < best) {
                best = distance;
                nearest = i;
            }
        }
        if (nearest < taken.size()) {
            taken[nearest] = true;
            ++matched;
        }
    }
    // Three matches between layouts of 4 and 5 objects give 3 / 5 = 0.6.
    return static_cast<double>(matched) / static_cast<double>(larger);
}

} // namespace scenes
