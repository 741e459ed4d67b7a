/*
 * Checks the way from SDL events to the host's PlatformEvents. The helpers build single SDL
 * events, and a table pairs each with the event that SdlEventMapper::Map must return for a fixed
 * high-DPI screen, or with none where it must be dropped. The second test goes through a real SDL
 * queue: it opens a headless display, pushes events and polls an SdlEventSource twice. Positions
 * change on the way from SDL's top-left origin to pixels counted from the bottom.
 */
#include "host/sdl/SdlEventMapper.hpp"

#include "host/sdl/SdlDisplay.hpp"
#include "host/sdl/SdlEventSource.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace host {
namespace {

// A high-DPI window: 960x540 window units drawn on 1920x1080 pixels.
const SdlEventMapper::Screen SCREEN{{960.0f, 540.0f}, {1920.0f, 1080.0f}};

// A nonzero repeat marks the events SDL sends while a key is held down; the mapper must drop them,
// so that one press counts once.
SDL_Event Key(SDL_Scancode scancode, int repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.repeat = static_cast<Uint8>(repeat);
    return event;
}

// For a button going down or up, in window units from the top left. SDL sets which to
// SDL_TOUCH_MOUSEID on mouse events it makes from touches; mapping those too would report one
// touch twice.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Finger positions are fractions of the window, not window units, so they scale by the pixel size:
// (0.25, 0.25) becomes 0.25 * 1920 = 480 and (1 - 0.25) * 1080 = 810.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 0) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.fingerId = finger;
    return event;
}

// The last argument is the mask of buttons held during the motion; 0 is a hovering mouse, which
// maps to nothing.
SDL_Event Motion(int x, int y, Uint32 buttons) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = buttons;
    return event;
}

// Sets only the vertical amount, so 0 notches stands for a purely sideways turn. With
// SDL_MOUSEWHEEL_FLIPPED the amount arrives with its sign reversed, and the mapper has to turn it
// back.
SDL_Event Wheel(float notches, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = notches;
    event.wheel.direction = direction;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    return event;
}

// Window events share one SDL type and differ in this second code.
SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Of(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// An empty expected value means that the mapper must drop the event.
struct Case {
    std::string name;
    SDL_Event event;
    std::optional<PlatformEvent> expected;
};

using Type = PlatformEvent::Type;

// For the mouse, (100, 40) in the 960x540 window becomes 100 * 2 = 200 and (540 - 40) * 2 = 1000.
// The resize event carries no size of its own here, so the expected one can only come from SCREEN.
TEST(SdlEventMapperTest, MapsSdlEventsToPlatformEvents) {
    const Case cases[] = {
        {"escape", Key(SDL_SCANCODE_ESCAPE), PlatformEvent::Key(KeyCode::Escape)},
        {"android back", Key(SDL_SCANCODE_AC_BACK), PlatformEvent::Key(KeyCode::Escape)},
        {"held escape repeats", Key(SDL_SCANCODE_ESCAPE, 1), std::nullopt},
        {"backquote", Key(SDL_SCANCODE_GRAVE), PlatformEvent::Key(KeyCode::Backquote)},
        {"other key", Key(SDL_SCANCODE_Q), PlatformEvent::Key(KeyCode::Other)},
        // Window units doubled to pixels, y flipped to count from the bottom.
        {"mouse down", Mouse(SDL_MOUSEBUTTONDOWN, 100, 40), PlatformEvent::Down({200.0f, 1000.0f})},
        {"mouse up", Mouse(SDL_MOUSEBUTTONUP, 960, 540), PlatformEvent::Up({1920.0f, 0.0f})},
        {"right button", Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), std::nullopt},
        {"mouse copy of a touch", Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         std::nullopt},
        // Fingers count from pointer 1; the mouse is pointer 0.
        {"finger down", Finger(SDL_FINGERDOWN, 0.25f, 0.25f), PlatformEvent::Down({480.0f, 810.0f}, 1)},
        {"finger up", Finger(SDL_FINGERUP, 0.5f, 1.0f), PlatformEvent::Up({960.0f, 0.0f}, 1)},
        {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), PlatformEvent::Of(Type::FocusGained)},
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), PlatformEvent::Of(Type::FocusLost)},
        {"to background", Of(SDL_APP_WILLENTERBACKGROUND), PlatformEvent::Of(Type::FocusLost)},
        {"resized", Window(SDL_WINDOWEVENT_SIZE_CHANGED), PlatformEvent::Resized({1920.0f, 1080.0f})},
        {"quit", Of(SDL_QUIT), PlatformEvent::Of(Type::QuitRequested)},
        {"mouse motion", Of(SDL_MOUSEMOTION), std::nullopt},
        {"hovering mouse", Motion(10, 10, 0), std::nullopt},
        {"dragging mouse", Motion(100, 40, SDL_BUTTON_LMASK), PlatformEvent::Move({200.0f, 1000.0f})},
        {"finger moving", Finger(SDL_FINGERMOTION, 0.25f, 0.25f, 7),
         PlatformEvent::Move({480.0f, 810.0f}, 8)},
        {"second finger", Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1), PlatformEvent::Down({960.0f, 540.0f}, 2)},
        {"wheel away", Wheel(1.5f, 100, 40), PlatformEvent::Wheel({200.0f, 1000.0f}, 1.5f)},
        {"flipped wheel", Wheel(1.0f, 0, 0, SDL_MOUSEWHEEL_FLIPPED),
         PlatformEvent::Wheel({0.0f, 1080.0f}, -1.0f)},
        {"sideways wheel", Wheel(0.0f, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<PlatformEvent> mapped = SdlEventMapper::Map(c.event, SCREEN);
        // Must stop the test on a mismatch, since the checks below read the expected event
        // whenever one was mapped.
        ASSERT_EQ(mapped.has_value(), c.expected.has_value()) << c.name;
        if (mapped) {
            // All fields are compared, including those an event of this type does not use, so a
            // stray value in one of them fails too.
            EXPECT_EQ(mapped->type, c.expected->type) << c.name;
            EXPECT_EQ(mapped->key, c.expected->key) << c.name;
            EXPECT_EQ(mapped->position, c.expected->position) << c.name;
            EXPECT_EQ(mapped->size, c.expected->size) << c.name;
            EXPECT_EQ(mapped->pointer, c.expected->pointer) << c.name;
            EXPECT_EQ(mapped->amount, c.expected->amount) << c.name;
        }
    }
}

TEST(SdlEventSourceTest, ReportsTheScreenSizeOnceAndQueuedEventsInOrder) {
    const Result<std::unique_ptr<SdlDisplay>> opened = SdlDisplay::Open(SdlDisplay::Mode::HEADLESS);
    ASSERT_TRUE(opened) << opened.Error().message;
    const std::unique_ptr<SdlDisplay>& display = *opened;
    SdlEventSource source(*display, nullptr);
    // Opening the display may queue window events of its own, which would upset the count below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    SDL_Event back = Key(SDL_SCANCODE_AC_BACK);
    SDL_PushEvent(&down);
    SDL_PushEvent(&back);
    std::vector<PlatformEvent> events;
    source.Poll(events);
    // Two events were pushed, yet three arrive: the source adds the screen size itself on the
    // first poll, after the queued events.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    // Headless, the window is the 1920x1080 surface itself.
    EXPECT_EQ(events[0].position, Vector2(10.0f, 1060.0f));
    EXPECT_EQ(events[1].key, KeyCode::Escape);
    EXPECT_EQ(events[2].type, Type::WindowResized);
    EXPECT_EQ(events[2].size, Vector2(1920.0f, 1080.0f));

    // Nothing was pushed since and the size is the same, so the second poll must report nothing.
    events.clear();
    source.Poll(events);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace host
