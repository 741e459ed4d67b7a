#include "host/Application.hpp"

#include "host/BackKeyReceiver.hpp"
#include "host/Canvas.hpp"
#include "host/HostLog.hpp"
#include "host/Input.hpp"
#include "host/NullAudioDevice.hpp"
#include "host/NullRenderBackend.hpp"
#include "host/Time.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

namespace host {

namespace {
Application* current = nullptr;
}

Application::Application(std::unique_ptr<Clock> clock)
    : _clock(std::move(clock)), _renderBackend(std::make_unique<NullRenderBackend>()),
      _audioDevice(std::make_unique<NullAudioDevice>()) {
    assert(current == nullptr && "only one application at a time");
    assert(_clock && "an application needs a clock");
    current = this;
    Time::Reset();
    Input::BeginFrame();
    _startTime = _lastTime = _clock->Now();
    _events.reserve(64);
    _posted.reserve(64);
}

Application::~Application() {
    _routines.StopEverything();
    _tweens.CancelEverything();
    _sceneManager.DestroyAll();
    // Hooks of the dying objects may have started more.
    _routines.StopEverything();
    _tweens.CancelEverything();
    current = nullptr;
}

Application& Application::Current() {
    assert(current != nullptr && "no application exists");
    return *current;
}

bool Application::HasCurrent() {
    return current != nullptr;
}

void Application::SetRenderBackend(std::unique_ptr<RenderBackend> backend) {
    _renderBackend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void Application::SetEventSource(std::unique_ptr<EventSource> source) {
    _eventSource = std::move(source);
}

void Application::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
    _audioDevice = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

int Application::AddFocusListener(FocusListener listener) {
    const int id = _nextFocusListenerId++;
    _focusListeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemoveFocusListener(int id) {
    std::erase_if(_focusListeners, [id](const auto& entry) { return entry.first == id; });
}

void Application::SetSafeAreaInsets(float left, float top, float right, float bottom) {
    _safeAreaInsets[0] = left;
    _safeAreaInsets[1] = top;
    _safeAreaInsets[2] = right;
    _safeAreaInsets[3] = bottom;
}

Rect Application::safeArea() const {
    const auto inset = [](float value, float limit) { return std::clamp(value, 0.0f, limit); };
    const float left = inset(_safeAreaInsets[0], _screenSize.x);
    const float bottom = inset(_safeAreaInsets[3], _screenSize.y);
    const float right = inset(_safeAreaInsets[2], _screenSize.x - left);
    const float top = inset(_safeAreaInsets[1], _screenSize.y - bottom);
    return {left, bottom, _screenSize.x - left - right, _screenSize.y - bottom - top};
}

void Application::LayOutCanvases() {
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        canvas->Layout(_screenSize, safeArea(), _dpi);
    }
    // Said once each time the window becomes too small, not every frame it stays so.
    const bool tooSmall = Canvas::IsTooSmall(_screenSize, _dpi);
    if (tooSmall && !_tooSmall) {
        const float dp = Canvas::DEFAULT_DPI / _dpi;
        const Vector2 minimum = Canvas::MinWindowDp(_screenSize);
        HostLog::Write(LogLevel::WARNING, "The window is " + std::to_string(std::lround(_screenSize.x * dp)) +
                                              "x" + std::to_string(std::lround(_screenSize.y * dp)) +
                                              " dp, smaller than the " +
                                              std::to_string(std::lround(minimum.x)) + "x" +
                                              std::to_string(std::lround(minimum.y)) +
                                              " dp a finger needs: the interface is scaled down to fit it");
    }
    _tooSmall = tooSmall;
}

void Application::SetFocus(bool focused) {
    if (_focused == focused) {
        return;
    }
    _focused = focused;
    // A copy: a listener may add or remove listeners.
    const auto listeners = _focusListeners;
    for (const auto& [id, listener] : listeners) {
        listener(focused);
    }
}

void Application::PollInput() {
    Input::BeginFrame();
    _events.clear();
    if (_eventSource) {
        _eventSource->Poll(_events);
    }
    _events.insert(_events.end(), _posted.begin(), _posted.end());
    _posted.clear();
    for (const PlatformEvent& event : _events) {
        switch (event.type) {
        case PlatformEvent::Type::KeyDown:
            // Whatever is drawn over every screen answers the back key before the screens read it.
            if (event.key != KeyCode::Escape || !BackKeyReceiver::Deliver()) {
                Input::KeyDown(event.key);
            }
            break;
        case PlatformEvent::Type::PointerDown:
            Input::Pointer(true, event.position);
            break;
        case PlatformEvent::Type::PointerUp:
            Input::Pointer(false, event.position);
            break;
        case PlatformEvent::Type::PointerMove:
        case PlatformEvent::Type::Wheel:
            break;
        case PlatformEvent::Type::FocusGained:
            SetFocus(true);
            break;
        case PlatformEvent::Type::FocusLost:
            SetFocus(false);
            break;
        case PlatformEvent::Type::QuitRequested:
            Quit();
            break;
        case PlatformEvent::Type::WindowResized:
            _screenSize = event.size;
            break;
        }
    }
}

// One frame, in this order (the game and its tests rely on it):
// 1. Poll platform events into this frame's input (back key, pointer down/up with screen position,
//    focus gained/lost, quit, resize); focus changes reach the focus listeners here, and the back key
//    the top back-key receiver, when one is enabled, instead of the frame's input.
// 2. Advance the clock: unscaled delta from the clock clamped to 0.1 s, scaled delta = unscaled delta x
//    time scale; the frame count goes up.
// 3. Lay the canvases out for the window and dispatch the pointer events (downs, moves, ups, wheel
//    notches) through the overlay's hit test and gestures.
// 4. Update: every active and enabled component (Start first, the first time), in creation order.
// 5. Resume routines whose wait is over (next frame, seconds, conditions), in start order.
// 6. Advance tweens (scaled or real time per tween), in creation order.
// 7. Render.
// 8. Resume routines waiting for the end of the frame.
// 9. Destroy what was marked for destruction (timed destroys that came due included), then carry out a
//    pending scene load.
void Application::Tick() {
    PollInput();

    const double now = _clock->Now();
    Time::Advance(now - _lastTime, now - _startTime);
    _lastTime = now;

    LayOutCanvases();
    _eventSystem.SetScreenSize(_screenSize);
    const double realtime = Time::unscaledTimeAsDouble();
    for (const PlatformEvent& event : _events) {
        switch (event.type) {
        case PlatformEvent::Type::PointerDown:
            _eventSystem.PointerDown(event.position, event.pointer, realtime);
            break;
        case PlatformEvent::Type::PointerMove:
            _eventSystem.PointerMove(event.position, event.pointer);
            break;
        case PlatformEvent::Type::PointerUp:
            _eventSystem.PointerUp(event.position, event.pointer, realtime);
            break;
        case PlatformEvent::Type::Wheel:
            _eventSystem.Wheel(event.position, event.amount);
            break;
        default:
            break;
        }
    }

    _sceneManager.Update();
    _routines.ResumeWaiting();
    _tweens.Advance();
    _renderBackend->Render(*this);
    _routines.ResumeEndOfFrame();
    _sceneManager.EndFrame();
}

} // namespace host
