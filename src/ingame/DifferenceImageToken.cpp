/*
 * Runs one difference on one board through its round: placing the patch, testing touches against
 * it, and animating its mark when hinted or found. The patch and the mark hang under different
 * roots, yet both are driven from here, and the mark serves two looks, the found one and the
 * hint's. Whatever changes the look also leaves the mark transparent, and a tween then brings it
 * up. `Initialize` must come before `Setup`, since it saves the found look that `Setup` puts back.
 */
#include "ingame/DifferenceImageToken.hpp"

#include "content/ComfortSettings.hpp"
#include "content/GameConstants.hpp"
#include "content/InGameVariables.hpp"
#include "content/PuzzleImagePart.hpp"
#include "host/CloneMap.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"

#include <algorithm>
#include <cassert>
#include <string>

namespace {
using content::GameConstants;
// Position, patch scale and touch radius all take this one factor, so the touch area stays on the
// drawn patch.
constexpr float RATE = GameConstants::PUZZLE_IMAGE_SIZE_RATE;
} // namespace

void DifferenceImageToken::SetParts(host::Image* image, host::Image* checkMark) {
    assert(image && checkMark && "a difference token needs its patch image and check mark");
    _image = image;
    _checkMark = checkMark;
}

void DifferenceImageToken::SetTimes(float hidingTime, float blinkingTime) {
    _hidingTime = std::max(hidingTime, 0.0f);
    _blinkingTime = std::max(blinkingTime, 0.0f);
}

void DifferenceImageToken::SetHintLook(std::shared_ptr<const host::Sprite> sprite, host::Color color) {
    _hintSprite = std::move(sprite);
    _hintColor = color;
}

void DifferenceImageToken::ShowLook(bool hinted) {
    // Without a hint sprite the mark never leaves its found look, so there is nothing to swap.
    if (_hintSprite == nullptr) {
        return;
    }
    _checkMark->SetSprite(hinted ? _hintSprite : _foundSprite);
    _checkMark->SetColor((hinted ? _hintColor : _foundColor) * GameConstants::TRANSPARENT);
}

// A copied token's pointers are mapped from the template's image and mark to the copy's own.
void DifferenceImageToken::RemapReferences(const host::CloneMap& map) {
    _image = map.Remap(_image);
    _checkMark = map.Remap(_checkMark);
}

void DifferenceImageToken::Initialize(int index, host::Object* tokenRoot, host::Object* markerRoot) {
    assert(_image && _checkMark && "a difference token is initialised after its parts are set");
    _index = index;
    gameObject()->SetName("Part_" + std::to_string(index));

    host::Object* patch = _image->gameObject();
    patch->SetParent(tokenRoot, false);
    patch->SetLocalScale(host::Vector2::one());

    host::Object* mark = _checkMark->gameObject();
    mark->SetName("CheckMarker_" + std::to_string(index));
    mark->SetParent(markerRoot, false);
    mark->SetLocalScale(host::Vector2::one());
    // Saved before any hint can replace the sprite and tint on the mark.
    _foundSprite = _checkMark->sprite();
    _foundColor = _checkMark->color();
    _checkMark->SetColor(_checkMark->color() * GameConstants::TRANSPARENT);

    SetShown(false);
}

void DifferenceImageToken::Setup(const content::PuzzleImagePart& part, bool isVisible) {
    _isChecked = false;
    _isHinted = false;
    SetShown(true);
    ShowLook(false);
    host::Object* patch = _image->gameObject();
    // A reveal still running from the last round would go on raising the new patch's alpha.
    host::Tween::Cancel(patch);

    patch->SetLocalPosition(part.Position() * RATE);
    patch->SetLocalScale({RATE, RATE});
    _image->SetSprite(part.PartSprite());
    _image->SetColor(isVisible ? host::Color::white : GameConstants::TRANSPARENT);
    _image->SetNativeSize();

    // The ring encloses the touch area, so a found difference shows exactly what counted as a hit.
    host::Object* mark = _checkMark->gameObject();
    // Needs the native size set just above, because the touch radius is read from the patch's
    // width. A radius of 60 gives a ring 120 wide; a radius of 30 would give 60 and is raised to
    // 90.
    const float side = std::max(TouchRadius() * 2.0f, CHECK_MARK_MIN_SIZE);
    mark->SetSize({side, side});
    // The mark has another parent than the patch, so the position is copied through `position`,
    // not the local one, and only after the patch has been placed.
    mark->SetPosition(patch->position());
}

void DifferenceImageToken::Release() {
    SetShown(false);
}

void DifferenceImageToken::SetShown(bool shown) {
    gameObject()->SetActive(shown);
    // `Initialize` moved the patch out from under this object, so it is switched separately.
    _image->gameObject()->SetActive(shown);
    if (!shown) {
        // `Setup` cancels only the patch's tweens; a hint left blinking has to be stopped here or
        // it would run on into the next round.
        host::Tween::Cancel(_checkMark->gameObject());
        _checkMark->SetColor(_checkMark->color() * GameConstants::TRANSPARENT);
    }
}

float DifferenceImageToken::TouchRadius() const {
    return (_image->gameObject()->size().x * 0.5f +
            content::InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET.Value()) *
           RATE;
}

bool DifferenceImageToken::IsIn(host::Vector2 position) const {
    if (_isChecked) {
        return false;
    }
    const float radius = TouchRadius();
    // Compared squared, with the edge counted in.
    return (position - _image->gameObject()->localPosition().XY()).SqrMagnitude() <= radius * radius;
}

bool DifferenceImageToken::Check() {
    if (_isChecked) {
        return false;
    }
    _isChecked = true;
    // On the board where the patch was transparent it now appears too: both copies agree there.
    host::Tween::Alpha(_image->gameObject(), 1.0f, _hidingTime).SetRealtime();

    host::Object* mark = _checkMark->gameObject();
    // With reduced motion the ring only fades in, at its own size.
    const float startScale = content::ComfortSettings::ReducedMotion() ? 1.0f : CHECK_MARK_START_SCALE;
    mark->SetLocalScale({startScale, startScale});
    // The blinking must end before the reveal tweens start, as both drive the mark's alpha and a
    // later cancel would stop the reveal too. The colour is cleared here as well because
    // `ShowLook` does nothing when no hint sprite is set.
    if (_isHinted) {
        _isHinted = false;
        host::Tween::Cancel(mark);
        _checkMark->SetColor(_checkMark->color() * GameConstants::TRANSPARENT);
        ShowLook(false);
    }
    mark->SetAsLastSibling();
    host::Tween::Alpha(mark, 1.0f, _hidingTime).SetRealtime();
    host::Tween::Scale(mark, host::Vector2::one(), _hidingTime).SetEase(host::Ease::OutBack).SetRealtime();
    return true;
}

bool DifferenceImageToken::ShowHint() {
    if (_isChecked || _isHinted) {
        return false;
    }
    _isHinted = true;
    ShowLook(true);
    // With reduced motion the mark comes up once and stays, steady.
    host::Tween::Alpha(_checkMark->gameObject(), HINT_ALPHA, _blinkingTime)
        .SetEase(host::Ease::InOutBack)
        .SetLoopPingPong(content::ComfortSettings::ReducedMotion() ? 1 : -1)
        .SetRealtime();
    return true;
}
