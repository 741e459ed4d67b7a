// Feeds arbitrary bytes to the picture decoder: PNG and JPEG are decoded, anything else refused.
#include "host/Texture.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texture = host::Texture::Decode(std::span<const std::uint8_t>(data, size), "fuzz.png");
    if (texture && (*texture)->Width() <= 0) {
        __builtin_trap();
    }
    return 0;
}
