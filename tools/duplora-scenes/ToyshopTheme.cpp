/*
 * Composes and paints pictures of toys on shelves, a floor and a papered wall. Compose draws every
 * choice from one SceneRandom through a Composer, which appends shelves, rows of toys, kites and
 * hidden stars to the scene in drawing order. Rows are packed by the boxes that Theme::Bounds
 * gives, so the sizes in Traits, the scale ranges and the shapes in the painters have to agree.
 * PaintBackdrop and PaintItem work later from a seed or a finished item alone and draw no chance
 * from the composing generator.
 */
#include "ToyshopTheme.hpp"

// Sections: kinds, detail bits and palette; construction and each kind's traits; composing a
// scene in one of its arrangements; the backdrop; the painters of each kind.

#include <cmath>

namespace scenes {

namespace {

// The kinds of object, their detail bits and the palette.

enum Kind { SHELF, TEDDY, BLOCKS, BALL, TRAIN, KITE, DOLL, TOP, DRUM, STAR };

// Each kind has a single switch, and each uses bit 1, because Toy sets `details` to 1 or 0 without
// looking at the kind. A second switch for a kind would need a bit of its own and a change in Toy
// to turn it on.
constexpr unsigned TEDDY_BOW = 1;
constexpr unsigned TRAIN_SMOKE = 1;
constexpr unsigned KITE_BOWS = 1;
constexpr unsigned DOLL_HAT = 1;
constexpr unsigned TOP_STRIPES = 1;
constexpr unsigned DRUM_STICKS = 1;

// Where the wall meets the floor, and where a toy on the floor stands.
constexpr double FLOOR_TOP = 452.0;
// Toys stand 40 pixels below the wall's foot, so they overlap the skirting board: a teddy of 62
// units at scale 1.25 reaches up to 492 - 77.5 = 414.5.
constexpr double FLOOR_STAND = 492.0;
// A shelf's plank and brackets below the line its toys stand on.
constexpr double SHELF_DEPTH = 22.0;

const Colour OUTLINE = Colour::FromHex(0x3d2645);
const Colour CREAM = Colour::FromHex(0xfdf0d5);
const Colour SKIN = Colour::FromHex(0xf1c27d);
const Colour WOOD = Colour::FromHex(0xd9a066);
const Colour GOLD = Colour::FromHex(0xffbe0b);

// The constructor lists the same seven colours again, with CREAM added, as the theme's swatches;
// an edit here does not reach that list. ToyColours needs at least two different entries.
const std::vector<Colour> TOY_COLOURS = {Colour::FromHex(0xe63946), Colour::FromHex(0xffbe0b),
                                         Colour::FromHex(0x3a86ff), Colour::FromHex(0x2ec4b6),
                                         Colour::FromHex(0xff70a6), Colour::FromHex(0xfb8500),
                                         Colour::FromHex(0x7b2cbf)};
// None of these is a toy colour, so a teddy's bow, which takes its accent from TOY_COLOURS, starts
// out different from its fur.
const std::vector<Colour> FUR_COLOURS = {Colour::FromHex(0xd4a373), Colour::FromHex(0xbc6c25),
                                         Colour::FromHex(0xf6e7c1), Colour::FromHex(0xf4acb7)};
const std::vector<Colour> STAR_COLOURS = {Colour::FromHex(0xe63946), Colour::FromHex(0x3a86ff),
                                          Colour::FromHex(0xfb8500), Colour::FromHex(0x2ec4b6)};

// The toys that stand on a shelf or on the floor, and the scales they stand at there.
const std::vector<int> SHELF_TOYS = {TEDDY, BLOCKS, BALL, DOLL, TOP, DRUM, TRAIN};
// No DOLL here, so dolls appear on shelves only; KITE and STAR are in neither list because Kite
// and Stars place them. A list handed to Row needs at least two kinds besides TRAIN, or its
// picking loop could run forever.
const std::vector<int> FLOOR_TOYS = {TEDDY, BLOCKS, BALL, TRAIN, DRUM, TOP};
// The two ranges meet at 1.1, so a toy on the floor is at least as large as the same toy on a
// shelf.
constexpr double SHELF_SCALE_LOW = 1.0;
constexpr double SHELF_SCALE_HIGH = 1.1;
constexpr double FLOOR_SCALE_LOW = 1.1;
constexpr double FLOOR_SCALE_HIGH = 1.25;

std::string N(double value) {
    return SvgWriter::Number(value);
}

// Two colours of the toy palette that differ from each other.
std::pair<Colour, Colour> ToyColours(SceneRandom& random) {
    const Colour main = random.Pick(TOY_COLOURS);
    Colour accent = random.Pick(TOY_COLOURS);
    // Picks again until the colours differ, so the number of draws taken from `random` varies from
    // call to call.
    while (accent == main) {
        accent = random.Pick(TOY_COLOURS);
    }
    return {main, accent};
}

} // namespace

// Construction and each kind's traits, which tell the change planner what it may alter.

ToyshopTheme::ToyshopTheme()
    : Theme("Toyshop", "toyshop", OUTLINE,
            {Colour::FromHex(0xe63946), Colour::FromHex(0xffbe0b), Colour::FromHex(0x3a86ff),
             Colour::FromHex(0x2ec4b6), Colour::FromHex(0xff70a6), Colour::FromHex(0xfb8500),
             Colour::FromHex(0x7b2cbf), CREAM}) {}

// Only a shelf's box depends on the item itself; the others follow from the kind alone. A box
// therefore has room for the bow, hat, smoke or sticks even when they are switched off, and
// flipping a detail moves no bounds. An unknown kind gets the default traits with an empty box.
ItemTraits ToyshopTheme::Traits(const SceneItem& item) const {
    ItemTraits traits;
    switch (item.kind) {
    case SHELF: {
        // For a shelf `variant` holds the width, set by Composer::Shelf and read again by
        // PaintShelf. A width of 500 gives a box from -250 to 250.
        const double half = item.variant * 0.5;
        traits.extents = Box{-half, 0, half, SHELF_DEPTH};
        traits.changeable = false;
        break;
    }
    case TEDDY:
        traits.extents = Box{-26, -62, 26, 0};
        traits.detailExtents = traits.extents;
        traits.detailMask = TEDDY_BOW;
        traits.detailTier = Tier::HARD;
        break;
    // Blocks and balls keep a `detailMask` of 0, so no detail of theirs may be flipped.
    // `asymmetric` stays false too, which means that Toy never mirrors the blocks and their
    // letters read the right way round.
    case BLOCKS:
        traits.extents = Box{-28, -56, 28, 0};
        break;
    case BALL:
        traits.extents = Box{-20, -40, 20, 0};
        break;
    case TRAIN:
        traits.extents = Box{-42, -58, 44, 0};
        traits.asymmetric = true;
        traits.detailExtents = Box{-10, -58, 42, -34};
        traits.detailMask = TRAIN_SMOKE;
        traits.detailTier = Tier::NORMAL;
        break;
    case KITE:
        traits.extents = Box{-24, -34, 24, 58};
        traits.asymmetric = true;
        traits.fill = 0.35;
        // Only the sail carries the main colour; the tail below it is drawn in the outline colour
        // and its bows in the accent.
        traits.colourExtents = Box{-22, -32, 22, 30};
        traits.detailExtents = Box{-24, 26, 24, 58};
        traits.detailMask = KITE_BOWS;
        traits.detailTier = Tier::NORMAL;
        break;
    case DOLL:
        traits.extents = Box{-20, -70, 20, 0};
        traits.asymmetric = true;
        traits.detailExtents = traits.extents;
        traits.detailMask = DOLL_HAT;
        traits.detailTier = Tier::HARD;
        break;
    case TOP:
        traits.extents = Box{-24, -50, 24, 0};
        traits.detailExtents = traits.extents;
        traits.detailMask = TOP_STRIPES;
        traits.detailTier = Tier::NORMAL;
        break;
    case DRUM:
        traits.extents = Box{-26, -58, 26, 0};
        traits.detailExtents = Box{-26, -58, 26, -34};
        traits.detailMask = DRUM_STICKS;
        traits.detailTier = Tier::NORMAL;
        break;
    case STAR:
        traits.extents = Box{-17, -17, 17, 17};
        break;
    default:
        break;
    }
    return traits;
}

// Composing a scene back to front in one of the arrangements, with the stars only a modified copy
// may bring in.

namespace {

// Gathers one scene for Compose. It holds references to the theme and the generator, so it must
// not outlive that call. The order of the calls matters twice: it is the drawing order, and it
// decides which random numbers each object receives.
struct Composer {
    const ToyshopTheme& theme;
    SceneRandom& random;
    Scene scene;

    void Shelf(double left, double right, double stand) {
        // The origin is the middle of the plank's upper edge, so toys with the same `stand` rest
        // on it. Scale 1.0 makes the width in `variant` count in pixels: edges 6 and 506 give a
        // centre of 256 and a width of 500.
        SceneItem shelf{SHELF, (left + right) * 0.5, stand, 1.0, WOOD, WOOD.Shade(0.3)};
        shelf.variant = static_cast<int>(right - left);
        scene.items.push_back(shelf);
    }

    // A row of toys from `left` to `right`, standing on `stand`, each of another kind than the last.
    void Row(double left, double right, double stand, const std::vector<int>& kinds, double low,
             double high) {
        double x = left + random.Range(2, 14);
        // No kind has the value -1, so the first pick is free.
        int last = -1;
        bool train = false;
        for (;;) {
            // A train is long: one a row, so that the row keeps room for the smaller toys.
            int kind = random.Pick(kinds);
            // Rejects a neighbour of the same kind and, once the row has its train, any further
            // train.
            while (kind == last || (train && kind == TRAIN)) {
                kind = random.Pick(kinds);
            }
            train = train || kind == TRAIN;
            SceneItem toy = Toy(kind, 0.0, stand, random.Range(low, high));
            // The toy is measured at x 0, after Toy has settled its scale and mirroring, so
            // `box.left` is the distance from its origin to its left edge.
            const Box box = theme.Bounds(toy);
            // The first toy that does not fit ends the row, even if a narrower one would still
            // have fitted. With x at 440 and a limit of 496, a train of 86 units ends it although
            // a ball of 40 had room. The rejected toy has already used its random numbers.
            if (x + box.Width() > right) {
                return;
            }
            // Puts the left edge of the box, not the origin, at x: a teddy at scale 1 has its left
            // edge at -26, so with x at 20 it stands at 46.
            toy.x = x - box.left;
            scene.items.push_back(toy);
            last = kind;
            x += box.Width() + random.Range(10, 24);
        }
    }

    SceneItem Toy(int kind, double x, double y, double scale) {
        const auto [main, accent] = ToyColours(random);
        SceneItem toy{kind, x, y, scale, main, accent};
        // The chance is drawn only for the asymmetric kinds, since && stops at false. Changing
        // that flag for a kind therefore shifts all later draws and alters the scenes that a given
        // seed produces.
        toy.mirrored = theme.Traits(toy).asymmetric && random.Chance(0.5);
        // Blocks and balls may receive the bit as well; their painters ignore it.
        toy.details = random.Chance(0.4) ? 1u : 0u;
        if (kind == TEDDY) {
            toy.main = random.Pick(FUR_COLOURS);
        }
        return toy;
    }

    void Kite(double x, double y) { scene.items.push_back(Toy(KITE, x, y, random.Range(1.0, 1.2))); }

    // Stars that only a modified copy may stick on the wall, at open places of it.
    void Stars(std::initializer_list<std::pair<double, double>> places) {
        for (const auto& [x, y] : places) {
            // The values in braces are evaluated from left to right, so the draws for position,
            // scale and colour come in a fixed order.
            SceneItem star{STAR,
                           x + random.Range(-20, 20),
                           y + random.Range(-6, 6),
                           random.Range(0.95, 1.1),
                           random.Pick(STAR_COLOURS),
                           CREAM};
            // Stars go into the list hidden, and last in each arrangement, so one that is shown
            // lies on top of everything else.
            star.present = false;
            scene.items.push_back(star);
        }
    }
};

} // namespace

Scene ToyshopTheme::Compose(SceneRandom& random, int arrangement) const {
    Composer composer{*this, random, Scene{}};
    // The first draw of the scene. Another draw before it would change both the backdrop and every
    // object for the same seed.
    composer.scene.backdropSeed = random.Next();
    const double wall = PICTURE_SIZE - 6;
    switch (arrangement) {
    case 0:
        // A wall of shelves, two full ones above the toys on the floor.
        composer.Shelf(6, wall, 150);
        composer.Shelf(6, wall, 310);
        composer.Row(16, 496, 150, SHELF_TOYS, SHELF_SCALE_LOW, SHELF_SCALE_HIGH);
        composer.Row(16, 496, 310, SHELF_TOYS, SHELF_SCALE_LOW, SHELF_SCALE_HIGH);
        composer.Row(16, 496, FLOOR_STAND, FLOOR_TOYS, FLOOR_SCALE_LOW, FLOOR_SCALE_HIGH);
        // The upper places lie in the gap between the shelves. A star centred at 202, give or take
        // 6, with a half height of at most 18.7 spans 177.3 to 226.7; the upper shelf ends at 172
        // and a doll on the lower one reaches up to 233.
        composer.Stars({{90, 202}, {300, 202}, {420, 370}});
        break;
    case 1:
        // Kites flying across the wall above one shelf, big toys on the floor.
        for (double x : {80.0, 250.0, 420.0}) {
            composer.Kite(x + random.Range(-20, 20), random.Range(70, 110));
        }
        composer.Shelf(6, wall, 300);
        composer.Row(16, 496, 300, SHELF_TOYS, SHELF_SCALE_LOW, SHELF_SCALE_HIGH);
        composer.Row(16, 496, FLOOR_STAND, FLOOR_TOYS, FLOOR_SCALE_LOW, FLOOR_SCALE_HIGH);
        composer.Stars({{165, 50}, {335, 60}, {256, 170}});
        break;
    case 2:
        // A tall case of three shelves on the left, a counter and a kite on the right.
        for (double stand : {150.0, 275.0, 400.0}) {
            composer.Shelf(6, 216, stand);
            // The shelves are 125 pixels apart. Plank and brackets take 22 and the tallest toy, a
            // doll of 70 units at scale 1.1, takes 77, which leaves 26 pixels free.
            composer.Row(16, 206, stand, SHELF_TOYS, SHELF_SCALE_LOW, SHELF_SCALE_HIGH);
        }
        composer.Kite(random.Range(280, 330), random.Range(70, 110));
        // The ranges keep the two kites apart: at scale 1.2 a kite is 28.8 wide on each side, so
        // the first ends by 358.8 and this one begins at 391.2 or later. Its tail ends by 229.6,
        // above the tallest toy on the counter at 253.
        composer.Kite(random.Range(420, 460), random.Range(120, 160));
        composer.Shelf(250, wall, 330);
        composer.Row(258, 496, 330, SHELF_TOYS, SHELF_SCALE_LOW, SHELF_SCALE_HIGH);
        // Starts to the right of the case, which ends at 216. Floor toys can reach up to 414.5,
        // while the lowest shelf goes down to 422, so under the case they would run into it.
        composer.Row(236, 496, FLOOR_STAND, FLOOR_TOYS, FLOOR_SCALE_LOW, FLOOR_SCALE_HIGH);
        composer.Stars({{380, 60}, {400, 230}, {110, 40}});
        break;
    // Takes every arrangement number other than 0, 1 and 2.
    default:
        // Two half shelves, one high on the left and one low on the right, a kite beside each.
        composer.Shelf(6, 290, 170);
        composer.Shelf(222, wall, 320);
        composer.Row(16, 280, 170, SHELF_TOYS, SHELF_SCALE_LOW, SHELF_SCALE_HIGH);
        composer.Row(232, 496, 320, SHELF_TOYS, SHELF_SCALE_LOW, SHELF_SCALE_HIGH);
        composer.Kite(random.Range(370, 440), random.Range(90, 140));
        // The kite hangs in the space left of the lower shelf: it ends by 148.8, before that shelf
        // begins at 222, and its top stays below 209, under the upper shelf's lower edge at 192.
        composer.Kite(random.Range(70, 120), random.Range(250, 290));
        composer.Row(16, 496, FLOOR_STAND, FLOOR_TOYS, FLOOR_SCALE_LOW, FLOOR_SCALE_HIGH);
        composer.Stars({{140, 50}, {300, 100}, {200, 240}});
        break;
    }
    return composer.scene;
}

// The backdrop, drawn from its own seed so that both copies share it exactly: striped wallpaper above
// a skirting board and a floor of planks.

void ToyshopTheme::PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const {
    SceneRandom random(seed);
    const Colour paper =
        random.Pick({Colour::FromHex(0xe7d9f2), Colour::FromHex(0xfde4cf), Colour::FromHex(0xdde5f8)});
    svg.Rect(0, 0, PICTURE_SIZE, FLOOR_TOP, Style::Fill(paper));
    const double stripe = random.Range(26, 36);
    // The first stripe starts somewhere within one stripe's width, then one follows every two
    // widths. With a width of 30 and a start of 10 they cover 10 to 40, 70 to 100 and so on; the
    // last may run past the right edge.
    for (double x = random.Range(0, stripe); x < PICTURE_SIZE; x += stripe * 2) {
        svg.Rect(x, 0, stripe, FLOOR_TOP, Style::Fill(paper.Shade(0.05)));
    }
    svg.Rect(0, FLOOR_TOP - 10, PICTURE_SIZE, 10, Style::Outlined(CREAM, OUTLINE, 1.5));
    const Colour floor = Colour::FromHex(0xc08457);
    svg.Rect(0, FLOOR_TOP, PICTURE_SIZE, PICTURE_SIZE - FLOOR_TOP, Style::Fill(floor));
    // Gives seams at 467, 482 and 497; the next would fall on the picture's edge at 512 and is
    // left out.
    for (double y = FLOOR_TOP + 15; y < PICTURE_SIZE; y += 15) {
        svg.Line(0, y, PICTURE_SIZE, y, Style::Line(floor.Shade(0.18), 1.2));
    }
}

// The painters, one per kind, in local units around the object's origin (toys stand on it).

void ToyshopTheme::PaintItem(const SceneItem& item, SvgWriter& svg) const {
    // The painters read neither position, mirroring nor `present`, which are left to the caller,
    // and use `scale` only to keep line widths constant in pixels. A new kind needs a case here as
    // well as in Traits; without one it paints nothing.
    switch (item.kind) {
    case SHELF:
        return PaintShelf(item, svg);
    case TEDDY:
        return PaintTeddy(item, svg);
    case BLOCKS:
        return PaintBlocks(item, svg);
    case BALL:
        return PaintBall(item, svg);
    case TRAIN:
        return PaintTrain(item, svg);
    case KITE:
        return PaintKite(item, svg);
    case DOLL:
        return PaintDoll(item, svg);
    case TOP:
        return PaintTop(item, svg);
    case DRUM:
        return PaintDrum(item, svg);
    case STAR:
        return PaintStar(item, svg);
    default:
        return;
    }
}

void ToyshopTheme::PaintShelf(const SceneItem& item, SvgWriter& svg) const {
    const double half = item.variant * 0.5;
    // The brackets are 10 wide, so offsets of 24 and 34 leave 24 units between each bracket and
    // its end of the plank.
    for (double bx : {-half + 24, half - 34}) {
        svg.Path(SvgWriter::PolygonPath({bx, 10, bx + 10, 10, bx + 10, SHELF_DEPTH, bx, 12}),
                 Ink(item, item.accent, 1.5));
    }
    svg.Rect(-half, 0, half * 2, 10, Ink(item, item.main));
    svg.Rect(-half, 6, half * 2, 4, Style::Fill(item.main.Shade(0.2)));
}

void ToyshopTheme::PaintTeddy(const SceneItem& item, SvgWriter& svg) const {
    const Colour light = item.main.Tint(0.45);
    // Legs, arms and ears come first, so that the body and the head painted afterwards cover their
    // inner ends.
    for (double side : {-1.0, 1.0}) {
        svg.Ellipse(11 * side, -7, 9, 7, Ink(item, item.main));
        svg.Ellipse(19 * side, -28, 6, 11, Ink(item, item.main));
        svg.Circle(12 * side, -56, 7, Ink(item, item.main));
        svg.Circle(12 * side, -56, 3.5, Style::Fill(light));
    }
    svg.Ellipse(0, -24, 17, 19, Ink(item, item.main));
    svg.Ellipse(0, -22, 10, 11, Style::Fill(light));
    svg.Circle(0, -46, 14, Ink(item, item.main));
    svg.Ellipse(0, -42, 6, 4.5, Ink(item, light, 1.0));
    svg.Circle(0, -44, 2, Style::Fill(OUTLINE));
    svg.Circle(-5, -49, 1.8, Style::Fill(OUTLINE));
    svg.Circle(5, -49, 1.8, Style::Fill(OUTLINE));
    if (item.details & TEDDY_BOW) {
        svg.Path(SvgWriter::PolygonPath({0, -33, -12, -40, -12, -26}), Ink(item, item.accent, 1.2));
        svg.Path(SvgWriter::PolygonPath({0, -33, 12, -40, 12, -26}), Ink(item, item.accent, 1.2));
        svg.Circle(0, -33, 3.5, Ink(item, item.accent.Shade(0.2), 1.0));
    }
}

void ToyshopTheme::PaintBlocks(const SceneItem& item, SvgWriter& svg) const {
    svg.Rect(-27, -26, 26, 26, Ink(item, item.main), 2);
    svg.Rect(1, -26, 26, 26, Ink(item, item.accent), 2);
    // The upper block takes the colour halfway between the other two, so a new main colour shows
    // on this block and the lower left one, and a new accent on this one and the lower right.
    svg.Rect(-13, -54, 26, 26, Ink(item, item.main.Mix(item.accent, 0.5)), 2);
    // A letter on each lower block: an A and a B drawn as strokes.
    svg.Path("M-21 -6 L-14 -21 L-7 -6 M-18 -12 L-10 -12", Style::Line(CREAM, item.Pen(2.5)));
    svg.Path("M9 -6 L9 -21 L15 -21 Q20 -21 20 -17 Q20 -14 15 -14 L9 -14 M15 -14 Q21 -14 21 -10 Q21 -6 15 -6 "
             "L9 -6",
             Style::Line(CREAM, item.Pen(2.5)));
}

void ToyshopTheme::PaintBall(const SceneItem& item, SvgWriter& svg) const {
    svg.Circle(0, -20, 19, Ink(item, item.main));
    // The band's corners sit on the ball's rim. At y -24, 4 units above the centre, a circle of
    // radius 19 is about 18.6 wide to each side, and at y -15 about 18.3.
    svg.Path("M-18.5 -24 Q0 -16 18.5 -24 L18.5 -15 Q0 -7 -18.5 -15 Z", Ink(item, item.accent, 1.2));
    svg.Ellipse(-7, -29, 5, 3.5, Style::Fill(item.main.Tint(0.5)));
}

void ToyshopTheme::PaintTrain(const SceneItem& item, SvgWriter& svg) const {
    // The engine runs to the right: boiler and chimney at the front, the cab behind.
    if (item.details & TRAIN_SMOKE) {
        const Style smoke = Ink(item, Colour::FromHex(0x9a98aa), 1.2);
        // The puffs grow from 4.5 to 6 as they drift left, behind an engine that runs right. They
        // are painted before the chimney, which covers what overlaps it.
        svg.Circle(24, -49, 4.5, smoke);
        svg.Circle(15, -53, 5.5, smoke);
        svg.Circle(5, -55, 6, smoke);
    }
    svg.Rect(18, -46, 10, 12, Ink(item, item.main.Shade(0.35)));
    svg.Rect(-6, -34, 40, 22, Ink(item, item.main), 4);
    svg.Rect(-36, -46, 30, 34, Ink(item, item.accent));
    svg.Rect(-40, -50, 38, 5, Ink(item, item.accent.Shade(0.3)));
    svg.Rect(-30, -40, 18, 12, Ink(item, CREAM, 1.5));
    svg.Path(SvgWriter::PolygonPath({34, -16, 44, -4, 34, -4}), Ink(item, OUTLINE.Tint(0.3)));
    svg.Rect(-40, -14, 76, 6, Ink(item, OUTLINE.Tint(0.3), 1.5));
    svg.Circle(-24, -7, 8, Ink(item, OUTLINE.Tint(0.15)));
    svg.Circle(6, -6, 6.5, Ink(item, OUTLINE.Tint(0.15)));
    svg.Circle(24, -6, 6.5, Ink(item, OUTLINE.Tint(0.15)));
    // One height serves all hubs: -6.5 lies between the centres of the large wheel at -7 and the
    // small ones at -6.
    for (double wx : {-24.0, 6.0, 24.0}) {
        svg.Circle(wx, -6.5, 2.5, Style::Fill(GOLD));
    }
}

void ToyshopTheme::PaintKite(const SceneItem& item, SvgWriter& svg) const {
    // The tail goes first, so the sail covers the point at y 30 where it starts.
    svg.Path("M0 30 Q-10 40 4 46 Q16 52 8 58", Style::Line(OUTLINE, item.Pen(1.6)));
    svg.Path(SvgWriter::PolygonPath({0, -32, 22, -4, 0, -4}), Ink(item, item.main));
    svg.Path(SvgWriter::PolygonPath({0, -4, -22, -4, 0, 30}), Ink(item, item.main));
    svg.Path(SvgWriter::PolygonPath({0, -32, -22, -4, 0, -4}), Ink(item, item.main.Tint(0.35)));
    svg.Path(SvgWriter::PolygonPath({0, -4, 22, -4, 0, 30}), Ink(item, item.main.Tint(0.35)));
    if (item.details & KITE_BOWS) {
        // The bows sit on the tail's curve: the first and last at the middle of its two arcs, the
        // second where the arcs join. For the first arc the middle is x = 0.25 * 0 + 0.5 * -10 +
        // 0.25 * 4 = -4 and y = 39. A new tail shape needs new points here.
        for (const auto& [bx, by] : {std::pair{-4.0, 39.0}, {4.0, 46.0}, {11.0, 52.0}}) {
            svg.Path(SvgWriter::PolygonPath({bx, by, bx - 7, by - 5, bx - 7, by + 5}),
                     Ink(item, item.accent, 1.0));
            svg.Path(SvgWriter::PolygonPath({bx, by, bx + 7, by - 5, bx + 7, by + 5}),
                     Ink(item, item.accent, 1.0));
        }
    }
}

void ToyshopTheme::PaintDoll(const SceneItem& item, SvgWriter& svg) const {
    // The hair derives from the accent, which also colours the hat's band, so recolouring the
    // accent alters both.
    const Colour hair = item.accent.Shade(0.45);
    svg.Rect(-8, -12, 5, 10, Ink(item, SKIN, 1.2));
    svg.Rect(3, -12, 5, 10, Ink(item, SKIN, 1.2));
    svg.Ellipse(-6, -2, 5, 2.5, Ink(item, OUTLINE.Tint(0.2), 1.0));
    svg.Ellipse(6, -2, 5, 2.5, Ink(item, OUTLINE.Tint(0.2), 1.0));
    svg.Line(-9, -34, -16, -20, Style::Line(SKIN, item.Pen(4)));
    svg.Line(9, -34, 16, -20, Style::Line(SKIN, item.Pen(4)));
    svg.Path("M-8 -38 L8 -38 L18 -11 L-18 -11 Z", Ink(item, item.main));
    svg.Rect(-8, -26, 16, 3, Style::Fill(item.main.Tint(0.5)));
    // A ponytail to one side makes the doll's mirror image differ.
    svg.Ellipse(12, -44, 4.5, 9, Ink(item, hair, 1.2));
    svg.Circle(0, -48, 10, Ink(item, SKIN));
    svg.Path("M-10 -48 Q-10 -59 0 -59 Q10 -59 10 -48 Q4 -54 -10 -48 Z", Ink(item, hair, 1.2));
    svg.Circle(-3.5, -47, 1.4, Style::Fill(OUTLINE));
    svg.Circle(3.5, -47, 1.4, Style::Fill(OUTLINE));
    svg.Path("M-3 -43 Q0 -41 3 -43", Style::Line(OUTLINE, item.Pen(1.0)));
    if (item.details & DOLL_HAT) {
        svg.Rect(-10, -70, 20, 11, Ink(item, GOLD, 1.2), 2);
        svg.Ellipse(0, -58, 16, 4, Ink(item, GOLD, 1.2));
        svg.Rect(-10, -63, 20, 3.5, Style::Fill(item.accent));
    }
}

void ToyshopTheme::PaintTop(const SceneItem& item, SvgWriter& svg) const {
    // The handle is painted before the body, which hides its lower end: it reaches down to -36 and
    // the body begins at -38.
    svg.Rect(-3, -50, 6, 14, Ink(item, WOOD, 1.5), 1.5);
    svg.Path("M0 0 L-8 -6 Q-24 -14 -22 -26 Q-12 -38 0 -38 Q12 -38 22 -26 Q24 -14 8 -6 Z",
             Ink(item, item.main));
    svg.Ellipse(0, -34, 12, 3, Style::Fill(item.main.Tint(0.4)));
    if (item.details & TOP_STRIPES) {
        svg.Path("M-15 -24 L-7.5 -18 L0 -24 L7.5 -18 L15 -24 L15 -18 L7.5 -12 L0 -18 L-7.5 -12 L-15 -18 Z",
                 Ink(item, item.accent, 1.2));
    }
}

void ToyshopTheme::PaintDrum(const SceneItem& item, SvgWriter& svg) const {
    svg.Rect(-24, -33, 48, 29, Ink(item, item.main));
    std::string cords = "M-24 -28";
    // Four passes add a V each, the first from -24 down to -18 and up to -12, and the last ends at
    // 24, the drum's right edge. The step must divide the width of 48 for the cords to end there.
    // The hoops painted next lie over their ends.
    for (double x = -24; x < 24; x += 12) {
        cords += " L" + N(x + 6) + " -9 L" + N(x + 12) + " -28";
    }
    svg.Path(cords, Style::Line(GOLD, item.Pen(2.0)));
    svg.Rect(-25, -8, 50, 8, Ink(item, item.accent, 1.5), 2);
    svg.Rect(-25, -36, 50, 8, Ink(item, item.accent, 1.5), 2);
    svg.Ellipse(0, -37, 24, 5, Ink(item, CREAM, 1.5));
    if (item.details & DRUM_STICKS) {
        // Each stick is a wide dark line with a narrower wooden one on top, which leaves a rim of
        // 0.9 pixels on both sides as an outline. The sticks run from one side to the other and
        // cross near y -46.
        const Style stick = Style::Line(OUTLINE, item.Pen(4.0));
        const Style wood = Style::Line(WOOD, item.Pen(2.2));
        for (double side : {-1.0, 1.0}) {
            svg.Line(-13 * side, -56, 8 * side, -40, stick);
            svg.Line(-13 * side, -56, 8 * side, -40, wood);
            svg.Circle(-13 * side, -56, 3.2, Ink(item, CREAM, 1.2));
        }
    }
}

void ToyshopTheme::PaintStar(const SceneItem& item, SvgWriter& svg) const {
    std::string path;
    // Ten corners, 36 degrees apart, alternate between the tips at radius 16 and the notches at 7.
    // The start at -90 degrees points up because y grows downwards: corner 0 is (0, -16) and
    // corner 1 about (4.11, -5.66). Unlike the toys, a star has its origin at its centre.
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? 16.0 : 7.0;
        const double angle = -M_PI / 2 + point * M_PI / 5;
        path += (point == 0 ? "M" : " L") + N(radius * std::cos(angle)) + ' ' + N(radius * std::sin(angle));
    }
    svg.Path(path + " Z", Ink(item, item.main, 1.8));
    svg.Circle(0, 0, 3, Style::Fill(item.accent));
}

} // namespace scenes
