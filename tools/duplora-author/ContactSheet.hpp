#pragma once

#include "host/Result.hpp"

#include <filesystem>

namespace author {

// A review copy of a whole pack on one page: every picture of the catalogue, in its order, as the two
// boards show it (the picture, and the picture with every patch drawn on it) side by side, each patch
// outlined on both in the colour of its difficulty (easy green, normal amber, hard red). Each theme
// starts a row of its own, so that pictures laid out alike stand next to each other.
class ContactSheet {
public:
    // Pixels a copy takes on the sheet, and the pairs in a row.
    static constexpr int COPY_SIZE = 256;
    static constexpr int PAIRS_PER_ROW = 4;

    // Writes the sheet of the pack at `pack` as a PNG at `out`; refused, naming the file that could not
    // be read or written.
    static host::Result<void> Write(const std::filesystem::path& pack, const std::filesystem::path& out);
};

} // namespace author
