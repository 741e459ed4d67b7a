#pragma once

#include <optional>

#include "host/Button.hpp"
#include "host/Color.hpp"
#include "host/Vector2.hpp"

#include <string>

namespace host {
class CloneMap;
class Image;
class Text;
} // namespace host

// A button of the screens' look: a rounded face on a darker lip, with an icon and/or a label. It
// sinks a little while pressed and springs back when let go, so a touch is felt before the click
// acts. `ScreenPieces` builds them; screens change the label, the icon and the colours later.
//
// Lifecycle contract: that of `host::Button`. The parts are set by the builder; a copy made with its
// object follows the copied parts. The press animation runs on real time and never outlives the
// button (tweens hold their target weakly).
class ScreenButton : public host::Button {
public:
    static constexpr float PRESSED_SCALE = 0.94f;
    static constexpr float PRESS_TIME = 0.08f;
    static constexpr float RELEASE_TIME = 0.18f;

    void SetParts(host::Image* face, host::Image* lip, host::Image* icon, host::Text* label);

    host::Image* face() const { return _face; }
    host::Image* icon() const { return _icon; }
    host::Text* label() const { return _label; }

    void OnPointerDown(host::Vector2 screenPosition) override;
    void OnPointerUp(host::Vector2 screenPosition) override;

protected:
    void RemapReferences(const host::CloneMap& map) override;

private:
    host::Image* _face = nullptr;
    host::Image* _lip = nullptr;
    host::Image* _icon = nullptr;
    host::Text* _label = nullptr;
    // The scale the button rests at (a screen may shrink a button to fit) while it is pressed.
    std::optional<host::Vector2> _restScale;
};
