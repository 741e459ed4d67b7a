/*
 * Declares a theme that describes a scene as data first and draws it as SVG afterwards. Compose
 * turns a random source and an arrangement number into a Scene, PaintBackdrop works from a seed
 * alone, and PaintItem and Traits each take a single item. The overrides and the private painters
 * are const and the class adds no fields, so it keeps no scene between calls.
 */
#pragma once

#include "Theme.hpp"

namespace scenes {

// A garden behind a picket fence: flowers, bushes, mushrooms, a birdhouse, butterflies and a watering can.
class GardenTheme : public Theme {
public:
    GardenTheme();

    int Arrangements() const override;
    Scene Compose(SceneRandom& random, int arrangement) const override;
    void PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const override;
    void PaintItem(const SceneItem& item, SvgWriter& svg) const override;
    ItemTraits Traits(const SceneItem& item) const override;

private:
    void PaintFence(const SceneItem& item, SvgWriter& svg) const;
    void PaintFlower(const SceneItem& item, SvgWriter& svg) const;
    void PaintBush(const SceneItem& item, SvgWriter& svg) const;
    void PaintMushroom(const SceneItem& item, SvgWriter& svg) const;
    void PaintButterfly(const SceneItem& item, SvgWriter& svg) const;
    void PaintWateringCan(const SceneItem& item, SvgWriter& svg) const;
    void PaintBirdhouse(const SceneItem& item, SvgWriter& svg) const;
    void PaintSnail(const SceneItem& item, SvgWriter& svg) const;
    void PaintSun(const SceneItem& item, SvgWriter& svg) const;
    void PaintBee(const SceneItem& item, SvgWriter& svg) const;
};

} // namespace scenes
