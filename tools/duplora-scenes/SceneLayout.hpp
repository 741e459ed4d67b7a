#pragma once

#include "Theme.hpp"

#include <tuple>
#include <vector>

namespace scenes {

// Where the main objects of a scene stand and which they are: each object of the original at least
// MAIN_ACROSS pixels across, by its kind and the cell of a GRID x GRID grid its centre falls in. Two
// pictures of a theme whose layouts mostly coincide read as one picture twice, whatever their colours.
// A kind the scene repeats more than MAX_REPEATS times (a fence's segments, a row of flowers, the
// windows of a street) is the scene's texture rather than one of its main objects.
class SceneLayout {
public:
    static constexpr double MAIN_ACROSS = 40.0;
    static constexpr int MAX_REPEATS = 4;
    static constexpr int GRID = 4;
    // Layouts share when this share of the larger one's main objects stands in the other at the same
    // place.
    static constexpr double SHARED = 0.7;

    SceneLayout(const Theme& theme, const Scene& scene);

    // The share of the larger layout's objects that the other has too (same kind, same cell), 0 to 1.
    double Overlap(const SceneLayout& other) const;
    bool Shares(const SceneLayout& other) const { return Overlap(other) >= SHARED; }

private:
    // Kind, cell column, cell row; sorted.
    std::vector<std::tuple<int, int, int>> _objects;
};

} // namespace scenes
