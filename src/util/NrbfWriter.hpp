#pragma once

#include "host/Result.hpp"
#include "util/NrbfValue.hpp"

#include <cstdint>
#include <vector>

// Writes a tree of values as a stream of the record-based binary serialisation format, laid out
// the way the runtime's own formatter lays it out: objects referenced from members follow their
// referrer in the order they were met, strings and value-type objects stand inline, the second and
// later objects of a class point back at the first one's description, a library record precedes
// the first class that needs it, and one counter numbers objects and libraries alike.
class NrbfWriter {
public:
    // The root must be a class object, an array or a string. A value that does not fit its declared
    // member type, or text that is not UTF-8, is refused.
    static host::Result<std::vector<std::uint8_t>> Write(const NrbfValue& root);
};
