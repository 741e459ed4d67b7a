#include "ChangePlanner.hpp"

#include "CieLab.hpp"
#include "PartAuthor.hpp"
#include "PartMeasure.hpp"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

// Keeps every patch this far inside the picture.
constexpr double EDGE_MARGIN = 12.0;
// The game widens a touch circle by 5 pixels; the rest keeps patches visibly apart.
constexpr double TOUCH_MARGIN = 12.0;
// The tool takes changes this near each other (their widened pixels within its merge gap) for one.
constexpr double MERGE_MARGIN = author::PartAuthor::MERGE_GAP + 2.0 * author::PartAuthor::DILATION;
constexpr int TARGET_CHANGES = 12;
constexpr double GROW_FACTOR = 1.25;
// A fade starts this light and grows until it clears the floors below.
constexpr double FADE_AMOUNT = 0.16;
constexpr double MAX_FADE_AMOUNT = 0.6;
constexpr double FADE_STEP = 0.04;
// What a fade's colours must differ by, so that the tool's measure (over antialiased edges and the
// outlines a fade keeps, which pull the mean down by up to a half) still clears its visibility floor.
constexpr double FADE_DELTA_E = author::PartMeasure::VISIBLE_HARD_DELTA_E * 2.2;
constexpr double FADE_LIGHTNESS = author::PartMeasure::VISIBLE_LIGHTNESS * 2.4;
// A recolour moves lightness at least this far (CIELAB), well past where a hue-only change ends.
constexpr double RECOLOUR_LIGHTNESS = 18.0;
// A recolour stays this far (CIEDE2000) from the theme's outline colour.
constexpr double OUTLINE_DELTA_E = 20.0;
// The plan guesses what the authoring tool measures. A guess leans to the ends (easy or hard) by these
// margins: a change guessed easy or hard that turns out normal still counts for the modes it was
// meant for, while one guessed normal that turns out easy or hard is lost to one of them.
constexpr double ACROSS_MARGIN = 6.0;
constexpr double DELTA_E_MARGIN = 5.0;
// Outlines reach past the painted box, and paint rarely fills it: a guessed size this far over the
// minimum keeps the measured one over it.
constexpr double SIZE_MARGIN = 12.0;
// Where a theme does not say where the main colour is painted, only objects this big are recoloured.
constexpr double VAGUE_COLOUR_ACROSS = 48.0;
// Easy changes are few and bold; the rest of the picture is for looking closely.
constexpr int MAX_EASY = 2;
// A mirror image changes only what is not symmetric, a small share of the object.
constexpr double MIRROR_ACROSS = 64.0;
// An added or removed object stands against its background about this strongly (CIEDE2000).
constexpr double OBJECT_DELTA_E = 35.0;

author::CieLab LabOf(const Colour& colour) {
    return author::CieLab::FromSrgb(colour.r, colour.g, colour.b);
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

namespace {

struct Shares {
    std::size_t easyOrNormal = 0;
    std::size_t normalOrHard = 0;
};

Shares SharesOf(const std::vector<PlannedChange>& changes) {
    Shares shares;
    for (const PlannedChange& change : changes) {
        shares.easyOrNormal += change.tier != Tier::HARD;
        shares.normalOrHard += change.tier != Tier::EASY;
    }
    return shares;
}

// One part more than the modes need on either side, because the tool measures what the plan guesses.
constexpr std::size_t EASY_OR_NORMAL = 6;
constexpr std::size_t NORMAL_OR_HARD = 8;

} // namespace

bool ChangePlanner::Enough(const std::vector<PlannedChange>& changes, std::size_t total) {
    const Shares shares = SharesOf(changes);
    return changes.size() >= total && shares.easyOrNormal >= EASY_OR_NORMAL &&
           shares.normalOrHard >= NORMAL_OR_HARD;
}

double ChangePlanner::Score(const std::vector<PlannedChange>& changes) {
    const Shares shares = SharesOf(changes);
    const double short1 = std::min<double>(shares.easyOrNormal, EASY_OR_NORMAL) - EASY_OR_NORMAL;
    const double short2 = std::min<double>(shares.normalOrHard, NORMAL_OR_HARD) - NORMAL_OR_HARD;
    return (short1 + short2) * 100.0 + static_cast<double>(changes.size());
}

Box ChangePlanner::ChangedRegion(const SceneItem& before, ChangeKind kind) const {
    Box box = _theme.Bounds(before);
    const ItemTraits traits = _theme.Traits(before);
    if (kind == ChangeKind::DETAIL && traits.detailExtents.Width() > 0.0) {
        box = _theme.Place(before, traits.detailExtents);
    }
    if ((kind == ChangeKind::RECOLOUR || kind == ChangeKind::FADE) && traits.colourExtents.Width() > 0.0) {
        box = _theme.Place(before, traits.colourExtents);
    }
    if (kind == ChangeKind::MIRROR) {
        // The mirror image covers the other side of the object's origin.
        SceneItem mirrored = before;
        mirrored.mirrored = !mirrored.mirrored;
        box = box.United(_theme.Bounds(mirrored));
    }
    if (kind == ChangeKind::GROW) {
        SceneItem grown = before;
        grown.scale *= GROW_FACTOR;
        box = box.United(_theme.Bounds(grown));
    }
    // Outlines reach a little past the painted box.
    return box.Grown(3.0);
}

bool ChangePlanner::PickColour(const SceneItem& item, ChangeKind kind, Colour& colour) const {
    const author::CieLab from = LabOf(item.main);
    if (kind == ChangeKind::FADE) {
        // The faintest shade that a player still sees plainly, darker for a light colour and lighter
        // for a dark one.
        const bool light = (item.main.r + item.main.g + item.main.b) > 380;
        for (double amount = FADE_AMOUNT; amount <= MAX_FADE_AMOUNT; amount += FADE_STEP) {
            colour = light ? item.main.Shade(amount) : item.main.Tint(amount);
            const author::CieLab to = LabOf(colour);
            if (author::CieLab::DeltaE2000(from, to) >= FADE_DELTA_E &&
                std::abs(to.L - from.L) >= FADE_LIGHTNESS) {
                return true;
            }
        }
        return false;
    }
    std::vector<Colour> swatches;
    const author::CieLab outline = LabOf(_theme.Outline());
    for (const Colour& swatch : _theme.Swatches()) {
        // A swatch near the outline's colour would swallow the object's outlines: the patch would show
        // less than the picture, and the part would have to be flipped.
        if (std::abs(LabOf(swatch).L - from.L) >= RECOLOUR_LIGHTNESS &&
            author::CieLab::DeltaE2000(LabOf(swatch), outline) >= OUTLINE_DELTA_E) {
            swatches.push_back(swatch);
        }
    }
    if (swatches.empty()) {
        return false;
    }
    colour = _random.Pick(swatches);
    return true;
}

Tier ChangePlanner::Predict(const SceneItem& item, const PlannedChange& change) const {
    using author::PartMeasure;
    const double across = std::max(change.region.Width(), change.region.Height()) - 6.0;
    double deltaE = OBJECT_DELTA_E;
    bool hueOnly = false;
    if (change.kind == ChangeKind::RECOLOUR || change.kind == ChangeKind::FADE) {
        const author::CieLab from = LabOf(item.main);
        const author::CieLab to = LabOf(change.colour);
        deltaE = author::CieLab::DeltaE2000(from, to);
        hueOnly = std::abs(to.L - from.L) < PartMeasure::HUE_ONLY_LIGHTNESS + DELTA_E_MARGIN;
    }
    if (change.kind == ChangeKind::DETAIL) {
        return across < PartMeasure::HARD_ACROSS + ACROSS_MARGIN ? Tier::HARD
                                                                 : _theme.Traits(item).detailTier;
    }
    if (change.kind == ChangeKind::MIRROR) {
        // Only the parts that do not match their mirror image change.
        deltaE = PartMeasure::HARD_DELTA_E + DELTA_E_MARGIN;
    }
    if (deltaE < PartMeasure::HARD_DELTA_E + DELTA_E_MARGIN ||
        across < PartMeasure::HARD_ACROSS + ACROSS_MARGIN) {
        return Tier::HARD;
    }
    if (deltaE >= PartMeasure::EASY_DELTA_E - DELTA_E_MARGIN &&
        across >= PartMeasure::EASY_ACROSS - ACROSS_MARGIN && !hueOnly) {
        return Tier::EASY;
    }
    return Tier::NORMAL;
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
            candidate.change.region = ChangedRegion(item, kind);
            if ((kind == ChangeKind::RECOLOUR || kind == ChangeKind::FADE) &&
                !PickColour(item, kind, candidate.change.colour)) {
                continue;
            }
            candidate.change.tier = Predict(item, candidate.change);
            candidate.radius = Radius(candidate.change.region);
            const Box& region = candidate.change.region;
            // A player cannot find what is smaller than this; a detail drawn somewhere on a large
            // object may be much smaller than the object, so it needs its own extents.
            const double across = std::max(region.Width(), region.Height()) - 6.0;
            const bool vagueDetail =
                (kind == ChangeKind::DETAIL &&
                 (traits.detailExtents.Width() <= 0.0 || across < author::PartMeasure::EASY_ACROSS)) ||
                (kind == ChangeKind::MIRROR && across < MIRROR_ACROSS);
            const bool vagueColour = (kind == ChangeKind::RECOLOUR || kind == ChangeKind::FADE) &&
                                     traits.colourExtents.Width() <= 0.0 && across < VAGUE_COLOUR_ACROSS;
            if (across < author::PartMeasure::MIN_ACROSS + SIZE_MARGIN || vagueDetail || vagueColour) {
                continue;
            }
            // The patch is the square around the change, which reaches past a long change's ends.
            const double half = std::max(region.Width(), region.Height()) * 0.5;
            const Box square{region.CentreX() - half, region.CentreY() - half, region.CentreX() + half,
                             region.CentreY() + half};
            if (square.left < EDGE_MARGIN || square.top < EDGE_MARGIN ||
                square.right > PICTURE_SIZE - EDGE_MARGIN || square.bottom > PICTURE_SIZE - EDGE_MARGIN) {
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
            other.change.region.Grown(MERGE_MARGIN).Intersects(candidate.change.region)) {
            return false;
        }
    }
    return true;
}

void ChangePlanner::Apply(const PlannedChange& change, SceneItem& original, SceneItem& modified) {
    switch (change.kind) {
    case ChangeKind::RECOLOUR:
    case ChangeKind::FADE:
        modified.main = change.colour;
        break;
    case ChangeKind::REMOVE:
        // What the modified copy would lose, the original never had.
        original.present = false;
        break;
    case ChangeKind::ADD:
        modified.present = true;
        break;
    case ChangeKind::MIRROR:
        modified.mirrored = !modified.mirrored;
        break;
    case ChangeKind::DETAIL: {
        const unsigned mask = _theme.Traits(original).detailMask;
        std::vector<unsigned> bits;
        for (unsigned bit = 1; bit != 0 && bit <= mask; bit <<= 1) {
            if (mask & bit) {
                bits.push_back(bit);
            }
        }
        const unsigned bit = _random.Pick(bits);
        // The modified copy always shows the detail; the original goes without it.
        modified.details |= bit;
        original.details &= ~bit;
        break;
    }
    case ChangeKind::GROW:
        modified.scale *= GROW_FACTOR;
        break;
    }
}

std::vector<PlannedChange> ChangePlanner::Plan(Scene& original, Scene& modified) {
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
    int easyChosen = 0;
    for (const Candidate& candidate : chosen) {
        easyChosen += candidate.change.tier == Tier::EASY;
    }
    for (bool normalOnly : {true, false}) {
        for (const Candidate& candidate : candidates) {
            if (chosen.size() >= static_cast<std::size_t>(TARGET_CHANGES)) {
                break;
            }
            const bool easy = candidate.change.tier == Tier::EASY;
            if ((!normalOnly || candidate.change.tier == Tier::NORMAL) && !(easy && easyChosen >= MAX_EASY) &&
                Fits(candidate, chosen)) {
                chosen.push_back(candidate);
                easyChosen += easy;
            }
        }
    }

    std::vector<PlannedChange> changes;
    for (const Candidate& candidate : chosen) {
        Apply(candidate.change, original.items[candidate.change.item], modified.items[candidate.change.item]);
        changes.push_back(candidate.change);
    }
    return changes;
}

} // namespace scenes
