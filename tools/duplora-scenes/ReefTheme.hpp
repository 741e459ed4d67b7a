/*
 * Declares a theme that joins the scene generator by overriding five virtual methods of Theme.
 * Compose yields a Scene, Traits and PaintItem then take its items one at a time, and
 * PaintBackdrop works from a seed alone.
 */
#pragma once

#include "Theme.hpp"

namespace scenes {

// A coral reef: fish over a sandy floor with coral, shells, starfish, crabs and rising bubbles.
class ReefTheme : public Theme {
public:
    ReefTheme();

    int Arrangements() const override;
    // Drawing from random advances its state, so the caller's later draws depend on how many are
    // made here.
    Scene Compose(SceneRandom& random, int arrangement) const override;
    void PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const override;
    void PaintItem(const SceneItem& item, SvgWriter& svg) const override;
    ItemTraits Traits(const SceneItem& item) const override;

private:
    void PaintFish(const SceneItem& item, SvgWriter& svg) const;
    void PaintCoral(const SceneItem& item, SvgWriter& svg) const;
    void PaintShell(const SceneItem& item, SvgWriter& svg) const;
    void PaintStarfish(const SceneItem& item, SvgWriter& svg) const;
    void PaintBubbles(const SceneItem& item, SvgWriter& svg) const;
    void PaintCrab(const SceneItem& item, SvgWriter& svg) const;
    void PaintJellyfish(const SceneItem& item, SvgWriter& svg) const;
    void PaintSeaweed(const SceneItem& item, SvgWriter& svg) const;
    void PaintRock(const SceneItem& item, SvgWriter& svg) const;
};

} // namespace scenes
