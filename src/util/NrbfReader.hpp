#pragma once

#include "host/Result.hpp"
#include "util/NrbfLimits.hpp"
#include "util/NrbfValue.hpp"

#include <cstdint>
#include <span>

// Reads a stream of the record-based binary serialisation format into a tree of values, strictly
// and within limits. It accepts the records that class graphs, strings and single-dimensional arrays
// need (stream header, library, class with members and types, system class with members and types,
// class with id, object string, member reference, null and runs of nulls, single-object array,
// binary array, message end) and refuses every other record, every malformed or truncated one,
// anything past the end, and graphs where an object is referenced twice, not at all, or in a cycle.
// Names in the bytes are only compared as text; no type is looked up or created from them.
class NrbfReader {
public:
    explicit NrbfReader(NrbfLimits limits = {}) : _limits(limits) {}

    // The root object with every reference resolved, or why the bytes were refused.
    host::Result<NrbfValue> Read(std::span<const std::uint8_t> bytes) const;

private:
    NrbfLimits _limits;
};
