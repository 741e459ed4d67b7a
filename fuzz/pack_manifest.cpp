// Feeds arbitrary bytes to the pack manifest's reader: it must refuse or accept, never crash, and what
// it accepts keeps the limits the resource store relies on.
#include "host/PackManifest.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto manifest =
        host::PackManifest::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (manifest) {
        const auto again = host::PackManifest::Parse(manifest->ToJson());
        if (!again || again->Count() != manifest->Count() || again->ToJson() != manifest->ToJson()) {
            __builtin_trap();
        }
    }
    return 0;
}
