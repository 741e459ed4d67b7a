#pragma once

#include "host/Result.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A driver script: one command a line, run in order on the game's own frames (see `ScriptDriver`).
//
//   wait SECONDS                    wait-frames N              wait-until-state NAME [TIMEOUT]
//   click PATH                      tap X Y                    key back
//   zoom X Y FACTOR                 zoom-at PATH FACTOR        drag X1 Y1 X2 Y2
//   console "Action Name"           set "Variable Name" VALUE  screenshot FILE
//   expect-state NAME               expect-text PATH "TEXT"    expect-active PATH
//   expect-inactive PATH            expect-gone PATH           quit
//
// Words are separated by blanks; a word with blanks is written in double quotes, inside which \" and
// \\ stand for a quote and a backslash. A `#` outside quotes starts a comment. Scripts come from
// outside the game, so parsing is strict and bounded: an unknown command, a missing or extra
// argument, a number that does not parse completely, an overlong line or file are all refused with
// the file and line named.
class Script {
public:
    enum class Kind {
        WAIT,
        WAIT_FRAMES,
        WAIT_UNTIL_STATE,
        CLICK,
        TAP,
        ZOOM,
        ZOOM_AT,
        DRAG,
        KEY_BACK,
        CONSOLE,
        SET,
        SCREENSHOT,
        EXPECT_STATE,
        EXPECT_TEXT,
        EXPECT_ACTIVE,
        EXPECT_INACTIVE,
        EXPECT_GONE,
        EXPECT_LAYOUT,
        EXPECT_FILLED,
        QUIT,
    };

    struct Command {
        Kind kind;
        int line;
        // The command's word arguments in order (state name, path, action, variable, file, text).
        std::vector<std::string> words;
        // Seconds for `wait` and the timeout of `wait-until-state`; X and Y for `tap` and `zoom`, the
        // factor of `zoom` in `third` (of `zoom-at` in `first`); X1 Y1 X2 Y2 of `drag` in order; the frame
        // count of `wait-frames` in `first`.
        double first = 0.0;
        double second = 0.0;
        double third = 0.0;
        double fourth = 0.0;
    };

    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
    static constexpr std::size_t MAX_LINE_BYTES = 4096;
    // How long `wait-until-state` waits when the script gives no timeout, in seconds of game time.
    static constexpr double DEFAULT_STATE_TIMEOUT = 10.0;
    // No single wait may be longer than a day of game time, so a typo cannot hang a test run for good.
    static constexpr double MAX_WAIT_SECONDS = 86400.0;
    // A `zoom` factor lies in this range (the game keeps its zoom within its own limits anyway).
    static constexpr double MIN_ZOOM_FACTOR = 0.01;
    static constexpr double MAX_ZOOM_FACTOR = 100.0;

    // Parses `text`; `fileName` is only used in error messages, which read "FILE:LINE: what is wrong".
    static Result<Script> Parse(std::string_view text, std::string_view fileName);
    // Reads and parses a file; an unreadable or oversized file is an error on line 0.
    static Result<Script> Load(const std::string& path);

    const std::vector<Command>& Commands() const { return _commands; }
    const std::string& FileName() const { return _fileName; }

private:
    std::vector<Command> _commands;
    std::string _fileName;
};

} // namespace host
