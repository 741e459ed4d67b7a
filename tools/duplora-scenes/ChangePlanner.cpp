#include "ChangePlanner.hpp"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

// Keeps every patch this far inside the picture.
constexpr double EDGE_MARGIN = 12.0;
// The game widens a touch circle by 5 pixels; the rest keeps patches visibly apart.
constexpr double TOUCH_MARGIN = 18.0;
constexpr int TARGET_CHANGES = 12;
constexpr double GROW_FACTOR = 1.25;
constexpr double FADE_AMOUNT = 0.16;

double Area(const Box& box) {
    return box.Width() * box.Height();
}

double Radius(const Box& box) {
    return std::max(box.Width(), box.Height()) * 0.5 + TOUCH_MARGIN;
}

} // namespace

std::string ChangePlanner::KindName(ChangeKind kind) {
    switch (kind) {
    case ChangeKind::RECOLOUR:
        return "recolour";
    case ChangeKind::FADE:
        return "fade";
    case ChangeKind::REMOVE:
        return "remove";
    case ChangeKind::ADD:
        return "add";
    case ChangeKind::MIRROR:
        return "mirror";
    case ChangeKind::DETAIL:
        return "detail";
    case ChangeKind::GROW:
        return "grow";
    }
    return "unknown";
}

bool ChangePlanner::Enough(const std::vector<PlannedChange>& changes, std::size_t total) {
    std::size_t easy = 0;
    std::size_t hard = 0;
    for (const PlannedChange& change : changes) {
        easy += change.tier == Tier::EASY;
        hard += change.tier == Tier::HARD;
    }
    const std::size_t normal = changes.size() - easy - hard;
    // One part more than the modes need on either side, because the tool measures what the plan guesses.
    return changes.size() >= total && easy + normal >= 6 && normal + hard >= 8;
}

Box ChangePlanner::ChangedRegion(const SceneItem& before, ChangeKind kind) const {
    Box box = _theme.Bounds(before);
    const ItemTraits traits = _theme.Traits(before);
    if (kind == ChangeKind::DETAIL && traits.detailExtents.Width() > 0.0) {
        box = _theme.Place(before, traits.detailExtents);
    }
    if (kind == ChangeKind::GROW) {
        SceneItem grown = before;
        grown.scale *= GROW_FACTOR;
        box = box.United(_theme.Bounds(grown));
    }
    // Outlines reach a little past the painted box.
    return box.Grown(3.0);
}

Tier ChangePlanner::Predict(const SceneItem& item, ChangeKind kind) const {
    if (kind == ChangeKind::DETAIL) {
        return _theme.Traits(item).detailTier;
    }
    // The same measure the authoring tool rates by: the side of the changed area times its contrast.
    double pixels = Area(_theme.Bounds(item)) * _theme.Traits(item).fill;
    double contrast = 110.0;
    switch (kind) {
    case ChangeKind::RECOLOUR:
        contrast = 140.0;
        break;
    case ChangeKind::FADE:
        contrast = 28.0;
        break;
    case ChangeKind::MIRROR:
    case ChangeKind::GROW:
        pixels *= 0.4;
        contrast = 100.0;
        break;
    default:
        break;
    }
    const double visibility = std::sqrt(pixels) * contrast / 100.0;
    return visibility >= 55.0 ? Tier::EASY : visibility < 16.0 || contrast < 30.0 ? Tier::HARD : Tier::NORMAL;
}

std::vector<ChangePlanner::Candidate> ChangePlanner::Candidates(const Scene& scene) const {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        const SceneItem& item = scene.items[i];
        const ItemTraits traits = _theme.Traits(item);
        if (!traits.changeable) {
            continue;
        }
        std::vector<ChangeKind> kinds;
        if (!item.present) {
            kinds = {ChangeKind::ADD};
        } else {
            kinds = {ChangeKind::RECOLOUR, ChangeKind::FADE, ChangeKind::REMOVE, ChangeKind::GROW};
            if (traits.asymmetric) {
                kinds.push_back(ChangeKind::MIRROR);
            }
            if (traits.detailMask != 0) {
                // Details are what a player hunts for, so they are offered more often.
                kinds.push_back(ChangeKind::DETAIL);
                kinds.push_back(ChangeKind::DETAIL);
            }
        }
        for (ChangeKind kind : kinds) {
            Candidate candidate;
            candidate.change.item = i;
            candidate.change.kind = kind;
            candidate.change.tier = Predict(item, kind);
            candidate.change.region = ChangedRegion(item, kind);
            candidate.radius = Radius(candidate.change.region);
            const Box& region = candidate.change.region;
            if (region.left < EDGE_MARGIN || region.top < EDGE_MARGIN ||
                region.right > PICTURE_SIZE - EDGE_MARGIN || region.bottom > PICTURE_SIZE - EDGE_MARGIN) {
                continue;
            }
            // Anything drawn later over the change would cut its patch apart.
            bool covered = false;
            for (std::size_t j = i + 1; j < scene.items.size() && !covered; ++j) {
                covered = _theme.Bounds(scene.items[j]).Grown(2.0).Intersects(region);
            }
            if (!covered) {
                candidates.push_back(candidate);
            }
        }
    }
    return candidates;
}

bool ChangePlanner::Fits(const Candidate& candidate, const std::vector<Candidate>& chosen) const {
    for (const Candidate& other : chosen) {
        if (other.change.item == candidate.change.item) {
            return false;
        }
        const double dx = other.change.region.CentreX() - candidate.change.region.CentreX();
        const double dy = other.change.region.CentreY() - candidate.change.region.CentreY();
        if (std::hypot(dx, dy) < other.radius + candidate.radius ||
            other.change.region.Grown(TOUCH_MARGIN).Intersects(candidate.change.region)) {
            return false;
        }
    }
    return true;
}

void ChangePlanner::Apply(const PlannedChange& change, SceneItem& item) {
    switch (change.kind) {
    case ChangeKind::RECOLOUR: {
        std::vector<Colour> swatches;
        for (const Colour& colour : _theme.Swatches()) {
            const int distance = std::abs(colour.r - item.main.r) + std::abs(colour.g - item.main.g) +
                                 std::abs(colour.b - item.main.b);
            if (distance > 180) {
                swatches.push_back(colour);
            }
        }
        item.main = swatches.empty() ? Colour{255, 255, 255} : _random.Pick(swatches);
        break;
    }
    case ChangeKind::FADE:
        item.main = (item.main.r + item.main.g + item.main.b) > 380 ? item.main.Shade(FADE_AMOUNT)
                                                                    : item.main.Tint(FADE_AMOUNT);
        break;
    case ChangeKind::REMOVE:
        item.present = false;
        break;
    case ChangeKind::ADD:
        item.present = true;
        break;
    case ChangeKind::MIRROR:
        item.mirrored = !item.mirrored;
        break;
    case ChangeKind::DETAIL: {
        const unsigned mask = _theme.Traits(item).detailMask;
        std::vector<unsigned> bits;
        for (unsigned bit = 1; bit != 0 && bit <= mask; bit <<= 1) {
            if (mask & bit) {
                bits.push_back(bit);
            }
        }
        item.details ^= _random.Pick(bits);
        break;
    }
    case ChangeKind::GROW:
        item.scale *= GROW_FACTOR;
        break;
    }
}

std::vector<PlannedChange> ChangePlanner::Plan(const Scene& original, Scene& modified) {
    modified = original;
    std::vector<Candidate> candidates = Candidates(original);
    _random.Shuffle(candidates);

    // The scarce tiers pick first, so the plentiful medium changes fill what space is left; medium
    // changes count for every mode, so a first share of them is placed before the faint ones.
    const int easy = _random.Int(1, 2);
    const int hard = _random.Int(3, 4);
    const std::pair<Tier, int> phases[] = {{Tier::EASY, easy},
                                           {Tier::NORMAL, 5},
                                           {Tier::HARD, hard},
                                           {Tier::NORMAL, TARGET_CHANGES - easy - hard - 5}};
    std::vector<Candidate> chosen;
    for (const auto& [tier, wanted] : phases) {
        int taken = 0;
        for (const Candidate& candidate : candidates) {
            if (taken == wanted) {
                break;
            }
            if (candidate.change.tier == tier && Fits(candidate, chosen)) {
                chosen.push_back(candidate);
                ++taken;
            }
        }
    }

    // Where the tiers ran short, any change that fits makes up the number, medium ones first.
    for (bool normalOnly : {true, false}) {
        for (const Candidate& candidate : candidates) {
            if (chosen.size() >= static_cast<std::size_t>(TARGET_CHANGES)) {
                break;
            }
            if ((!normalOnly || candidate.change.tier == Tier::NORMAL) && Fits(candidate, chosen)) {
                chosen.push_back(candidate);
            }
        }
    }

    std::vector<PlannedChange> changes;
    for (const Candidate& candidate : chosen) {
        Apply(candidate.change, modified.items[candidate.change.item]);
        changes.push_back(candidate.change);
    }
    return changes;
}

} // namespace scenes
