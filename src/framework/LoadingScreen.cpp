/*
 * Moves a curtain panel and its title between three markers: showing brings the panel and then the
 * title from begin to center, hiding sends the title and then the panel on to end. Both build a
 * tween sequence and cancel the previous one first, so the latest call wins. The object's active
 * flag tells OnHide whether there is a curtain to remove.
 */
#include "framework/LoadingScreen.hpp"

#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "host/TweenSequence.hpp"

#include <cassert>
#include <utility>

// A function-local static, shared by every loading screen and built on first use, so a player can
// be set before any screen exists.
LoadingScreen::UISoundPlayer& LoadingScreen::SoundPlayer() {
    static UISoundPlayer player;
    return player;
}

void LoadingScreen::SetUISoundPlayer(UISoundPlayer player) {
    SoundPlayer() = std::move(player);
}

void LoadingScreen::SetParts(host::Object* screen, host::Object* title, host::Object* begin,
                             host::Object* center, host::Object* end) {
    assert(screen && title && begin && center && end &&
           "the loading screen needs its panel, title and markers");
    _screen = screen;
    _title = title;
    _begin = begin;
    _center = center;
    _end = end;
}

void LoadingScreen::OnInitialize() {
    gameObject()->SetActive(false);
}

// The two moves share the time between them, so with time 1 and delay 0.5 the title settles after
// 1.5 s, whatever the ratio.
void LoadingScreen::OnShow(float time, float delay) {
    gameObject()->SetActive(true);
    _screen->SetLocalPosition(_begin->localPosition());
    _title->SetLocalPosition(_begin->localPosition());
    // Also drops the pending callback of an unfinished hide, which would otherwise deactivate the
    // curtain in the middle of this show.
    host::Tween::Cancel(_screen);
    host::Tween::Cancel(_title);

    // The callbacks are bound to the panel, so that cancelling its tweens drops them too.
    host::TweenSequence()
        .AppendInterval(delay)
        .AppendCallback(_screen,
                        [] {
                            // The player is looked up when the delay ends, not when the show is
                            // requested; an empty one means no sound.
                            if (const UISoundPlayer& play = SoundPlayer()) {
                                play(CURTAIN_SOUND);
                            }
                        })
        .Append(std::move(
            host::Tween::MoveLocal(_screen, _center->localPosition(), time * SCREEN_APPEAR_TIME_RATIO)
                .SetEase(host::Ease::Linear)
                .SetRealtime(true)))
        .AppendCallback(_screen, [] { host::Debug::Log("<color=#00FFFF>Show Loading Screen</color>"); })
        .Append(std::move(
            host::Tween::MoveLocal(_title, _center->localPosition(), time * (1.0f - SCREEN_APPEAR_TIME_RATIO))
                .SetEase(host::Ease::OutBack)
                .SetRealtime(true)))
        .AppendCallback(_screen, [] { host::Debug::Log("<color=#00FFFF>Show Loading Title</color>"); });
}

void LoadingScreen::OnHide(float time, float delay) {
    if (!gameObject()->activeSelf()) {
        return;
    }
    // Both parts jump to the center, so a show interrupted halfway still leaves from the fully
    // covered position.
    _title->SetLocalPosition(_center->localPosition());
    _screen->SetLocalPosition(_center->localPosition());
    host::Tween::Cancel(_title);
    host::Tween::Cancel(_screen);

    host::Object* curtain = gameObject();
    host::TweenSequence()
        .AppendInterval(delay)
        .Append(std::move(
            host::Tween::MoveLocal(_title, _end->localPosition(), time * (1.0f - SCREEN_APPEAR_TIME_RATIO))
                .SetEase(host::Ease::InBack)
                .SetRealtime(true)))
        .AppendCallback(_screen, [] { host::Debug::Log("<color=#00FFFf>Hide Loading Title</color>"); })
        .Append(
            std::move(host::Tween::MoveLocal(_screen, _end->localPosition(), time * SCREEN_APPEAR_TIME_RATIO)
                          .SetEase(host::Ease::Linear)
                          .SetRealtime(true)))
        .AppendCallback(_screen, [curtain] {
            // Deactivated only after the panel has left. Until then a repeated hide passes the
            // check above and starts the exit again.
            curtain->SetActive(false);
            host::Debug::Log("<color=#00FFFF>Hide Loading Screen</color>");
        });
}
