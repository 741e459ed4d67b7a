/*
 * Plays the boards' sound, starts one animation on each cover without waiting for it, then
 * suspends for MOVE_TIME whichever kind of animation was chosen.
 */
#include "ingame/BoardCurtains.hpp"

#include "content/ComfortSettings.hpp"
#include "content/GameConstants.hpp"
#include "content/InGameConstants.hpp"
#include "ingame/Curtain.hpp"
#include "sound/SoundManager.hpp"

namespace {
constexpr float MOVE_TIME = content::InGameConstants::CURTAIN_MOVE_TIME;
// With reduced motion the curtains fade where they are, quicker; the routines last as long.
constexpr float FADE_TIME = 0.3f;
} // namespace

host::Routine BoardCurtains::Open(Curtain* left, Curtain* right) {
    SoundManager::Instance()->PlayUISoundInstance(content::GameConstants::FX_SHOW_BOARDS);
    if (content::ComfortSettings::ReducedMotion()) {
        left->FadeOutTo(CurtainDirection::LEFT, FADE_TIME);
        right->FadeOutTo(CurtainDirection::RIGHT, FADE_TIME);
    } else {
        left->HideTo(CurtainDirection::LEFT, MOVE_TIME);
        right->HideTo(CurtainDirection::RIGHT, MOVE_TIME);
    }
    co_await host::WaitForSeconds(MOVE_TIME);
}

host::Routine BoardCurtains::Close(Curtain* left, Curtain* right) {
    SoundManager::Instance()->PlayUISoundInstance(content::GameConstants::FX_HIDE_BOARDS);
    if (content::ComfortSettings::ReducedMotion()) {
        left->FadeIn(FADE_TIME);
        right->FadeIn(FADE_TIME);
    } else {
        // ShowFrom negates its direction, so RIGHT brings the left cover in from x = -D, the side
        // that Open sent it to with LEFT. That is why the two directions here are the opposite of
        // those in Open; swapping them would make the covers come in from the wrong sides.
        left->ShowFrom(CurtainDirection::RIGHT, MOVE_TIME);
        right->ShowFrom(CurtainDirection::LEFT, MOVE_TIME);
    }
    co_await host::WaitForSeconds(MOVE_TIME);
}
