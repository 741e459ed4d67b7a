/*
 * Builds a random underwater scene as a list of items and draws it as SVG. Compose fills the list
 * from rocks, seaweed and coral through the small things on the sand to fish, jellyfish and
 * bubbles, with the arrangement deciding the rocks, the coral and the number of jellyfish.
 * PaintBackdrop paints water, distant reef and sand from a separate seed. PaintItem picks the
 * painter by kind, and the painter reads the variant and detail bits Compose set; Traits gives the
 * matching boxes and the bits open to change.
 */
#include "ReefTheme.hpp"

// Sections: kinds, detail bits and palette; construction and each kind's traits; composing a
// scene; the backdrop; the painters of each kind.

#include <cmath>
#include <tuple>

namespace scenes {

namespace {

// The kinds of object, their detail bits and the palette.

enum Kind { FISH, CORAL, SHELL, STARFISH, BUBBLES, CRAB, JELLYFISH, SEAWEED, ROCK };

constexpr unsigned FISH_STRIPES = 1;
constexpr unsigned FISH_FIN = 2;
constexpr unsigned CORAL_TIPS = 1;
constexpr unsigned SHELL_RIDGES = 1;
constexpr unsigned STAR_DOTS = 1;
constexpr unsigned CRAB_EYES = 1;
constexpr unsigned JELLY_SPOTS = 1;

// The nominal sand line. The painted surface swings between about 393 and 407, so things rooted in
// the floor are placed at least 8 below this value.
constexpr double SAND = 400.0;

// A reef floor across the picture, a rock mound at one side, or open water with jellyfish.
enum Arrangement { FLOOR, MOUND, OPEN_WATER, ARRANGEMENTS };

const Colour OUTLINE = Colour::FromHex(0x1b263b);
const Colour WHITE = Colour::FromHex(0xffffff);

// A fish takes both body and tail colour from here, picked separately, so they may match; the
// outline still parts them.
const std::vector<Colour> FISH_COLOURS = {Colour::FromHex(0xff9f1c), Colour::FromHex(0xffd166),
                                          Colour::FromHex(0xef476f), Colour::FromHex(0x06d6a0),
                                          Colour::FromHex(0x9b5de5), Colour::FromHex(0x4cc9f0)};
const std::vector<Colour> CORAL_COLOURS = {Colour::FromHex(0xff6b6b), Colour::FromHex(0xf15bb5),
                                           Colour::FromHex(0xffa94d), Colour::FromHex(0xc77dff)};

// A short form for the path strings below, so that numbers in them share SvgWriter's formatting.
std::string N(double value) {
    return SvgWriter::Number(value);
}

} // namespace

// Construction and each kind's traits, which tell the change planner what it may alter.

ReefTheme::ReefTheme()
    : Theme("Reef", "reef", OUTLINE,
            {Colour::FromHex(0xff9f1c), Colour::FromHex(0xef476f), Colour::FromHex(0x06d6a0),
             Colour::FromHex(0x9b5de5), Colour::FromHex(0xffffff), Colour::FromHex(0x073b4c),
             Colour::FromHex(0xffd166)}) {}

// Boxes are in local units around the origin the painters use: the floor's growth, shells, crabs
// and bubbles reach up from y 0, while fish, starfish and jellyfish extend both ways. A painter
// that grows beyond its box needs the box changed too.
ItemTraits ReefTheme::Traits(const SceneItem& item) const {
    ItemTraits traits;
    switch (item.kind) {
    case FISH:
        // The top leaves room for the fin, whose control point is 28 up on the deepest body, and
        // the left side for the tail at -33.
        traits.extents = Box{-34, -29, 30, 18};
        traits.detailMask = FISH_STRIPES | FISH_FIN;
        traits.detailTier = Tier::NORMAL;
        break;
    case CORAL:
        traits.extents = Box{-34, -80, 34, 0};
        traits.detailMask = CORAL_TIPS;
        traits.detailTier = Tier::NORMAL;
        break;
    case SHELL:
        traits.extents = Box{-14, -22, 14, 0};
        traits.detailMask = SHELL_RIDGES;
        traits.detailTier = Tier::HARD;
        break;
    case STARFISH:
        traits.extents = Box{-18, -18, 18, 16};
        traits.detailMask = STAR_DOTS;
        traits.detailTier = Tier::HARD;
        break;
    case BUBBLES:
        traits.extents = Box{-10, -40, 10, 0};
        traits.fill = 0.2;
        break;
    case CRAB:
        traits.extents = Box{-30, -26, 30, 0};
        traits.detailMask = CRAB_EYES;
        traits.detailTier = Tier::HARD;
        break;
    case JELLYFISH:
        traits.extents = Box{-20, -20, 20, 34};
        traits.detailMask = JELLY_SPOTS;
        traits.detailTier = Tier::NORMAL;
        break;
    case SEAWEED:
        traits.extents = Box{-16, -110, 16, 0};
        break;
    case ROCK:
        traits.extents = Box{-50, -40, 50, 0};
        // Rocks are the only kind here with changes switched off.
        traits.changeable = false;
        break;
    default:
        break;
    }
    return traits;
}

// Composing a scene back to front, with the objects only a modified copy may bring in.

int ReefTheme::Arrangements() const {
    return ARRANGEMENTS;
}

// The arrangement steers the branches below, and any value other than FLOOR, MOUND or OPEN_WATER
// would give a scene without rocks and with a single jellyfish. The draws come from one generator,
// so their number and order shape what follows for a given seed.
Scene ReefTheme::Compose(SceneRandom& random, int arrangement) const {
    Scene scene;
    scene.backdropSeed = random.Next();
    auto add = [&scene](const SceneItem& item) { scene.items.push_back(item); };

    // Which side a mound or the open water's coral is on.
    const bool fromLeft = random.Chance(0.5);
    // Lets positions be written as if the group were on the left; on the other side, x is measured
    // from the right edge instead.
    auto fromSide = [fromLeft](double x) { return fromLeft ? x : PICTURE_SIZE - x; };
    // Adds one coral standing at (x, y). Variant 0 is branching and 1 a fan, and the white accent
    // colours the tips when their bit is set.
    auto coralAt = [&random, &add](double x, double y, double scale) {
        SceneItem coral{CORAL, x, y, scale, random.Pick(CORAL_COLOURS), WHITE};
        coral.variant = random.Int(0, 1);
        coral.details = random.Chance(0.5) ? CORAL_TIPS : 0;
        add(coral);
    };

    // Rocks and seaweed at the back of the floor, coral in front of them: a reef floor of rocks and
    // coral all across, a mound of rock at one side with coral growing on it, or open water with a
    // little coral at one side and jellyfish drifting across.
    if (arrangement == FLOOR) {
        // The count is drawn once, in the loop's initialiser, and sets the spacing: 200 apart for
        // two rocks, about 133 for three, each moved right by up to 60.
        for (int i = 0, count = random.Int(2, 3); i < count; ++i) {
            // The base at 414 lies below the deepest dip of the sand, 407, so no water shows
            // beneath a rock.
            add(SceneItem{ROCK, 60.0 + i * (400.0 / count) + random.Range(0, 60), SAND + 14,
                          random.Range(0.9, 1.3), Colour::FromHex(0x6c757d), Colour{}});
        }
    }
    if (arrangement == MOUND) {
        const double scale = random.Range(1.8, 2.1);
        const double x = fromSide(random.Range(100, 150));
        add(SceneItem{ROCK, x, SAND + 14, scale, Colour::FromHex(0x6c757d), Colour{}});
        // The rock is 38 units high at its left shoulder, and 30 keeps the coral's foot inside its
        // outline. At scale 2 this gives 414 - 60 = 354, with the corals 44 to either side of x.
        const double top = SAND + 14 - 30 * scale;
        coralAt(x - 22 * scale, top, random.Range(0.8, 0.95));
        // Set 8 lower because the rock slopes down on this side. The offsets need no fromSide,
        // since x has already been through it.
        coralAt(x + 22 * scale, top + 8, random.Range(0.8, 0.95));
    }
    // The step is drawn afresh each time round, so both the gaps and the number of weeds vary.
    for (double x = random.Range(20, 50); x < PICTURE_SIZE - 20; x += random.Range(70, 120)) {
        SceneItem weed{
            SEAWEED,
            x,
            SAND + random.Range(8, 20),
            random.Range(0.8, 1.1),
            random.Pick({Colour::FromHex(0x2d6a4f), Colour::FromHex(0x40916c), Colour::FromHex(0x52b788)}),
            Colour{}};
        weed.mirrored = random.Chance(0.5);
        add(weed);
    }
    if (arrangement == FLOOR) {
        for (double x = random.Range(40, 80); x < PICTURE_SIZE - 40; x += random.Range(95, 140)) {
            coralAt(x, SAND + random.Range(24, 40), random.Range(0.8, 1.05));
        }
    } else {
        // One or two at the far side of a mound, a pair at one side of the open water.
        const double start = arrangement == MOUND ? random.Range(330, 360) : random.Range(50, 80);
        for (int i = 0, count = random.Int(1, 2); i < count; ++i) {
            coralAt(fromSide(start + i * random.Range(90, 110)), SAND + random.Range(24, 40),
                    random.Range(0.8, 1.05));
        }
    }
    // Small things on the sand, nearest last.
    const std::vector<int> floorKinds = {SHELL, STARFISH, CRAB, SHELL, STARFISH};
    for (double x = random.Range(30, 60); x < PICTURE_SIZE - 30; x += random.Range(60, 90)) {
        SceneItem item{
            random.Pick(floorKinds),
            x,
            SAND + random.Range(52, 80),
            random.Range(0.9, 1.2),
            random.Pick({Colour::FromHex(0xffafcc), Colour::FromHex(0xffc300), Colour::FromHex(0xf28482)}),
            WHITE};
        if (item.kind == CRAB) {
            // A crab replaces the colour just drawn with red and starts with its eyes showing; the
            // draw still happens, so the later ones stay in step.
            item.main = Colour::FromHex(0xe63946);
            item.details = CRAB_EYES;
        } else {
            item.details = random.Chance(0.5) ? (item.kind == SHELL ? SHELL_RIDGES : STAR_DOTS) : 0;
        }
        add(item);
    }
    // Fish in the open water, facing either way; one jellyfish drifting.
    for (int i = 0, count = random.Int(6, 8); i < count; ++i) {
        // Each fish gets its own band of depth, so they spread out from top to bottom. With six
        // fish a band is 50 high and the third, i = 2, lies between 140 and 180; the lowest
        // possible is about 332, above the sand.
        SceneItem fish{FISH,
                       random.Range(50, 460),
                       40 + (i + random.Range(0.0, 0.8)) * (300.0 / count),
                       random.Range(0.7, 1.25),
                       random.Pick(FISH_COLOURS),
                       random.Pick(FISH_COLOURS)};
        fish.variant = random.Int(0, 2);
        fish.mirrored = random.Chance(0.5);
        // Two independent bits: 1 for stripes, 2 for the fin, 3 for both and 0 for a plain fish.
        fish.details = random.Int(0, 3);
        add(fish);
    }
    // One jellyfish, or in the open water three drifting in a line across it.
    const int jellies = arrangement == OPEN_WATER ? 3 : 1;
    // The slope of the line of three, drawn even when there is one jellyfish. At 60 the three
    // centre on 130, 190 and 250 before their own shift of up to 20.
    const double rise = random.Range(-60, 60);
    for (int i = 0; i < jellies; ++i) {
        const double x =
            jellies == 1 ? random.Range(60, 450) : fromSide(140 + i * 130 + random.Range(-20, 20));
        const double y = jellies == 1 ? random.Range(60, 200) : 190 + (i - 1) * rise + random.Range(-20, 20);
        SceneItem jelly{
            JELLYFISH,
            x,
            y,
            random.Range(0.9, 1.2),
            random.Pick({Colour::FromHex(0xcdb4db), Colour::FromHex(0xffc8dd), Colour::FromHex(0xa2d2ff)}),
            WHITE};
        jelly.details = random.Chance(0.5) ? JELLY_SPOTS : 0;
        add(jelly);
    }
    // Bubbles rise here and there; some only in a modified copy.
    for (int i = 0; i < 6; ++i) {
        SceneItem bubbles{
            BUBBLES, random.Range(30, 480), random.Range(60, 360), random.Range(0.8, 1.2), WHITE, WHITE};
        // The first three are there from the start, and the other three are held back.
        bubbles.present = i < 3;
        add(bubbles);
    }
    // At 0.6 it is smaller than the other fish, which start at 0.7, and being last it lies in
    // front.
    SceneItem extraFish{FISH, random.Range(60, 450),     random.Range(60, 320),
                        0.6,  random.Pick(FISH_COLOURS), random.Pick(FISH_COLOURS)};
    extraFish.present = false;
    add(extraFish);
    return scene;
}

// The backdrop, drawn from its own seed so that both copies share it exactly.

void ReefTheme::PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const {
    SceneRandom random(seed);
    svg.Define("<linearGradient id=\"water\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
               "stop-color=\"#48cae4\"/><stop offset=\"0.6\" stop-color=\"#0096c7\"/><stop offset=\"1\" "
               "stop-color=\"#023e8a\"/></linearGradient>");
    Style water;
    water.fillRef = "url(#water)";
    svg.Rect(0, 0, PICTURE_SIZE, PICTURE_SIZE, water);
    // Light shafts from the surface.
    for (int i = 0; i < 4; ++i) {
        const double x = random.Range(0, 460);
        // A slanted beam that widens from 40 units at the surface to 70 at y 420. That end is
        // below the sand line and disappears when the sand is painted.
        svg.Path(SvgWriter::PolygonPath({x, 0, x + 40, 0, x + 130, 420, x + 60, 420}),
                 Style::Fill(WHITE, 0.08));
    }
    // Far reef silhouettes.
    std::string far = "M0 " + N(SAND);
    // Adds one hump per 32 units, ending at 390. The control point is 30 to 90 above the sand
    // line, and the curve goes about halfway to it, so the tops lie between 350 and 380. The loop
    // includes the right edge, so the reef runs past it rather than stopping short.
    for (double x = 0; x <= PICTURE_SIZE; x += 32) {
        far += " Q" + N(x + 16) + ' ' + N(SAND - random.Range(30, 90)) + ' ' + N(x + 32) + ' ' + N(SAND - 10);
    }
    far += " L" + N(PICTURE_SIZE + 32) + ' ' + N(SAND + 20) + " L0 " + N(SAND + 20) + " Z";
    svg.Path(far, Style::Fill(Colour::FromHex(0x0077b6)));
    // The sand floor with ripples.
    svg.Path("M0 " + N(SAND) + " Q128 " + N(SAND - 14) + " 256 " + N(SAND) + " T512 " + N(SAND) +
                 " L512 512 L0 512 Z",
             Style::Outlined(Colour::FromHex(0xf4d58d), OUTLINE, 2));
    for (int i = 0; i < 7; ++i) {
        const double x = random.Range(10, 470);
        const double y = random.Range(SAND + 20, 500);
        svg.Path("M" + N(x) + ' ' + N(y) + " q15 -5 30 0", Style::Line(Colour::FromHex(0xd4a373), 2));
    }
}

// The painters, one per kind, in local units around the object's origin.

void ReefTheme::PaintItem(const SceneItem& item, SvgWriter& svg) const {
    // Compares with this theme's own numbering, so only items composed here belong in it; a kind
    // outside the list is skipped.
    switch (item.kind) {
    case FISH:
        return PaintFish(item, svg);
    case CORAL:
        return PaintCoral(item, svg);
    case SHELL:
        return PaintShell(item, svg);
    case STARFISH:
        return PaintStarfish(item, svg);
    case BUBBLES:
        return PaintBubbles(item, svg);
    case CRAB:
        return PaintCrab(item, svg);
    case JELLYFISH:
        return PaintJellyfish(item, svg);
    case SEAWEED:
        return PaintSeaweed(item, svg);
    case ROCK:
        return PaintRock(item, svg);
    default:
        return;
    }
}

void ReefTheme::PaintFish(const SceneItem& item, SvgWriter& svg) const {
    // Facing right; the tail is at the left.
    svg.Path("M-18 0 L-33 -14 L-30 0 L-33 14 Z", Ink(item, item.accent));
    // Variant 1 is the deep-bodied fish. The fin, belly shade and stripes are worked out from this
    // height, so they fit both shapes.
    const double height = item.variant == 1 ? 17.0 : 12.0;
    if (item.details & FISH_FIN) {
        // The fin rises from the back, above the body whatever its height.
        svg.Path("M-8 " + N(2 - height) + " Q0 " + N(-height - 11) + " 12 " + N(2 - height) + " Z",
                 Ink(item, item.accent, 1.5));
    }
    svg.Ellipse(0, 0, 24, height, Ink(item, item.main));
    svg.Path("M-20 " + N(height * 0.3) + " Q0 " + N(height * 1.2) + " 22 " + N(height * 0.2) + " Q0 " +
                 N(height * 0.7) + " -20 " + N(height * 0.3) + " Z",
             Style::Fill(item.main.Shade(0.15)));
    if (item.details & FISH_STRIPES) {
        for (double sx : {-8.0, 2.0}) {
            // Starts 1.5 inside the upper edge and ends 1.5 inside the lower one: from -10.5 to
            // 10.5 for a height of 12.
            svg.Path("M" + N(sx) + ' ' + N(-height + 1.5) + " q4 " + N(height) + " 0 " + N(height * 2 - 3),
                     Style::Line(WHITE, item.Pen(3.5)));
        }
    }
    svg.Circle(13, -3, 4, Ink(item, WHITE, 1.2));
    svg.Circle(14, -3, 2, Style::Fill(OUTLINE));
    // Variant 2 has the slim body of variant 0 and adds a mouth.
    if (item.variant == 2) {
        svg.Path("M22 3 q-3 2 -6 1", Style::Line(OUTLINE, item.Pen(1.5)));
    }
}

void ReefTheme::PaintCoral(const SceneItem& item, SvgWriter& svg) const {
    const Style body = Ink(item, item.main);
    if (item.variant == 0) {
        // Branching coral.
        svg.Path(
            "M-6 0 L-5 -30 L-22 -52 L-26 -72 L-18 -74 L-14 -56 L-4 -42 L-2 -66 L2 -78 L9 -76 L6 -60 L6 -42 "
            "L18 -58 L20 -72 L28 -70 L26 -52 L8 -28 L8 0 Z",
            body);
        if (item.details & CORAL_TIPS) {
            // The middles of the three blunt branch ends in the path above: (-26, -72) and (-18,
            // -74) give (-22, -73). Reshaping a branch means moving its tip.
            for (const auto& [tx, ty] : {std::pair{-22.0, -73.0}, {5.5, -77.0}, {24.0, -71.0}}) {
                svg.Circle(tx, ty, 4, Ink(item, item.accent, 1.2));
            }
        }
    } else {
        // Fan coral.
        svg.Path("M-4 0 L-4 -14 Q-34 -20 -30 -50 Q-20 -78 0 -78 Q20 -78 30 -50 Q34 -20 4 -14 L4 0 Z", body);
        // Five ribs, at -1, -0.5, 0, 0.5 and 1 radians; the bound a little over 1 keeps the last
        // one in. They end on an ellipse, 56 above the foot in the middle and about 30 above it at
        // the sides.
        for (double angle = -1.0; angle <= 1.01; angle += 0.5) {
            svg.Line(0, -14, std::sin(angle) * 28, -14 - std::cos(angle) * 56,
                     Style::Line(item.main.Shade(0.25), item.Pen(1.5)));
        }
        if (item.details & CORAL_TIPS) {
            svg.Path("M-24 -52 Q0 -70 24 -52", Style::Line(item.accent, item.Pen(3)));
        }
    }
}

void ReefTheme::PaintShell(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M0 0 L-13 -12 Q-12 -22 0 -22 Q12 -22 13 -12 Z", Ink(item, item.main));
    if (item.details & SHELL_RIDGES) {
        // The ridges fan out from one point at the bottom, and the hinge painted last covers where
        // they meet.
        for (double rx : {-8.0, -3.0, 3.0, 8.0}) {
            svg.Line(0, -1, rx, -19, Style::Line(item.main.Shade(0.3), item.Pen(1.2)));
        }
    }
    svg.Rect(-4, -2, 8, 3, Ink(item, item.main.Shade(0.2), 1.2), 1);
}

void ReefTheme::PaintStarfish(const SceneItem& item, SvgWriter& svg) const {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        // Ten corners a tenth of a turn apart, starting straight up. Even ones are arm tips at
        // radius 17 and odd ones the notches at 7, so the first two are (0, -17) and about (4.1,
        // -5.7).
        const double angle = i * 0.6283185 - 1.5707963;
        const double radius = i % 2 == 0 ? 17.0 : 7.0;
        d += (i == 0 ? "M" : " L") + N(std::cos(angle) * radius) + ' ' + N(std::sin(angle) * radius);
    }
    svg.Path(d + " Z", Ink(item, item.main));
    if (item.details & STAR_DOTS) {
        for (int i = 0; i < 5; ++i) {
            // Steps a fifth of a turn from the same start as the outline, so each dot falls on an
            // arm, just outside the notches.
            const double angle = i * 1.2566371 - 1.5707963;
            svg.Circle(std::cos(angle) * 9, std::sin(angle) * 9, 1.6, Style::Fill(WHITE));
        }
    }
}

void ReefTheme::PaintBubbles(const SceneItem& item, SvgWriter& svg) const {
    for (const auto& [bx, by, br] : {std::tuple{0.0, -6.0, 5.5}, {5.0, -20.0, 4.0}, {-3.0, -33.0, 3.0}}) {
        svg.Circle(bx, by, br, Style::Line(item.main, item.Pen(1.8)));
        // The glint moves up and left by 0.35 of the radius and is 0.3 of it in size, so it stays
        // inside the ring at whatever size the bubble has.
        svg.Circle(bx - br * 0.35, by - br * 0.35, br * 0.3, Style::Fill(item.main, 0.9));
    }
}

void ReefTheme::PaintCrab(const SceneItem& item, SvgWriter& svg) const {
    // Draws each side from one set of numbers by flipping the sign of x. Legs and claws precede
    // the body, whose ellipse is 16 wide to each side and hides their inner ends at 12.
    for (double side : {-1.0, 1.0}) {
        for (double leg : {-4.0, 2.0, 8.0}) {
            svg.Line(side * 12, -6 + leg * 0.3, side * 24, leg, Style::Line(OUTLINE, item.Pen(2.5)));
        }
        svg.Line(side * 12, -12, side * 20, -18, Style::Line(OUTLINE, item.Pen(2.5)));
        svg.Circle(side * 22, -20, 6, Ink(item, item.main, 1.5));
    }
    svg.Ellipse(0, -8, 16, 10, Ink(item, item.main));
    if (item.details & CRAB_EYES) {
        for (double side : {-1.0, 1.0}) {
            svg.Line(side * 5, -16, side * 6, -22, Style::Line(OUTLINE, item.Pen(1.5)));
            svg.Circle(side * 6, -23, 2.5, Ink(item, WHITE, 1.0));
        }
    }
}

void ReefTheme::PaintJellyfish(const SceneItem& item, SvgWriter& svg) const {
    // Five tentacles, 6 units apart, each an S of two 16-unit curves that ends at 32, within the
    // box's 34. The bell follows and overlaps their upper ends.
    for (double tx = -12; tx <= 12; tx += 6) {
        svg.Path("M" + N(tx) + " 0 q4 8 0 16 q-4 8 0 16", Style::Line(item.main.Shade(0.2), item.Pen(2)));
    }
    svg.Path("M-20 0 Q-20 -20 0 -20 Q20 -20 20 0 Q10 4 0 0 Q-10 4 -20 0 Z", Ink(item, item.main));
    svg.Ellipse(-7, -10, 4, 5, Style::Fill(WHITE, 0.5));
    if (item.details & JELLY_SPOTS) {
        svg.Circle(6, -10, 2.5, Style::Fill(item.main.Shade(0.3)));
        svg.Circle(12, -5, 2, Style::Fill(item.main.Shade(0.3)));
        svg.Circle(0, -4, 2, Style::Fill(item.main.Shade(0.3)));
    }
}

void ReefTheme::PaintSeaweed(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M-4 0 Q-16 -30 -4 -55 Q8 -80 -2 -108 Q14 -84 6 -56 Q-4 -30 6 0 Z", Ink(item, item.main, 1.5));
    // A shorter, paler blade in front of the main one, reaching 76 units up against 108.
    svg.Path("M4 0 Q14 -20 8 -40 Q2 -60 14 -76 Q18 -56 14 -40 Q10 -20 12 0 Z",
             Ink(item, item.main.Tint(0.15), 1.5));
}

void ReefTheme::PaintRock(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M-50 0 Q-48 -30 -20 -38 Q6 -44 28 -32 Q50 -20 50 0 Z", Ink(item, item.main));
    // The shadow is on the right and the highlight on the left, both derived from fixed shapes
    // over the outline, so a new outline needs them redrawn.
    svg.Path("M10 -36 Q40 -26 48 -4 L50 0 L20 0 Q26 -20 10 -36 Z", Style::Fill(item.main.Shade(0.2)));
    svg.Ellipse(-20, -24, 10, 5, Style::Fill(WHITE, 0.2));
}

} // namespace scenes
