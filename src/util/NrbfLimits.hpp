#pragma once

#include <cstddef>
#include <cstdint>

// Bounds on what the reader accepts, so that hostile bytes cost bounded memory and time. The
// defaults are far above what a saved game needs (a thousand-entry dictionary uses about 22 KiB,
// 2,000 records and 3,000 values) and far below what could hurt the process.
struct NrbfLimits {
    std::size_t maxBytes = std::size_t{4} << 20;
    std::size_t maxRecords = std::size_t{1} << 17;
    // Each string in UTF-8 bytes, class and member names included.
    std::size_t maxStringBytes = std::size_t{1} << 16;
    // Nesting of objects inside objects, counting both inline records and references.
    std::size_t maxDepth = 32;
    std::size_t maxArrayLength = std::size_t{1} << 17;
    std::size_t maxMembers = 256;
    // Member values and array elements over the whole stream; a run of nulls counts each null.
    std::size_t maxValues = std::size_t{1} << 18;
};
