#include "host/sdl/SdlEventMapper.hpp"

#include <SDL.h>

namespace host {

namespace {

KeyCode KeyOf(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        return KeyCode::Escape;
    case SDL_SCANCODE_RETURN:
        return KeyCode::Return;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_GRAVE:
        return KeyCode::Backquote;
    case SDL_SCANCODE_F1:
        return KeyCode::F1;
    default:
        return KeyCode::Other;
    }
}

// Mouse coordinates are window units from the top left; the overlay counts output pixels from the
// bottom left.
Vector2 FromWindow(int x, int y, const SdlEventMapper::Screen& screen) {
    const float scaleX = screen.windowSize.x > 0.0f ? screen.outputSize.x / screen.windowSize.x : 1.0f;
    const float scaleY = screen.windowSize.y > 0.0f ? screen.outputSize.y / screen.windowSize.y : 1.0f;
    return {static_cast<float>(x) * scaleX, screen.outputSize.y - static_cast<float>(y) * scaleY};
}

// Finger coordinates are fractions of the window.
Vector2 FromTouch(float x, float y, const SdlEventMapper::Screen& screen) {
    return {x * screen.outputSize.x, screen.outputSize.y - y * screen.outputSize.y};
}

} // namespace

std::optional<PlatformEvent> SdlEventMapper::Map(const SDL_Event& event, const Screen& screen) {
    switch (event.type) {
    case SDL_QUIT:
        return PlatformEvent::Of(PlatformEvent::Type::QuitRequested);
    case SDL_KEYDOWN:
        // Held keys repeat; the game wants the press only.
        if (event.key.repeat != 0) {
            return std::nullopt;
        }
        return PlatformEvent::Key(KeyOf(event.key.keysym.scancode));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL copies every touch as a mouse event too; the finger events below already carry it.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        const Vector2 position = FromWindow(event.button.x, event.button.y, screen);
        return event.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Down(position)
                                                 : PlatformEvent::Up(position);
    }
    case SDL_MOUSEMOTION:
        // Only a held button drags; a hovering mouse means nothing to the game.
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return PlatformEvent::Move(FromWindow(event.motion.x, event.motion.y, screen));
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        const float notches =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        if (notches == 0.0f) {
            return std::nullopt;
        }
        return PlatformEvent::Wheel(FromWindow(event.wheel.mouseX, event.wheel.mouseY, screen), notches);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const Vector2 position = FromTouch(event.tfinger.x, event.tfinger.y, screen);
        // Finger ids only need to differ from each other; the mouse keeps pointer 0.
        const auto finger =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(event.tfinger.fingerId) + 1u);
        switch (event.type) {
        case SDL_FINGERDOWN:
            return PlatformEvent::Down(position, finger);
        case SDL_FINGERMOTION:
            return PlatformEvent::Move(position, finger);
        default:
            return PlatformEvent::Up(position, finger);
        }
    }
    case SDL_APP_DIDENTERFOREGROUND:
        return PlatformEvent::Of(PlatformEvent::Type::FocusGained);
    case SDL_APP_WILLENTERBACKGROUND:
        return PlatformEvent::Of(PlatformEvent::Type::FocusLost);
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return PlatformEvent::Of(PlatformEvent::Type::FocusGained);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return PlatformEvent::Of(PlatformEvent::Type::FocusLost);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return PlatformEvent::Resized(screen.outputSize);
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

} // namespace host
