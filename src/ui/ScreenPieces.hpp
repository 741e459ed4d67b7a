#pragma once

#include "host/Canvas.hpp"
#include "host/Color.hpp"
#include "host/FontFace.hpp"
#include "host/Vector2.hpp"
#include "ui/Palette.hpp"

#include <functional>
#include <string>

class ScreenButton;

namespace host {
class Image;
class Object;
class Text;
} // namespace host

// The shared pieces every screen and popup is built from, so that they all speak one visual language:
// the backdrop, the dimmer under a popup, panels, titles and labels, the primary and secondary
// buttons, round icon buttons, counters (an icon and a number) and icons. Positions and sizes are in
// the canvas's reference pixels, positions relative to the parent's centre. Every builder makes a
// complete piece as the last child of `parent` and returns its main part; the piece's object is the
// returned component's `gameObject()`.
//
// Texts take no touches; the panel or button under them does. Buttons play "ui_button_click" through
// the click sound that the sound's side installs (`SetClickSound`): the look sits below the sound.
class ScreenPieces {
public:
    ScreenPieces() = delete;

    // A touch target is at least this big: a unit is never under `Canvas::MIN_UNIT_DP`, so this is a
    // fingertip's `Canvas::MIN_TOUCH_DP` on any screen.
    static constexpr float MIN_TOUCH_SIDE = host::Canvas::MIN_TOUCH_DP / host::Canvas::MIN_UNIT_DP;
    static constexpr const char* FX_BUTTON_CLICK = "ui_button_click";
    // Wider and taller than the overlay of any window up to 8192 pixels on a side, whatever its
    // shape, so the dimmer reaches every edge.
    static constexpr host::Vector2 FULL_SCREEN{16384.0f, 16384.0f};
    // A popup's panel on an upright screen: the width the pause, settings and result popups share.
    static constexpr float UPRIGHT_POPUP_WIDTH = 760.0f;

    // The typeface of a label: `Face::DISPLAY` (the rounded face) or `Face::PLAIN`.
    using Face = host::FontFace;

    // Gives a new button's object its click sound, keyed `clipName`.
    using ClickSound = std::function<void(host::Object* button, const std::string& clipName)>;
    // Every button built afterwards gets this; before, or with an empty one, buttons are silent.
    static void SetClickSound(ClickSound clickSound) { _clickSound = std::move(clickSound); }

    // An empty object: a frame for other pieces.
    static host::Object* Node(host::Object* parent, const std::string& name, host::Vector2 position,
                              host::Vector2 size);
    // The screens' backdrop, named "Backdrop": the indigo gradient with a few soft glows, stretched
    // over its parent, taking no touches. Put it first under a screen's root, which covers the window.
    static host::Object* Backdrop(host::Object* parent);
    // A full-screen dimmer named "Dim" that swallows every touch: the first child of a popup.
    static host::Image* Dim(host::Object* parent);
    // Where a panel's shadow (its sibling "<name>Shadow") lies from the panel.
    static constexpr host::Vector2 PANEL_SHADOW_OFFSET{0.0f, -Palette::LIP_HEIGHT * 1.4f};
    // A rounded panel in `color`, with a soft shadow below it unless `shadow` is false.
    static host::Image* Panel(host::Object* parent, const std::string& name, host::Vector2 position,
                              host::Vector2 size, host::Color color = Palette::PANEL, bool shadow = true);
    // Moves and resizes a panel made by `Panel`, with its shadow.
    static void ResizePanel(host::Image* panel, host::Vector2 position, host::Vector2 size);
    // A text in its frame, centred. The plain face wraps sentences at words; the display face (titles,
    // numbers, buttons) keeps to one line. Both shrink to fit, down to 60 % of `fontSize`.
    static host::Text* Label(host::Object* parent, const std::string& name, host::Vector2 position,
                             host::Vector2 size, const std::string& text, int fontSize,
                             host::Color color = Palette::INK, host::FontFace face = host::FontFace::PLAIN);
    // A screen or popup title: display face, large.
    static host::Text* Title(host::Object* parent, const std::string& name, host::Vector2 position,
                             host::Vector2 size, const std::string& text,
                             host::Color color = Palette::TEXT_LIGHT);

    // The main action of a screen: orange face, white label and icon. `icon` may be empty (label
    // only) and `label` may be empty (icon only). Buttons at least 1.6 times as wide as tall put the
    // icon left of the label, others above it. Both sides must reach `MIN_TOUCH_SIDE`.
    static ScreenButton* PrimaryButton(host::Object* parent, const std::string& name, host::Vector2 position,
                                       host::Vector2 size, const std::string& label, const std::string& icon,
                                       std::function<void()> onClick);
    // A second main action beside the primary one: blue face, white lettering.
    static ScreenButton* CoolButton(host::Object* parent, const std::string& name, host::Vector2 position,
                                    host::Vector2 size, const std::string& label, const std::string& icon,
                                    std::function<void()> onClick);
    // Any other action: a light face with ink lettering.
    static ScreenButton* SecondaryButton(host::Object* parent, const std::string& name,
                                         host::Vector2 position, host::Vector2 size, const std::string& label,
                                         const std::string& icon, std::function<void()> onClick);
    // A round button holding one icon, light face.
    static ScreenButton* IconButton(host::Object* parent, const std::string& name, host::Vector2 position,
                                    float diameter, const std::string& icon, std::function<void()> onClick);
    // A dark rounded pill with an icon on its left and a number (or short text) in the display face;
    // returns the number's text. `size.y` is the pill's height.
    static host::Text* Counter(host::Object* parent, const std::string& name, host::Vector2 position,
                               host::Vector2 size, const std::string& icon, const std::string& value,
                               host::Color iconColor = Palette::GOLD);
    // An SVG icon or picture ("Sprites/UI/<name>") in a square of `side`, tinted by `color`; the
    // object is inactive when the content pack lacks the picture.
    static host::Image* Icon(host::Object* parent, const std::string& name, host::Vector2 position,
                             float side, const std::string& svg, host::Color color = Palette::TEXT_LIGHT);

private:
    static inline ClickSound _clickSound;

    static ScreenButton* Button(host::Object* parent, const std::string& name, host::Vector2 position,
                                host::Vector2 size, float radius, const std::string& label,
                                const std::string& icon, host::Color face, host::Color lip, host::Color ink,
                                std::function<void()> onClick);
};
