// Feeds arbitrary bytes to the strict Ogg Vorbis reader, headers alone and in full: it must refuse or
// decode, never crash, and a decoded clip holds exactly the frames its header gave.
#include "host/AudioClip.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto header = host::AudioClip::DecodeOgg(bytes, "fuzz", "fuzz.ogg", false);
    const auto full = host::AudioClip::DecodeOgg(bytes, "fuzz", "fuzz.ogg", true);
    if (full && (!header || (*full)->FrameCount() != (*header)->FrameCount() ||
                 (*full)->Samples().size() !=
                     (*full)->FrameCount() * static_cast<std::uint64_t>((*full)->Channels()))) {
        __builtin_trap();
    }
    return 0;
}
