/*
 * Draws sheets with the stock overlay widgets by forwarding each piece to OverlayFactory, without
 * keeping any state. Panels are the exception: none is made, so resizing one has nothing to do.
 */
#include "platform/OverlayLook.hpp"

#include "host/Text.hpp"
#include "platform/OverlayFactory.hpp"

namespace platform {

namespace {

constexpr int TITLE_FONT_SIZE = 56;
constexpr int TEXT_FONT_SIZE = 40;

} // namespace

host::Object* OverlayLook::Blocker(host::Object* parent) const {
    return OverlayFactory::AddBlocker(parent);
}

host::Object* OverlayLook::Panel(host::Object* parent, host::Vector2 size) const {
    (void)parent;
    (void)size;
    // Callers must accept null here and go on placing content under the sheet itself.
    return nullptr;
}

void OverlayLook::ResizePanel(host::Object* panel, host::Vector2 size) const {
    // The plain look makes no panels.
    (void)panel;
    (void)size;
}

host::Text* OverlayLook::Label(host::Object* parent, const std::string& name, const std::string& text,
                               host::Vector2 position, host::Vector2 size, bool title) const {
    // The title flag changes only the font size, 56 against 40; position and box are used as
    // given.
    return OverlayFactory::AddLabel(parent, name, text, position, size,
                                    title ? TITLE_FONT_SIZE : TEXT_FONT_SIZE);
}

host::Object* OverlayLook::Button(host::Object* parent, const std::string& name, const std::string& label,
                                  host::Vector2 position, host::Vector2 size, bool primary,
                                  std::function<void()> onClick) const {
    (void)primary;
    // Main and secondary actions look alike here, since the factory has a single button colour.
    return OverlayFactory::AddButton(parent, name, label, position, size, std::move(onClick));
}

} // namespace platform
