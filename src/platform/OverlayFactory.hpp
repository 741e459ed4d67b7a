#pragma once

#include "host/Color.hpp"
#include "host/Vector2.hpp"

#include "platform/OverlayLook.hpp"

#include <functional>
#include <memory>
#include <string>

namespace host {
class Object;
class Text;
} // namespace host

namespace platform {

// Builds the desktop stand-ins' overlays out of the engine's interface widgets: each overlay is a root
// object with its own canvas, drawn above the game's, and surviving scene changes, so that the script
// driver finds its controls at stable paths ("SignInPrompt/SignInButton").
class OverlayFactory {
public:
    // Above every canvas of the game.
    static constexpr int SORTING_ORDER = 1000;
    static constexpr host::Color PANEL_COLOR{0.08f, 0.09f, 0.12f, 0.92f};
    static constexpr host::Color BUTTON_COLOR{0.25f, 0.45f, 0.85f, 1.0f};

    // A new overlay root `name` laid out in reference units.
    static host::Object* CreateRoot(const std::string& name, int sortingOrder = SORTING_ORDER);
    // A full-screen panel under `parent` that swallows every pointer event.
    static host::Object* AddBlocker(host::Object* parent, host::Color color = PANEL_COLOR);
    static host::Text* AddLabel(host::Object* parent, const std::string& name, const std::string& text,
                                host::Vector2 position, host::Vector2 size, int fontSize = 40);
    static host::Object* AddButton(host::Object* parent, const std::string& name, const std::string& label,
                                   host::Vector2 position, host::Vector2 size, std::function<void()> onClick);
    // The overlay answers the back key with `onBack` while it is open, before any screen below sees it.
    static void TakeBackKey(host::Object* root, std::function<void()> onBack);
    // Destroys the overlay held by `overlay`, if it is still there.
    static void Close(std::weak_ptr<host::Object>& overlay);
    static bool IsOpen(const std::weak_ptr<host::Object>& overlay);

    // The look of the games service's sheets: the plain one until the game gives its own. A sheet holds
    // the look it was built in, to arrange its pieces again when the window turns.
    static std::shared_ptr<const OverlayLook> SheetLook();
    static void SetSheetLook(std::shared_ptr<const OverlayLook> look);

private:
    static inline std::shared_ptr<const OverlayLook> _sheetLook;
};

} // namespace platform
