/*
 * Runs a parsed script one command at a time between the game's frames. BeforeFrame keeps handing
 * the command at _next to Run, and the Step it gets back decides whether the next command follows
 * at once, a frame runs first, or the same command is looked at again next time. Run stamps the
 * start of a command in _waiting, _waitStartTime and _waitStartFrame, and BeforeFrame clears
 * _waiting once the command is done, so the two must stay in step. Failures go through Fail, which
 * ends the run. ShotWithin plays the same rules forward on copies of that state, so a change to
 * how a command waits in Run belongs there too.
 */
#include "host/sdl/ScriptDriver.hpp"

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/Console.hpp"
#include "host/EventSystem.hpp"
#include "host/HostLog.hpp"
#include "host/LayoutCheck.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/Time.hpp"
#include "host/Wait.hpp"
#include "host/sdl/StateQuery.hpp"

#include <array>
#include <cmath>
#include <sstream>

namespace host {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Stream formatting drops trailing zeros, so a timeout of 10.0 reads "10 s" where std::to_string
// would give "10.000000".
std::string Seconds(double value) {
    std::ostringstream out;
    out << value << " s";
    return out.str();
}

} // namespace

// The application is held by reference and must outlive the driver; the script and the hook are
// taken over.
ScriptDriver::ScriptDriver(Script script, Application& application, ScreenshotHook screenshot)
    : _script(std::move(script)), _application(application), _screenshot(std::move(screenshot)) {}

// Several commands may run in one call: the loop goes on until one waits, posts input, fails,
// quits or the script ends. Once the status has left RUNNING, further calls only return it.
ScriptDriver::Status ScriptDriver::BeforeFrame() {
    // The overlay lays itself out for the screen in the first frame; before it, no object is where a
    // player would see it.
    if (Time::frameCount() == 0) {
        return _status;
    }
    while (_status == Status::RUNNING) {
        // The end is tested before a command is fetched, so an empty script finishes here. After a
        // last command that posts input, FINISHED comes only with the next call, when the frame
        // that handles the input has run.
        if (_next == _script.Commands().size()) {
            _status = Status::FINISHED;
            break;
        }
        const Script::Command& command = _script.Commands()[_next];
        const Step step = Run(command);
        // _next and _waiting stay as they are, so a waiting command is looked at again next frame
        // with its original start time.
        if (step == Step::WAIT || step == Step::FAIL) {
            break;
        }
        // Without this the next command would measure its wait from the start of this one.
        _waiting = false;
        ++_next;
        if (step == Step::DONE_AFTER_FRAME) {
            break;
        }
    }
    return _status;
}

bool ScriptDriver::ShotWithin(int frames, double frameSeconds, bool endCounts) const {
    if (_status != Status::RUNNING) {
        return false;
    }
    // Everything below works on copies, so asking leaves the real run where it is.
    std::size_t next = _next;
    bool waiting = _waiting;
    double waitStartTime = _waitStartTime;
    std::uint64_t waitStartFrame = _waitStartFrame;
    double now = Time::unscaledTimeAsDouble();
    std::uint64_t frame = Time::frameCount();
    // The first pass stands for the present frame. With `wait-frames 2` about to start and a
    // `screenshot` after it, the frame difference is 0, 1 and 2 in the first three passes, so the
    // answer is true for 3 frames and false for 2.
    for (int ahead = 0; ahead < frames; ++ahead, now += frameSeconds, ++frame) {
        bool frameRuns = false;
        while (!frameRuns) {
            if (next == _script.Commands().size()) {
                return endCounts;
            }
            const Script::Command& command = _script.Commands()[next];
            if (!waiting) {
                waiting = true;
                waitStartTime = now;
                waitStartFrame = frame;
            }
            bool done = true;
            switch (command.kind) {
            case Script::Kind::SCREENSHOT:
                return true;
            case Script::Kind::QUIT:
                return endCounts;
            case Script::Kind::WAIT:
                done = now - waitStartTime + Wait::TIME_EPSILON >= command.first;
                break;
            case Script::Kind::WAIT_FRAMES:
                done = static_cast<double>(frame - waitStartFrame) >= command.first;
                break;
            case Script::Kind::WAIT_UNTIL_STATE: {
                // A later state change cannot be foreseen, so the state on top now stands for
                // every frame looked at. Without a state query the command counts as still
                // waiting.
                const std::optional<std::string> top =
                    _stateQuery != nullptr ? _stateQuery->TopStateName() : std::nullopt;
                done = top && *top == command.words[0];
                break;
            }
            case Script::Kind::CLICK:
            case Script::Kind::TAP:
            case Script::Kind::ZOOM:
            case Script::Kind::ZOOM_AT:
            case Script::Kind::DRAG:
            case Script::Kind::KEY_BACK:
                // Input commands are done but take a frame, as DONE_AFTER_FRAME does in Run:
                // `next` moves on and the inner loop ends. The commands under `default` are
                // assumed to succeed and take no frame.
                frameRuns = true;
                break;
            default:
                break;
            }
            if (!done) {
                break; // waits on into the next frame
            }
            waiting = false;
            ++next;
        }
    }
    return false;
}

// With the factor of two thirds, `tap 960 540` lands at 640, 360.
Vector2 ScriptDriver::ScreenPoint(double x, double y) const {
    // Reference-canvas units from the bottom left, whatever the window's size: at 1920x1080 they are
    // pixels, in a 1280x720 window two thirds of one.
    return Vector2{static_cast<float>(x), static_cast<float>(y)} *
           Canvas::ScaleFactorFor(_application.screenSize(), Canvas::DEFAULT_REFERENCE_RESOLUTION,
                                  _application.dpi());
}

// Solves WHEEL_NOTCH_ZOOM to the power n = factor for n. A factor of 1 gives 0 notches and the
// square of WHEEL_NOTCH_ZOOM gives 2; fractions are kept. The logarithm needs a factor above zero,
// and the range in Script starts at 0.01.
float ScriptDriver::WheelNotches(double factor) {
    // Wheel notches zoom by exactly the factor around exactly the point.
    return static_cast<float>(std::log(factor) /
                              std::log(static_cast<double>(EventSystem::WHEEL_NOTCH_ZOOM)));
}

// Sets the status that stops the loop in BeforeFrame and returns Step::FAIL, so that a command can
// fail and leave Run in one statement.
ScriptDriver::Step ScriptDriver::Fail(const Script::Command& command, const std::string& message) {
    _failure = _script.FileName() + ":" + std::to_string(command.line) + ": " + message;
    _status = Status::FAILED;
    HostLog::Write(LogLevel::ERROR, "Script failed: " + _failure);
    return Step::FAIL;
}

// `step` is written only when the object is missing; the caller then returns it as its own result.
Object* ScriptDriver::FindObject(const Script::Command& command, const std::string& path, Step& step) {
    Object* object = Object::FindInScene(path);
    if (object == nullptr) {
        step = Fail(command, "no object at " + path);
    }
    return object;
}

// Reads _stateQuery without a null check, so callers must have ruled out null first, as both
// commands that use it do.
std::string ScriptDriver::DescribeState() const {
    const std::optional<std::string> top = _stateQuery->TopStateName();
    if (!top) {
        return "there is no state manager";
    }
    return "the top state is " + Quoted(*top) + (_stateQuery->InTransition() ? " (in a transition)" : "");
}

ScriptDriver::Step ScriptDriver::Run(const Script::Command& command) {
    // True only at the first look at a command; later looks at a waiting one keep the first
    // stamps.
    if (!_waiting) {
        _waiting = true;
        _waitStartTime = Time::unscaledTimeAsDouble();
        _waitStartFrame = Time::frameCount();
    }
    const double waited = Time::unscaledTimeAsDouble() - _waitStartTime;
    const auto& words = command.words;
    Step step = Step::DONE;

    switch (command.kind) {
    case Script::Kind::WAIT:
        // Summed frame times can fall just short of the target: ten steps of 0.1 add up to
        // slightly less than 1. The epsilon keeps such a wait from taking one frame more.
        return waited + Wait::TIME_EPSILON >= command.first ? Step::DONE : Step::WAIT;
    case Script::Kind::WAIT_FRAMES:
        return static_cast<double>(Time::frameCount() - _waitStartFrame) >= command.first ? Step::DONE
                                                                                          : Step::WAIT;
    case Script::Kind::WAIT_UNTIL_STATE: {
        if (_stateQuery == nullptr) {
            return Fail(command,
                        "wait-until-state " + Quoted(words[0]) + ": the game registers no screen states");
        }
        const std::optional<std::string> top = _stateQuery->TopStateName();
        // Tested before the timeout, so a state that arrives in the very frame in which the time
        // runs out still passes. The transition must be over as well, so that the next command
        // meets a settled screen.
        if (top && *top == words[0] && !_stateQuery->InTransition()) {
            return Step::DONE;
        }
        if (waited + Wait::TIME_EPSILON >= command.first) {
            return Fail(command, "state " + Quoted(words[0]) + " did not come within " +
                                     Seconds(command.first) + "; " + DescribeState());
        }
        return Step::WAIT;
    }
    case Script::Kind::CLICK:
    case Script::Kind::ZOOM_AT: {
        Object* object = FindObject(command, words[0], step);
        if (object == nullptr) {
            return step;
        }
        const bool click = command.kind == Script::Kind::CLICK;
        if (!object->activeInHierarchy()) {
            return Fail(command, std::string(click ? "cannot click " : "cannot zoom at ") + words[0] +
                                     ": it is not active");
        }
        const std::array<Vector2, 4> corners = object->WorldCorners();
        // The mean of the four corners is the middle of the rectangle even when it is rotated:
        // corners at (0,0), (0,40), (100,40) and (100,0) give (50,20).
        const Vector2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
        if (click) {
            _application.PostEvent(PlatformEvent::Down(centre));
            _application.PostEvent(PlatformEvent::Up(centre));
        } else {
            _application.PostEvent(PlatformEvent::Wheel(centre, WheelNotches(command.first)));
        }
        return Step::DONE_AFTER_FRAME;
    }
    case Script::Kind::TAP: {
        const Vector2 point = ScreenPoint(command.first, command.second);
        _application.PostEvent(PlatformEvent::Down(point));
        _application.PostEvent(PlatformEvent::Up(point));
        return Step::DONE_AFTER_FRAME;
    }
    case Script::Kind::ZOOM: {
        // As wheel notches, which zoom by exactly the factor around exactly the point.
        const float notches =
            static_cast<float>(std::log(command.third) / std::log(EventSystem::WHEEL_NOTCH_ZOOM));
        _application.PostEvent(PlatformEvent::Wheel(ScreenPoint(command.first, command.second), notches));
        return Step::DONE_AFTER_FRAME;
    }
    case Script::Kind::DRAG: {
        // A finger pressed at the start, moved there in even steps and lifted, all in one frame.
        const Vector2 from = ScreenPoint(command.first, command.second);
        const Vector2 to = ScreenPoint(command.third, command.fourth);
        _application.PostEvent(PlatformEvent::Down(from));
        // The cast makes this a float division. The moves fall at 1/8, 2/8 and so on up to 8/8 of
        // the way, so the last one reaches the end point before the finger lifts there.
        for (int step = 1; step <= DRAG_STEPS; ++step) {
            _application.PostEvent(
                PlatformEvent::Move(Vector2::Lerp(from, to, static_cast<float>(step) / DRAG_STEPS)));
        }
        _application.PostEvent(PlatformEvent::Up(to));
        return Step::DONE_AFTER_FRAME;
    }
    case Script::Kind::KEY_BACK:
        _application.PostEvent(PlatformEvent::Key(KeyCode::Escape));
        return Step::DONE_AFTER_FRAME;
    case Script::Kind::CONSOLE:
        // The action runs at once and no frame follows it, so a command right after it sees only
        // what the action changed directly. An effect that needs a frame calls for a `wait-frames
        // 1` in between.
        return Console::Instance().RunAction(words[0])
                   ? Step::DONE
                   : Fail(command, "no console action " + Quoted(words[0]));
    case Script::Kind::SET:
        return Console::Instance().SetValueFromText(words[0], words[1])
                   ? Step::DONE
                   : Fail(command, "cannot set " + Quoted(words[0]) + " to " + Quoted(words[1]));
    case Script::Kind::SCREENSHOT:
        // A hook that was never set fails the command just as one that returns false.
        return _screenshot && _screenshot(words[0])
                   ? Step::DONE
                   : Fail(command, "cannot write the screenshot " + words[0]);
    case Script::Kind::EXPECT_STATE: {
        if (_stateQuery == nullptr) {
            return Fail(command,
                        "expect-state " + Quoted(words[0]) + ": the game registers no screen states");
        }
        const std::optional<std::string> top = _stateQuery->TopStateName();
        // Unlike `wait-until-state`, this passes while a transition is still running, as long as
        // the named state is on top.
        return top && *top == words[0]
                   ? Step::DONE
                   : Fail(command, "expected state " + Quoted(words[0]) + ", but " + DescribeState());
    }
    case Script::Kind::EXPECT_TEXT: {
        Object* object = FindObject(command, words[0], step);
        if (object == nullptr) {
            return step;
        }
        const Text* text = object->GetComponent<Text>();
        if (text == nullptr) {
            return Fail(command, words[0] + " has no text");
        }
        // The text as shown (markup removed) or as written, so that either may be expected.
        if (text->PlainText() == words[1] || text->text() == words[1]) {
            return Step::DONE;
        }
        return Fail(command, "expected " + words[0] + " to read " + Quoted(words[1]) + ", but it reads " +
                                 Quoted(text->PlainText()));
    }
    case Script::Kind::EXPECT_ACTIVE:
    case Script::Kind::EXPECT_INACTIVE: {
        Object* object = FindObject(command, words[0], step);
        if (object == nullptr) {
            return step;
        }
        const bool wanted = command.kind == Script::Kind::EXPECT_ACTIVE;
        // One comparison serves both commands. Either way the object has to exist:
        // `expect-inactive` on a missing object has already failed above.
        if (object->activeInHierarchy() == wanted) {
            return Step::DONE;
        }
        return Fail(command, words[0] + " is " + (wanted ? "not active" : "active"));
    }
    // FindObject is not used here because it would fail the command in the very case that counts
    // as success.
    case Script::Kind::EXPECT_GONE:
        // A closed overlay is destroyed, not hidden: nothing of it is left to find.
        if (Object::FindInScene(words[0]) == nullptr) {
            return Step::DONE;
        }
        return Fail(command, words[0] + " is still there");
    case Script::Kind::EXPECT_LAYOUT: {
        const std::vector<std::string> problems = LayoutCheck::Problems(_application);
        if (problems.empty()) {
            return Step::DONE;
        }
        std::string message = "the layout does not hold at " +
                              std::to_string(static_cast<int>(_application.screenSize().x)) + "x" +
                              std::to_string(static_cast<int>(_application.screenSize().y)) + ":";
        // Each problem gets an indented line of its own, so one failure names them all.
        for (const std::string& problem : problems) {
            message += "\n  " + problem;
        }
        return Fail(command, message);
    }
    case Script::Kind::EXPECT_FILLED: {
        // An empty string means that no band was found.
        const std::string band = LayoutCheck::EmptyBand(_application);
        if (band.empty()) {
            return Step::DONE;
        }
        return Fail(command, "the screen does not fill the window at " +
                                 std::to_string(static_cast<int>(_application.screenSize().x)) + "x" +
                                 std::to_string(static_cast<int>(_application.screenSize().y)) + ": " + band);
    }
    case Script::Kind::QUIT:
        // The status ends the loop in BeforeFrame, so commands after `quit` do not run.
        _status = Status::QUIT;
        return Step::DONE;
    }
    // Every case above returns; this line serves only a value outside the enumeration.
    return Step::DONE;
}

} // namespace host
