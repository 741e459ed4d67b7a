// Feeds arbitrary bytes to the strict WAV reader: it must refuse or decode, never crash.
#include "host/AudioClip.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clip =
        host::AudioClip::DecodeWav(std::span<const std::uint8_t>(data, size), "fuzz", "fuzz.wav", true);
    if (clip && (*clip)->Length() < 0) {
        __builtin_trap();
    }
    return 0;
}
