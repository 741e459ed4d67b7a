/*
 * Restarts the wrong-tap mark from scratch on each call: place, starting scale and colour first,
 * then the tweens and the sound.
 */
#include "ingame/WrongMark.hpp"

#include "content/ComfortSettings.hpp"
#include "content/GameConstants.hpp"
#include "host/Graphic.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "sound/SoundManager.hpp"

namespace {

constexpr float SCALE = 2.0f;
constexpr float IN_TIME = 0.2f;
constexpr float OUT_TIME = 0.2f;
constexpr float OUT_DELAY = 0.5f;

} // namespace

void WrongMark::Show(host::Graphic& mark, host::Vector2 screenPosition) {
    host::Object* object = mark.gameObject();
    object->SetPosition(screenPosition);
    // With reduced motion the mark only fades in, at its own size.
    const float scale = content::ComfortSettings::ReducedMotion() ? 1.0f : SCALE;
    object->SetLocalScale({scale, scale});
    mark.SetColor(mark.color() * content::GameConstants::TRANSPARENT);
    // Must come before the new tweens, or an earlier tap's pending fade-out could hide the new
    // mark too soon.
    host::Tween::Cancel(object);
    host::Tween::Alpha(object, 1.0f, IN_TIME).SetRealtime();
    host::Tween::Scale(object, host::Vector2::one(), IN_TIME).SetEase(host::Ease::OutBack).SetRealtime();
    // The delay counts from the tap: the mark is in at 0.2 seconds, holds until 0.5 and is gone at
    // 0.7.
    host::Tween::Alpha(object, 0.0f, OUT_TIME).SetDelay(OUT_DELAY).SetRealtime();
    SoundManager::Instance()->PlayUISoundInstance(content::GameConstants::FX_TOUCH_WRONG_POSITION);
}
