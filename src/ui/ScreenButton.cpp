/*
 * Shrinks a button under the finger and lets it spring back. A press stores the current scale in
 * `_restScale` and tweens to 94% of it; the release tweens back to the stored scale and clears it.
 * Each handler cancels the object's running tween first, so the two never pull against each other.
 */
#include "ui/ScreenButton.hpp"

#include "host/CloneMap.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/Tween.hpp"

void ScreenButton::SetParts(host::Image* face, host::Image* lip, host::Image* icon, host::Text* label) {
    _face = face;
    _lip = lip;
    _icon = icon;
    _label = label;
}

void ScreenButton::OnPointerDown(host::Vector2 screenPosition) {
    Button::OnPointerDown(screenPosition);
    if (IsInteractable()) {
        host::Tween::Cancel(gameObject());
        // A second down before the release finds the button already shrunk; the scale stored first
        // stays the one to return to.
        if (!_restScale) {
            _restScale = gameObject()->localScale();
        }
        host::Tween::Scale(gameObject(), *_restScale * PRESSED_SCALE, PRESS_TIME)
            .SetEase(host::Ease::OutQuad)
            .SetRealtime(true);
    }
}

void ScreenButton::OnPointerUp(host::Vector2 screenPosition) {
    Button::OnPointerUp(screenPosition);
    // Also when the press has not begun to shrink the button yet (down and up in one frame): its
    // tween would leave it pressed.
    if (_restScale) {
        host::Tween::Cancel(gameObject());
        host::Tween::Scale(gameObject(), *_restScale, RELEASE_TIME)
            .SetEase(host::Ease::OutBack)
            .SetRealtime(true);
        _restScale.reset();
    }
}

void ScreenButton::RemapReferences(const host::CloneMap& map) {
    Button::RemapReferences(map);
    _face = map.Remap(_face);
    _lip = map.Remap(_lip);
    _icon = map.Remap(_icon);
    _label = map.Remap(_label);
}
