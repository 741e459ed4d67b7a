/*
 * Builds a random street picture and paints it as SVG. Compose draws its choices from one random
 * source and appends items to the scene from the sky forward, with AddHouse turning each house
 * plot into a wall, its windows, a door and perhaps an awning. Each item carries a kind, a
 * variant, detail bits and two colours, which PaintItem hands to the painter of that kind, while
 * Traits gives the box and the alterable bits for the same kind. Painters, Traits and AddHouse
 * share no geometry constants for the objects, so a shape's numbers must be kept in step between
 * them by hand. The ground behind everything comes from PaintBackdrop, which needs only the seed
 * stored in the scene.
 */
#include "StreetTheme.hpp"

// Sections: kinds, detail bits and palette; construction and each kind's traits; composing a
// scene; the backdrop; the painters of each kind.

#include <cmath>

namespace scenes {

namespace {

// The kinds of object, their detail bits and the palette.

enum Kind {
    // A new kind needs a case in both Traits and PaintItem. Their default branches would otherwise
    // leave it with default traits and draw nothing, without any error.
    HOUSE,
    WINDOW,
    DOOR,
    AWNING,
    CAR,
    LAMP,
    TREE,
    CLOUD,
    BIRD,
    HYDRANT,
    MAILBOX,
    CAT,
    BALLOON,
    FLOWER_POT
};

// Details of the objects: the bits a change may flip.
constexpr unsigned WINDOW_LIT = 1;
// Bits are numbered separately for each kind, so the same value means different things on a window
// and on a door and has to be read together with the item's kind. A house uses its details
// differently again: zero gives a gabled roof and anything else a flat one.
constexpr unsigned WINDOW_CURTAINS = 2;
constexpr unsigned WINDOW_FLOWERS = 4;
constexpr unsigned DOOR_KNOB = 1;
constexpr unsigned DOOR_PANE = 2;
constexpr unsigned AWNING_STRIPES = 1;
constexpr unsigned CAR_STRIPE = 1;
// Compose leaves this bit clear on every car while Traits offers it, so a roof box can only arrive
// through a change.
constexpr unsigned CAR_ROOF_BOX = 2;
constexpr unsigned LAMP_ON = 1;
constexpr unsigned TREE_APPLES = 1;
constexpr unsigned HYDRANT_CAP = 1;
constexpr unsigned MAILBOX_FLAG = 1;
constexpr unsigned CAT_COLLAR = 1;

// Heights in the picture, growing downwards. The pavement fills the 32 units from here to
// ROAD_TOP, and its last 6 are covered by the kerb, which is why the furniture is placed 14 to 24
// below this line: 354 to 364 stays above the kerb at 366.
constexpr double HOUSE_BASE = 340.0;
constexpr double ROAD_TOP = 372.0;
constexpr double ROAD_BOTTOM = 474.0;

// A terrace across the picture, houses at a corner with a park, detached houses with gardens, or a
// square with its park between two houses.
enum Arrangement { TERRACE, CORNER, DETACHED, SQUARE, ARRANGEMENTS };

const Colour OUTLINE = Colour::FromHex(0x3a2e39);
const Colour GLASS = Colour::FromHex(0x3d5a80);
const Colour LIGHT = Colour::FromHex(0xffd166);
const Colour FRAME = Colour::FromHex(0xf4f1de);
const Colour WHITE = Colour::FromHex(0xffffff);

const std::vector<Colour> HOUSE_COLOURS = {Colour::FromHex(0xe07a5f), Colour::FromHex(0xf2cc8f),
                                           Colour::FromHex(0x81b29a), Colour::FromHex(0x98c1d9),
                                           Colour::FromHex(0xe9c46a), Colour::FromHex(0xb5838d)};
const std::vector<Colour> ROOF_COLOURS = {Colour::FromHex(0x6d597a), Colour::FromHex(0x3d405b),
                                          Colour::FromHex(0x9c4a3c)};
// Also used for curtains, window flowers, awnings and balloons, so a change here reaches well
// beyond the cars.
const std::vector<Colour> CAR_COLOURS = {Colour::FromHex(0xd62828), Colour::FromHex(0x277da1),
                                         Colour::FromHex(0xf77f00), Colour::FromHex(0x43aa8b),
                                         Colour::FromHex(0x8338ec)};

// Keeps numbers inside hand-built path strings in the same format as the writer's own.
std::string N(double value) {
    return SvgWriter::Number(value);
}

} // namespace

// Construction and each kind's traits, which tell the change planner what it may alter.

StreetTheme::StreetTheme()
    : Theme("Street", "street", OUTLINE,
            {Colour::FromHex(0xd62828), Colour::FromHex(0x277da1), Colour::FromHex(0xf77f00),
             Colour::FromHex(0x43aa8b), Colour::FromHex(0x8338ec), Colour::FromHex(0xffd166),
             Colour::FromHex(0xf4f1de), Colour::FromHex(0x2b2d42)}) {}

// Boxes are left, top, right, bottom in the item's local units, with negative y above the origin.
// They repeat the painters' coordinates, for example the tree's crown: a circle of radius 28 at
// -84 gives the top of -112, and one of radius 24 at -20 gives the left side of -44.
ItemTraits StreetTheme::Traits(const SceneItem& item) const {
    ItemTraits traits;
    switch (item.kind) {
    case HOUSE:
        // The wall height follows the variant, 110 for variant 0 and 170 for variant 3, plus 40
        // for the roof, whose peak is 38 above the wall. AddHouse and PaintHouse repeat the height
        // formula, so all three must change together.
        traits.extents = Box{-56, -(110.0 + 20.0 * item.variant) - 40.0, 56, 0};
        // Windows, door and awning are separate items placed from the house's position and scale,
        // so a house altered on its own would no longer fit them.
        traits.changeable = false;
        break;
    case WINDOW:
        // Variant 1 can have a flower box that reaches down to 20, hence the deeper box.
        traits.extents = Box{-12, -13, 12, item.variant == 1 ? 21.0 : 16.0};
        // The variant decides which bits may change: only the light on a plain window, only
        // curtains and flowers on the other. A variant 1 window can still be lit when composed,
        // but its light is not offered as a change.
        traits.detailMask = item.variant == 0 ? WINDOW_LIT : WINDOW_CURTAINS | WINDOW_FLOWERS;
        traits.detailTier = item.variant == 0 ? Tier::NORMAL : Tier::HARD;
        break;
    case DOOR:
        traits.extents = Box{-18, -42, 18, 0};
        traits.detailMask = DOOR_KNOB | DOOR_PANE;
        traits.detailTier = Tier::HARD;
        break;
    case AWNING:
        traits.extents = Box{-32, -10, 32, 16};
        traits.detailMask = AWNING_STRIPES;
        traits.detailTier = Tier::NORMAL;
        break;
    case CAR:
        traits.extents = Box{-56, -40, 56, 13};
        traits.detailMask = CAR_STRIPE | CAR_ROOF_BOX;
        traits.detailTier = Tier::NORMAL;
        break;
    case LAMP:
        traits.extents = Box{-26, -134, 26, 0};
        traits.fill = 0.25;
        // The lamp's only detail is its light, so this box leaves out the lower post and stays
        // around the lantern and the glow centred at -106.
        traits.detailExtents = Box{-26, -134, 26, -84};
        traits.detailMask = LAMP_ON;
        traits.detailTier = Tier::NORMAL;
        break;
    case TREE:
        traits.extents = Box{-44, -112, 44, 0};
        traits.detailMask = TREE_APPLES;
        traits.detailTier = Tier::NORMAL;
        break;
    case CLOUD:
        traits.extents = Box{-48, -26, 48, 14};
        break;
    case BIRD:
        traits.extents = Box{-11, -7, 11, 6};
        traits.fill = 0.25;
        break;
    case HYDRANT:
        traits.extents = Box{-13, -28, 13, 0};
        // The outlet sticks out on the right side only, so the mirrored shape looks different. The
        // mailbox's flag and the cat's tail do the same for them.
        traits.asymmetric = true;
        traits.detailMask = HYDRANT_CAP;
        traits.detailTier = Tier::HARD;
        break;
    case MAILBOX:
        traits.extents = Box{-14, -40, 16, 0};
        traits.asymmetric = true;
        traits.detailMask = MAILBOX_FLAG;
        traits.detailTier = Tier::HARD;
        break;
    case CAT:
        traits.extents = Box{-18, -26, 22, 0};
        traits.asymmetric = true;
        traits.detailMask = CAT_COLLAR;
        traits.detailTier = Tier::HARD;
        break;
    case BALLOON:
        traits.extents = Box{-13, -17, 13, 32};
        break;
    case FLOWER_POT:
        traits.extents = Box{-13, -30, 13, 0};
        break;
    // An unknown kind keeps the default traits.
    default:
        break;
    }
    return traits;
}

// Composing a scene back to front, with the objects only a modified copy may bring in.

void StreetTheme::AddHouse(Scene& scene, double x, double width, SceneRandom& random) const {
    // The wall is 100 local units wide, so a scale of width / 100 makes it exactly as wide as the
    // plot: a width of 120 gives 1.2. The braces evaluate their entries from left to right, which
    // fixes the order of the two colour draws.
    SceneItem house{HOUSE,
                    x + width * 0.5,
                    HOUSE_BASE,
                    width / 100.0,
                    random.Pick(HOUSE_COLOURS),
                    random.Pick(ROOF_COLOURS)};
    house.variant = random.Int(0, 3);
    // Picks the roof: 0 for a gable, 1 for a flat roof with a chimney.
    house.details = random.Int(0, 1);
    scene.items.push_back(house);
    const double s = house.scale;
    const double height = 110.0 + 20.0 * house.variant;
    // Keeps 40 units for the ground floor and counts whole storeys of 42 above it, cutting off the
    // rest. Heights of 110, 130, 150 and 170 give 2, 3, 3 and 4 floors.
    const int floors = 1 + static_cast<int>((height - 40.0) / 42.0);
    // Starts at 1 because the ground floor is furnished separately below. Window centres lie at
    // 62, 104 and 146 units above the base, so even the top one, 13 units tall above its centre,
    // stays under a wall of 170.
    for (int floor = 1; floor < floors; ++floor) {
        for (double column : {-24.0, 24.0}) {
            SceneItem window{WINDOW, house.x + column * s,    HOUSE_BASE - (20.0 + 42.0 * floor) * s, s,
                             GLASS,  random.Pick(CAR_COLOURS)};
            window.variant = random.Int(0, 1);
            window.details = random.Chance(0.3) ? WINDOW_LIT : 0;
            if (window.variant == 1) {
                // A variant 1 window gets either curtains or flowers, never both or neither, so a
                // change always has one to remove and another to add.
                window.details |= random.Chance(0.5) ? WINDOW_CURTAINS : WINDOW_FLOWERS;
            }
            scene.items.push_back(window);
        }
    }
    // The ground floor is a shop with an awning or a home with a door and a window.
    const bool shop = random.Chance(0.45);
    // The door takes the right half of a shop and the left half of a home, leaving the other half
    // for the ground floor window.
    SceneItem door{
        DOOR,
        house.x + (shop ? 22.0 : -22.0) * s,
        HOUSE_BASE - 1.0,
        s,
        random.Pick({Colour::FromHex(0x9c6644), Colour::FromHex(0x386641), Colour::FromHex(0x6a4c93)}),
        FRAME};
    // The knob is there from the start, so a change can only take it away, while the pane may go
    // either way.
    door.details = DOOR_KNOB | (random.Chance(0.5) ? DOOR_PANE : 0);
    scene.items.push_back(door);
    if (shop) {
        SceneItem window{WINDOW, house.x - 22.0 * s, HOUSE_BASE - 26.0 * s, s * 1.1, GLASS, WHITE};
        window.details = random.Chance(0.5) ? WINDOW_LIT : 0;
        scene.items.push_back(window);
        // Sized to hang just over the shop window. At s = 1 the scallops end 52 - 14 * 0.8 = 40.8
        // above the base, and the window frame, enlarged by 1.1, begins at 26 + 13 * 1.1 = 40.3.
        // It is added after the window and the wall so that it lies in front of them.
        SceneItem awning{AWNING,  house.x - 20.0 * s,       HOUSE_BASE - 52.0 * s,
                         s * 0.8, random.Pick(CAR_COLOURS), WHITE};
        awning.details = random.Chance(0.6) ? AWNING_STRIPES : 0;
        scene.items.push_back(awning);
    } else {
        SceneItem window{WINDOW, house.x + 22.0 * s,      HOUSE_BASE - 22.0 * s, s,
                         GLASS,  random.Pick(CAR_COLOURS)};
        // The home's window is of the kind that can carry a flower box, and it starts with one.
        window.variant = 1;
        window.details = WINDOW_FLOWERS;
        scene.items.push_back(window);
    }
}

// ARRANGEMENTS stands last in its enum and so equals the number of entries before it; a new
// arrangement has to go ahead of it.
int StreetTheme::Arrangements() const {
    return ARRANGEMENTS;
}

// Each choice takes the next value from the same random source, so adding, removing or reordering
// a draw changes everything composed after it for a given seed.
Scene StreetTheme::Compose(SceneRandom& random, int arrangement) const {
    Scene scene;
    scene.backdropSeed = random.Next();
    auto add = [&scene](SceneItem item) { scene.items.push_back(item); };
    // Which end of the street the houses of a corner or a row of detached houses start from.
    const bool fromLeft = random.Chance(0.5);
    // Turns a left edge measured from the chosen end into one measured from the left of the
    // picture. With a start on the right, a plot at 0 and 120 wide begins at PICTURE_SIZE - 120.
    // Callers that hold a centre instead of an edge pass a width of 0.
    auto fromSide = [fromLeft](double x, double width) { return fromLeft ? x : PICTURE_SIZE - x - width; };

    // Clouds across the sky, fewer where fewer houses stand.
    const int clouds = arrangement == TERRACE ? random.Int(3, 4) : random.Int(2, 3);
    for (int i = 0; i < clouds; ++i) {
        // Each cloud gets its own strip of the sky and uses up to 80% of it, which spreads them
        // out. With 4 clouds a strip is 107.5 wide, so the second lies between 147.5 and 233.5.
        add(SceneItem{CLOUD, 40.0 + (i + random.Range(0.0, 0.8)) * (430.0 / clouds), random.Range(45, 150),
                      random.Range(0.75, 1.15), WHITE, WHITE});
    }

    // Where the houses stand: the plots along the street from one end, each a house, a garden with a
    // tree or a park with one or two big trees. A terrace runs shoulder to shoulder across the picture,
    // a corner ends in a park, detached houses have gardens between them, and a square has its park
    // between two houses.
    std::string plan;
    switch (arrangement) {
    case TERRACE:
        // More plots than usually fit: even six of the narrowest houses with the smallest gaps,
        // 107 each, reach 612 from a start at -30. The loop below drops those that would begin too
        // far across.
        plan = "HHHHHH";
        break;
    case CORNER:
        plan = random.Chance(0.5) ? "HHP" : "HP";
        break;
    case DETACHED:
        plan = random.Chance(0.5) ? "HGHGH" : "GHGHG";
        break;
    // Covers SQUARE and any number outside the enum.
    default:
        plan = random.Pick({"HPH", "HPHH", "PHPH"});
        break;
    }
    // A negative start lets the first plot run off the edge, so the street seems to continue
    // beyond the picture.
    double x = random.Range(-30, 10);
    for (const char plot : plan) {
        // A plot beginning in the last 40 units would show only a sliver, so the plan ends there.
        if (x >= PICTURE_SIZE - 40) {
            break;
        }
        if (plot == 'H') {
            const double width = random.Range(104, 140);
            AddHouse(scene, fromSide(x, width), width, random);
            // AddHouse gets the unflipped width, and x keeps counting from the chosen end,
            // whichever side that is.
            x += width + random.Range(3, 10);
            continue;
        }
        // Gardens are narrow and parks wide; their trees are spread by the same formula below,
        // which puts each in the middle of an equal share. In a park 200 wide, two trees stand 50
        // and 150 from its start.
        const double width = plot == 'G' ? random.Range(50, 110) : random.Range(160, 240);
        for (int i = 0, count = plot == 'G' ? 1 : random.Int(1, 2); i < count; ++i) {
            SceneItem tree{TREE,
                           fromSide(x + width * (i + 0.5) / count, 0),
                           HOUSE_BASE + 6,
                           plot == 'G' ? 0.8 : random.Range(1.15, 1.35),
                           random.Pick({Colour::FromHex(0x6a994e), Colour::FromHex(0x52b788)}),
                           Colour::FromHex(0x8d5b3f)};
            tree.details = random.Chance(0.5) ? TREE_APPLES : 0;
            add(tree);
        }
        x += width;
    }

    // Pavement furniture, spaced so that the road side stays readable.
    std::vector<double> slots;
    // Neighbouring slots are at least 48 apart, which keeps the small objects from crowding each
    // other.
    for (double slot = 30; slot < PICTURE_SIZE - 20; slot += random.Range(48, 70)) {
        slots.push_back(slot);
    }
    // The furniture list is walked in order, so shuffling the places rather than the list makes
    // its order a priority: if there are fewer slots than objects, the last ones in the list are
    // left out.
    random.Shuffle(slots);
    const std::vector<int> furniture =
        arrangement == TERRACE
            ? std::vector<int>{LAMP, TREE, HYDRANT, MAILBOX, CAT, FLOWER_POT, LAMP, TREE}
            : std::vector<int>{LAMP, HYDRANT, MAILBOX, CAT, FLOWER_POT, LAMP, FLOWER_POT, CAT};
    for (std::size_t i = 0; i < slots.size() && i < furniture.size(); ++i) {
        // The colours are placeholders until the switch fills them in. A lamp keeps its empty
        // accent, which its painter does not use.
        SceneItem item{furniture[i], slots[i], HOUSE_BASE + random.Range(14, 24), random.Range(0.85, 1.05),
                       Colour{},     Colour{}};
        switch (item.kind) {
        case LAMP:
            item.main = Colour::FromHex(0x2b2d42);
            item.details = random.Chance(0.4) ? LAMP_ON : 0;
            break;
        case TREE:
            item.main = random.Pick(
                {Colour::FromHex(0x6a994e), Colour::FromHex(0x52b788), Colour::FromHex(0x7fb069)});
            item.accent = Colour::FromHex(0x8d5b3f);
            item.details = random.Chance(0.5) ? TREE_APPLES : 0;
            item.scale = random.Range(0.95, 1.15);
            break;
        case HYDRANT:
            item.main = Colour::FromHex(0xd62828);
            item.accent = Colour::FromHex(0xf4f1de);
            // Set on every hydrant, so a change can only remove the cap.
            item.details = HYDRANT_CAP;
            break;
        case MAILBOX:
            item.main = Colour::FromHex(0x277da1);
            item.accent = Colour::FromHex(0xd62828);
            item.details = random.Chance(0.5) ? MAILBOX_FLAG : 0;
            break;
        case CAT:
            item.main = random.Pick(
                {Colour::FromHex(0xf4a261), Colour::FromHex(0x495057), Colour::FromHex(0xf8f9fa)});
            item.accent = Colour::FromHex(0xd62828);
            item.details = random.Chance(0.5) ? CAT_COLLAR : 0;
            break;
        // Flower pots, the one kind in the lists without its own case.
        default:
            item.main = random.Pick({Colour::FromHex(0xc8553d), Colour::FromHex(0x588b8b)});
            item.accent = random.Pick(
                {Colour::FromHex(0xffd166), Colour::FromHex(0xef476f), Colour::FromHex(0xf4f1de)});
            break;
        }
        item.mirrored = random.Chance(0.5);
        add(item);
    }

    // Cars on the road along a terrace, two lanes apart; two elsewhere.
    std::vector<std::pair<double, double>> cars;
    if (arrangement == TERRACE) {
        int lane = 0;
        for (double carX = random.Range(50, 150); carX < PICTURE_SIZE - 50; carX += random.Range(120, 200)) {
            // The counter alternates the lanes, so cars that follow each other along the road are
            // 18 units apart in height: 428, 446, 428 and so on.
            cars.emplace_back(carX, lane++ % 2 == 0 ? 428.0 : 446.0);
        }
    } else {
        const double first = random.Range(70, 300);
        for (int i = 0; i < 2; ++i) {
            // The gap is drawn on both passes but multiplied by zero on the first. With first =
            // 100 and a second draw of 150, the cars stand 100 and 250 from the chosen end.
            cars.emplace_back(fromSide(first + i * random.Range(130, 170), 0),
                              random.Chance(0.5) ? 428.0 : 446.0);
        }
    }
    for (const auto& [carX, carY] : cars) {
        SceneItem car{CAR, carX, carY, random.Range(0.8, 1.0), random.Pick(CAR_COLOURS), FRAME};
        // The direction is drawn independently of the lane, so cars in one lane may face either
        // way.
        car.mirrored = random.Chance(0.5);
        car.details = random.Chance(0.4) ? CAR_STRIPE : 0;
        add(car);
    }

    // Things that only a modified copy may bring in: birds and a balloon in the sky.
    for (int i = 0; i < 4; ++i) {
        // High enough to stay in the open sky, where a dark bird shows.
        SceneItem bird{BIRD,
                       random.Range(40, 470),
                       random.Range(30, 110),
                       random.Range(0.8, 1.1),
                       Colour::FromHex(0x2b2d42),
                       Colour{}};
        // Two birds belong to the picture from the start, and the other two wait as absent items
        // that a change can bring in.
        bird.present = i < 2;
        add(bird);
    }
    // Where fewer houses stand, more of the sky is open: a second balloon may come in there.
    for (int i = 0, count = arrangement == TERRACE ? 1 : 2; i < count; ++i) {
        SceneItem balloon{BALLOON, random.Range(60, 450),    random.Range(60, 170),
                          1.0,     random.Pick(CAR_COLOURS), WHITE};
        // Balloons are all absent at first, so the unmodified scene has none.
        balloon.present = false;
        add(balloon);
    }
    return scene;
}

// The backdrop, drawn from its own seed so that both copies share it exactly.

void StreetTheme::PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const {
    // A generator of its own keeps the backdrop independent of the items: however a copy's items
    // are altered, the same seed repeats the same far town.
    SceneRandom random(seed);
    svg.Define("<linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
               "stop-color=\"#7ec8e3\"/><stop offset=\"1\" stop-color=\"#e8f6f3\"/></linearGradient>");
    Style sky;
    // Must match the id of the gradient defined just above.
    sky.fillRef = "url(#sky)";
    svg.Rect(0, 0, PICTURE_SIZE, HOUSE_BASE, sky);
    // A pale far town gives the row of houses depth.
    std::string skyline = "M0 " + N(HOUSE_BASE);
    // Each block adds its two top corners and the next begins at the same x, so the walls between
    // them come out vertical. The loop runs 40 units past the picture so that the slanted closing
    // edge falls outside it.
    for (double x = 0; x < PICTURE_SIZE + 40;) {
        const double width = random.Range(30, 60);
        const double top = HOUSE_BASE - random.Range(120, 220);
        skyline += " L" + N(x) + ' ' + N(top) + " L" + N(x + width) + ' ' + N(top);
        x += width;
    }
    skyline += " L" + N(PICTURE_SIZE + 40) + ' ' + N(HOUSE_BASE) + " Z";
    svg.Path(skyline, Style::Fill(Colour::FromHex(0xb8d8e0)));
    // Pavement, kerb, road with its lane marks, far kerb.
    svg.Rect(0, HOUSE_BASE, PICTURE_SIZE, ROAD_TOP - HOUSE_BASE, Style::Fill(Colour::FromHex(0xd9d4c7)));
    for (double x = 0; x < PICTURE_SIZE; x += 32) {
        // The joints lean 10 units to the left on their way down and stop where the kerb begins.
        svg.Line(x, HOUSE_BASE, x - 10, ROAD_TOP - 6, Style::Line(Colour::FromHex(0xbfb8a8), 1.5));
    }
    svg.Rect(0, ROAD_TOP - 6, PICTURE_SIZE, 6, Style::Fill(Colour::FromHex(0x9a8c98)));
    svg.Rect(0, ROAD_TOP, PICTURE_SIZE, ROAD_BOTTOM - ROAD_TOP, Style::Fill(Colour::FromHex(0x4a4e69)));
    for (double x = 10; x < PICTURE_SIZE; x += 64) {
        // Dashes of 34 with gaps of 30, centred on the road: (372 + 474) / 2 - 2 puts the top of
        // the 4 unit mark at 421.
        svg.Rect(x, (ROAD_TOP + ROAD_BOTTOM) * 0.5 - 2, 34, 4, Style::Fill(Colour::FromHex(0xf2e9e4)));
    }
    svg.Rect(0, ROAD_BOTTOM, PICTURE_SIZE, 6, Style::Fill(Colour::FromHex(0x9a8c98)));
    svg.Rect(0, ROAD_BOTTOM + 6, PICTURE_SIZE, PICTURE_SIZE - ROAD_BOTTOM,
             Style::Fill(Colour::FromHex(0xd9d4c7)));
}

// The painters, one per kind, in local units around the object's origin.

void StreetTheme::PaintItem(const SceneItem& item, SvgWriter& svg) const {
    switch (item.kind) {
    case HOUSE:
        return PaintHouse(item, svg);
    case WINDOW:
        return PaintWindow(item, svg);
    case DOOR:
        return PaintDoor(item, svg);
    case AWNING:
        return PaintAwning(item, svg);
    case CAR:
        return PaintCar(item, svg);
    case LAMP:
        return PaintLamp(item, svg);
    case TREE:
        return PaintTree(item, svg);
    case CLOUD:
        return PaintCloud(item, svg);
    case BIRD:
        return PaintBird(item, svg);
    case HYDRANT:
        return PaintHydrant(item, svg);
    case MAILBOX:
        return PaintMailbox(item, svg);
    case CAT:
        return PaintCat(item, svg);
    case BALLOON:
        return PaintBalloon(item, svg);
    case FLOWER_POT:
        return PaintFlowerPot(item, svg);
    default:
        return;
    }
}

// The origin is the middle of the wall's foot. The right strip, the plinth and the right side of a
// gable are darker shades of the same two colours, so the light seems to come from the left.
void StreetTheme::PaintHouse(const SceneItem& item, SvgWriter& svg) const {
    const double height = 110.0 + 20.0 * item.variant;
    svg.Rect(-50, -height, 100, height, Ink(item, item.main));
    svg.Rect(36, -height, 14, height, Style::Fill(item.main.Shade(0.14)));
    svg.Rect(-50, -10, 100, 10, Ink(item, item.main.Shade(0.25)));
    // Compose stores the roof here: zero draws the gable with its round attic window, anything
    // else the flat roof with a chimney.
    if (item.details == 0) {
        svg.Path(SvgWriter::PolygonPath({-56, -height, 0, -height - 38, 56, -height}),
                 Ink(item, item.accent));
        svg.Path(SvgWriter::PolygonPath({0, -height - 38, 56, -height, 30, -height}),
                 Style::Fill(item.accent.Shade(0.2)));
        svg.Circle(0, -height - 16, 7, Ink(item, FRAME));
    } else {
        svg.Rect(-55, -height - 12, 110, 12, Ink(item, item.accent));
        svg.Rect(-20, -height - 30, 16, 18, Ink(item, item.accent.Shade(0.15)));
    }
}

void StreetTheme::PaintWindow(const SceneItem& item, SvgWriter& svg) const {
    svg.Rect(-10, -13, 20, 26, Ink(item, FRAME));
    const bool lit = item.details & WINDOW_LIT;
    svg.Rect(-7, -10, 14, 20, Ink(item, lit ? LIGHT : item.main, 1.2));
    // The diagonal glint comes before the bars and curtains so that they cover it. Lit glass needs
    // a white one, since a tint of the unlit colour would look wrong on yellow.
    svg.Line(-4, 6, 4, -6, Style::Line(lit ? WHITE : item.main.Tint(0.35), item.Pen(1.5)));
    svg.Line(0, -10, 0, 10, Style::Line(FRAME, item.Pen(1.5)));
    svg.Line(-7, 0, 7, 0, Style::Line(FRAME, item.Pen(1.5)));
    if (item.details & WINDOW_CURTAINS) {
        svg.Path(SvgWriter::PolygonPath({-7, -10, -1, -10, -7, 4}), Style::Fill(item.accent));
        svg.Path(SvgWriter::PolygonPath({7, -10, 1, -10, 7, 4}), Style::Fill(item.accent));
    }
    svg.Rect(-12, 12, 24, 3, Ink(item, FRAME, 1.2));
    if (item.details & WINDOW_FLOWERS) {
        svg.Rect(-10, 15, 20, 5, Ink(item, Colour::FromHex(0x9c6644), 1.2));
        // Drawn after the sill and the box, so that the blossoms overlap both. They share the
        // accent colour with the curtains.
        for (double fx : {-6.0, 0.0, 6.0}) {
            svg.Circle(fx, 13.5, 2.6, Ink(item, item.accent, 1.0));
        }
    }
}

void StreetTheme::PaintDoor(const SceneItem& item, SvgWriter& svg) const {
    svg.Rect(-18, -3, 36, 3, Ink(item, Colour::FromHex(0x9a8c98)));
    // The arc's radius is half the door's width, 13 of 26, which makes the top a full half circle;
    // a wider door needs a larger radius.
    svg.Path("M-13 -3 L-13 -32 A13 13 0 0 1 13 -32 L13 -3 Z", Ink(item, item.main));
    svg.Rect(-9, -18, 18, 12, Style::Fill(item.main.Shade(0.2)));
    if (item.details & DOOR_PANE) {
        svg.Path("M-8 -30 A8 8 0 0 1 8 -30 L8 -26 L-8 -26 Z", Ink(item, LIGHT, 1.2));
    }
    if (item.details & DOOR_KNOB) {
        svg.Circle(8, -15, 2.4, Ink(item, LIGHT, 1.0));
    }
}

void StreetTheme::PaintAwning(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M-30 -8 L30 -8 L32 10 L-32 10 Z", Ink(item, item.main));
    if (item.details & AWNING_STRIPES) {
        for (double sx = -24; sx < 30; sx += 16) {
            // Stripes widen by 0.6 on each side towards the bottom to follow the awning's flare.
            svg.Path(SvgWriter::PolygonPath({sx, -8, sx + 8, -8, sx + 8.6, 10, sx - 0.6, 10}),
                     Style::Fill(item.accent));
        }
    }
    std::string scallops = "M-32 10";
    for (double sx = -32; sx < 32; sx += 8) {
        // Half circles 8 wide with a radius of 4; the sweep flag of 0 makes them hang down. Eight
        // of them fill the 64 units of the lower edge exactly, so a new width should divide 64.
        scallops += " A4 4 0 0 0 " + N(sx + 8) + " 10";
    }
    svg.Path(scallops + " Z", Ink(item, item.main.Shade(0.15)));
}

// The origin lies on the axle line, not on the ground: wheels of radius 12 centred at y = 0 touch
// the road at 12, where the shadow is drawn.
void StreetTheme::PaintCar(const SceneItem& item, SvgWriter& svg) const {
    svg.Ellipse(0, 12, 56, 4, Style::Fill(Colour{0, 0, 0}, 0.22));
    // The bonnet is low at the front (to the right), the cabin sits towards the back.
    svg.Path(
        "M-52 0 L-54 -18 Q-52 -24 -42 -24 L-30 -24 L-18 -38 L14 -38 L30 -24 L46 -22 Q54 -20 54 -10 L54 0 Z",
        Ink(item, item.main));
    svg.Path("M-52 0 L-53 -8 L54 -8 L54 0 Z", Style::Fill(item.main.Shade(0.2)));
    svg.Path("M-24 -25 L-15 -35 L-2 -35 L-2 -25 Z", Ink(item, GLASS.Tint(0.45), 1.5));
    svg.Path("M2 -25 L2 -35 L12 -35 L24 -25 Z", Ink(item, GLASS.Tint(0.45), 1.5));
    if (item.details & CAR_STRIPE) {
        svg.Rect(-53, -16, 107, 5, Style::Fill(item.accent));
    }
    if (item.details & CAR_ROOF_BOX) {
        svg.Rect(-16, -46, 28, 8, Ink(item, Colour::FromHex(0x2b2d42), 1.5), 3);
    }
    svg.Rect(48, -19, 6, 5, Ink(item, LIGHT, 1.2), 1.5);
    svg.Rect(-54, -20, 4, 5, Ink(item, Colour::FromHex(0xd62828), 1.2), 1);
    for (double wx : {-32.0, 32.0}) {
        svg.Circle(wx, 0, 12, Ink(item, Colour::FromHex(0x2b2d42)));
        svg.Circle(wx, 0, 5, Ink(item, Colour::FromHex(0xadb5bd), 1.2));
    }
}

void StreetTheme::PaintLamp(const SceneItem& item, SvgWriter& svg) const {
    // The light changes both the glow and the lantern's glass. The glow goes first so that the
    // post and lantern stand in front of it.
    const bool on = item.details & LAMP_ON;
    if (on) {
        // A warm glow edged in orange, so that it shows in front of a pale wall as well as on the sky.
        svg.Circle(0, -106, 26, Style::Fill(Colour::FromHex(0xffb703), 0.45));
        svg.Circle(0, -106, 25, Style::Line(Colour::FromHex(0xe85d04), item.Pen(2.0)));
    }
    svg.Rect(-8, -6, 16, 6, Ink(item, item.main));
    svg.Rect(-3, -96, 6, 90, Ink(item, item.main));
    svg.Path(SvgWriter::PolygonPath({-10, -96, 10, -96, 13, -118, -13, -118}), Ink(item, on ? LIGHT : FRAME));
    // The lantern's bars hold post and cap together as one painted shape.
    svg.Line(-11.5, -96, -14, -118, Style::Line(item.main, item.Pen(3.0)));
    svg.Line(11.5, -96, 14, -118, Style::Line(item.main, item.Pen(3.0)));
    svg.Path(SvgWriter::PolygonPath({-16, -118, 16, -118, 0, -130}), Ink(item, item.main));
}

void StreetTheme::PaintTree(const SceneItem& item, SvgWriter& svg) const {
    svg.Ellipse(0, 0, 30, 5, Style::Fill(Colour{0, 0, 0}, 0.18));
    svg.Path("M-6 0 L-4 -50 L4 -50 L6 0 Z", Ink(item, item.accent));
    svg.Circle(-20, -62, 24, Ink(item, item.main.Shade(0.12)));
    svg.Circle(20, -64, 24, Ink(item, item.main.Shade(0.12)));
    svg.Circle(0, -84, 28, Ink(item, item.main));
    svg.Circle(-8, -92, 10, Style::Fill(item.main.Tint(0.25)));
    if (item.details & TREE_APPLES) {
        // Only the first entry names std::pair; the type of the list is deduced from it and the
        // bare braces after it convert to that type.
        for (const auto& [ax, ay] : {std::pair{-22.0, -60.0}, {14.0, -88.0}, {24.0, -60.0}, {-4.0, -70.0}}) {
            svg.Circle(ax, ay, 4.5, Ink(item, Colour::FromHex(0xd62828), 1.0));
        }
    }
}

void StreetTheme::PaintCloud(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M-44 10 A14 14 0 0 1 -30 -8 A20 20 0 0 1 4 -20 A18 18 0 0 1 34 -6 A12 12 0 0 1 44 10 Z",
             Ink(item, item.main, 1.5));
    // A band mixed with a little of the glass colour shades the underside, giving a white cloud
    // some depth.
    svg.Path("M-40 10 L40 10 A10 8 0 0 0 30 2 L-30 2 A10 8 0 0 0 -40 10 Z",
             Style::Fill(item.main.Mix(GLASS, 0.15)));
}

void StreetTheme::PaintBird(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M-10 -2 Q-5 -8 0 0 Q5 -8 10 -2", Style::Line(item.main, item.Pen(2.2)));
}

void StreetTheme::PaintHydrant(const SceneItem& item, SvgWriter& svg) const {
    svg.Rect(-9, -4, 18, 4, Ink(item, item.main.Shade(0.2)));
    svg.Path("M-7 -4 L-7 -20 A7 7 0 0 1 7 -20 L7 -4 Z", Ink(item, item.main));
    svg.Rect(7, -16, 5, 5, Ink(item, item.main, 1.2));
    svg.Rect(-9, -21, 18, 3, Ink(item, item.main.Shade(0.2), 1.2));
    if (item.details & HYDRANT_CAP) {
        svg.Circle(0, -26, 3, Ink(item, item.accent, 1.2));
    }
}

void StreetTheme::PaintMailbox(const SceneItem& item, SvgWriter& svg) const {
    svg.Rect(-2, -22, 4, 22, Ink(item, Colour::FromHex(0x8d5b3f)));
    svg.Path("M-12 -22 L-12 -32 A8 8 0 0 1 -4 -40 L4 -40 A8 8 0 0 1 12 -32 L12 -22 Z", Ink(item, item.main));
    // The bit moves the flag rather than removing it: raised it reaches up to -40, lowered it is a
    // small block beside the box.
    if (item.details & MAILBOX_FLAG) {
        svg.Path("M12 -30 L12 -40 L16 -40 L16 -34 Z", Ink(item, item.accent, 1.2));
    } else {
        svg.Path("M12 -28 L16 -28 L16 -24 L12 -24 Z", Ink(item, item.accent, 1.2));
    }
}

void StreetTheme::PaintCat(const SceneItem& item, SvgWriter& svg) const {
    // The same curve is stroked twice, 5 wide in the outline colour and then 3 wide in the fur
    // colour, which leaves a rim of 1 on either side. The body comes afterwards and hides the root
    // of the tail.
    svg.Path("M8 -2 Q22 -2 20 -14", Style::Line(OUTLINE, item.Pen(5.0)));
    svg.Path("M8 -2 Q22 -2 20 -14", Style::Line(item.main, item.Pen(3.0)));
    svg.Ellipse(0, -8, 11, 9, Ink(item, item.main));
    svg.Circle(-2, -20, 7, Ink(item, item.main));
    svg.Path("M-8 -24 L-7 -31 L-3 -26 Z M4 -24 L3 -31 L-1 -26 Z", Ink(item, item.main, 1.2));
    svg.Circle(-4.5, -21, 1.2, Style::Fill(OUTLINE));
    svg.Circle(0.5, -21, 1.2, Style::Fill(OUTLINE));
    if (item.details & CAT_COLLAR) {
        svg.Path("M-8 -15 Q-2 -12 4 -15", Style::Line(item.accent, item.Pen(2.0)));
    }
}

void StreetTheme::PaintBalloon(const SceneItem& item, SvgWriter& svg) const {
    // The string starts at 12, the bottom of the balloon, and the knot painted last covers the
    // join.
    svg.Path("M0 12 Q-5 20 0 26 Q4 30 0 32", Style::Line(OUTLINE, item.Pen(1.2)));
    svg.Ellipse(0, -2, 12, 14, Ink(item, item.main));
    svg.Ellipse(-4, -7, 3, 5, Style::Fill(item.main.Tint(0.45)));
    svg.Path("M-2 12 L2 12 L0 9 Z", Ink(item, item.main, 1.0));
}

void StreetTheme::PaintFlowerPot(const SceneItem& item, SvgWriter& svg) const {
    // Stems start at -14 and are painted before the pot, whose rim from -16 to -12 then hides
    // their lower ends.
    svg.Path("M2 -14 Q6 -22 4 -26", Style::Line(Colour::FromHex(0x386641), item.Pen(2.0)));
    svg.Path("M-2 -14 Q-8 -20 -6 -24", Style::Line(Colour::FromHex(0x386641), item.Pen(2.0)));
    svg.Circle(4, -26, 4.5, Ink(item, item.accent, 1.2));
    svg.Circle(-6, -24, 4, Ink(item, item.accent.Shade(0.1), 1.2));
    svg.Path(SvgWriter::PolygonPath({-11, -14, 11, -14, 8, 0, -8, 0}), Ink(item, item.main));
    svg.Rect(-12, -16, 24, 4, Ink(item, item.main.Shade(0.15), 1.2));
}

} // namespace scenes
