#pragma once

#include "Theme.hpp"

namespace scenes {

// A toy shop: shelves and a floor of teddy bears, blocks, balls, trains, dolls, spinning tops and
// drums, with kites on the wall. Its pictures are composed in several arrangements of shelves, a
// counter and the floor, so that no two of them stand alike.
class ToyshopTheme : public Theme {
public:
    ToyshopTheme();

    int Arrangements() const override { return ARRANGEMENTS; }
    Scene Compose(SceneRandom& random, int arrangement) const override;
    void PaintBackdrop(std::uint64_t seed, SvgWriter& svg) const override;
    void PaintItem(const SceneItem& item, SvgWriter& svg) const override;
    ItemTraits Traits(const SceneItem& item) const override;

private:
    // A wall of shelves; kites above a shelf; a tall case beside a counter; two half shelves.
    static constexpr int ARRANGEMENTS = 4;

    void PaintShelf(const SceneItem& item, SvgWriter& svg) const;
    void PaintTeddy(const SceneItem& item, SvgWriter& svg) const;
    void PaintBlocks(const SceneItem& item, SvgWriter& svg) const;
    void PaintBall(const SceneItem& item, SvgWriter& svg) const;
    void PaintTrain(const SceneItem& item, SvgWriter& svg) const;
    void PaintKite(const SceneItem& item, SvgWriter& svg) const;
    void PaintDoll(const SceneItem& item, SvgWriter& svg) const;
    void PaintTop(const SceneItem& item, SvgWriter& svg) const;
    void PaintDrum(const SceneItem& item, SvgWriter& svg) const;
    void PaintStar(const SceneItem& item, SvgWriter& svg) const;
};

} // namespace scenes
