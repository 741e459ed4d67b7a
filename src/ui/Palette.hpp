#pragma once

#include "host/Color.hpp"

// A colour written as 0xRRGGBB, as designers give them.
constexpr host::Color RgbHex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFFU) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFU) / 255.0f,
            static_cast<float>(rgb & 0xFFU) / 255.0f, alpha};
}

// The game's colours, in one place: every screen, popup and in-game widget takes its colours from
// here. Colours a player must tell apart (found and wrong, the level colours, a button and the panel
// it sits on) differ in lightness as well as in hue, so they stay apart for colour-blind players and
// on dim screens.
class Palette {
public:
    Palette() = delete;

    // --- Screens -----------------------------------------------------------------------------
    // The backdrop behind every screen: a deep indigo, lighter at the top.
    static constexpr host::Color BACKGROUND_TOP = RgbHex(0x4656C8);
    static constexpr host::Color BACKGROUND_BOTTOM = RgbHex(0x1E2266);
    // Soft light spots drifting over the backdrop.
    static constexpr host::Color BACKGROUND_GLOW = RgbHex(0xFFFFFF, 0.07f);
    // Laid over a screen below a popup.
    static constexpr host::Color DIM = RgbHex(0x0A0C2A, 0.62f);

    // --- Panels ------------------------------------------------------------------------------
    // Light panels: popups, cards, secondary buttons.
    static constexpr host::Color PANEL = RgbHex(0xFFF8EE);
    // The lip under a light panel or button, and its drop shadow.
    static constexpr host::Color PANEL_EDGE = RgbHex(0xD9CBB8);
    static constexpr host::Color SHADOW = RgbHex(0x070925, 0.35f);
    // The face of a secondary button and its lip: a cool white that stands out on a light panel too.
    static constexpr host::Color BUTTON_LIGHT = RgbHex(0xEEF1FF);
    static constexpr host::Color BUTTON_LIGHT_EDGE = RgbHex(0xAEB4D8);
    // Dark panels on the backdrop: counters, bars.
    static constexpr host::Color PANEL_DARK = RgbHex(0x151848, 0.78f);

    // --- Text --------------------------------------------------------------------------------
    // On light panels.
    static constexpr host::Color INK = RgbHex(0x2B2340);
    static constexpr host::Color INK_SOFT = RgbHex(0x6E6585);
    // On the backdrop, dark panels and accent buttons.
    static constexpr host::Color TEXT_LIGHT = RgbHex(0xFFFFFF);
    static constexpr host::Color TEXT_LIGHT_SOFT = RgbHex(0xC9CCF5);

    // --- Accents -----------------------------------------------------------------------------
    // The primary action (play, next, OK): a warm orange with a darker lip.
    static constexpr host::Color ACCENT = RgbHex(0xF0661A);
    static constexpr host::Color ACCENT_EDGE = RgbHex(0xB94A12);
    // The warm light that now and then swells over the home screen's main play button.
    static constexpr host::Color ACCENT_LIGHT = RgbHex(0xFFE2A8);
    // A second, cooler action colour (theme mode, links).
    static constexpr host::Color ACCENT_COOL = RgbHex(0x1C8AD6);
    static constexpr host::Color ACCENT_COOL_EDGE = RgbHex(0x105A94);
    // Numbers worth celebrating: best score, medals, stars.
    static constexpr host::Color GOLD = RgbHex(0xFFC93C);

    // --- Round feedback ----------------------------------------------------------------------
    // A found difference: a light, bright green.
    static constexpr host::Color FOUND = RgbHex(0x5BE38A);
    // A wrong tap or lost time: a deep red, far darker than `FOUND`.
    static constexpr host::Color WRONG = RgbHex(0xC8283C);
    // Low time: amber, between the two in lightness.
    static constexpr host::Color WARNING = RgbHex(0xFFA41B);
    // A hinted difference: a vivid violet, far darker than `FOUND` and apart from the pictures' skies
    // and seas (its sight-like mark says it by shape too).
    static constexpr host::Color HINT = RgbHex(0xB64DFF);
    // A difference the player did not find, shown after a time over: a rose far darker than `FOUND`
    // (its dashed ring says it by shape too).
    static constexpr host::Color MISSED = RgbHex(0xFF4F86);

    // --- Theme levels ------------------------------------------------------------------------
    // A theme card's background while its basic level is played, once master is open, and once the
    // theme is complete: light, mid and warm, each also a step apart in lightness.
    static constexpr host::Color LEVEL_BASIC = RgbHex(0xE8F6FF);
    static constexpr host::Color LEVEL_MASTER = RgbHex(0xB89CFF);
    static constexpr host::Color LEVEL_COMPLETE = RgbHex(0xFFD24D);
    // The level titles' lettering.
    static constexpr host::Color LEVEL_BASIC_INK = RgbHex(0x1668A8);
    static constexpr host::Color LEVEL_MASTER_INK = RgbHex(0x3E1A8C);

    // --- Interface shapes --------------------------------------------------------------------
    // One corner radius for panels and buttons, in reference pixels (the icons' SVG sources use
    // their own one radius and one stroke width).
    static constexpr float CORNER_RADIUS = 28.0f;
    // How far a button's lip and a panel's shadow reach below it.
    static constexpr float LIP_HEIGHT = 10.0f;
};
