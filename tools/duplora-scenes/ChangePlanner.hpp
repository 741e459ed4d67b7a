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
};

// Picks the differences of one picture and applies them to a copy of its scene.
//
// The picked changes keep clear of the picture's edge and of each other (their touch circles, which
// the game makes from the patch width, must not meet), and never sit under an object drawn later, so
// that every change shows as one compact patch. The mix aims at a few bold, several medium and a few
// faint changes, so that every mode of play finds enough parts of the difficulties it admits.
class ChangePlanner {
public:
    ChangePlanner(const Theme& theme, SceneRandom& random) : _theme(theme), _random(random) {}

    // The changes made; `modified` receives the changed scene.
    std::vector<PlannedChange> Plan(const Scene& original, Scene& modified);

    static std::string KindName(ChangeKind kind);
    // Whether the planned tiers leave every mode enough parts: at least `total` changes, of which the
    // easy and medium ones and the medium and faint ones each reach their share.
    static bool Enough(const std::vector<PlannedChange>& changes, std::size_t total);

private:
    struct Candidate {
        PlannedChange change;
        double radius = 0.0;
    };

    std::vector<Candidate> Candidates(const Scene& scene) const;
    bool Fits(const Candidate& candidate, const std::vector<Candidate>& chosen) const;
    void Apply(const PlannedChange& change, SceneItem& item);
    Box ChangedRegion(const SceneItem& before, ChangeKind kind) const;
    Tier Predict(const SceneItem& item, ChangeKind kind) const;

    const Theme& _theme;
    SceneRandom& _random;
};

} // namespace scenes
