/*
 * Restarts the stamp's entrance at every enable: the pose is reset first, then a fade and a shrink
 * start after the same delay.
 */
#include "screens/RewardStamp.hpp"

#include "content/ComfortSettings.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "sound/SoundManager.hpp"

void RewardStamp::OnEnable() {
    host::Object* stamp = gameObject();
    host::Tween::Cancel(stamp);
    // With reduced motion the stamp only fades in, at its own size.
    const float scale = content::ComfortSettings::ReducedMotion() ? 1.0f : DEFAULT_APPEAR_SCALE;
    stamp->SetLocalScale({scale, scale});
    if (auto* group = stamp->GetComponent<host::CanvasGroup>()) {
        group->SetAlpha(0.0f);
    }
    host::Tween::AlphaCanvas(stamp, 1.0f, DEFAULT_APPEAR_TIME * 0.5f).SetDelay(_delay).SetRealtime(true);
    // At the defaults both start at 0.5 s; the fade ends at 0.65, the shrink at 0.8. With reduced
    // motion this tween still runs, from 1 to 1, because it starts the sound.
    host::Tween::Scale(stamp, {1.0f, 1.0f}, DEFAULT_APPEAR_TIME)
        .SetDelay(_delay)
        .SetEase(host::Ease::OutBack)
        .SetRealtime(true)
        .OnStart([sound = _sound] {
            if (!sound.empty()) {
                SoundManager::Instance()->PlayUISoundInstance(sound);
            }
        });
}
