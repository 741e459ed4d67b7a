/*
 * Declares the kitchen theme, whose Scene carries everything between composing and painting. The
 * class has no fields and its methods are const, so a caller keeps the Scene, passes its backdrop
 * seed to PaintBackdrop and then its items to PaintItem one at a time.
 */
#pragma once

#include "Theme.hpp"

namespace scenes {

// A kitchen wall with shelves, a clock and a window over a counter with pots, cups and fruit.
class KitchenTheme : public Theme {
public:
    KitchenTheme();

    int Arrangements() const override;
    // The arrangement must be at least 0 and below the value Arrangements returns.
    Scene Compose(SceneRandom& random, int arrangement) const override;
    void PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const override;
    void PaintItem(const SceneItem& item, SvgWriter& svg) const override;
    ItemTraits Traits(const SceneItem& item) const override;

private:
    void PaintCup(const SceneItem& item, SvgWriter& svg) const;
    void PaintJar(const SceneItem& item, SvgWriter& svg) const;
    void PaintBottle(const SceneItem& item, SvgWriter& svg) const;
    void PaintPot(const SceneItem& item, SvgWriter& svg) const;
    void PaintKettle(const SceneItem& item, SvgWriter& svg) const;
    void PaintFruit(const SceneItem& item, SvgWriter& svg) const;
    void PaintClock(const SceneItem& item, SvgWriter& svg) const;
    void PaintPlant(const SceneItem& item, SvgWriter& svg) const;
    void PaintCabinet(const SceneItem& item, SvgWriter& svg) const;
    void PaintPlate(const SceneItem& item, SvgWriter& svg) const;
    void PaintUtensil(const SceneItem& item, SvgWriter& svg) const;
};

} // namespace scenes
