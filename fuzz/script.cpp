// Feeds arbitrary text to the driver-script parser: it must parse or refuse with a line, never crash.
#include "host/sdl/Script.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = host::Script::Parse(text, "fuzz.script");
    if (!result && result.Error().message.empty()) {
        __builtin_trap();
    }
    return 0;
}
