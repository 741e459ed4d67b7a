#pragma once

#include "Theme.hpp"

namespace scenes {

// Space at night: planets, moons, rockets, astronauts, satellites, comets and stars over a deep violet
// sky, arranged as a moon landing, an orbit over a planet, a row of planets or a space station.
class SpaceTheme : public Theme {
public:
    SpaceTheme();

    int Arrangements() const override;
    Scene Compose(SceneRandom& random, int arrangement) const override;
    void PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const override;
    void PaintItem(const SceneItem& item, SvgWriter& svg) const override;
    ItemTraits Traits(const SceneItem& item) const override;

private:
    // Adds `item` somewhere in `area` (its origin's range) where it overlaps nothing placed before it;
    // false, and nothing added, when no free place turns up.
    bool Scatter(Scene& scene, SceneItem item, const Box& area, SceneRandom& random) const;
    // The small things every arrangement has somewhere in its sky.
    void AddSkyObjects(Scene& scene, SceneRandom& random, const Box& sky, int count) const;

    void PaintSurface(const SceneItem& item, SvgWriter& svg) const;
    void PaintStation(const SceneItem& item, SvgWriter& svg) const;
    void PaintPlanet(const SceneItem& item, SvgWriter& svg) const;
    void PaintMoon(const SceneItem& item, SvgWriter& svg) const;
    void PaintRocket(const SceneItem& item, SvgWriter& svg) const;
    void PaintAstronaut(const SceneItem& item, SvgWriter& svg) const;
    void PaintSatellite(const SceneItem& item, SvgWriter& svg) const;
    void PaintComet(const SceneItem& item, SvgWriter& svg) const;
    void PaintAsteroid(const SceneItem& item, SvgWriter& svg) const;
    void PaintUfo(const SceneItem& item, SvgWriter& svg) const;
    void PaintStar(const SceneItem& item, SvgWriter& svg) const;
};

} // namespace scenes
