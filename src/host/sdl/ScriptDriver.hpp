#pragma once

#include "host/Vector2.hpp"
#include "host/sdl/Script.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace host {

class Application;
class Object;
class StateQuery;

// Runs a `Script` on the game's own frames. The main loop calls `BeforeFrame` before every
// `Application::Tick`: the driver runs commands in order until one has to wait, then lets the frame
// run. The first command runs after the game's first frame, once the screen is laid out. Input commands
// (`click`, `tap`, `zoom`, `zoom-at`, `drag`, `key back`) post their events for the coming frame and let it
// run before the next command, so an expectation after a click sees its effect. Waits count game time (the
// clock's unscaled time) and frames, so a run with a fixed step is deterministic.
//
// `click PATH` presses and releases the pointer at the centre of the object's rectangle in the same
// frame, through the normal hit test: whatever is on top takes it, as it would take a finger.
// `expect-layout` fails naming every interactive element a finger can reach now that lies outside the
// window or the safe area or overlaps another (see `LayoutCheck`). `tap X Y` presses and releases at a point
// of the reference canvas (1920x1080 units, origin bottom left), scaled to the window as the canvas is, so
// that one script taps the same spot in a window and headless. `zoom X Y FACTOR` turns the wheel at such
// a point by as many notches as multiply the zoom by FACTOR (what a pinch there does too), `zoom-at
// PATH FACTOR` does the same at the centre of an object's rectangle (where `click` would press), and
// `drag X1 Y1 X2 Y2` presses at the first point, moves to the second in even steps and lifts, all in
// one frame. A failed expectation, an unknown or inactive
// object, a refused console command, a failed screenshot or a state that does not come in time ends the run
// as FAILED with a message naming the script line.
class ScriptDriver {
public:
    enum class Status { RUNNING, FINISHED, QUIT, FAILED };
    using ScreenshotHook = std::function<bool(const std::filesystem::path& path)>;

    ScriptDriver(Script script, Application& application, ScreenshotHook screenshot);

    // Null until the game registers one.
    void SetStateQuery(const StateQuery* query) { _stateQuery = query; }
    Status BeforeFrame();
    Status status() const { return _status; }
    // Whether the script may reach a `screenshot` command, or its end (`quit` included) when
    // `endCounts`, within the coming `frames` calls of `BeforeFrame`, one frame of `frameSeconds` apart,
    // counting this one. Asked in the render phase, it tells a run that draws only what is looked at
    // which frames to draw: time and frame waits are foreseen exactly, a `wait-until-state` as over
    // once its state is on top, transition or not, so that a doubt draws a frame rather than skips one.
    bool ShotWithin(int frames, double frameSeconds, bool endCounts) const;
    // "FILE:LINE: what went wrong" after a failure.
    const std::string& failure() const { return _failure; }

private:
    enum class Step { DONE, DONE_AFTER_FRAME, WAIT, FAIL };
    static constexpr int DRAG_STEPS = 8;

    Step Run(const Script::Command& command);
    Step Fail(const Script::Command& command, const std::string& message);
    // A point of the reference canvas in screen pixels.
    Vector2 ScreenPoint(double x, double y) const;
    // The wheel notches that multiply the zoom by `factor`.
    static float WheelNotches(double factor);
    // The object at a scene path for `command`; null after failing the command.
    Object* FindObject(const Script::Command& command, const std::string& path, Step& step);
    std::string DescribeState() const;

    Script _script;
    Application& _application;
    ScreenshotHook _screenshot;
    const StateQuery* _stateQuery = nullptr;
    std::size_t _next = 0;
    // Whether the current command's wait has begun, and when.
    bool _waiting = false;
    double _waitStartTime = 0.0;
    std::uint64_t _waitStartFrame = 0;
    Status _status = Status::RUNNING;
    std::string _failure;
};

} // namespace host
