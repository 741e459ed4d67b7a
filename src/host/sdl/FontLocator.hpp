#pragma once

#include <filesystem>

namespace host {

// Finds the font the interface draws its texts with: DejaVu Sans from fonts-dejavu-core, looked up in
// the usual system folders. The path is only a default; the executable's `--font` option overrides it.
class FontLocator {
public:
    // The first DejaVu Sans found on the system, or the Debian path when none is (loading it then
    // fails with one clear log line and texts draw as placeholders).
    static std::filesystem::path DefaultFont();
};

} // namespace host
