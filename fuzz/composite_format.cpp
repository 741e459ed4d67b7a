// Composite formatting takes format strings from content: any text must format without a crash.
#include "host/CompositeFormat.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    (void)host::CompositeFormat::Format(format, 42, -7.5, "text", 1234567LL);
    return 0;
}
