#pragma once

#include <filesystem>

namespace host {

// Finds the fonts the interface draws its texts with, looked up in the usual system folders: the plain
// face is DejaVu Sans (fonts-dejavu-core), the display face Comfortaa Bold (fonts-comfortaa). The paths
// are only defaults; the executable's `--font` and `--display-font` options override them.
class FontLocator {
public:
    // The first DejaVu Sans found on the system, or the Debian path when none is (loading it then
    // fails with one clear log line and texts draw as placeholders).
    static std::filesystem::path DefaultFont();
    // The first Comfortaa Bold found, or the Debian path when none is.
    static std::filesystem::path DefaultDisplayFont();
};

} // namespace host
