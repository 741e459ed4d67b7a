/*
 * Builds the pieces of a screen as object trees under a given parent, placing children from the
 * parent's centre with y upwards. Objects come from `Node` and pictures from `AddImage`, which
 * decides whether they catch touches. The named button styles only choose colours and shape and
 * then call `Button`, which does the layout; `Counter` is likewise a reshaped `Panel` with an icon
 * and a label. Sprites come from `ScreenArtwork` in white and get their colour from the image. The
 * click sound hook is read while a button is built, so it must be set beforehand.
 */
#include "ui/ScreenPieces.hpp"

#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "ui/ScreenArtwork.hpp"
#include "ui/ScreenButton.hpp"

#include <algorithm>
#include <cassert>
#include <memory>

namespace {

using host::Color;
using host::Object;
using host::Vector2;

// The backdrop's glows: position and diameter in reference pixels, around the screen centre.
struct GlowSpot {
    Vector2 position;
    float diameter;
};
constexpr GlowSpot GLOW_SPOTS[] = {{{-760.0f, 380.0f}, 700.0f},
                                   {{820.0f, -300.0f}, 900.0f},
                                   {{180.0f, 520.0f}, 420.0f},
                                   {{-420.0f, -460.0f}, 520.0f}};

// Share of a button's height taken by its icon, alone and beside or above a label.
constexpr float ICON_ALONE = 0.58f;
constexpr float ICON_WITH_LABEL = 0.46f;
constexpr float LABEL_FONT_SHARE = 0.3f;
// A face at least this many times as wide as high puts its icon beside the label; a narrower one
// puts it above.
constexpr float WIDE_BUTTON_RATIO = 1.6f;

host::Image* AddImage(Object* object, Color color, bool raycastTarget) {
    auto* image = object->AddComponent<host::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

} // namespace

Object* ScreenPieces::Node(Object* parent, const std::string& name, Vector2 position, Vector2 size) {
    Object* object = Object::Create(name, parent);
    object->SetLocalPosition(position);
    object->SetSize(size);
    return object;
}

Object* ScreenPieces::Backdrop(Object* parent) {
    Object* backdrop = Node(parent, "Backdrop", Vector2::zero(), FULL_SCREEN);
    backdrop->Stretch();
    // `Gradient` draws a new sprite on each call, so the one copy is kept here for every backdrop.
    static const std::shared_ptr<const host::Sprite> gradient =
        ScreenArtwork::Gradient(Palette::BACKGROUND_TOP, Palette::BACKGROUND_BOTTOM);
    // Stretched over the window, whatever its shape: a vertical gradient stays smooth.
    Object* sheet = Node(backdrop, "Gradient", Vector2::zero(), FULL_SCREEN);
    sheet->Stretch();
    AddImage(sheet, Color::white, false)->SetSprite(gradient);
    // Added after the sheet, so the glows lie over the gradient. All of them share one sprite.
    for (const GlowSpot& spot : GLOW_SPOTS) {
        host::Image* glow = AddImage(Node(backdrop, "Glow", spot.position, {spot.diameter, spot.diameter}),
                                     Palette::BACKGROUND_GLOW, false);
        glow->SetSprite(ScreenArtwork::Glow());
        glow->SetDecorative(true);
    }
    return backdrop;
}

// A raycast target, so touches land on it and not on the screen beneath.
host::Image* ScreenPieces::Dim(Object* parent) {
    return AddImage(Node(parent, "Dim", Vector2::zero(), FULL_SCREEN), Palette::DIM, true);
}

host::Image* ScreenPieces::Panel(Object* parent, const std::string& name, Vector2 position, Vector2 size,
                                 Color color, bool shadow) {
    // Half the shorter side is the largest radius that fits: a panel 400 by 40 gets 20, not 28.
    const float radius = std::min(Palette::CORNER_RADIUS, std::min(size.x, size.y) * 0.5f);
    if (shadow) {
        // A sibling drawn first, so it lies under the panel and can be left out of its colour tweens.
        host::Image* under = AddImage(Node(parent, name + "Shadow", position + PANEL_SHADOW_OFFSET, size),
                                      Palette::SHADOW, false);
        under->SetSprite(ScreenArtwork::RoundedRect(size, radius));
    }
    host::Image* panel = AddImage(Node(parent, name, position, size), color, true);
    panel->SetSprite(ScreenArtwork::RoundedRect(size, radius));
    return panel;
}

// Keeps the sprite made for the first size. With a radius of 28, a side built longer than 73
// pixels (twice the border of 36, plus 1) is sliced, so it can change length while its corners
// keep their shape.
void ScreenPieces::ResizePanel(host::Image* panel, Vector2 position, Vector2 size) {
    Object* object = panel->gameObject();
    object->SetLocalPosition(position);
    object->SetSize(size);
    // The shadow is the sibling drawn just before the panel.
    if (Object* parent = object->parent(); parent != nullptr) {
        // Found by the name `Panel` gave it, so the suffix must match there and panels with
        // shadows need distinct names under one parent. A panel built without a shadow finds none.
        if (Object* shadow = parent->Find(object->name() + "Shadow"); shadow != nullptr) {
            shadow->SetLocalPosition(position + PANEL_SHADOW_OFFSET);
            shadow->SetSize(size);
        }
    }
}

host::Text* ScreenPieces::Label(Object* parent, const std::string& name, Vector2 position, Vector2 size,
                                const std::string& text, int fontSize, Color color, host::FontFace face) {
    auto* label = Node(parent, name, position, size)->AddComponent<host::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetFont(face);
    label->SetWrap(face == host::FontFace::PLAIN);
    // The text may shrink to three fifths of its size to fit: 40 goes down to 24. Multiplying
    // before dividing matters, as 3 / 5 alone is 0 in integers; the floor of 1 covers a font size
    // of 1.
    label->SetBestFit(std::max(1, fontSize * 3 / 5));
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

host::Text* ScreenPieces::Title(Object* parent, const std::string& name, Vector2 position, Vector2 size,
                                const std::string& text, Color color) {
    // The font follows the box height, cut to a whole number: a box 90 high gives 64.
    return Label(parent, name, position, size, text, static_cast<int>(size.y * 0.72f), color,
                 host::FontFace::DISPLAY);
}

ScreenButton* ScreenPieces::PrimaryButton(Object* parent, const std::string& name, Vector2 position,
                                          Vector2 size, const std::string& label, const std::string& icon,
                                          std::function<void()> onClick) {
    return Button(parent, name, position, size, Palette::CORNER_RADIUS, label, icon, Palette::ACCENT,
                  Palette::ACCENT_EDGE, Palette::TEXT_LIGHT, std::move(onClick));
}

ScreenButton* ScreenPieces::CoolButton(Object* parent, const std::string& name, Vector2 position,
                                       Vector2 size, const std::string& label, const std::string& icon,
                                       std::function<void()> onClick) {
    return Button(parent, name, position, size, Palette::CORNER_RADIUS, label, icon, Palette::ACCENT_COOL,
                  Palette::ACCENT_COOL_EDGE, Palette::TEXT_LIGHT, std::move(onClick));
}

ScreenButton* ScreenPieces::SecondaryButton(Object* parent, const std::string& name, Vector2 position,
                                            Vector2 size, const std::string& label, const std::string& icon,
                                            std::function<void()> onClick) {
    return Button(parent, name, position, size, Palette::CORNER_RADIUS, label, icon, Palette::BUTTON_LIGHT,
                  Palette::BUTTON_LIGHT_EDGE, Palette::INK, std::move(onClick));
}

ScreenButton* ScreenPieces::IconButton(Object* parent, const std::string& name, Vector2 position,
                                       float diameter, const std::string& icon,
                                       std::function<void()> onClick) {
    // The empty label selects the larger, centred icon. The lip is a full circle; the face is 10
    // shorter, so `RoundedRect` lowers its radius, from 60 to 55 for a diameter of 120.
    return Button(parent, name, position, {diameter, diameter}, diameter * 0.5f, "", icon,
                  Palette::BUTTON_LIGHT, Palette::BUTTON_LIGHT_EDGE, Palette::INK, std::move(onClick));
}

host::Text* ScreenPieces::Counter(Object* parent, const std::string& name, Vector2 position, Vector2 size,
                                  const std::string& icon, const std::string& value, Color iconColor) {
    host::Image* pill = Panel(parent, name, position, {size.x, size.y}, Palette::PANEL_DARK, false);
    // `Panel` stops at a radius of 28; half the height gives fully round ends.
    pill->SetSprite(ScreenArtwork::RoundedRect(size, size.y * 0.5f));
    pill->SetRaycastTarget(false);
    Object* object = pill->gameObject();
    const float left = -size.x * 0.5f;
    Icon(object, "Icon", {left + size.y * 0.55f, 0.0f}, size.y * 0.62f, icon, iconColor);
    // At 240 by 80 the icon is centred at -76 and the text runs from -36 to 96, so it is 132 wide.
    // The width left is size.x - 1.35 * size.y, so a counter must be wider than 1.35 times its
    // height.
    const float textLeft = left + size.y * 1.05f;
    const float textRight = size.x * 0.5f - size.y * 0.3f;
    host::Text* text =
        Label(object, "Value", {(textLeft + textRight) * 0.5f, 0.0f}, {textRight - textLeft, size.y}, value,
              static_cast<int>(size.y * 0.5f), Palette::TEXT_LIGHT, host::FontFace::DISPLAY);
    return text;
}

host::Image* ScreenPieces::Icon(Object* parent, const std::string& name, Vector2 position, float side,
                                const std::string& svg, Color color) {
    host::Image* image = AddImage(Node(parent, name, position, {side, side}), color, false);
    image->SetSprite(ScreenArtwork::Svg(svg));
    // Without artwork the icon is hidden but still returned; whoever gives it a sprite later must
    // activate the object too.
    image->gameObject()->SetActive(image->sprite() != nullptr);
    return image;
}

ScreenButton* ScreenPieces::Button(Object* parent, const std::string& name, Vector2 position, Vector2 size,
                                   float radius, const std::string& label, const std::string& icon,
                                   Color face, Color lip, Color ink, std::function<void()> onClick) {
    assert(size.x >= MIN_TOUCH_SIDE && size.y >= MIN_TOUCH_SIDE &&
           "a button is a touch target of MIN_TOUCH_SIDE on each side at least");
    Object* root = Node(parent, name, position, size);
    // The lip covers the whole button and alone catches touches; face, icon and label let them
    // through. It sits on the root with the button component, so the press scales all the parts
    // together.
    host::Image* lipImage = AddImage(root, lip, true);
    lipImage->SetSprite(ScreenArtwork::RoundedRect(size, radius));
    auto* button = root->AddComponent<ScreenButton>();
    // An empty function is not added, since calling one throws.
    if (onClick) {
        button->AddListener(std::move(onClick));
    }
    // Comes after `AddComponent`, so the hook finds the button already on the root.
    if (_clickSound) {
        _clickSound(root, FX_BUTTON_CLICK);
    }

    // The face is shorter by the lip's height and raised by half of it, which keeps the tops
    // flush. At a height of 120 the face spans -50 to 60, and the lip shows from -60 to -50.
    const Vector2 faceSize{size.x, size.y - Palette::LIP_HEIGHT};
    host::Image* faceImage =
        AddImage(Node(root, "Face", {0.0f, Palette::LIP_HEIGHT * 0.5f}, faceSize), face, false);
    faceImage->SetSprite(ScreenArtwork::RoundedRect(faceSize, radius));
    Object* faceObject = faceImage->gameObject();

    // Goes by the name given, not by whether the artwork loads, so a label keeps its place beside
    // or below a hidden icon.
    const bool hasIcon = !icon.empty();
    const bool hasLabel = !label.empty();
    const bool wide = faceSize.x >= faceSize.y * WIDE_BUTTON_RATIO;
    const float iconSide = faceSize.y * (hasLabel ? ICON_WITH_LABEL : ICON_ALONE);
    // Faces higher than 240 gain no larger lettering: it ends at 72 on wide buttons and 48 on
    // others.
    const int fontSize = static_cast<int>(std::min(faceSize.y, 240.0f) * (wide ? LABEL_FONT_SHARE : 0.2f));
    host::Image* iconImage = nullptr;
    host::Text* labelText = nullptr;
    if (hasIcon) {
        Vector2 iconPosition = Vector2::zero();
        if (hasLabel) {
            iconPosition = wide ? Vector2{-faceSize.x * 0.5f + faceSize.y * 0.55f, 0.0f}
                                : Vector2{0.0f, faceSize.y * 0.14f};
        }
        iconImage = Icon(faceObject, "Icon", iconPosition, iconSide, icon, ink);
    }
    if (hasLabel) {
        Vector2 labelPosition = Vector2::zero();
        Vector2 labelSize{faceSize.x - 2.0f * Palette::CORNER_RADIUS * 0.5f, faceSize.y};
        if (hasIcon && wide) {
            // A face of 320 by 110 has its icon centred at -99.5 and its label from -50 to 132.5.
            // The width is faceSize.x - 1.25 * faceSize.y, which the wide ratio of 1.6 keeps
            // positive.
            const float textLeft = -faceSize.x * 0.5f + faceSize.y;
            const float textRight = faceSize.x * 0.5f - faceSize.y * 0.25f;
            labelPosition = {(textLeft + textRight) * 0.5f, 0.0f};
            labelSize = {textRight - textLeft, faceSize.y};
        } else if (hasIcon) {
            // In shares of the face height, the icon above ends at -0.09 and this label starts at
            // -0.15, so they do not touch.
            labelPosition = {0.0f, -faceSize.y * 0.3f};
            labelSize = {faceSize.x - Palette::CORNER_RADIUS, faceSize.y * 0.3f};
        }
        labelText = Label(faceObject, "Label", labelPosition, labelSize, label, fontSize, ink,
                          host::FontFace::DISPLAY);
    }
    // Icon and label are null when their strings were empty, so callers must check `icon()` and
    // `label()` before use.
    button->SetParts(faceImage, lipImage, iconImage, labelText);
    return button;
}
