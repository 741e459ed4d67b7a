#include "host/sdl/FontLocator.hpp"

#include <array>
#include <system_error>

namespace host {

std::filesystem::path FontLocator::DefaultFont() {
    // Debian and Ubuntu first, then the layouts of Arch, Fedora and a local install.
    static const std::array<std::filesystem::path, 4> CANDIDATES{
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    std::error_code error;
    for (const std::filesystem::path& candidate : CANDIDATES) {
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return CANDIDATES.front();
}

} // namespace host
