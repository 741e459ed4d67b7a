#pragma once

#include "host/AudioDevice.hpp"
#include "host/Clock.hpp"
#include "host/EventSource.hpp"
#include "host/EventSystem.hpp"
#include "host/PlatformEvent.hpp"
#include "host/Rect.hpp"
#include "host/RenderBackend.hpp"
#include "host/RoutineScheduler.hpp"
#include "host/RuntimePlatform.hpp"
#include "host/SceneManager.hpp"
#include "host/TweenRunner.hpp"
#include "host/Vector2.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace host {

// The host runtime of one process: owns the clock, the scene, the routines, the tweens, the input,
// the overlay's event routing, the render backend, the audio device and the platform facts, and runs
// one frame per `Tick`.
//
// Lifecycle: exactly one application exists at a time and is reachable through `Current()` while it
// lives; everything in the scene belongs to it. Its destructor stops every routine and tween and
// destroys every object (with their `OnDisable`/`OnDestroy` hooks).
class Application {
public:
    using FocusListener = std::function<void(bool focused)>;

    explicit Application(std::unique_ptr<Clock> clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent();

    // Runs one frame.
    void Tick();

    Clock& clock() { return *_clock; }
    SceneManager& sceneManager() { return _sceneManager; }
    RoutineScheduler& routines() { return _routines; }
    TweenRunner& tweens() { return _tweens; }
    EventSystem& eventSystem() { return _eventSystem; }
    const EventSystem& eventSystem() const { return _eventSystem; }

    // Backends; the defaults draw, poll and play nothing.
    void SetRenderBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& renderBackend() { return *_renderBackend; }
    void SetEventSource(std::unique_ptr<EventSource> source);
    void SetAudioDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& audioDevice() { return *_audioDevice; }
    // Queues an event for the next frame's input phase, after those of the event source (the script
    // driver and tests use it).
    void PostEvent(const PlatformEvent& event) { _posted.push_back(event); }

    // --- Platform facts ----------------------------------------------------------------------
    RuntimePlatform platform() const { return _platform; }
    void SetPlatform(RuntimePlatform platform) { _platform = platform; }
    static constexpr bool isDevelopmentBuild() { return DUPLORA_DEV_BUILD != 0; }
    Vector2 screenSize() const { return _screenSize; }
    void SetScreenSize(Vector2 size) { _screenSize = size; }
    // The part of the window clear of a phone's notch and rounded corners, as insets from each edge in
    // pixels (none on the desktop; `--safe-area` simulates a phone). They hold across resizes.
    void SetSafeAreaInsets(float left, float top, float right, float bottom);
    // The safe area in screen pixels (origin bottom left), clamped to the window: insets larger than
    // the window leave an empty area at its edge, never one outside it.
    Rect safeArea() const;
    // The screen's density in pixels per inch (`Canvas::DEFAULT_DPI` when not told, a pixel a dp).
    float dpi() const { return _dpi; }
    void SetDpi(float dpi) { _dpi = dpi; }
    bool isFocused() const { return _focused; }
    // Listeners hear focus changes in the input phase; the id removes the listener again.
    int AddFocusListener(FocusListener listener);
    void RemoveFocusListener(int id);
    // Asks the main loop to stop after this frame; the platform's quit request does the same.
    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

private:
    void PollInput();
    void SetFocus(bool focused);
    void LayOutCanvases();

    std::unique_ptr<Clock> _clock;
    double _startTime = 0.0;
    double _lastTime = 0.0;
    SceneManager _sceneManager;
    RoutineScheduler _routines;
    TweenRunner _tweens;
    EventSystem _eventSystem;
    std::unique_ptr<RenderBackend> _renderBackend;
    std::unique_ptr<EventSource> _eventSource;
    std::unique_ptr<AudioDevice> _audioDevice;
    std::vector<PlatformEvent> _events;
    std::vector<PlatformEvent> _posted;
    std::vector<std::pair<int, FocusListener>> _focusListeners;
    int _nextFocusListenerId = 1;
    RuntimePlatform _platform = RuntimePlatform::Other;
    Vector2 _screenSize{1920.0f, 1080.0f};
    // Left, top, right, bottom.
    float _safeAreaInsets[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float _dpi = 160.0f;
    bool _tooSmall = false;
    bool _focused = true;
    bool _quitRequested = false;
};

} // namespace host
