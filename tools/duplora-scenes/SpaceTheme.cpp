/*
 * Builds pictures of outer space from SceneItem records: Compose places them, Traits gives the box
 * and the alterable parts of one, and PaintItem hands it to the painter of its kind. Compose puts
 * the fixed big things down first and lets Scatter fit the others round them, so earlier items win
 * the room. Traits and the painters have to agree, because the boxes are measured in the units the
 * painters draw in. The methods keep nothing between calls: chance comes from the generator passed
 * in, or for the backdrop from its seed.
 */
#include "SpaceTheme.hpp"

// Sections: kinds, detail bits and palette; construction and each kind's traits; composing a
// scene in each arrangement; the backdrop; the painters of each kind.

#include <cmath>
#include <tuple>

namespace scenes {

namespace {

// The kinds of object, their detail bits and the palette.

enum Kind { SURFACE, STATION, PLANET, MOON, ROCKET, ASTRONAUT, SATELLITE, COMET, ASTEROID, UFO, STAR };

// ARRANGEMENTS stays last so that its value, 4, counts the entries before it. A new arrangement
// goes in front of it and needs its own case in Compose, where the default branch builds
// SPACE_STATION.
enum Arrangement { MOON_LANDING, ORBIT, PLANET_ROW, SPACE_STATION, ARRANGEMENTS };

// Planet variants: a banded one, a ringed one, and a giant filling a corner, which is scenery.
constexpr int BANDED = 0;
constexpr int RINGED = 1;
constexpr int GIANT = 2;

// Each kind numbers its bits separately, so the value 1 means bands on a planet and craters on a
// moon. A mask can be read only together with item.kind, and a second detail of a kind would take
// the value 2.
constexpr unsigned PLANET_BANDS = 1;
constexpr unsigned MOON_CRATERS = 1;
constexpr unsigned ROCKET_FLAME = 1;
constexpr unsigned SATELLITE_GRID = 1;
constexpr unsigned ASTEROID_CRATERS = 1;
constexpr unsigned UFO_LIGHTS = 1;

// Objects keep this far apart, and this far inside the picture, when they are scattered.
constexpr double SCATTER_GAP = 10.0;
constexpr double SCATTER_MARGIN = 16.0;
constexpr int SCATTER_TRIES = 40;

const Colour OUTLINE = Colour::FromHex(0x140f2e);
const Colour WHITE = Colour::FromHex(0xffffff);
const Colour SUIT = Colour::FromHex(0xf4f4f8);
const Colour VISOR = Colour::FromHex(0xffb703);
const Colour FLAME_OUTER = Colour::FromHex(0xff9f1c);
const Colour FLAME_INNER = Colour::FromHex(0xffe66d);
const Colour METAL = Colour::FromHex(0x8d99ae);
const Colour STARLIGHT = Colour::FromHex(0xfff3b0);

// The order and the count of six matter: PLANET_ROW gives each of its three planets one of two
// neighbouring entries, 0 or 1, 2 or 3, 4 or 5.
const std::vector<Colour> PLANET_COLOURS = {Colour::FromHex(0xff7b39), Colour::FromHex(0x3ddc97),
                                            Colour::FromHex(0x4cc9f0), Colour::FromHex(0xff4f9a),
                                            Colour::FromHex(0xf4a261), Colour::FromHex(0x9d4edd)};
const std::vector<Colour> RING_COLOURS = {Colour::FromHex(0xffd6a5), Colour::FromHex(0xcaffbf),
                                          Colour::FromHex(0xbdb2ff)};
// SUIT has to be defined above this line, since objects at namespace scope are initialised in the
// order they are defined within a file.
const std::vector<Colour> ROCKET_COLOURS = {SUIT, Colour::FromHex(0xe63946), Colour::FromHex(0xffd23f)};
const std::vector<Colour> FIN_COLOURS = {Colour::FromHex(0xe63946), Colour::FromHex(0x4cc9f0),
                                         Colour::FromHex(0x3a0ca3)};
const std::vector<Colour> MOON_COLOURS = {Colour::FromHex(0xe9e4c9), Colour::FromHex(0xcfd2e6)};
const std::vector<Colour> PANEL_COLOURS = {Colour::FromHex(0x3a6ea5), Colour::FromHex(0x2a9d8f)};
const std::vector<Colour> ROCK_COLOURS = {Colour::FromHex(0x8d7b68), Colour::FromHex(0xa5a58d)};

} // namespace

// Construction and each kind's traits, which tell the change planner what it may alter.

SpaceTheme::SpaceTheme()
    : Theme("Space", "space", OUTLINE,
            {Colour::FromHex(0xff7b39), Colour::FromHex(0xffd23f), Colour::FromHex(0x3ddc97),
             Colour::FromHex(0xff4f9a), Colour::FromHex(0x4cc9f0), SUIT, Colour::FromHex(0x9d4edd),
             Colour::FromHex(0xe63946)}) {}

int SpaceTheme::Arrangements() const {
    return ARRANGEMENTS;
}

// Boxes run left, top, right, bottom around the item's origin and take no account of its position
// or scale. When a painter's shape changes, the matching box here has to change with it.
ItemTraits SpaceTheme::Traits(const SceneItem& item) const {
    ItemTraits traits;
    switch (item.kind) {
    case SURFACE:
        traits.extents = Box{-256, -30, 256, 140};
        // Scatter treats an item that is not changeable as scenery and lets others overlap it,
        // which is how rockets and astronauts can stand on the ground.
        traits.changeable = false;
        break;
    case STATION:
        traits.extents = Box{-170, -36, 170, 36};
        traits.changeable = false;
        break;
    case PLANET:
        // Only the ring reaches past the disc of radius 40, so the other variants get the narrower
        // box and leave more room for their neighbours.
        traits.extents = item.variant == RINGED ? Box{-68, -40, 68, 40} : Box{-40, -40, 40, 40};
        // The disc alone is painted in item.main; the ring takes item.accent and stays outside
        // this box.
        traits.colourExtents = Box{-40, -40, 40, 40};
        traits.changeable = item.variant != GIANT;
        // A ringed planet may still carry the bands bit and is then painted with bands, but its
        // mask of 0 does not offer them as an alterable detail.
        traits.detailMask = item.variant == BANDED ? PLANET_BANDS : 0;
        traits.detailExtents = Box{-40, -14, 40, 26};
        traits.detailTier = Tier::NORMAL;
        traits.fill = 0.75;
        break;
    case MOON:
        traits.extents = Box{-26, -26, 26, 26};
        traits.detailMask = MOON_CRATERS;
        traits.detailExtents = Box{-20, -20, 20, 20};
        traits.detailTier = Tier::HARD;
        traits.fill = 0.75;
        break;
    case ROCKET:
        // The box reaches down to the flame's tip at 68 whether or not the flame is lit, so it
        // does not depend on item.details.
        traits.extents = Box{-26, -56, 26, 68};
        // This is the hull, the part painted in item.main; the fins use item.accent.
        traits.colourExtents = Box{-14, -56, 14, 24};
        traits.detailMask = ROCKET_FLAME;
        traits.detailExtents = Box{-12, 30, 12, 68};
        traits.detailTier = Tier::EASY;
        traits.fill = 0.35;
        break;
    case ASTRONAUT:
        // The box is lopsided because of the raised arm: the glove, centred at x 25 with radius 4,
        // reaches 29.
        traits.extents = Box{-22, -36, 30, 34};
        traits.colourExtents = Box{-17, -36, 14, 34};
        break;
    case SATELLITE:
        traits.extents = Box{-58, -26, 58, 14};
        traits.colourExtents = Box{-58, -11, 58, 11};
        traits.detailMask = SATELLITE_GRID;
        traits.detailExtents = traits.colourExtents;
        traits.detailTier = Tier::NORMAL;
        traits.fill = 0.5;
        break;
    case COMET:
        traits.extents = Box{-72, -12, 16, 10};
        traits.fill = 0.4;
        break;
    case ASTEROID:
        traits.extents = Box{-22, -18, 22, 18};
        traits.detailMask = ASTEROID_CRATERS;
        traits.detailExtents = traits.extents;
        traits.detailTier = Tier::HARD;
        traits.fill = 0.7;
        break;
    case UFO:
        traits.extents = Box{-42, -26, 42, 12};
        traits.detailMask = UFO_LIGHTS;
        // The outermost lights sit at x -28 and 28 with radius 3.5, so the row reaches 31.5 to
        // each side and from y -1.5 to 5.5.
        traits.detailExtents = Box{-32, -2, 32, 6};
        traits.detailTier = Tier::EASY;
        break;
    case STAR:
        traits.extents = Box{-14, -14, 14, 14};
        traits.fill = 0.3;
        break;
    default:
        break;
    }
    return traits;
}

// Composing a scene back to front in one of the arrangements, with the objects only a modified copy
// may bring in.

bool SpaceTheme::Scatter(Scene& scene, SceneItem item, const Box& area, SceneRandom& random) const {
    // Tries random origins until the item's box is clear of the edges and of the changeable items
    // already placed. The item is a copy, so the caller's own keeps its position and can be
    // scattered again. After the last try nothing is added and false is returned. Each try makes
    // two draws, so a crowded scene shifts the random choices that follow.
    for (int attempt = 0; attempt < SCATTER_TRIES; ++attempt) {
        // The area limits the item's origin, not its box, which may stick out of the area.
        item.x = random.Range(area.left, area.right);
        item.y = random.Range(area.top, area.bottom);
        const Box box = Bounds(item).Grown(SCATTER_GAP);
        // The box is already grown by SCATTER_GAP, so the gap is taken off the margin again: an
        // item whose own left edge is at 16 has a grown edge at 6, and 16 - 10 = 6 just passes.
        bool free = box.left >= SCATTER_MARGIN - SCATTER_GAP && box.top >= SCATTER_MARGIN - SCATTER_GAP &&
                    box.right <= PICTURE_SIZE - SCATTER_MARGIN + SCATTER_GAP &&
                    box.bottom <= PICTURE_SIZE - SCATTER_MARGIN + SCATTER_GAP;
        // Items that are not present are tested as well, so they keep their place reserved and do
        // not collide with a neighbour when a modified copy shows them.
        for (const SceneItem& other : scene.items) {
            // Scenery is drawn first, so things may stand in front of it.
            free = free && (!Traits(other).changeable || !Bounds(other).Intersects(box));
        }
        if (free) {
            scene.items.push_back(item);
            return true;
        }
    }
    return false;
}

void SpaceTheme::AddSkyObjects(Scene& scene, SceneRandom& random, const Box& sky, int count) const {
    // ASTEROID is listed twice, which gives it two chances in seven against one for each other
    // kind.
    const std::vector<int> kinds = {SATELLITE, COMET, UFO, MOON, ASTEROID, ASTEROID, PLANET};
    for (int i = 0; i < count; ++i) {
        SceneItem item{random.Pick(kinds), 0, 0, 1.0, WHITE, WHITE};
        switch (item.kind) {
        case SATELLITE:
            item.scale = random.Range(0.9, 1.2);
            item.main = random.Pick(PANEL_COLOURS);
            item.accent = Colour::FromHex(0xe9c46a);
            item.details = random.Chance(0.5) ? SATELLITE_GRID : 0;
            break;
        case COMET:
            item.scale = random.Range(0.9, 1.2);
            item.main = Colour::FromHex(0xe0fbfc);
            item.accent = Colour::FromHex(0x7ad3f7);
            item.mirrored = random.Chance(0.5);
            break;
        case UFO:
            item.scale = random.Range(0.9, 1.2);
            item.main = Colour::FromHex(0xb8bedd);
            item.accent = Colour::FromHex(0xffd23f);
            item.details = random.Chance(0.4) ? UFO_LIGHTS : 0;
            break;
        case MOON:
            item.scale = random.Range(1.3, 1.7);
            item.main = random.Pick(MOON_COLOURS);
            item.details = random.Chance(0.5) ? MOON_CRATERS : 0;
            break;
        case ASTEROID:
            item.scale = random.Range(1.2, 1.5);
            item.main = random.Pick(ROCK_COLOURS);
            item.details = random.Chance(0.5) ? ASTEROID_CRATERS : 0;
            break;
        // PLANET lands here. A kind added to the list without its own case would get a planet's
        // scale, colour and bands bit.
        default:
            item.scale = random.Range(0.7, 0.9);
            item.main = random.Pick(PLANET_COLOURS);
            item.details = random.Chance(0.5) ? PLANET_BANDS : 0;
            break;
        }
        // The result is ignored: an object that finds no room is left out, so count is an upper
        // limit.
        Scatter(scene, item, sky, random);
    }
}

Scene SpaceTheme::Compose(SceneRandom& random, int arrangement) const {
    Scene scene;
    // This is the first draw of a scene. Adding, removing or reordering draws anywhere below
    // changes the pictures that existing seeds give.
    scene.backdropSeed = random.Next();
    // Which way the arrangement faces: its big things on the left or on the right.
    const bool left = random.Chance(0.5);
    // Gives the left end of a span, or of its mirror image when the scene faces the other way:
    // side(70, 120) is 70 or PICTURE_SIZE - 120. Boxes add the span's width to it for their right
    // end, as in side(180, 470) + 290.
    auto side = [left](double low, double high) { return left ? low : PICTURE_SIZE - high; };
    auto sideRange = [&random, &side](double low, double high) {
        return side(low, high) + random.Range(0, high - low);
    };
    Box sky{40, 40, 472, 472};

    // These three are templates, drawn before the switch for every arrangement, even
    // SPACE_STATION, which places no rocket. Braces evaluate their entries from left to right, so
    // the order of the draws is fixed.
    SceneItem planet{PLANET, 0, 0, 1.0, random.Pick(PLANET_COLOURS), random.Pick(RING_COLOURS)};
    planet.details = random.Chance(0.5) ? PLANET_BANDS : 0;
    SceneItem rocket{
        ROCKET, 0, 0, random.Range(1.3, 1.5), random.Pick(ROCKET_COLOURS), random.Pick(FIN_COLOURS)};
    SceneItem astronaut{ASTRONAUT, 0, 0, random.Range(1.3, 1.5), SUIT, VISOR};
    astronaut.mirrored = !left;

    switch (arrangement) {
    case MOON_LANDING: {
        // A rocket landed on a grey moon, its crew beside it, a ringed planet rising behind.
        const double horizon = random.Range(350, 390);
        scene.items.push_back(SceneItem{SURFACE, 256, horizon, 1.0, Colour::FromHex(0x8e87b0), WHITE});
        rocket.x = sideRange(70, 120);
        // The nozzle ends near local y 30, so this sets it 8 below the horizon at any scale: at
        // scale 1.4 the origin lies 42 - 8 = 34 above the horizon.
        rocket.y = horizon + 8 - 30 * rocket.scale;
        // The rocket is added directly rather than scattered, so a landing scene cannot lose it;
        // only the ground is there before it.
        scene.items.push_back(rocket);
        for (int i = 0; i < 2; ++i) {
            astronaut.mirrored = random.Chance(0.5);
            // The feet are at local y 34, so taking off 34 times the scale puts them between 14
            // and 40 below the horizon, whatever the astronaut's size.
            Scatter(scene, astronaut,
                    Box{side(180, 470), horizon + 14 - 34 * astronaut.scale, side(180, 470) + 290,
                        horizon + 40 - 34 * astronaut.scale},
                    random);
        }
        planet.variant = RINGED;
        planet.scale = random.Range(1.1, 1.35);
        // The span 300 to 430 lies across the picture from the rocket's 70 to 120, and side
        // mirrors both together.
        Scatter(scene, planet, Box{side(300, 430), 90, side(300, 430) + 130, 150}, random);
        // The sky ends above the ground for the sky objects and also for the stars and the extra
        // asteroid placed after the switch. Scatter would not keep them off the ground, as it
        // ignores scenery.
        sky.bottom = horizon - 50;
        AddSkyObjects(scene, random, sky, 4);
        break;
    }
    case ORBIT: {
        // High over a giant planet, a rocket flying past satellites in orbit.
        scene.items.push_back(SceneItem{PLANET, sideRange(40, 180), random.Range(540, 580), 4.6,
                                        random.Pick(PLANET_COLOURS), WHITE, 0, GIANT});
        sky.bottom = 300;
        rocket.details = ROCKET_FLAME;
        // The rocket and then the astronaut go in before the satellites, while their small areas
        // are still empty.
        Scatter(scene, rocket, Box{side(90, 200), 110, side(90, 200) + 110, 220}, random);
        Scatter(scene, astronaut, Box{side(300, 440), 70, side(300, 440) + 140, 180}, random);
        for (int i = 0; i < 2; ++i) {
            SceneItem satellite{SATELLITE,
                                0,
                                0,
                                random.Range(1.0, 1.25),
                                random.Pick(PANEL_COLOURS),
                                Colour::FromHex(0xe9c46a)};
            satellite.details = random.Chance(0.5) ? SATELLITE_GRID : 0;
            Scatter(scene, satellite, sky, random);
        }
        AddSkyObjects(scene, random, sky, 4);
        break;
    }
    case PLANET_ROW: {
        // Planets of every size down a diagonal, with the small things of the sky around them.
        const double rise = random.Chance(0.5) ? 1.0 : -1.0;
        // The steps t are 0.18, 0.50 and 0.82. With rise positive the centres of the areas are at
        // y 143, 256 and 369, otherwise the same from bottom to top; the middle planet is the
        // ringed one.
        for (int i = 0; i < 3; ++i) {
            const double t = 0.18 + 0.32 * i;
            // The copy keeps the template's ring colour; its main colour, variant, scale and
            // details are replaced below.
            SceneItem one = planet;
            // Each planet picks from its own pair of palette entries, so the three differ in
            // colour.
            one.main = PLANET_COLOURS[static_cast<std::size_t>(i * 2 + random.Int(0, 1))];
            one.variant = i == 1 ? RINGED : BANDED;
            one.scale = random.Range(0.8, 1.25);
            one.details = random.Chance(0.5) ? PLANET_BANDS : 0;
            const double y = rise > 0 ? 80 + t * 352 : 432 - t * 352;
            Scatter(scene, one,
                    Box{side(t * 512 - 40, t * 512), y - 25, side(t * 512 - 40, t * 512) + 40, y + 25},
                    random);
        }
        Scatter(scene, rocket, sky, random);
        Scatter(scene, astronaut, sky, random);
        AddSkyObjects(scene, random, sky, 5);
        break;
    }
    default: {
        // A space station across the picture, astronauts at work around it.
        const double y = random.Range(200, 320);
        scene.items.push_back(SceneItem{STATION, 256 + random.Range(-30, 30), y, random.Range(1.0, 1.15),
                                        Colour::FromHex(0xd9d9e8), Colour::FromHex(0x3a5ba0)});
        // Scatter ignores the station because it is scenery, so these offsets are what put one
        // astronaut above it and one below.
        for (const double offset : {-110.0, 110.0}) {
            Scatter(scene, astronaut,
                    Box{side(60, 460), y + offset - 20, side(60, 460) + 400, y + offset + 20}, random);
            // The template is flipped after each placement, so the two astronauts face opposite
            // ways.
            astronaut.mirrored = !astronaut.mirrored;
        }
        planet.variant = BANDED;
        planet.scale = random.Range(1.0, 1.3);
        Scatter(scene, planet, Box{side(70, 150), 70, side(70, 150) + 80, 110}, random);
        AddSkyObjects(scene, random, sky, 4);
        break;
    }
    }
    // Stars sparkle wherever the sky is clear; some only in a modified copy, with an asteroid.
    for (int i = 0; i < 9; ++i) {
        // Stars come after the larger things and take the gaps that are left; placed earlier, they
        // would block those.
        SceneItem star{STAR, 0, 0, random.Range(1.3, 1.45), STARLIGHT, WHITE};
        // The first six tries are for stars shown from the start, the last three for hidden ones.
        // Fewer of either result when the sky is full.
        star.present = i < 6;
        Scatter(scene, star, sky, random);
    }
    SceneItem extra{ASTEROID, 0, 0, random.Range(1.2, 1.4), random.Pick(ROCK_COLOURS), WHITE};
    extra.present = false;
    Scatter(scene, extra, sky, random);
    return scene;
}

// The backdrop, drawn from its own seed so that both copies share it exactly.

void SpaceTheme::PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const {
    // A generator of its own keeps the backdrop independent of the draws Compose makes after
    // taking the seed.
    SceneRandom random(seed);
    svg.Define("<linearGradient id=\"night\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
               "stop-color=\"#0b1026\"/><stop offset=\"0.55\" stop-color=\"#1b1446\"/><stop offset=\"1\" "
               "stop-color=\"#3a1c5c\"/></linearGradient>");
    Style night;
    // The name has to match the id in the gradient defined above.
    night.fillRef = "url(#night)";
    svg.Rect(0, 0, PICTURE_SIZE, PICTURE_SIZE, night);
    // Faint nebulae, then the far stars.
    for (const Colour& glow :
         {Colour::FromHex(0x7b2cbf), Colour::FromHex(0x00b4d8), Colour::FromHex(0xf72585)}) {
        svg.Ellipse(random.Range(60, 450), random.Range(60, 450), random.Range(90, 160), random.Range(50, 90),
                    Style::Fill(glow, 0.16));
    }
    for (int i = 0; i < 70; ++i) {
        svg.Circle(random.Range(4, 508), random.Range(4, 508), random.Range(0.6, 1.5),
                   Style::Fill(WHITE, random.Range(0.45, 0.9)));
    }
}

// The painters, one per kind, in local units around the object's origin.

void SpaceTheme::PaintItem(const SceneItem& item, SvgWriter& svg) const {
    // A new kind needs a case here as well as in Traits; a kind without one is silently not drawn.
    switch (item.kind) {
    case SURFACE:
        return PaintSurface(item, svg);
    case STATION:
        return PaintStation(item, svg);
    case PLANET:
        return PaintPlanet(item, svg);
    case MOON:
        return PaintMoon(item, svg);
    case ROCKET:
        return PaintRocket(item, svg);
    case ASTRONAUT:
        return PaintAstronaut(item, svg);
    case SATELLITE:
        return PaintSatellite(item, svg);
    case COMET:
        return PaintComet(item, svg);
    case ASTEROID:
        return PaintAsteroid(item, svg);
    case UFO:
        return PaintUfo(item, svg);
    case STAR:
        return PaintStar(item, svg);
    default:
        return;
    }
}

void SpaceTheme::PaintSurface(const SceneItem& item, SvgWriter& svg) const {
    // The ground runs from -260 to 260, so with its origin at x 256 its side edges fall outside
    // the picture.
    svg.Path("M-260 0 Q-200 -26 -130 -6 T0 -8 T130 -12 T260 0 L260 150 L-260 150 Z", Ink(item, item.main));
    // The element type is taken from the first entry, the only one that names std::tuple, and the
    // plain braces convert to it. Its numbers therefore need their decimal points to make it a
    // tuple of doubles.
    for (const auto& [cx, cy, rx] : {std::tuple{-190.0, 40.0, 30.0},
                                     {-60.0, 90.0, 44.0},
                                     {70.0, 30.0, 24.0},
                                     {180.0, 80.0, 36.0},
                                     {-130.0, 120.0, 22.0}}) {
        svg.Ellipse(cx, cy, rx, rx * 0.35, Ink(item, item.main.Shade(0.18), 1.5));
    }
}

void SpaceTheme::PaintStation(const SceneItem& item, SvgWriter& svg) const {
    // The truss goes first so that the panels and modules cover it and it shows only between them.
    svg.Rect(-150, -3, 300, 6, Ink(item, METAL, 1.5));
    for (double side : {-1.0, 1.0}) {
        // Rect takes a left edge, which multiplying by side would not give: the right panel spans
        // 118 to 170, the left one -170 to -118.
        svg.Rect(side > 0 ? 118 : -170, -36, 52, 72, Ink(item, item.accent));
        for (double line = -18; line <= 18; line += 18) {
            svg.Line(side * 118, line, side * 170, line, Style::Line(item.accent.Tint(0.35), 1.5));
        }
        svg.Rect(side > 0 ? 50 : -92, -16, 42, 32, Ink(item, item.main.Shade(0.1)), 6);
    }
    svg.Rect(-42, -24, 84, 48, Ink(item, item.main), 12);
    for (double wx : {-22.0, 0.0, 22.0}) {
        svg.Circle(wx, 0, 6, Ink(item, Colour::FromHex(0x4cc9f0), 1.5));
    }
}

void SpaceTheme::PaintPlanet(const SceneItem& item, SvgWriter& svg) const {
    if (item.variant == RINGED) {
        // The far half of the ring passes behind the planet.
        svg.Path("M-66 0 A66 14 0 0 1 66 0", Style::Line(item.accent, 7));
    }
    svg.Circle(0, 0, 40, Ink(item, item.main));
    if (item.details & PLANET_BANDS) {
        const Style band = Style::Fill(item.main.Shade(0.3));
        // The corners lie on the disc's edge, so no clipping is needed: 37.5 and 14 give a
        // distance of about 40 from the centre. A change of radius means new corners here.
        svg.Path("M-37.5 -14 Q0 -8 37.5 -14 L39.8 -4 Q0 2 -39.8 -4 Z", band);
        svg.Path("M-38.7 10 Q0 16 38.7 10 L34.6 20 Q0 26 -34.6 20 Z", band);
    }
    svg.Ellipse(-14, -18, 12, 7, Style::Fill(WHITE, 0.3));
    if (item.variant == RINGED) {
        svg.Path("M-66 0 A66 14 0 0 0 66 0", Style::Line(item.accent, 7));
    }
}

void SpaceTheme::PaintMoon(const SceneItem& item, SvgWriter& svg) const {
    svg.Circle(0, 0, 26, Ink(item, item.main));
    if (item.details & MOON_CRATERS) {
        // The craters stay inside the disc of radius 26: the farthest, at 12, -12, reaches about
        // 17 + 4.5 = 21.5 from the centre.
        for (const auto& [cx, cy, r] :
             {std::tuple{-9.0, -7.0, 6.5}, {8.0, 5.0, 7.0}, {-4.0, 13.0, 4.5}, {12.0, -12.0, 4.5}}) {
            svg.Circle(cx, cy, r, Style::Fill(item.main.Shade(0.25)));
        }
    }
}

void SpaceTheme::PaintRocket(const SceneItem& item, SvgWriter& svg) const {
    if (item.details & ROCKET_FLAME) {
        // The flame comes first and starts at y 30, so the nozzle, which ends at 31, hides its
        // flat top. The hull is painted over the nozzle and the fins for the same reason.
        svg.Path("M-10 30 Q-13 48 0 68 Q13 48 10 30 Z", Ink(item, FLAME_OUTER, 1.5));
        svg.Path("M-5 30 Q-6 42 0 56 Q6 42 5 30 Z", Style::Fill(FLAME_INNER));
    }
    for (double side : {-1.0, 1.0}) {
        svg.Path(SvgWriter::PolygonPath({side * 14, 2, side * 26, 26, side * 14, 22}),
                 Ink(item, item.accent));
    }
    svg.Rect(-9, 22, 18, 9, Ink(item, METAL, 1.5));
    svg.Path("M0 -56 Q16 -36 14 -10 L14 24 L-14 24 L-14 -10 Q-16 -36 0 -56 Z", Ink(item, item.main));
    svg.Circle(0, -20, 7, Ink(item, Colour::FromHex(0x4cc9f0), 1.5));
}

void SpaceTheme::PaintAstronaut(const SceneItem& item, SvgWriter& svg) const {
    // Waving with the right arm; the pack on the back is on the left.
    const Style limb = Style::Line(OUTLINE, 8);
    const Style sleeve = Style::Line(item.main, 5);
    svg.Rect(-17, -8, 7, 20, Ink(item, item.main.Shade(0.15)), 2);
    for (const auto& [x1, y1, x2, y2] : {std::tuple{-6.0, 16.0, -7.0, 32.0},
                                         {6.0, 16.0, 7.0, 32.0},
                                         {-11.0, -4.0, -18.0, 12.0},
                                         {11.0, -4.0, 24.0, -20.0}}) {
        svg.Line(x1, y1, x2, y2, limb);
        svg.Line(x1, y1, x2, y2, sleeve);
    }
    svg.Rect(-12, -9, 24, 27, Ink(item, item.main), 5);
    svg.Circle(0, -22, 14, Ink(item, item.main));
    svg.Ellipse(2, -22, 9, 7, Ink(item, item.accent, 1.5));
    svg.Ellipse(-1, -24, 3, 2, Style::Fill(WHITE, 0.8));
    svg.Circle(25, -22, 4, Ink(item, item.main, 1.5));
}

void SpaceTheme::PaintSatellite(const SceneItem& item, SvgWriter& svg) const {
    svg.Line(0, -14, 0, -22, Style::Line(OUTLINE, 2));
    svg.Circle(0, -23, 3, Ink(item, item.accent, 1.2));
    // The boom reaches 20 to each side and the panels start at 18, so they cover its ends; the
    // body, painted last, covers its middle.
    svg.Line(-20, 0, 20, 0, Style::Line(OUTLINE, 3));
    for (double side : {-1.0, 1.0}) {
        svg.Rect(side > 0 ? 18 : -58, -11, 40, 22, Ink(item, item.main));
        if (item.details & SATELLITE_GRID) {
            const Style grid = Style::Line(item.main.Tint(0.5), 1.8);
            for (double gx : {28.0, 38.0, 48.0}) {
                svg.Line(side * gx, -10, side * gx, 10, grid);
            }
            svg.Line(side * 19, 0, side * 57, 0, grid);
        }
    }
    svg.Rect(-12, -14, 24, 28, Ink(item, item.accent), 3);
}

void SpaceTheme::PaintComet(const SceneItem& item, SvgWriter& svg) const {
    svg.Path("M6 -9 Q-30 -11 -72 0 Q-30 11 6 9 Z", Ink(item, item.accent, 1.5));
    svg.Path("M4 -4 Q-24 -4 -50 0 Q-24 4 4 4 Z", Style::Fill(item.main, 0.8));
    // The head is painted last to cover the blunt front ends of both tails.
    svg.Circle(8, 0, 8, Ink(item, item.main));
}

void SpaceTheme::PaintAsteroid(const SceneItem& item, SvgWriter& svg) const {
    svg.Path(SvgWriter::PolygonPath({-20, -6, -12, -17, 4, -18, 18, -10, 22, 4, 12, 16, -6, 17, -19, 9}),
             Ink(item, item.main));
    if (item.details & ASTEROID_CRATERS) {
        for (const auto& [cx, cy, r] : {std::tuple{-7.0, -5.0, 5.5}, {8.0, 4.0, 5.0}, {-3.0, 10.0, 3.5}}) {
            svg.Circle(cx, cy, r, Style::Fill(item.main.Shade(0.3)));
        }
    }
}

void SpaceTheme::PaintUfo(const SceneItem& item, SvgWriter& svg) const {
    // The dome has a fixed colour, so changing item.main recolours only the saucer, which is
    // painted over the dome's flat base.
    svg.Path("M-18 -8 Q-16 -26 0 -26 Q16 -26 18 -8 Z", Ink(item, Colour::FromHex(0xa8e6cf)));
    svg.Ellipse(0, 0, 42, 12, Ink(item, item.main));
    if (item.details & UFO_LIGHTS) {
        // The steps of 14 from -28 to 28 give five lights, and these values are exact in a double,
        // so the last one is not lost to rounding.
        for (double lx = -28; lx <= 28; lx += 14) {
            svg.Circle(lx, 2, 3.5, Ink(item, item.accent, 1.0));
        }
    }
}

void SpaceTheme::PaintStar(const SceneItem& item, SvgWriter& svg) const {
    // The control points lie only 2 from the axes, which pulls the sides inwards between the four
    // tips at 14.
    svg.Path("M0 -14 Q2 -2 14 0 Q2 2 0 14 Q-2 2 -14 0 Q-2 -2 0 -14 Z", Ink(item, item.main, 1.2));
}

} // namespace scenes
