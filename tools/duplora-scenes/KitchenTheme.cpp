/*
 * Builds a random kitchen as a list of items and draws it as SVG. Compose goes from the cabinet
 * doors to the clock, utensils, two shelf rows and the counter, appending each object with its
 * position, scale, colours, variant and detail bits. It asks Traits for an object's box to space
 * the rows, so those boxes and the painters' shapes have to agree. PaintBackdrop rebuilds the room
 * from the seed stored in the scene, and PaintItem hands one item to the painter of its kind.
 */
#include "KitchenTheme.hpp"

// Sections: kinds, detail bits and palette; construction and each kind's traits; composing a
// scene; the backdrop; the painters of each kind.

#include <cmath>

namespace scenes {

namespace {

// The kinds of object, their detail bits and the palette.

enum Kind { CUP, JAR, BOTTLE, POT, KETTLE, FRUIT, CLOCK, PLANT, CABINET, PLATE, UTENSIL };

// Detail bits belong to a kind, so one value serves several: 1 is a stripe on a cup, a label on a
// jar and a leaf on a fruit. Within a kind they must be separate powers of two, because they are
// joined with | and tested with &.
constexpr unsigned CUP_STRIPE = 1;
constexpr unsigned CUP_DOTS = 2;
constexpr unsigned JAR_LABEL = 1;
constexpr unsigned POT_KNOB = 1;
constexpr unsigned POT_STEAM = 2;
constexpr unsigned FRUIT_LEAF = 1;
constexpr unsigned CLOCK_LATE = 1;
constexpr unsigned CLOCK_MARKS = 2;
constexpr unsigned PLANT_FLOWER = 1;
constexpr unsigned CABINET_HANDLE = 1;
constexpr unsigned CABINET_PANEL = 2;
constexpr unsigned PLATE_RIM = 1;

// The surfaces objects stand on, with y growing downwards. The shelves are 86 apart, and a bottle
// of 54 units with its cap is about 57 tall at the largest shelf scale of 1.05, so the lower row
// stays clear of the upper board.
constexpr double SHELF_TOP = 150.0;
constexpr double SHELF_LOW = 236.0;
constexpr double COUNTER = 336.0;

// Mixed shelves over a mixed counter, a pantry with its cooking corner, or a tea corner.
enum Arrangement { SHELVES, PANTRY, TEA_CORNER, ARRANGEMENTS };

const Colour OUTLINE = Colour::FromHex(0x40302a);
const Colour WHITE = Colour::FromHex(0xfffbf2);
const Colour WOOD = Colour::FromHex(0xb07d52);

// Main and accent colours are picked from this list independently and can come out equal, as with
// a jar whose lid matches its contents.
const std::vector<Colour> CERAMICS = {Colour::FromHex(0xe76f51), Colour::FromHex(0x2a9d8f),
                                      Colour::FromHex(0xe9c46a), Colour::FromHex(0x457b9d),
                                      Colour::FromHex(0xf4a6a6), Colour::FromHex(0x8ab17d)};

} // namespace

// Construction and each kind's traits, which tell the change planner what it may alter.

KitchenTheme::KitchenTheme()
    : Theme("Kitchen", "kitchen", OUTLINE,
            {Colour::FromHex(0xe63946), Colour::FromHex(0x1d3557), Colour::FromHex(0x2a9d8f),
             Colour::FromHex(0xffb703), Colour::FromHex(0x8338ec), Colour::FromHex(0xfffbf2),
             Colour::FromHex(0x6a994e)}) {}

// Depends on the kind and, for cabinets and utensils, on the variant. Boxes are in the painters'
// local units, before scaling: standing things reach up from y 0, cabinets and utensils hang down
// from it, and the clock is centred on it. Compose calls this before an item has its x, which
// works because the position plays no part.
ItemTraits KitchenTheme::Traits(const SceneItem& item) const {
    // A case sets only what differs from the ItemTraits defaults; an unknown kind gets those
    // defaults unchanged.
    ItemTraits traits;
    switch (item.kind) {
    case CUP:
        traits.extents = Box{-14, -24, 22, 0};
        // The handle is on the right, so the box is lopsided too: 14 units to the left of the
        // origin and 22 to the right.
        traits.asymmetric = true;
        traits.detailMask = CUP_STRIPE | CUP_DOTS;
        traits.detailTier = Tier::HARD;
        break;
    case JAR:
        traits.extents = Box{-16, -44, 16, 0};
        traits.detailMask = JAR_LABEL;
        traits.detailTier = Tier::NORMAL;
        break;
    case BOTTLE:
        traits.extents = Box{-10, -52, 10, 0};
        break;
    case POT:
        traits.extents = Box{-40, -64, 40, 0};
        // The knob is too small to find on its own.
        traits.detailMask = POT_STEAM;
        // Holds the steam. A wisp starts at -44 and climbs 11 and then 9 units, which ends at -64,
        // the top of the box.
        traits.detailExtents = Box{-24, -64, 24, -30};
        traits.detailTier = Tier::NORMAL;
        break;
    case KETTLE:
        traits.extents = Box{-30, -50, 38, 0};
        traits.asymmetric = true;
        break;
    case FRUIT:
        traits.extents = Box{-13, -30, 13, 0};
        traits.detailMask = FRUIT_LEAF;
        traits.detailTier = Tier::HARD;
        break;
    case CLOCK:
        traits.extents = Box{-30, -30, 30, 30};
        traits.detailMask = CLOCK_LATE | CLOCK_MARKS;
        traits.detailTier = Tier::NORMAL;
        break;
    case PLANT:
        traits.extents = Box{-20, -50, 20, 0};
        traits.detailMask = PLANT_FLOWER;
        traits.detailTier = Tier::HARD;
        // Only the pot is painted in the main colour; the leaves are a fixed green, so a new main
        // colour shows in this part alone.
        traits.colourExtents = Box{-15, -20, 15, 0}; // the pot
        break;
    case CABINET:
        traits.extents = Box{-40, 0, 40, 160};
        // The handle is too small to find on its own.
        traits.detailMask = CABINET_PANEL;
        traits.detailTier = item.variant == 0 ? Tier::HARD : Tier::NORMAL;
        // Surrounds the panel, which PaintCabinet draws from 12 to 108, with 2 units to spare
        // above and below.
        traits.detailExtents = Box{-30, 10, 30, 110};
        break;
    case PLATE:
        traits.extents = Box{-22, -44, 22, 0};
        traits.detailMask = PLATE_RIM;
        traits.detailTier = Tier::NORMAL;
        break;
    case UTENSIL:
        traits.extents = Box{-9, 0, 9, 64};
        traits.fill = 0.3;
        // The spatula, variant 1, looks the same in a mirror, while the ladle's bowl sits off
        // centre and the whisk leans.
        traits.asymmetric = item.variant != 1;
        traits.colourExtents = Box{-9, 34, 14, 64}; // the head, below the handle
        break;
    default:
        break;
    }
    return traits;
}

// Composing a scene back to front, with the objects only a modified copy may bring in.

int KitchenTheme::Arrangements() const {
    // The last enumerator equals the number of those before it, here 3. A new arrangement goes
    // ahead of it and needs its own entry in the shelves and firsts tables of Compose.
    return ARRANGEMENTS;
}

// Takes its randomness from one generator in program order, so adding, removing or moving a draw
// changes what follows it for the same seed. The arrangement indexes the tables below without a
// check and must be 0, 1 or 2.
Scene KitchenTheme::Compose(SceneRandom& random, int arrangement) const {
    Scene scene;
    // Drawn first, so the backdrop does not depend on how many draws the objects use up.
    scene.backdropSeed = random.Next();
    // The order of these calls is the depth order: an item added later lies in front of the
    // earlier ones.
    auto add = [&scene](const SceneItem& item) { scene.items.push_back(item); };

    // Cabinet doors under the counter.
    const int doors = random.Int(4, 5);
    const double doorWidth = PICTURE_SIZE / doors;
    for (int i = 0; i < doors; ++i) {
        // A door is 80 local units wide but the scale counts 84 to a slot, so it fills about 95
        // per cent of the slot and leaves a thin gap on each side. Its top is at 336 + 18 = 354,
        // the lower edge of the counter.
        SceneItem cabinet{
            CABINET,
            doorWidth * (i + 0.5),
            COUNTER + 18,
            doorWidth / 84.0,
            random.Pick({Colour::FromHex(0x84a59d), Colour::FromHex(0xf6bd60), Colour::FromHex(0xa3c4bc)}),
            Colour::FromHex(0xc0c0c0)};
        cabinet.variant = random.Int(0, 1);
        // The panel bit follows the variant: variant 1 has an outlined panel and a wide handle,
        // variant 0 a plain door with an upright one.
        cabinet.details = CABINET_HANDLE | (cabinet.variant == 1 ? CABINET_PANEL : 0);
        add(cabinet);
    }
    // The clock hangs left or right of the window.
    const bool clockLeft = random.Chance(0.5);
    // At the largest scale the radius is 30 * 0.9 = 27, so the clock reaches 127 at most on the
    // left and 385 at least on the right, clear of the curtain rail between 170 and 342.
    SceneItem clock{CLOCK,
                    clockLeft ? random.Range(70, 100) : random.Range(412, 442),
                    62,
                    random.Range(0.75, 0.9),
                    random.Pick(CERAMICS),
                    WHITE};
    clock.details = random.Chance(0.5) ? CLOCK_MARKS : 0;
    add(clock);

    // Hanging utensils under the top shelf, on the side away from the clock.
    for (int i = 0; i < 3; ++i) {
        // The origin is at the hanging ring, so 236 + 12 = 248 puts it just below the lower board,
        // which ends at 246. At scale 0.9 the 64 units reach down to about 306, above the counter
        // at 336.
        SceneItem utensil{
            UTENSIL, (clockLeft ? 380.0 : 50.0) + i * 26.0, SHELF_LOW + 12, 0.9, Colour::FromHex(0x8d99ae),
            WOOD};
        utensil.variant = random.Int(0, 2);
        utensil.mirrored = random.Chance(0.5);
        add(utensil);
    }

    // Shelf rows: a mix of jars, cups, bottles, plates and plants; in a pantry, a row of jars over the
    // bottles and plants; at a tea corner, plates and cups over jars and bottles.
    const std::vector<int> mixed = {JAR, CUP, BOTTLE, PLATE, PLANT, JAR, CUP};
    // Indexed by arrangement and then by row, with 0 for the high shelf. A kind listed twice has a
    // larger share of the picks.
    const std::vector<std::vector<int>> shelves[ARRANGEMENTS] = {
        {mixed, mixed}, {{JAR}, {BOTTLE, PLANT, BOTTLE, JAR}}, {{PLATE, CUP, PLATE}, {JAR, BOTTLE, CUP}}};
    for (double shelf : {SHELF_TOP, SHELF_LOW}) {
        // Comparing doubles for equality is exact here, because the loop value is a copy of the
        // same constant.
        const bool high = shelf == SHELF_TOP;
        const std::vector<int>& shelfKinds = shelves[arrangement][high ? 0 : 1];
        // The left edge of the space still free; end is the row's limit. The high row leaves out
        // the clock's side, starting at 150 when the clock's edge can reach 127, and the low row
        // takes the opposite span.
        double x = high ? (clockLeft ? 150.0 : 24.0) : (clockLeft ? 24.0 : 150.0);
        const double end = high ? (clockLeft ? 490.0 : 360.0) : (clockLeft ? 360.0 : 490.0);
        while (x < end) {
            // Initialisers in braces are evaluated from left to right, so kind, scale and colours
            // are drawn in a fixed order. Parentheses would leave that order to the compiler.
            SceneItem item{random.Pick(shelfKinds), 0, shelf, random.Range(0.85, 1.05), random.Pick(CERAMICS),
                           random.Pick(CERAMICS)};
            // Half the width of the whole box, even for a lopsided one: a cup's -14 to 22 gives 18
            // at scale 1, so its box lies 4 units off the middle of its slot, less than the
            // smallest gap of 14.
            const double half = (Traits(item).extents.right - Traits(item).extents.left) * 0.5 * item.scale;
            item.x = x + half;
            // The first object that would cross the limit is dropped and ends the row; no narrower
            // one is tried in its place.
            if (item.x + half > end) {
                break;
            }
            item.mirrored = random.Chance(0.5);
            // Draws both low bits whatever the kind. A cup reads both, a jar, plate or plant only
            // the bit with value 1, and a bottle neither.
            item.details = random.Int(0, 3);
            if (item.kind == BOTTLE) {
                item.main = random.Pick(
                    {Colour::FromHex(0x588157), Colour::FromHex(0x8ecae6), Colour::FromHex(0xbc4749)});
            }
            add(item);
            x = item.x + half + random.Range(14, 30);
        }
    }

    // The counter: a pot or a kettle, cups, fruit and a plant; a pantry's cooking corner has its pot
    // and kettle side by side at one end, a tea corner its kettle between plants and cups. The fixed
    // things come first from the corner's end, the rest are drawn by chance.
    const std::vector<int> counterKinds = {POT, FRUIT, CUP, FRUIT, KETTLE, FRUIT, PLANT, CUP, JAR};
    // What stands first at the corner's end. The counter placed steps through this list until it
    // runs out: a tea corner gets plant, cup, kettle and cup, and its fifth object is the first
    // one picked at random.
    const std::vector<int> firsts[ARRANGEMENTS] = {{}, {POT, KETTLE}, {PLANT, CUP, KETTLE, CUP}};
    const bool cornerLeft = random.Chance(0.5);
    std::size_t placed = 0;
    double x = random.Range(16, 30);
    while (x < PICTURE_SIZE - 30) {
        const std::vector<int>& first = firsts[arrangement];
        SceneItem item{placed < first.size() ? first[placed] : random.Pick(counterKinds),
                       0,
                       COUNTER + 4,
                       random.Range(0.95, 1.2),
                       random.Pick(CERAMICS),
                       random.Pick(CERAMICS)};
        ++placed;
        if (item.kind == FRUIT) {
            item.variant = random.Int(0, 3);
            const Colour fruit[] = {Colour::FromHex(0xd62828), Colour::FromHex(0xf77f00),
                                    Colour::FromHex(0xa7c957), Colour::FromHex(0xffd60a)};
            // The variant is the index into these four colours as well as the shape in PaintFruit,
            // so its range and both lists have to change together.
            item.main = fruit[item.variant];
            item.accent = Colour::FromHex(0x55a630);
            item.details = random.Chance(0.6) ? FRUIT_LEAF : 0;
        }
        if (item.kind == POT || item.kind == KETTLE) {
            item.main = random.Pick(
                {Colour::FromHex(0xc1121f), Colour::FromHex(0xadb5bd), Colour::FromHex(0x3a86ff)});
            // A kettle gets these bits too, but PaintKettle reads none, so they show on a pot
            // only.
            item.details = POT_KNOB | (random.Chance(0.5) ? POT_STEAM : 0);
        }
        const Box extents = Traits(item).extents;
        // The left extent is negative, so subtracting it moves the origin right until the box's
        // left edge lies on x. A pot at scale 1 with x at 20 gets its origin at 60 and its right
        // edge at 100.
        item.x = x - extents.left * item.scale;
        if (item.x + extents.right * item.scale > PICTURE_SIZE - 14) {
            break;
        }
        item.mirrored = random.Chance(0.5);
        if (item.kind == CUP || item.kind == JAR) {
            item.details = random.Int(0, 3);
        }
        // Taken before the flip below, because x goes on counting from the left even when the row
        // is laid out in a mirror.
        const double right = item.x + extents.right * item.scale;
        if (!cornerLeft) {
            // Laid out from the right end instead: the same spacing, seen in a mirror.
            item.x = PICTURE_SIZE - item.x;
            item.mirrored = !item.mirrored;
        }
        add(item);
        x = right + random.Range(12, 26);
    }

    // Extra fruit and cups a modified copy may set down.
    for (int i = 0; i < 3; ++i) {
        SceneItem extra{
            i == 2 ? CUP : FRUIT,      random.Range(40, 470),    i == 2 ? SHELF_LOW : COUNTER + 4, 1.0,
            Colour::FromHex(0xd62828), Colour::FromHex(0x55a630)};
        // The value 1 is also CUP_STRIPE, so the third extra, a cup on the lower shelf, gets a
        // stripe from the same line.
        extra.details = FRUIT_LEAF;
        extra.present = false;
        add(extra);
    }
    return scene;
}

// The backdrop, drawn from its own seed so that both copies share it exactly.

void KitchenTheme::PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const {
    SceneRandom random(seed);
    const Colour wall =
        random.Pick({Colour::FromHex(0xfdf0d5), Colour::FromHex(0xe9f5db), Colour::FromHex(0xfde2e4)});
    svg.Rect(0, 0, PICTURE_SIZE, COUNTER, Style::Fill(wall));
    // Tiles behind the counter.
    const Colour tile =
        random.Pick({Colour::FromHex(0xbde0fe), Colour::FromHex(0xffffff), Colour::FromHex(0xcdeac0)});
    svg.Rect(0, SHELF_LOW + 10, PICTURE_SIZE, COUNTER - SHELF_LOW - 10, Style::Fill(tile));
    // Gives lines at 246, 268, 290, 312 and 334, the last just above the counter.
    for (double y = SHELF_LOW + 10; y < COUNTER; y += 22) {
        svg.Line(0, y, PICTURE_SIZE, y, Style::Line(tile.Shade(0.12), 1.2));
    }
    for (double x = 0; x < PICTURE_SIZE; x += 22) {
        svg.Line(x, SHELF_LOW + 10, x, COUNTER, Style::Line(tile.Shade(0.12), 1.2));
    }
    // The window with the garden outside and its curtains.
    svg.Define("<linearGradient id=\"outside\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
               "stop-color=\"#90e0ef\"/><stop offset=\"1\" stop-color=\"#caf0f8\"/></linearGradient>");
    Style outside;
    // Has to name the id given to the gradient above, or the pane loses its sky.
    outside.fillRef = "url(#outside)";
    // The frame, pane and bars follow wx and wy, but the hill and the curtains have coordinates
    // written out for 190 and 18, so moving the window means changing those paths as well.
    const double wx = 190;
    const double wy = 18;
    svg.Rect(wx - 8, wy - 8, 148, 118, Style::Outlined(WHITE, OUTLINE, 2));
    svg.Rect(wx, wy, 132, 102, outside);
    svg.Path("M" + SvgWriter::Number(wx) + " 120 Q 230 70 290 96 T 322 84 L322 120 Z",
             Style::Fill(Colour::FromHex(0x95d5b2)));
    svg.Line(wx + 66, wy, wx + 66, wy + 102, Style::Line(WHITE, 5));
    svg.Line(wx, wy + 51, wx + 132, wy + 51, Style::Line(WHITE, 5));
    const Colour curtain =
        random.Pick({Colour::FromHex(0xe5989b), Colour::FromHex(0xf4a261), Colour::FromHex(0x83c5be)});
    svg.Path("M178 8 L212 8 Q200 60 206 118 L178 118 Z", Style::Outlined(curtain, OUTLINE, 1.5));
    // The left curtain mirrored about x 256, the middle of the window: 178 becomes 334 and 212
    // becomes 300.
    svg.Path("M334 8 L300 8 Q312 60 306 118 L334 118 Z", Style::Outlined(curtain, OUTLINE, 1.5));
    svg.Rect(170, 2, 172, 8, Style::Outlined(WOOD, OUTLINE, 1.5), 3);
    // Shelves.
    for (double shelf : {SHELF_TOP, SHELF_LOW}) {
        // Runs 4 units past the picture on both sides, so the outline at the ends of the board is
        // out of sight.
        svg.Rect(-4, shelf, PICTURE_SIZE + 8, 10, Style::Outlined(WOOD, OUTLINE, 2));
        svg.Rect(-4, shelf + 10, PICTURE_SIZE + 8, 4, Style::Fill(Colour{0, 0, 0}, 0.12));
    }
    // The counter top.
    svg.Rect(-4, COUNTER, PICTURE_SIZE + 8, 18, Style::Outlined(Colour::FromHex(0xdad7cd), OUTLINE, 2));
    svg.Rect(-4, COUNTER + 12, PICTURE_SIZE + 8, 6, Style::Fill(Colour::FromHex(0xa3b18a)));
    svg.Rect(0, COUNTER + 18, PICTURE_SIZE, PICTURE_SIZE - COUNTER, Style::Fill(Colour::FromHex(0x6d6875)));
}

// The painters, one per kind, in local units around the object's origin.

void KitchenTheme::PaintItem(const SceneItem& item, SvgWriter& svg) const {
    // Each theme numbers its kinds from 0, so 0 is a cup here and a fish in the reef; an item must
    // be painted by the theme that composed it. An unknown kind draws nothing.
    switch (item.kind) {
    case CUP:
        return PaintCup(item, svg);
    case JAR:
        return PaintJar(item, svg);
    case BOTTLE:
        return PaintBottle(item, svg);
    case POT:
        return PaintPot(item, svg);
    case KETTLE:
        return PaintKettle(item, svg);
    case FRUIT:
        return PaintFruit(item, svg);
    case CLOCK:
        return PaintClock(item, svg);
    case PLANT:
        return PaintPlant(item, svg);
    case CABINET:
        return PaintCabinet(item, svg);
    case PLATE:
        return PaintPlate(item, svg);
    case UTENSIL:
        return PaintUtensil(item, svg);
    default:
        return;
    }
}

void KitchenTheme::PaintCup(const SceneItem& item, SvgWriter& svg) const {
    // The handle is one curve stroked twice, wide in the outline's colour and then narrower in the
    // cup's, which leaves a dark edge along both sides. It comes before the body so that the body
    // covers its ends.
    svg.Path("M10 -18 A8 7 0 0 1 10 -5", Style::Line(OUTLINE, item.Pen(6)));
    svg.Path("M10 -18 A8 7 0 0 1 10 -5", Style::Line(item.main, item.Pen(3.5)));
    svg.Path("M-13 -22 L13 -22 L10 -2 Q0 1 -10 -2 Z", Ink(item, item.main));
    svg.Path("M5 -22 L13 -22 L10 -2 Q7 -1 4 -1 Z", Style::Fill(item.main.Shade(0.15)));
    if (item.details & CUP_STRIPE) {
        svg.Path("M-12.4 -16 L12.4 -16 L12 -13 L-12 -13 Z", Style::Fill(WHITE));
    }
    if (item.details & CUP_DOTS) {
        svg.Circle(-5, -8, 2, Style::Fill(WHITE));
        svg.Circle(2, -8, 2, Style::Fill(WHITE));
    }
    svg.Ellipse(0, -22, 13, 2.5, Ink(item, item.main.Shade(0.3), 1.2));
}

void KitchenTheme::PaintJar(const SceneItem& item, SvgWriter& svg) const {
    svg.Rect(-12, -44, 24, 8, Ink(item, item.accent), 2);
    svg.Path("M-14 -36 L14 -36 L15 -4 Q15 0 11 0 L-11 0 Q-15 0 -15 -4 Z",
             Ink(item, WHITE.Mix(item.main, 0.35)));
    // The contents begin 6 units below the shoulder and stop 6 above the base, so the paler glass
    // shows as a rim around them.
    svg.Rect(-12, -30, 24, 24, Style::Fill(item.main, 0.85), 3);
    if (item.details & JAR_LABEL) {
        svg.Rect(-9, -24, 18, 12, Ink(item, WHITE, 1.2), 1.5);
        svg.Line(-5, -18, 5, -18, Style::Line(OUTLINE, item.Pen(1.2)));
    }
    svg.Rect(8, -33, 3, 26, Style::Fill(WHITE, 0.6), 1.5);
}

void KitchenTheme::PaintBottle(const SceneItem& item, SvgWriter& svg) const {
    // The main colour covers the whole body, and the cap and label have fixed colours, so neither
    // the accent nor the detail bits show on a bottle.
    svg.Path("M-4 -52 L4 -52 L4 -38 Q10 -32 10 -24 L10 -2 Q10 0 8 0 L-8 0 Q-10 0 -10 -2 L-10 -24 Q-10 -32 -4 "
             "-38 Z",
             Ink(item, item.main));
    svg.Rect(-5, -54, 10, 5, Ink(item, Colour::FromHex(0x9c6644), 1.2), 1);
    svg.Rect(-10, -20, 20, 10, Style::Fill(WHITE, 0.9));
    svg.Rect(4, -30, 3, 26, Style::Fill(WHITE, 0.45), 1.5);
}

void KitchenTheme::PaintPot(const SceneItem& item, SvgWriter& svg) const {
    // Steam comes first so that the lid, painted later, overlaps the foot of the wisps.
    if (item.details & POT_STEAM) {
        // Pale steam on pale tiles would differ by hue alone: each wisp is edged in the outline's colour.
        for (double sx : {-12.0, 2.0, 14.0}) {
            const std::string wisp = "M" + SvgWriter::Number(sx) + " -44 q-6 -6 0 -11 q6 -5 0 -9";
            svg.Path(wisp, Style::Line(OUTLINE.Tint(0.35), item.Pen(6)));
            svg.Path(wisp, Style::Line(WHITE.Shade(0.1), item.Pen(3)));
        }
    }
    svg.Rect(-40, -34, 10, 6, Ink(item, OUTLINE.Tint(0.3)), 2);
    svg.Rect(30, -34, 10, 6, Ink(item, OUTLINE.Tint(0.3)), 2);
    svg.Path("M-32 -38 L32 -38 L30 -6 Q30 0 24 0 L-24 0 Q-30 0 -30 -6 Z", Ink(item, item.main));
    svg.Path("M14 -38 L32 -38 L30 -6 Q30 0 24 0 L14 0 Z", Style::Fill(item.main.Shade(0.18)));
    // The control point is at -50, but a quadratic curve passes halfway between it and the ends at
    // -38, so the lid peaks at -44. The knob spans -50 to -44 and therefore sits right on top.
    svg.Path("M-34 -38 Q0 -50 34 -38 Z", Ink(item, item.main.Tint(0.15)));
    if (item.details & POT_KNOB) {
        svg.Rect(-5, -50, 10, 6, Ink(item, OUTLINE.Tint(0.3), 1.5), 2);
    }
    svg.Rect(-24, -30, 6, 22, Style::Fill(WHITE, 0.35), 3);
}

void KitchenTheme::PaintKettle(const SceneItem& item, SvgWriter& svg) const {
    // The spout goes before the body, which then hides the joint.
    svg.Path("M22 -20 L36 -34 L38 -30 L26 -12 Z", Ink(item, item.main.Shade(0.1)));
    svg.Path("M-26 0 Q-32 -26 -14 -36 L14 -36 Q32 -26 26 0 Z", Ink(item, item.main));
    svg.Path("M-16 -36 Q0 -58 16 -36", Style::Line(OUTLINE, item.Pen(6)));
    svg.Path("M-16 -36 Q0 -58 16 -36", Style::Line(Colour::FromHex(0x343a40), item.Pen(3.5)));
    svg.Ellipse(-12, -18, 4, 9, Style::Fill(WHITE, 0.4));
    svg.Rect(-28, -4, 56, 4, Ink(item, item.main.Shade(0.25), 1.5), 2);
}

void KitchenTheme::PaintFruit(const SceneItem& item, SvgWriter& svg) const {
    // Apple and orange, variants 0 and 1, share a circle and differ only in the main colour
    // Compose chose.
    switch (item.variant) {
    case 2: // pear
        svg.Path("M0 -26 Q8 -26 7 -16 Q13 -8 11 -3 Q8 1 0 1 Q-8 1 -11 -3 Q-13 -8 -7 -16 Q-8 -26 0 -26 Z",
                 Ink(item, item.main));
        break;
    case 3: // lemon
        svg.Ellipse(0, -10, 13, 9, Ink(item, item.main));
        break;
    default: // apple and orange
        svg.Circle(0, -11, 11.5, Ink(item, item.main));
        break;
    }
    svg.Ellipse(-4, -14, 3, 4, Style::Fill(WHITE, 0.5));
    svg.Line(0, -20, 1, -26, Style::Line(Colour::FromHex(0x6f4518), item.Pen(2)));
    if (item.details & FRUIT_LEAF) {
        svg.Path("M1 -24 Q8 -30 12 -25 Q6 -20 1 -24 Z", Ink(item, item.accent, 1.2));
    }
}

void KitchenTheme::PaintClock(const SceneItem& item, SvgWriter& svg) const {
    svg.Circle(0, 0, 29, Ink(item, item.main, 2.5));
    svg.Circle(0, 0, 23, Ink(item, item.accent, 1.5));
    const int marks = (item.details & CLOCK_MARKS) ? 12 : 4;
    for (int i = 0; i < marks; ++i) {
        // Angles run clockwise from the top, hence sine for x and minus cosine for y. With 12
        // marks, i = 3 is a quarter turn and lands at (18, 0); with 4 marks, i = 1 does.
        const double angle = i * 6.283185307 / marks;
        svg.Circle(std::sin(angle) * 18, -std::cos(angle) * 18, 2, Style::Fill(OUTLINE));
    }
    // In radians: 2.2 is about 126 degrees, or 21 minutes, and puts the tip near (13.7, 10). The
    // hour hand points straight up in both cases.
    const double minute = (item.details & CLOCK_LATE) ? 2.2 : 0.0;
    svg.Line(0, 0, 0, -12, Style::Line(OUTLINE, item.Pen(3)));
    svg.Line(0, 0, std::sin(minute) * 17, -std::cos(minute) * 17, Style::Line(OUTLINE, item.Pen(2)));
    svg.Circle(0, 0, 2.5, Style::Fill(item.main));
}

void KitchenTheme::PaintPlant(const SceneItem& item, SvgWriter& svg) const {
    for (const auto& [dx, dy] :
         {std::pair{-14.0, -34.0}, {0.0, -46.0}, {14.0, -36.0}, {-6.0, -40.0}, {8.0, -30.0}}) {
        // A leaf is two curves between the soil and its tip, bent by different control points. For
        // the tip (-14, -34) these are (-2.8, -20.4) and (-11.2, -17). With dx 0 both curves lie
        // on one vertical line and show as a stem, whose tip carries the flower.
        svg.Path("M0 -18 Q" + SvgWriter::Number(dx * 0.2) + ' ' + SvgWriter::Number(dy * 0.6) + ' ' +
                     SvgWriter::Number(dx) + ' ' + SvgWriter::Number(dy) + " Q" +
                     SvgWriter::Number(dx * 0.8) + ' ' + SvgWriter::Number(dy * 0.5) + " 0 -18 Z",
                 Ink(item, Colour::FromHex(0x52b788), 1.2));
    }
    if (item.details & PLANT_FLOWER) {
        svg.Circle(0, -46, 5, Ink(item, item.accent, 1.2));
    }
    // Painted after the leaves to cover the point at y -18 where they meet.
    svg.Path(SvgWriter::PolygonPath({-14, -18, 14, -18, 10, 0, -10, 0}), Ink(item, item.main));
    svg.Rect(-15, -20, 30, 5, Ink(item, item.main.Shade(0.15), 1.2));
}

void KitchenTheme::PaintCabinet(const SceneItem& item, SvgWriter& svg) const {
    svg.Rect(-40, 0, 80, 160, Ink(item, item.main));
    if (item.details & CABINET_PANEL) {
        svg.Rect(-30, 12, 60, 96, Ink(item, item.main.Tint(0.15), 1.5), 3);
    } else {
        svg.Rect(-30, 12, 60, 96, Style::Fill(item.main.Shade(0.08)), 3);
    }
    if (item.details & CABINET_HANDLE) {
        // Variant 0 gives an upright handle of 5 by 28 near the right edge, variant 1 a level one
        // of 28 by 5 centred on the door.
        svg.Rect(item.variant == 0 ? 20.0 : -14.0, item.variant == 0 ? 24.0 : 18.0,
                 item.variant == 0 ? 5.0 : 28.0, item.variant == 0 ? 28.0 : 5.0, Ink(item, item.accent, 1.5),
                 2);
    }
}

void KitchenTheme::PaintPlate(const SceneItem& item, SvgWriter& svg) const {
    // The centre is 22 up with a radius of 21, so the plate stands on its edge at the shelf. Its
    // main colour appears only as the inner ring.
    svg.Circle(0, -22, 21, Ink(item, WHITE));
    svg.Circle(0, -22, 14, Style::Outlined(WHITE.Shade(0.04), item.main, item.Pen(2.5)));
    if (item.details & PLATE_RIM) {
        for (int i = 0; i < 8; ++i) {
            const double angle = i * 0.785398;
            // The radius 17.5 is halfway between the inner ring at 14 and the edge at 21, and the
            // step of 0.785398 is an eighth of a turn.
            svg.Circle(std::sin(angle) * 17.5, -22 - std::cos(angle) * 17.5, 2, Style::Fill(item.accent));
        }
    }
}

void KitchenTheme::PaintUtensil(const SceneItem& item, SvgWriter& svg) const {
    // The ring is at the origin, the handle runs from 6 to 36, and the variants begin their heads
    // at 36. The handle takes the accent and the head the main colour.
    svg.Circle(0, 3, 3, Style::Line(OUTLINE, item.Pen(1.5)));
    svg.Rect(-2.5, 6, 5, 30, Ink(item, item.accent, 1.5), 2);
    switch (item.variant) {
    case 0: // ladle
        svg.Path("M0 36 Q4 42 6 50", Style::Line(item.main, item.Pen(2.5)));
        // A half circle of radius 8 around (4, 50); the zero sweep flag makes it bulge downwards,
        // to 58.
        svg.Path("M-4 50 A8 8 0 0 0 12 50 Z", Ink(item, item.main, 1.5));
        break;
    case 1: // spatula
        svg.Rect(-7, 36, 14, 22, Ink(item, item.main, 1.5), 2);
        svg.Line(-2, 42, -2, 54, Style::Line(item.main.Shade(0.3), item.Pen(1.2)));
        svg.Line(2, 42, 2, 54, Style::Line(item.main.Shade(0.3), item.Pen(1.2)));
        break;
    default: // whisk, leaning to one side
        svg.Path("M0 36 Q-9 52 2 62 Q9 52 0 36 Z", Style::Line(item.main, item.Pen(1.8)));
        svg.Path("M0 36 Q-3 52 2 62", Style::Line(item.main, item.Pen(1.8)));
        break;
    }
}

} // namespace scenes
