#include "host/sdl/FontLocator.hpp"

#include <array>
#include <system_error>

namespace host {

namespace {

// The first candidate that exists, else the first one.
template <std::size_t N>
std::filesystem::path FirstFound(const std::array<std::filesystem::path, N>& candidates) {
    std::error_code error;
    for (const std::filesystem::path& candidate : candidates) {
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return candidates.front();
}

} // namespace

std::filesystem::path FontLocator::DefaultFont() {
    // Debian and Ubuntu first, then the layouts of Arch, Fedora and a local install.
    static const std::array<std::filesystem::path, 4> CANDIDATES{
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    return FirstFound(CANDIDATES);
}

std::filesystem::path FontLocator::DefaultDisplayFont() {
    static const std::array<std::filesystem::path, 4> CANDIDATES{
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/TTF/Comfortaa-Bold.ttf",
        "/usr/share/fonts/comfortaa/Comfortaa-Bold.ttf",
        "/usr/local/share/fonts/Comfortaa-Bold.ttf",
    };
    return FirstFound(CANDIDATES);
}

} // namespace host
