#pragma once

#include "Theme.hpp"

namespace scenes {

// A row of town houses with shops, a road with cars, lamps and the small things of a pavement.
class StreetTheme : public Theme {
public:
    StreetTheme();

    int Arrangements() const override;
    Scene Compose(SceneRandom& random, int arrangement) const override;
    void PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const override;
    void PaintItem(const SceneItem& item, SvgWriter& svg) const override;
    ItemTraits Traits(const SceneItem& item) const override;

private:
    // A house `width` wide from `x`, with its windows, its door and a shop front or a home's window.
    void AddHouse(Scene& scene, double x, double width, SceneRandom& random) const;
    void PaintHouse(const SceneItem& item, SvgWriter& svg) const;
    void PaintWindow(const SceneItem& item, SvgWriter& svg) const;
    void PaintDoor(const SceneItem& item, SvgWriter& svg) const;
    void PaintAwning(const SceneItem& item, SvgWriter& svg) const;
    void PaintCar(const SceneItem& item, SvgWriter& svg) const;
    void PaintLamp(const SceneItem& item, SvgWriter& svg) const;
    void PaintTree(const SceneItem& item, SvgWriter& svg) const;
    void PaintCloud(const SceneItem& item, SvgWriter& svg) const;
    void PaintBird(const SceneItem& item, SvgWriter& svg) const;
    void PaintHydrant(const SceneItem& item, SvgWriter& svg) const;
    void PaintMailbox(const SceneItem& item, SvgWriter& svg) const;
    void PaintCat(const SceneItem& item, SvgWriter& svg) const;
    void PaintBalloon(const SceneItem& item, SvgWriter& svg) const;
    void PaintFlowerPot(const SceneItem& item, SvgWriter& svg) const;
};

} // namespace scenes
