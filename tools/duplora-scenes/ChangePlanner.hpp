#pragma once

#include "Theme.hpp"

#include <string>
#include <vector>

namespace scenes {

enum class ChangeKind { RECOLOUR, FADE, REMOVE, ADD, MIRROR, DETAIL, GROW };

// One planned difference between the original and the modified copy.
struct PlannedChange {
    std::size_t item = 0;
    ChangeKind kind = ChangeKind::RECOLOUR;
    Tier tier = Tier::NORMAL;
    Box region;
    // The new main colour of a recolour or a fade.
    Colour colour;
};

// Picks the differences of one picture and applies them to a copy of its scene.
//
// The picked changes keep clear of the picture's edge and of each other (their touch circles, which
// the game makes from the patch width, must not meet), and never sit under an object drawn later, so
// that every change shows as one compact patch. Every change is big enough to find, and a recolour
// changes lightness as well as hue, so that a colour-blind player sees it too. A change that takes
// something away (a removal, a detail switched off) is made in the original instead, so the modified
// copy, and with it the patch a found ring circles, is the side that shows the object. The mix aims at a few
// bold, several medium and a few faint changes, so that every mode of play finds enough parts of the
// difficulties it admits.
class ChangePlanner {
public:
    ChangePlanner(const Theme& theme, SceneRandom& random) : _theme(theme), _random(random) {}

    // The changes made; `modified` receives the changed scene, and `original` loses what a change
    // takes away.
    std::vector<PlannedChange> Plan(Scene& original, Scene& modified);

    static std::string KindName(ChangeKind kind);
    // Whether the planned tiers leave every mode enough parts: at least `total` changes, of which the
    // easy and medium ones and the medium and faint ones each reach their share.
    static bool Enough(const std::vector<PlannedChange>& changes, std::size_t total);
    // How near a plan comes to that: the scarcer of the two shares first, then the number of changes.
    static double Score(const std::vector<PlannedChange>& changes);

private:
    struct Candidate {
        PlannedChange change;
        double radius = 0.0;
    };

    std::vector<Candidate> Candidates(const Scene& scene) const;
    bool Fits(const Candidate& candidate, const std::vector<Candidate>& chosen) const;
    void Apply(const PlannedChange& change, SceneItem& original, SceneItem& modified);
    Box ChangedRegion(const SceneItem& before, ChangeKind kind) const;
    // The new main colour for a recolour or a fade; false when no swatch differs enough in lightness.
    bool PickColour(const SceneItem& item, ChangeKind kind, Colour& colour) const;
    Tier Predict(const SceneItem& item, const PlannedChange& change) const;

    const Theme& _theme;
    SceneRandom& _random;
};

} // namespace scenes
