#pragma once

#include "host/Component.hpp"
#include "host/Vector2.hpp"

#include <functional>
#include <optional>

namespace host {

class Canvas;

// Arranges a screen's pieces for the window's orientation: landscape, or upright (taller than wide),
// as the canvas above the object was last laid out, and for the room its object has (its rectangle's
// size), for an arrangement that spreads over it. The pieces stay the same objects in every
// arrangement, so whatever they show and hold (a round, a popup's texts) goes on across a turn.
//
// Lifecycle contract: the screen sets the arrangement once while it builds; it runs at once for a
// landscape window, again each time the object becomes active, and in the update of every frame in
// which the canvas has turned or the object's size changed since it last ran. The arrangement places
// pieces (anchors, positions, sizes and scales, which of two pieces shows); it must not create or
// destroy objects.
class OrientationSwitch : public Component {
public:
    using Arrange = std::function<void(bool upright, Vector2 size)>;

    void SetArrange(Arrange arrange);
    // The orientation the pieces are arranged for now.
    bool upright() const { return _upright.value_or(false); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    const Canvas* FindCanvas() const;

    Arrange _arrange;
    std::optional<bool> _upright;
    Vector2 _size;
};

} // namespace host
