#pragma once

#include "host/Color.hpp"

#include <string>

namespace content {

// The values several parts of the game share: preference keys, board geometry, message texts, sound
// keys, advertising placement names and one colour. Fixed at build time.
class GameConstants {
public:
    GameConstants() = delete;

    // --- Player progress ---------------------------------------------------------------------
    // Hint items of a new player; a development build has its own value so that testers can be
    // given more without touching the release default.
    static constexpr int INIT_ITEM_COUNT = 10;
    static constexpr int INIT_ITEM_COUNT_DEV = 10;
    // Preference keys. "Score" is also the score parameter key of the challenge popups.
    static inline const std::string DATA_ISONSOUND = "IsOnSound";
    static inline const std::string DATA_ITEM_COUNT = "ItemCount";
    static inline const std::string DATA_SCORE = "Score";

    // --- Board geometry ------------------------------------------------------------------------
    // Pictures are authored 512 pixels wide and shown 950 units wide; part positions and patch
    // sizes are in picture pixels and are scaled by the rate.
    static constexpr float PUZZLE_IMAGE_GAME_SIZE = 950.0f;
    static constexpr float PUZZLE_IMAGE_SIZE = 512.0f;
    static constexpr float PUZZLE_IMAGE_SIZE_RATE = PUZZLE_IMAGE_GAME_SIZE / PUZZLE_IMAGE_SIZE;
    // Multiplying a colour by it keeps the tint and makes it invisible, so a fade back in restores
    // the authored tint.
    static constexpr host::Color TRANSPARENT{1.0f, 1.0f, 1.0f, 0.0f};

    // --- Messages (composite formats) ----------------------------------------------------------
    static inline const std::string MSG_DATA_ERROR_TITLE = "Data Error";
    // {0} theme name, {1} play mode name, {2} mixing-rule name.
    static inline const std::string MSG_NOT_MATCHED_THEME_LEVEL_TOKENS =
        "The <color=#FF0000>{0}</color> theme doesn't have any image parts to match the "
        "<color=#FF0000>{1}</color> difficulty({2}).";
    // {0} play mode name, {1} mixing-rule name. The double blank after "have" is the game's text.
    static inline const std::string MSG_NOT_MATCHED_CHALLENGE_LEVE_TOKENS =
        "Images doesn't have  any image parts to match the <color=#FF0000>{0}</color> difficulty({1}).";
    static inline const std::string MSG_CHALLENGE_RESULT_BEST_SCORE = "Best: {0}";
    static inline const std::string MSG_CHALLENGE_RESULT_SCORE = "Score: {0}";
    // {0} theme name.
    static inline const std::string MSG_THEME_COMPLETE_BASIC = "{0}\nMaster OPEN!!";
    static inline const std::string MSG_THEME_COMPLETE_MASTER = "{0}\nComplete!!";

    // --- Sound keys (keys of the audio catalogue) ----------------------------------------------
    // Equal values name the same sound: the round clear and both level completions share one clip,
    // as do the loading screen and the covering of the boards.
    static inline const std::string BGM_HOME = "bgm_lobby";
    static inline const std::string BGM_THEME_MODE = "bgm_ingame_theme_mode";
    static inline const std::string BGM_CHALLENGE_MODE = "bgm_ingame_challenge_mode";
    static inline const std::string FX_LOADING_SCREEN_APPEAR = "eff_curtain_close";
    static inline const std::string UIFX_READY_GO = "ui_title_readygo";
    static inline const std::string UIFX_HURRY_UP = "ui_title_hurryup";
    static inline const std::string UIFX_CLEAR_ROUND = "ui_title_clear";
    static inline const std::string UIFX_GAME_OVER = "ui_title_gameOver";
    static inline const std::string UIFX_BASIC_LEVEL_COMPLETE = "ui_title_clear";
    static inline const std::string UIFX_MASTER_LEVEL_COMPLETE = "ui_title_clear";
    static inline const std::string FX_SHOW_BOARDS = "eff_curtain_open";
    static inline const std::string FX_HIDE_BOARDS = "eff_curtain_close";
    static inline const std::string FX_FIND_DIFFERENCE = "eff_contain_O";
    static inline const std::string FX_TOUCH_WRONG_POSITION = "eff_contain_X";
    static inline const std::string FX_HINT_USED = "eff_hint_use";
    static inline const std::string FX_TIME_TICK = "eff_time_warning_tick";
    static inline const std::string FX_LEVEL_COMPLETE_STEMP = "ui_get_medal";
    static inline const std::string FX_THEME_COMPLETE_STEMP = "ui_clear_Mstemp";
    static inline const std::string FX_GET_REWARD_ITEM = "eff_get_item";

    // --- Advertising (keys of the advertising catalogue) ---------------------------------------
    // Theme popups shown between two interstitials.
    static constexpr int INTERSTITIAL_AD_THEME_ROUND_COMPLETE_INTERVAL = 10;
    static inline const std::string AD_BANNER_HOME = "banner_main_bottom_left";
    static inline const std::string AD_BANNER_INGAME = "banner_playing_top_left";
    static inline const std::string AD_INTERSTITIAL_THEME_ROUND_COMPLETE = "interstitial_thememode_ending";
    static inline const std::string AD_INTERSTITIAL_CHALLENGE_END = "interstitial_challengemode_ending";
    static inline const std::string AD_VIDEO_REWARD_EXTRA_TIME = "reward_challengemode_extratime";
    static inline const std::string AD_VIDEO_REWARD_HINT_ITEM = "reward_thememode_hint";
};

} // namespace content
