/*
 * Builds a garden picture as a list of items and draws it as SVG. Compose turns a random generator
 * and an arrangement number into a scene, PaintBackdrop draws sky, hills and lawn from the seed
 * that scene carries, and PaintItem hands one item to the painter of its kind. Traits describes
 * the same kinds to the change planner, so its boxes and detail bits have to agree with what
 * Compose sets and the painters test. The methods keep no state between calls; they share only the
 * constants below, and a scene follows from the order in which Compose draws its random numbers.
 */
#include "GardenTheme.hpp"

// Sections: kinds, detail bits and palette; construction and each kind's traits; composing a
// scene; the backdrop; the painters of each kind.

#include <cmath>

namespace scenes {

namespace {

// The kinds of object, their detail bits and the palette.

enum Kind { FENCE, FLOWER, BUSH, MUSHROOM, BUTTERFLY, WATERING_CAN, BIRDHOUSE, SNAIL, SUN, BEE };

// The bits share the value 1 because a detail mask is read only together with the item's kind. A
// second detail for one kind would need the next free bit, 2.
constexpr unsigned FENCE_MIDDLE = 1;
constexpr unsigned FLOWER_CENTRE = 1;
constexpr unsigned BUSH_BERRIES = 1;
constexpr unsigned MUSHROOM_SPOTS = 1;
constexpr unsigned BUTTERFLY_SPOTS = 1;
constexpr unsigned CAN_STRIPE = 1;
constexpr unsigned BIRDHOUSE_PERCH = 1;
constexpr unsigned SUN_FACE = 1;

constexpr double HORIZON = 250.0;
// Y grows downwards, so a larger y is nearer to the viewer. Objects on the ground are placed from
// this line: bushes at 346 to 360, the birdhouse at 360, the flower rows around 390 and 450.
constexpr double FENCE_BASE = 330.0;

// Flower beds along the fence, a hedge along half of it, or an open meadow.
enum Arrangement { BEDS, HEDGE, MEADOW, ARRANGEMENTS };

// FromHex is not constexpr, so these colours may be set only when the program starts. The
// constructor reads OUTLINE, so a GardenTheme made by a global in another source file could see it
// before it has its value.
const Colour OUTLINE = Colour::FromHex(0x283618);
const Colour WHITE = Colour::FromHex(0xffffff);

// Shared by the flowers and the butterflies' wings, so a new entry here shows up in both.
const std::vector<Colour> PETALS = {Colour::FromHex(0xff006e), Colour::FromHex(0xffbe0b),
                                    Colour::FromHex(0x8338ec), Colour::FromHex(0xfb5607),
                                    Colour::FromHex(0xffffff), Colour::FromHex(0x3a86ff)};

// Path strings are joined by hand, so their computed numbers go through the writer's own
// formatting.
std::string N(double value) {
    return SvgWriter::Number(value);
}

} // namespace

// Construction and each kind's traits, which tell the change planner what it may alter.

GardenTheme::GardenTheme()
    : Theme("Garden", "garden", OUTLINE,
            {Colour::FromHex(0xff006e), Colour::FromHex(0xffbe0b), Colour::FromHex(0x8338ec),
             Colour::FromHex(0x3a86ff), Colour::FromHex(0xfb5607), Colour::FromHex(0xffffff),
             Colour::FromHex(0x1b4332)}) {}

// Boxes are in the painters' local units before scaling: the origin is the foot of an object that
// stands on the ground, and the middle of the sun, butterfly and bee. A painter that draws further
// out needs its box widened here as well. Fields a case leaves alone keep the defaults of
// ItemTraits.
ItemTraits GardenTheme::Traits(const SceneItem& item) const {
    ItemTraits traits;
    switch (item.kind) {
    case FENCE:
        traits.extents = Box{-30, -66, 30, 0};
        traits.detailMask = FENCE_MIDDLE;
        traits.detailTier = Tier::NORMAL;
        break;
    case FLOWER:
        traits.extents = Box{-13, -62, 13, 0};
        traits.detailMask = FLOWER_CENTRE;
        // Only the head: the petals are centred 7 units from (0, -48) with radius 5, so they span
        // -60 to -36 in height. The stem and leaf have fixed greens, which is why a new main
        // colour also stays within this box.
        traits.detailExtents = Box{-13, -62, 13, -36};
        traits.colourExtents = traits.detailExtents;
        traits.detailTier = Tier::HARD;
        break;
    case BUSH:
        traits.extents = Box{-46, -52, 46, 0};
        traits.detailMask = BUSH_BERRIES;
        traits.detailTier = Tier::NORMAL;
        break;
    case MUSHROOM:
        traits.extents = Box{-16, -26, 16, 0};
        traits.detailMask = MUSHROOM_SPOTS;
        traits.detailTier = Tier::HARD;
        break;
    case BUTTERFLY:
        traits.extents = Box{-16, -12, 16, 12};
        traits.detailMask = BUTTERFLY_SPOTS;
        traits.detailTier = Tier::HARD;
        break;
    case WATERING_CAN:
        traits.extents = Box{-26, -34, 38, 0};
        // The spout is on one side and the handle on the other, so a flipped can looks different.
        // The box is uneven for the same reason, reaching 38 to the spout and 26 to the handle.
        traits.asymmetric = true;
        traits.detailMask = CAN_STRIPE;
        traits.detailTier = Tier::NORMAL;
        break;
    case BIRDHOUSE:
        traits.extents = Box{-22, -120, 22, 0};
        // The perch is too small to find on its own.
        traits.detailMask = 0;
        break;
    case SNAIL:
        traits.extents = Box{-20, -20, 18, 0};
        traits.asymmetric = true;
        break;
    case SUN:
        traits.extents = Box{-40, -40, 40, 40};
        traits.detailMask = SUN_FACE;
        traits.detailTier = Tier::NORMAL;
        break;
    case BEE:
        traits.extents = Box{-9, -8, 9, 7};
        traits.asymmetric = true;
        break;
    default:
        break;
    }
    return traits;
}

// Composing a scene back to front, with the objects only a modified copy may bring in.

int GardenTheme::Arrangements() const {
    return ARRANGEMENTS;
}

// The draws happen in a fixed order, so adding, removing or moving one changes what the same
// generator yields for the rest of the scene.
Scene GardenTheme::Compose(SceneRandom& random, int arrangement) const {
    Scene scene;
    // PaintBackdrop starts a generator of its own from this value, so more or fewer draws there do
    // not move any item here.
    scene.backdropSeed = random.Next();
    auto add = [&scene](const SceneItem& item) { scene.items.push_back(item); };
    // Which side a hedge grows on, or a meadow's bushes.
    const bool fromLeft = random.Chance(0.5);
    // Passing opposite features through the same mirror keeps them apart: a hedge starting at 60
    // and a birdhouse at 400 become 452 and 112 on a picture 512 wide. The flower bed arrangement
    // does not use it.
    auto fromSide = [fromLeft](double x) { return fromLeft ? x : PICTURE_SIZE - x; };

    // Initialisers in braces are evaluated left to right, which fixes the order of the draws. The
    // same values passed as ordinary function arguments would have no set order.
    SceneItem sun{SUN,
                  arrangement == MEADOW ? fromSide(random.Range(330, 440)) : random.Range(70, 440),
                  random.Range(60, 90),
                  random.Range(0.8, 1.0),
                  Colour::FromHex(0xffd60a),
                  Colour::FromHex(0xff9f1c)};
    sun.details = random.Chance(0.5) ? SUN_FACE : 0;
    add(sun);

    // Flower beds along a fence, a hedge along one half of the fence with a birdhouse at the other, or
    // an open meadow with clumps of flowers and no fence.
    if (arrangement != MEADOW) {
        // The fence runs across in segments of three pickets.
        for (double x = 30; x < PICTURE_SIZE; x += 62) {
            // The step of 62 equals the width of the painted rails, so neighbouring segments join:
            // the one at 30 ends at 61, where the one at 92 begins.
            SceneItem fence{FENCE, x, FENCE_BASE, 1.0, Colour::FromHex(0xfefae0), Colour::FromHex(0xdda15e)};
            // A gap in the fence can therefore be part of the picture from the start, and does not
            // by itself mark a difference.
            fence.details = random.Chance(0.85) ? FENCE_MIDDLE : 0;
            add(fence);
        }
    }
    SceneItem birdhouse{
        BIRDHOUSE,
        arrangement == BEDS ? random.Range(60, 450) : fromSide(random.Range(340, 450)),
        FENCE_BASE + 30,
        random.Range(0.9, 1.05),
        random.Pick({Colour::FromHex(0xbc4749), Colour::FromHex(0x588157), Colour::FromHex(0x3a86ff)}),
        Colour::FromHex(0xdda15e)};
    // The perch varies from picture to picture, but Traits leaves it out of the detail mask.
    birdhouse.details = random.Chance(0.5) ? BIRDHOUSE_PERCH : 0;
    // Bushes behind the beds, a hedge of four, or one or two at the meadow's side.
    const int bushes =
        arrangement == BEDS ? random.Int(2, 3) : (arrangement == HEDGE ? random.Int(3, 4) : random.Int(1, 2));
    // Start and step are drawn once, before the loop, so the hedge is evenly spaced. They are
    // drawn for the other arrangements too, which therefore use up the same two numbers.
    const double hedgeStart = random.Range(46, 130);
    const double hedgeStep = random.Range(60, 76);
    for (int i = 0; i < bushes; ++i) {
        // Beds spread the bushes over 380 units: with two, the slots start at 70 and 260, and each
        // bush shifts up to 50 to the right within its slot.
        const double x = arrangement == BEDS    ? 70.0 + i * (380.0 / bushes) + random.Range(0, 50)
                         : arrangement == HEDGE ? fromSide(hedgeStart + i * hedgeStep)
                                                : fromSide(60.0 + i * 96.0 + random.Range(0, 30));
        SceneItem bush{
            BUSH,
            x,
            FENCE_BASE + random.Range(16, 30),
            arrangement == HEDGE ? random.Range(1.0, 1.15) : random.Range(0.85, 1.1),
            random.Pick({Colour::FromHex(0x52b788), Colour::FromHex(0x40916c), Colour::FromHex(0x74c69d)}),
            Colour::FromHex(0xe63946)};
        bush.details = random.Chance(0.5) ? BUSH_BERRIES : 0;
        // Keeps bushes from crowding the birdhouse: with the birdhouse at 350, a bush at 300 is
        // dropped and one at 270 stays. The count above is thus an upper limit. The test comes
        // after the bush's draws, so dropping one does not shift the numbers that follow.
        if (std::abs(bush.x - birdhouse.x) > 70) {
            add(bush);
        }
    }
    // Added after the bushes, which stand at the same depth or further back, and before the
    // flowers in front of it.
    add(birdhouse);
    // Plants one thing at the given spot: a mushroom one time in five, otherwise a flower with its
    // own jitter in height and size. The two branches use different numbers of draws, so the
    // choice affects everything placed later.
    auto flowerAt = [&random, &add](double x, double y, double scale) {
        if (random.Chance(0.2)) {
            SceneItem mushroom{MUSHROOM,
                               x,
                               y - 10,
                               scale,
                               random.Pick({Colour::FromHex(0xd00000), Colour::FromHex(0xf48c06)}),
                               WHITE};
            mushroom.details = random.Chance(0.6) ? MUSHROOM_SPOTS : 0;
            add(mushroom);
            return;
        }
        SceneItem flower{FLOWER,
                         x,
                         y + random.Range(-6, 6),
                         scale * random.Range(0.85, 1.1),
                         random.Pick(PETALS),
                         Colour::FromHex(0xffd60a)};
        flower.variant = random.Int(0, 2);
        flower.details = random.Chance(0.7) ? FLOWER_CENTRE : 0;
        add(flower);
    };
    // Both are set lower than the given y so that they stand in front of that row. For the far row
    // at 390 the can lands at 430 and the snail at 416, still behind the near row at 450.
    auto canAndSnail = [&random, &add](double canX, double y) {
        SceneItem can{
            WATERING_CAN,
            canX,
            y + 40,
            1.0,
            random.Pick({Colour::FromHex(0x3a86ff), Colour::FromHex(0x2a9d8f), Colour::FromHex(0xe76f51)}),
            WHITE};
        can.mirrored = random.Chance(0.5);
        can.details = random.Chance(0.5) ? CAN_STRIPE : 0;
        add(can);
        SceneItem snail{SNAIL, random.Range(40, 470),     y + 26,
                        1.0,   Colour::FromHex(0xbc6c25), Colour::FromHex(0xfefae0)};
        snail.mirrored = random.Chance(0.5);
        add(snail);
    };
    if (arrangement == MEADOW) {
        // Clumps of flowers here and there on the lawn, the watering can left among them.
        for (int clump = 0; clump < 3; ++clump) {
            const double cx = fromSide(200.0 + clump * 110.0 + random.Range(-20, 20));
            // The lowest root stays inside a picture 512 high: 330 + 40 + 110, plus 18 for the
            // zigzag and 6 for the flower's jitter, gives 504.
            const double cy = FENCE_BASE + 40 + random.Range(0, 110);
            for (int i = 0; i < 4; ++i) {
                // The four plants sit at -39, -13, 13 and 39 from the middle of the clump, with
                // the second and fourth 18 lower.
                flowerAt(cx + (i - 1.5) * 26.0, cy + (i % 2) * 18.0, 1.3);
            }
        }
        canAndSnail(fromSide(random.Range(60, 130)), FENCE_BASE + 100);
    } else {
        // Flower beds: two rows, the near one larger; beside a hedge, the far row leaves its roots clear.
        for (const auto& [row, scale] :
             {std::pair{FENCE_BASE + 60.0, 1.2}, std::pair{FENCE_BASE + 120.0, 1.45}}) {
            const bool far = row < FENCE_BASE + 100;
            for (double x = random.Range(20, 40); x < PICTURE_SIZE - 20; x += random.Range(38, 60)) {
                // The two limits are mirror images, as 512 - 290 is 222. Skipping with continue
                // still runs the loop's step, so x moves on to the next spot.
                if (arrangement == HEDGE && far && (fromLeft ? x < 290 : x > 222)) {
                    continue;
                }
                flowerAt(x, row, scale);
            }
            if (far) {
                // Runs between the two rows, so the can and the snail are painted over the far
                // flowers and under the near ones.
                canAndSnail(arrangement == HEDGE ? fromSide(random.Range(80, 220)) : random.Range(60, 440),
                            row);
            }
        }
    }
    // Butterflies and bees in the air; some arrive only in a modified copy.
    for (int i = 0; i < 7; ++i) {
        const bool butterfly = i % 2 == 0;
        // After scaling, a butterfly 32 units wide measures 40 to 48 and a bee 18 units wide about
        // 31 to 36.
        SceneItem flyer{butterfly ? BUTTERFLY : BEE, random.Range(40, 470), random.Range(120, 300),
                        // Big enough that a player can find one that came or went.
                        butterfly ? random.Range(1.25, 1.5) : random.Range(1.7, 2.0),
                        butterfly ? random.Pick(PETALS) : Colour::FromHex(0xffd60a), WHITE};
        // Bees get the bit as well, but it has no effect on them: PaintBee does not read it and
        // Traits gives them no detail mask.
        flyer.details = random.Chance(0.5) ? BUTTERFLY_SPOTS : 0;
        flyer.mirrored = random.Chance(0.5);
        // Indexes 0 to 3 give two butterflies and two bees that are visible; 4 to 6 put two more
        // butterflies and a bee in the list as absent, already placed and coloured.
        flyer.present = i < 4;
        add(flyer);
    }
    return scene;
}

// The backdrop, drawn from its own seed so that both copies share it exactly.

void GardenTheme::PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const {
    // Only the seed comes in, not the arrangement, so the hills, lawn and path are the same in all
    // pictures and the seed varies just the trees and the grass.
    SceneRandom random(seed);
    // The id has to match the fill reference below and be unique in the finished SVG, since ids
    // are shared by the whole document.
    svg.Define("<linearGradient id=\"gardensky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
               "stop-color=\"#a2d2ff\"/><stop offset=\"1\" stop-color=\"#fefae0\"/></linearGradient>");
    Style sky;
    sky.fillRef = "url(#gardensky)";
    // The sky reaches 40 below the horizon because the far hills dip. The T command mirrors the
    // control point (120, 190) to (400, 290), which lowers their edge to about 261; the sky ends
    // at 290, so no gap opens.
    svg.Rect(0, 0, PICTURE_SIZE, HORIZON + 40, sky);
    // Rolling hills with a line of far trees.
    svg.Path("M0 " + N(HORIZON) + " Q120 " + N(HORIZON - 60) + " 260 " + N(HORIZON - 10) + " T512 " +
                 N(HORIZON - 30) + " L512 512 L0 512 Z",
             Style::Fill(Colour::FromHex(0x95d5b2)));
    for (double x = random.Range(0, 30); x < PICTURE_SIZE; x += random.Range(26, 40)) {
        // The sine makes the row of trees rise and fall between 224 and 252. The nearer hill has
        // to be painted afterwards, as it covers the feet of the lower ones: at x = 100 a tree
        // reaches down to at least 264, while the hill's edge is near 260.
        const double y = HORIZON - 12 + std::sin(x / 70.0) * 14;
        svg.Circle(x, y, random.Range(12, 18), Style::Fill(Colour::FromHex(0x74c69d)));
    }
    svg.Path("M0 " + N(HORIZON + 20) + " Q200 " + N(HORIZON - 10) + " 512 " + N(HORIZON + 30) +
                 " L512 512 L0 512 Z",
             Style::Fill(Colour::FromHex(0x80b918)));
    // The lawn and a garden path.
    svg.Rect(0, FENCE_BASE - 6, PICTURE_SIZE, PICTURE_SIZE - FENCE_BASE + 6,
             Style::Fill(Colour::FromHex(0x70a83b)));
    svg.Path("M220 512 Q240 420 300 " + N(FENCE_BASE) + " L330 " + N(FENCE_BASE) + " Q290 420 320 512 Z",
             Style::Fill(Colour::FromHex(0xe9d8a6)));
    for (int i = 0; i < 40; ++i) {
        // Drawn into named variables one after the other, so that x gets its number before y with
        // any compiler.
        const double x = random.Range(0, 512);
        const double y = random.Range(FENCE_BASE, 512);
        svg.Path("M" + N(x) + ' ' + N(y) + " l2 -6 l2 6", Style::Line(Colour::FromHex(0x55a630), 1.2));
    }
}

// The painters, one per kind, in local units around the object's origin.

void GardenTheme::PaintItem(const SceneItem& item, SvgWriter& svg) const {
    // The painters do not look at the item's position, mirroring or presence, so the caller has to
    // place it, flip it and leave out absent ones.
    switch (item.kind) {
    case FENCE:
        return PaintFence(item, svg);
    case FLOWER:
        return PaintFlower(item, svg);
    case BUSH:
        return PaintBush(item, svg);
    case MUSHROOM:
        return PaintMushroom(item, svg);
    case BUTTERFLY:
        return PaintButterfly(item, svg);
    case WATERING_CAN:
        return PaintWateringCan(item, svg);
    case BIRDHOUSE:
        return PaintBirdhouse(item, svg);
    case SNAIL:
        return PaintSnail(item, svg);
    case SUN:
        return PaintSun(item, svg);
    case BEE:
        return PaintBee(item, svg);
    default:
        return;
    }
}

// The rails go first so that the pickets cover them. When the middle picket is missing, the rails
// run on through the gap.
void GardenTheme::PaintFence(const SceneItem& item, SvgWriter& svg) const {
    svg.Rect(-31, -46, 62, 7, Ink(item, item.main.Shade(0.1), 1.5));
    svg.Rect(-31, -20, 62, 7, Ink(item, item.main.Shade(0.1), 1.5));
    for (double px : {-20.0, 0.0, 20.0}) {
        if (px == 0.0 && !(item.details & FENCE_MIDDLE)) {
            continue;
        }
        svg.Path(SvgWriter::PolygonPath({px - 7, 0, px - 7, -56, px, -64, px + 7, -56, px + 7, 0}),
                 Ink(item, item.main));
        svg.Rect(px + 3, -55, 4, 55, Style::Fill(item.accent, 0.35));
    }
}

// Variant 1 is a tulip, 0 a flower with six petals and 2 one with eight. All share the stem and
// leaf, whose greens ignore the item's colours.
void GardenTheme::PaintFlower(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M0 0 Q-3 -22 0 -46", Style::Line(Colour::FromHex(0x386641), item.Pen(3)));
    svg.Path("M-1 -16 Q-12 -24 -14 -14 Q-8 -12 -1 -16 Z", Ink(item, Colour::FromHex(0x6a994e), 1.2));
    if (item.variant == 1) {
        // A tulip.
        svg.Path("M-10 -58 L-5 -50 L0 -60 L5 -50 L10 -58 L10 -46 Q0 -36 -10 -46 Z", Ink(item, item.main));
        if (item.details & FLOWER_CENTRE) {
            svg.Path("M-4 -46 Q0 -42 4 -46", Style::Line(item.accent, item.Pen(2)));
        }
        return;
    }
    const int petals = item.variant == 0 ? 6 : 8;
    for (int i = 0; i < petals; ++i) {
        const double angle = i * 6.2831853 / petals;
        // Sine for x and minus cosine for y put the first petal at the top and go round clockwise.
        // With six petals the second sits at 60 degrees, about (6.1, -51.5).
        svg.Ellipse(std::sin(angle) * 7, -48 - std::cos(angle) * 7, 5, 5, Ink(item, item.main, 1.2));
    }
    // Painted last to cover the place where the petals meet. Without the detail the centre shrinks
    // from 5.5 to 3.5 but does not vanish.
    svg.Circle(0, -48, (item.details & FLOWER_CENTRE) ? 5.5 : 3.5, Ink(item, item.accent, 1.2));
}

void GardenTheme::PaintBush(const SceneItem& item, SvgWriter& svg) const {
    svg.Ellipse(0, 0, 44, 6, Style::Fill(Colour{0, 0, 0}, 0.15));
    svg.Circle(-24, -20, 20, Ink(item, item.main.Shade(0.1)));
    svg.Circle(24, -20, 20, Ink(item, item.main.Shade(0.1)));
    svg.Circle(0, -30, 24, Ink(item, item.main));
    // Squares off the round lower edges of the side circles, which touch the ground only at their
    // lowest point, and gives the bush a flat, shaded foot.
    svg.Path("M-44 -6 L44 -6 L44 0 L-44 0 Z", Style::Fill(item.main.Shade(0.2)));
    svg.Circle(-6, -38, 8, Style::Fill(item.main.Tint(0.25)));
    if (item.details & BUSH_BERRIES) {
        for (const auto& [bx, by] :
             {std::pair{-26.0, -22.0}, {-8.0, -26.0}, {12.0, -36.0}, {28.0, -18.0}, {6.0, -14.0}}) {
            svg.Circle(bx, by, 3.5, Ink(item, item.accent, 1.0));
        }
    }
}

void GardenTheme::PaintMushroom(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M-5 0 L-4 -12 L4 -12 L5 0 Z", Ink(item, Colour::FromHex(0xfefae0), 1.5));
    // The cap starts at -10 and the stem ends at -12, so they overlap and show no gap. The main
    // colour is used only here, the stem being a fixed cream.
    svg.Path("M-16 -10 Q-16 -26 0 -26 Q16 -26 16 -10 Z", Ink(item, item.main));
    if (item.details & MUSHROOM_SPOTS) {
        svg.Circle(-7, -17, 2.5, Style::Fill(item.accent));
        svg.Circle(3, -21, 2.2, Style::Fill(item.accent));
        svg.Circle(9, -14, 2, Style::Fill(item.accent));
    }
}

void GardenTheme::PaintButterfly(const SceneItem& item, SvgWriter& svg) const {
    // One set of numbers serves both wings, as the sign flips x. The body follows the loop so that
    // it covers the inner edges of the wings.
    for (double side : {-1.0, 1.0}) {
        svg.Ellipse(side * 8, -4, 8, 7, Ink(item, item.main, 1.2));
        svg.Ellipse(side * 6, 6, 5.5, 5, Ink(item, item.main.Shade(0.15), 1.2));
        if (item.details & BUTTERFLY_SPOTS) {
            svg.Circle(side * 9, -5, 2.2, Style::Fill(WHITE));
        }
    }
    svg.Ellipse(0, 0, 2, 9, Style::Fill(OUTLINE));
    svg.Path("M0 -8 L-4 -12 M0 -8 L4 -12", Style::Line(OUTLINE, item.Pen(1.2)));
}

void GardenTheme::PaintWateringCan(const SceneItem& item, SvgWriter& svg) const {
    // Spout to the right, handle to the left.
    svg.Path("M14 -12 L34 -28 L37 -25 L18 -6 Z", Ink(item, item.main.Shade(0.1)));
    svg.Rect(32, -32, 6, 8, Ink(item, item.main.Shade(0.2), 1.2), 1.5);
    // The handle is one curve stroked twice, first wide in the outline colour and then narrower in
    // the can's colour, which leaves a dark rim on both sides. The body comes later and hides its
    // ends.
    svg.Path("M-16 -26 Q-28 -30 -24 -14 Q-22 -8 -16 -8", Style::Line(OUTLINE, item.Pen(6)));
    svg.Path("M-16 -26 Q-28 -30 -24 -14 Q-22 -8 -16 -8", Style::Line(item.main, item.Pen(3.5)));
    svg.Path("M-18 0 L-16 -28 L16 -28 L18 0 Z", Ink(item, item.main));
    svg.Path("M6 -28 L16 -28 L18 0 L7 0 Z", Style::Fill(item.main.Shade(0.15)));
    if (item.details & CAN_STRIPE) {
        // Widens from 17 to 17.4 on its way down to follow the can's sloping sides.
        svg.Path("M-17 -18 L17 -18 L17.4 -13 L-17.4 -13 Z", Style::Fill(item.accent));
    }
    svg.Ellipse(0, -28, 16, 3, Ink(item, item.main.Shade(0.3), 1.2));
}

void GardenTheme::PaintBirdhouse(const SceneItem& item, SvgWriter& svg) const {
    // The post runs 2 units up into the box and the roof 2 units down over it, so the parts join.
    // The main colour paints only the roof; post and box take the accent.
    svg.Rect(-3, -76, 6, 76, Ink(item, item.accent.Shade(0.2)));
    svg.Rect(-16, -104, 32, 30, Ink(item, item.accent));
    svg.Path(SvgWriter::PolygonPath({-22, -102, 0, -120, 22, -102}), Ink(item, item.main));
    svg.Circle(0, -92, 5, Style::Fill(OUTLINE));
    if (item.details & BIRDHOUSE_PERCH) {
        svg.Line(0, -82, 0, -78, Style::Line(OUTLINE, item.Pen(2)));
        svg.Rect(-5, -80, 10, 3, Ink(item, item.accent.Shade(0.3), 1.0));
    }
}

void GardenTheme::PaintSnail(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M-20 0 Q-20 -6 -8 -6 L12 -6 Q14 -14 16 -18 M14 -8 L18 -16", Ink(item, item.accent));
    svg.Path("M-20 0 L16 0 Q18 -4 12 -6 L-14 -6 Q-20 -6 -20 0 Z", Ink(item, item.accent));
    svg.Line(12, -6, 15, -18, Style::Line(OUTLINE, item.Pen(1.5)));
    svg.Circle(15, -19, 1.8, Style::Fill(OUTLINE));
    svg.Circle(-4, -11, 10, Ink(item, item.main));
    // Starts from the shell's centre, so the two have to be moved together. Its line is a darker
    // main colour and so follows a recoloured shell.
    svg.Path("M-4 -11 m-5 0 a5 5 0 1 1 5 5 a3 3 0 1 1 -3 -4",
             Style::Line(item.main.Shade(0.35), item.Pen(1.5)));
}

void GardenTheme::PaintSun(const SceneItem& item, SvgWriter& svg) const {
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 30 degrees make a full turn. The rays run from 27 to 38, leaving a gap
        // of 3 around the disc of radius 24; the fourth goes from (27, 0) to (38, 0).
        const double angle = i * 0.5235988;
        svg.Line(std::sin(angle) * 27, std::cos(angle) * 27, std::sin(angle) * 38, std::cos(angle) * 38,
                 Style::Line(item.accent, item.Pen(4)));
    }
    svg.Circle(0, 0, 24, Ink(item, item.main));
    svg.Circle(-8, -8, 7, Style::Fill(WHITE, 0.4));
    if (item.details & SUN_FACE) {
        svg.Circle(-8, -3, 2.5, Style::Fill(OUTLINE));
        svg.Circle(8, -3, 2.5, Style::Fill(OUTLINE));
        svg.Path("M-9 7 Q0 15 9 7", Style::Line(OUTLINE, item.Pen(2)));
    }
}

void GardenTheme::PaintBee(const SceneItem& item, SvgWriter& svg) const {
    // The wings come before the body, which covers their lower edges: they reach down to -3 and
    // the body starts at -5.5.
    svg.Ellipse(-2, -6, 4, 3, Style::Outlined(WHITE, OUTLINE, item.Pen(1)));
    svg.Ellipse(3, -6, 4, 3, Style::Outlined(WHITE, OUTLINE, item.Pen(1)));
    svg.Ellipse(0, 0, 8, 5.5, Ink(item, item.main, 1.2));
    svg.Line(-2, -5, -2, 5, Style::Line(OUTLINE, item.Pen(2)));
    svg.Line(2.5, -5, 2.5, 5, Style::Line(OUTLINE, item.Pen(2)));
    svg.Path("M-8 0 L-11 1", Style::Line(OUTLINE, item.Pen(1.5)));
}

} // namespace scenes
