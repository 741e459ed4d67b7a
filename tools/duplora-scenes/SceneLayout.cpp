#include "SceneLayout.hpp"

#include <algorithm>
#include <iterator>
#include <map>

namespace scenes {

SceneLayout::SceneLayout(const Theme& theme, const Scene& scene) {
    const double cell = PICTURE_SIZE / GRID;
    std::map<int, int> repeats;
    for (const SceneItem& item : scene.items) {
        repeats[item.kind] += item.present;
    }
    for (const SceneItem& item : scene.items) {
        const Box box = theme.Bounds(item);
        if (!item.present || std::max(box.Width(), box.Height()) < MAIN_ACROSS ||
            repeats[item.kind] > MAX_REPEATS) {
            continue;
        }
        const int column = std::clamp(static_cast<int>(box.CentreX() / cell), 0, GRID - 1);
        const int row = std::clamp(static_cast<int>(box.CentreY() / cell), 0, GRID - 1);
        _objects.emplace_back(item.kind, column, row);
    }
    std::sort(_objects.begin(), _objects.end());
}

double SceneLayout::Overlap(const SceneLayout& other) const {
    const std::size_t larger = std::max(_objects.size(), other._objects.size());
    if (larger == 0) {
        return 1.0;
    }
    std::vector<std::tuple<int, int, int>> common;
    std::set_intersection(_objects.begin(), _objects.end(), other._objects.begin(), other._objects.end(),
                          std::back_inserter(common));
    return static_cast<double>(common.size()) / static_cast<double>(larger);
}

} // namespace scenes
