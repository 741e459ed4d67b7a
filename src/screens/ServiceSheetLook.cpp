/*
 * Dresses the service's overlays by passing each request to the same building pieces that the
 * game's own screens use. It holds no state: each method picks a piece and hands back the object
 * or text made, or resizes the panel it is given. Positions, sizes and names pass through
 * unchanged.
 */
#include "screens/ServiceSheetLook.hpp"

#include "host/Image.hpp"
#include "host/Object.hpp"
#include "ui/ScreenButton.hpp"
#include "ui/ScreenPieces.hpp"

namespace {

constexpr int TEXT_FONT_SIZE = 42;

} // namespace

host::Object* ServiceSheetLook::Blocker(host::Object* parent) const {
    return ScreenPieces::Dim(parent)->gameObject();
}

host::Object* ServiceSheetLook::Panel(host::Object* parent, host::Vector2 size) const {
    return ScreenPieces::Panel(parent, "Panel", {}, size)->gameObject();
}

void ServiceSheetLook::ResizePanel(host::Object* panel, host::Vector2 size) const {
    // Takes a panel made by `Panel`, whose object carries the image; the position argument is the
    // same default as there.
    ScreenPieces::ResizePanel(panel->GetComponent<host::Image>(), {}, size);
}

host::Text* ServiceSheetLook::Label(host::Object* parent, const std::string& name, const std::string& text,
                                    host::Vector2 position, host::Vector2 size, bool title) const {
    // The font size is given for plain labels alone; a title gets the ink colour instead.
    return title ? ScreenPieces::Title(parent, name, position, size, text, Palette::INK)
                 : ScreenPieces::Label(parent, name, position, size, text, TEXT_FONT_SIZE);
}

host::Object* ServiceSheetLook::Button(host::Object* parent, const std::string& name,
                                       const std::string& label, host::Vector2 position, host::Vector2 size,
                                       bool primary, std::function<void()> onClick) const {
    // Only the chosen branch is evaluated, so `onClick` is moved once although both branches name
    // it.
    ScreenButton* button =
        primary ? ScreenPieces::PrimaryButton(parent, name, position, size, label, "", std::move(onClick))
                : ScreenPieces::SecondaryButton(parent, name, position, size, label, "", std::move(onClick));
    return button->gameObject();
}
