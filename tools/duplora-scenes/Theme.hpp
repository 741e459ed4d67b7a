#pragma once

#include "Colour.hpp"
#include "SceneRandom.hpp"
#include "SvgWriter.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace scenes {

// The side length of every picture, in pixels.
inline constexpr double PICTURE_SIZE = 512.0;

// An axis-aligned box in picture pixels (or in an object's local units), y downwards as in SVG.
struct Box {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    double CentreX() const { return (left + right) * 0.5; }
    double CentreY() const { return (top + bottom) * 0.5; }
    Box Grown(double by) const { return Box{left - by, top - by, right + by, bottom + by}; }
    Box United(const Box& other) const;
    bool Intersects(const Box& other) const;
};

// How visible a change is meant to be; the authoring tool measures the real difficulty from the pixels.
enum class Tier { EASY, NORMAL, HARD };

// One painted object of a scene. Painters draw in local units around the origin; `scale` turns them
// into picture pixels, so one painter serves every size of its object.
struct SceneItem {
    int kind = 0;
    double x = 0.0;
    double y = 0.0;
    double scale = 1.0;
    Colour main;
    Colour accent;
    // Painter-specific switches (a lit window, a stripe, a button); the changes flip them.
    unsigned details = 0;
    int variant = 0;
    bool mirrored = false;
    // False for an object that only the modified copy shows, or one that the modified copy lost.
    bool present = true;

    // Outline width in local units for a width of `pixels` on the picture.
    double Pen(double pixels) const { return pixels / scale; }
};

// What the change planner may do with an object of one kind.
struct ItemTraits {
    Box extents;             // local units, unmirrored
    bool changeable = true;  // scenery that must stay as it is says false
    bool asymmetric = false; // a mirrored copy looks different
    // Where the `details` switches are drawn, in local units; empty means the whole object.
    Box detailExtents;
    // Where the main colour is painted, in local units; empty means the whole object.
    Box colourExtents;
    // How much of the box the object's paint covers; thin objects (a bird, a lamp post) cover little.
    double fill = 0.45;
    unsigned detailMask = 0; // the `details` bits a change may flip; each big enough to find
    Tier detailTier = Tier::NORMAL;
};

// A scene to be drawn: the backdrop comes from its own seed so that both copies share it exactly.
struct Scene {
    std::uint64_t backdropSeed = 0;
    std::vector<SceneItem> items;
};

// One family of pictures with its palette and object painters. A theme's name, id prefix, outline
// colour and swatches are fixed at construction; what it composes and paints is its own.
//
// Lifecycle: a theme is stateless; `Compose` may be called for any number of pictures, and the paint
// calls must depend on nothing but their arguments, because the original and the modified copy are
// painted separately and must agree pixel for pixel wherever nothing was changed.
class Theme {
public:
    // `name` is the display name and key ("Street"), `idPrefix` the prefix of its picture ids
    // ("street"), `swatches` the colours a recoloured object may take.
    Theme(std::string name, std::string idPrefix, const Colour& outline, std::vector<Colour> swatches)
        : _name(std::move(name)), _idPrefix(std::move(idPrefix)), _outline(outline),
          _swatches(std::move(swatches)) {}
    virtual ~Theme() = default;

    const std::string& Name() const { return _name; }
    const std::string& IdPrefix() const { return _idPrefix; }
    const std::vector<Colour>& Swatches() const { return _swatches; }
    Colour Outline() const { return _outline; }

    // How many arrangements the theme composes: each its own choice of main objects and of where they
    // stand, so that pictures of different arrangements never read as one picture twice.
    virtual int Arrangements() const { return 1; }
    // Objects in drawing order (later on top); objects with `present` false are candidates for additions.
    // `arrangement` is below `Arrangements()`; chance varies the scene within its arrangement.
    virtual Scene Compose(SceneRandom& random, int arrangement) const = 0;
    virtual void PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const = 0;
    virtual void PaintItem(const SceneItem& item, SvgWriter& svg) const = 0;
    virtual ItemTraits Traits(const SceneItem& item) const = 0;

    // The object's box on the picture, in pixels.
    Box Bounds(const SceneItem& item) const;
    // A box in the object's local units, on the picture.
    static Box Place(const SceneItem& item, const Box& local);
    // The whole picture as SVG.
    std::string Render(const Scene& scene) const;

protected:
    // A fill with the theme's outline, `pixels` wide on the picture whatever the object's size.
    Style Ink(const SceneItem& item, const Colour& fill, double pixels = 2.0) const;

private:
    std::string _name;
    std::string _idPrefix;
    Colour _outline;
    std::vector<Colour> _swatches;
};

} // namespace scenes
