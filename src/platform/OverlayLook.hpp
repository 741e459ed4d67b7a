#pragma once

#include "host/Vector2.hpp"

#include <functional>
#include <string>

namespace host {
class Object;
class Text;
} // namespace host

namespace platform {

// How the games service's sheets (its sign-in prompt, its leaderboard) are drawn. On a phone they are
// the service's own, drawn to sit with the game; the desktop stand-in knows nothing of the game, so
// the game hands its look in at start-up (`OverlayFactory::SetSheetLook`). This base class is the
// plain look that draws them until then, and in the stand-ins' own tests.
//
// Every builder adds its piece as the last child of `parent`, in reference units around the parent's
// centre, and returns its object: the sheets find their controls by name ("SignInPrompt/NotNowButton").
class OverlayLook {
public:
    virtual ~OverlayLook() = default;

    // A full-screen cover that swallows every pointer event.
    virtual host::Object* Blocker(host::Object* parent) const;
    // What the sheet's content stands on; the plain look has none and returns null.
    virtual host::Object* Panel(host::Object* parent, host::Vector2 size) const;
    // Gives a panel made by `Panel` (null for none) a new size, as an open sheet does when the window turns.
    virtual void ResizePanel(host::Object* panel, host::Vector2 size) const;
    // A title (large) or a line of text.
    virtual host::Text* Label(host::Object* parent, const std::string& name, const std::string& text,
                              host::Vector2 position, host::Vector2 size, bool title) const;
    // The sheet's main action (`primary`) or another one.
    virtual host::Object* Button(host::Object* parent, const std::string& name, const std::string& label,
                                 host::Vector2 position, host::Vector2 size, bool primary,
                                 std::function<void()> onClick) const;
};

} // namespace platform
