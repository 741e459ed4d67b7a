#pragma once

#include "platform/OverlayLook.hpp"

// The games service's sheets in the game's own look: the dimmer of a popup, a light rounded panel,
// titles in the display face and ink lettering, the orange main action beside a light second one.
// The main scene hands it to the overlays when it is built.
class ServiceSheetLook final : public platform::OverlayLook {
public:
    host::Object* Blocker(host::Object* parent) const override;
    host::Object* Panel(host::Object* parent, host::Vector2 size) const override;
    void ResizePanel(host::Object* panel, host::Vector2 size) const override;
    host::Text* Label(host::Object* parent, const std::string& name, const std::string& text,
                      host::Vector2 position, host::Vector2 size, bool title) const override;
    host::Object* Button(host::Object* parent, const std::string& name, const std::string& label,
                         host::Vector2 position, host::Vector2 size, bool primary,
                         std::function<void()> onClick) const override;
};
