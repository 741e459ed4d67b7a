#pragma once

#include "host/Color.hpp"
#include "host/Vector2.hpp"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Sprite;
}

// The screens' artwork. Shapes that must fit any size (rounded panels, the backdrop's gradient, soft
// glows) are drawn in code, small, and shared; icons, pictures and sprite strips come from the SVG
// sources in assets/ui, rendered at build time to "Sprites/UI/<name>". Every sprite is white or
// carries its own colours, so an image's colour tints it.
class ScreenArtwork {
public:
    ScreenArtwork() = delete;

    // Icon names (white line drawings on a 96-unit grid, one stroke width and one corner radius).
    static constexpr const char* ICON_TIME = "icon_time";
    static constexpr const char* ICON_FOUND = "icon_found";
    static constexpr const char* ICON_ITEMS = "icon_items";
    static constexpr const char* ICON_SCORE = "icon_score";
    static constexpr const char* ICON_HINT = "icon_hint";
    static constexpr const char* ICON_STAR = "icon_star";
    static constexpr const char* ICON_SETTINGS = "icon_settings";
    static constexpr const char* ICON_SHARE = "icon_share";
    static constexpr const char* ICON_LEADERBOARD = "icon_leaderboard";
    static constexpr const char* ICON_STORE = "icon_store";
    static constexpr const char* ICON_ACHIEVEMENTS = "icon_achievements";
    static constexpr const char* ICON_PLAY = "icon_play";
    static constexpr const char* ICON_BACK = "icon_back";
    static constexpr const char* ICON_HOME = "icon_home";
    static constexpr const char* ICON_RETRY = "icon_retry";
    static constexpr const char* ICON_PAUSE = "icon_pause";
    static constexpr const char* ICON_CLOSE = "icon_close";
    static constexpr const char* ICON_SIGN_IN = "icon_signin";
    static constexpr const char* ICON_SIGN_OUT = "icon_signout";
    static constexpr const char* ICON_QUIT = "icon_quit";
    static constexpr const char* ICON_THEME = "icon_theme";
    static constexpr const char* ICON_CHALLENGE = "icon_challenge";
    static constexpr const char* ICON_SOUND_ON = "icon_sound_on";
    static constexpr const char* ICON_SOUND_OFF = "icon_sound_off";
    static constexpr const char* ICON_MUSIC = "icon_music";
    static constexpr const char* ICON_MOTION = "icon_motion";
    static constexpr const char* ICON_LEFT_HAND = "icon_left_hand";
    static constexpr const char* ICON_MINUS = "icon_minus";
    static constexpr const char* ICON_PLUS = "icon_plus";
    // Pictures in their own colours.
    static constexpr const char* LOGO = "logo";
    static constexpr const char* SPINNER = "spinner";
    static constexpr const char* MEDAL_BASIC = "medal_basic";
    static constexpr const char* MEDAL_MASTER = "medal_master";
    static constexpr const char* MEDAL_COMPLETE = "medal_complete";
    // The in-game wrong-tap mark and the low-time frame (white, tinted).
    static constexpr const char* WRONG_MARK = "wrong_mark";
    static constexpr const char* WARNING_FRAME = "warning_frame";
    // Sprite strips: a sparkle that twinkles, its last frame empty (the rest between two twinkles).
    static constexpr const char* SPARKLE = "sparkle";

    // The rendered SVG `name` from "Sprites/UI"; absent (with the store's one log line) when the
    // content pack lacks it.
    static std::shared_ptr<const host::Sprite> Svg(const std::string& name);
    // The frames of the rendered sprite strip `name`: squares as tall as the strip, from left to right.
    // None when the content pack lacks it.
    static std::vector<std::shared_ptr<const host::Sprite>> Strip(const std::string& name);

    // A white rectangle of `size` reference pixels with corners of `radius`, anti-aliased: a small
    // sliced sprite of its corners, which keep their size while the edges and the middle stretch. Sizes
    // are rounded to whole pixels; each is drawn once.
    static std::shared_ptr<const host::Sprite> RoundedRect(host::Vector2 size, float radius);
    // A vertical gradient from `top` to `bottom`, one pixel wide: drawn at any size, it is resampled
    // down its length and stretched across, a band of plain colour per shade.
    static std::shared_ptr<const host::Sprite> Gradient(host::Color top, host::Color bottom);
    // A white disc that fades out towards its rim.
    static std::shared_ptr<const host::Sprite> Glow();
};
