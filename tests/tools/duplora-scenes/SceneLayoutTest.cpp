/*
 * Checks how two scene layouts are compared: as a share of main objects matched between them, and
 * as a yes or no against SceneLayout::ALIKE. A stub theme gives items their size by kind alone, so
 * a case needs only kinds and positions and nothing is drawn. The helpers turn plain items into a
 * Scene, each Scene becomes a SceneLayout under the same theme, and the likeness is asked in both
 * directions because it must not depend on which picture asks.
 */
#include "SceneLayout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes {
namespace {

// Objects of one size, 60 pixels square (main objects), except the kind SMALL, 20 pixels square.
enum Kind { BOAT, TREE, SMALL };

// Only Traits gives a real answer, since the size of an item is what separates main objects from
// small things; composing and painting stay empty.
class SquaresTheme : public Theme {
public:
    SquaresTheme() : Theme("Squares", "squares", Colour{}, {}) {}
    Scene Compose(SceneRandom&, int) const override { return {}; }
    void PaintBackdrop(std::uint64_t, SvgWriter&) const override {}
    void PaintItem(const SceneItem&, SvgWriter&) const override {}
    ItemTraits Traits(const SceneItem& item) const override {
        ItemTraits traits;
        const double half = item.kind == SMALL ? 10.0 : 30.0;
        traits.extents = Box{-half, -half, half, half};
        return traits;
    }
};

Scene SceneOf(const std::vector<SceneItem>& items) {
    Scene scene;
    scene.items = items;
    return scene;
}

SceneItem At(int kind, double x, double y, bool present = true) {
    SceneItem item{kind, x, y, 1.0, Colour{}, Colour{}};
    item.present = present;
    return item;
}

// Four main objects of the first picture; each case lays out a second picture and expects the share of
// the larger layout's main objects that stand in both.
TEST(SceneLayoutTest, LikenessCountsTheMainObjectsOfOneKindStandingNearTheSamePlace) {
    const SquaresTheme theme;
    const std::vector<SceneItem> first = {At(BOAT, 100, 100), At(BOAT, 300, 100), At(TREE, 100, 400),
                                          At(TREE, 400, 400)};
    struct Case {
        std::string what;
        std::vector<SceneItem> second;
        double likeness;
    };
    const double near = SceneLayout::NEAR;
    // In the second case the first boat moves 0.7 NEAR on both axes, about 0.99 NEAR in a straight
    // line, so it still matches, while a shift of exactly NEAR no longer does. With the repeated
    // kind, five trees drop out as main objects and two boats remain: 2 of the first picture's 4,
    // or 0.5. Four boats still count in the last case, which gives 4 of 6.
    const std::vector<Case> cases = {
        {"the same objects in the same places", first, 1.0},
        {"every object moved a little less than NEAR",
         {At(BOAT, 100 + near * 0.7, 100 + near * 0.7), At(BOAT, 300, 100 - near + 1), At(TREE, 100, 400),
          At(TREE, 400 - near + 1, 400)},
         1.0},
        {"two objects moved NEAR or further",
         {first[0], first[1], At(TREE, 100 + near, 400), At(TREE, 400, 250)},
         0.5},
        {"other kinds in the same places",
         {At(TREE, 100, 100), At(TREE, 300, 100), At(BOAT, 100, 400), At(BOAT, 400, 400)},
         0.0},
        {"two boats near one: only one of them is matched", {At(BOAT, 100, 100), At(BOAT, 110, 100)}, 0.25},
        {"small things, absent ones and a repeated kind are no main objects",
         {first[0], first[1], first[2], first[3], At(SMALL, 200, 200), At(BOAT, 250, 300, false),
          At(TREE, 50, 200), At(TREE, 150, 200), At(TREE, 250, 200)},
         0.5},
        {"more objects in the second: the share is of the larger layout",
         {first[0], first[1], first[2], first[3], At(BOAT, 450, 250), At(BOAT, 250, 250)},
         4.0 / 6.0},
    };
    const SceneLayout layout(theme, SceneOf(first));
    for (const Case& c : cases) {
        const SceneLayout other(theme, SceneOf(c.second));
        EXPECT_DOUBLE_EQ(layout.Likeness(other), c.likeness) << c.what;
        EXPECT_DOUBLE_EQ(other.Likeness(layout), c.likeness) << c.what << ", compared the other way";
        // The threshold itself counts as alike, hence >= and not >.
        EXPECT_EQ(layout.Alike(other), c.likeness >= SceneLayout::ALIKE) << c.what;
    }
}

TEST(SceneLayoutTest, TwoPicturesWithoutMainObjectsAreAlike) {
    const SquaresTheme theme;
    // The one item is SMALL, so both layouts have no main objects and there is no larger count to
    // take a share of; the answer must still be yes.
    const SceneLayout empty(theme, SceneOf({At(SMALL, 100, 100)}));
    EXPECT_TRUE(empty.Alike(SceneLayout(theme, SceneOf({}))));
}

} // namespace
} // namespace scenes
