#pragma once

#include "host/Color.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small system and text operations of the shared toolkit.
class SystemUtil {
public:
    SystemUtil() = delete;

    // The target frame rate; -1 is the platform's default.
    static int targetFrameRate();
    static void targetFrameRate(int frameRate);

    // Layer collisions belong to a 3D physics world the game does not have; kept so callers compile.
    static void SetIgnoreLayerCollision() {}

    // An HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal digits in either
    // case) or a colour name ("red", "darkblue", ...; any letter case). Transparent black (0, 0, 0, 0)
    // when the text is anything else.
    static host::Color HexToColor(std::string_view hexString);

    // "0" for 0; otherwise the number with its digits grouped by thousands with the culture's group
    // separator (the default culture's ","), as "{0:#,###}" formats it.
    static std::string GetCommaText(std::int64_t data);

    // The process's command-line arguments, program name first; main() hands them over at start-up.
    static void SetCommandLineArgs(std::vector<std::string> args);
    // Whether one of the process's command-line arguments equals `argumentName` exactly.
    static bool HasCommandLineArg(std::string_view argumentName);
    // The argument after the first one equal to `argumentName`, as a number; the default when the
    // name is absent, is the last argument, or the value is not wholly a number of that kind.
    static int GetCommandLineArgValue(std::string_view argumentName, int nDefaultValue);
    static float GetCommandLineArgValue(std::string_view argumentName, float flDefaultValue);

    // Asks the host to quit the application at the end of the frame.
    static void QuitGame();
};
