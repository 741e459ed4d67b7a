#pragma once

#include "Theme.hpp"

#include <vector>

namespace scenes {

// Where the main objects of a scene stand and which they are: each object of the original at least
// MAIN_ACROSS pixels across, by its kind and the centre of its box. Two pictures of a theme whose main
// objects mostly stand in the same places read as one picture twice, whatever their colours, so a
// picture composed as an earlier one with other chances is no new picture. A kind the scene repeats
// more than MAX_REPEATS times (a fence's segments, a row of flowers, the stars of a sky) is the
// scene's texture rather than one of its main objects.
class SceneLayout {
public:
    static constexpr double MAIN_ACROSS = 40.0;
    static constexpr int MAX_REPEATS = 4;
    // Objects of one kind whose centres are nearer than this stand in the same place: an eighth of
    // the picture, less than a player's eye tells apart when comparing two pictures from memory.
    static constexpr double NEAR = PICTURE_SIZE / 8.0;
    // Layouts are alike when this share of the larger one's main objects stands in the other too.
    static constexpr double ALIKE = 0.5;

    SceneLayout(const Theme& theme, const Scene& scene);

    // The share of the larger layout's main objects that stand in the other as well (same kind,
    // nearer than NEAR, each matched once), 0 to 1; two layouts without main objects are alike.
    double Likeness(const SceneLayout& other) const;
    bool Alike(const SceneLayout& other) const { return Likeness(other) >= ALIKE; }
    std::size_t MainObjects() const { return _objects.size(); }

private:
    struct MainObject {
        int kind;
        double x;
        double y;
    };
    std::vector<MainObject> _objects;
};

} // namespace scenes
