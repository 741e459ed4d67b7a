#pragma once

#include "host/Result.hpp"
#include "util/NrbfClassSchema.hpp"
#include "util/NrbfLimits.hpp"
#include "util/NrbfObject.hpp"
#include "util/NrbfValue.hpp"

#include <cstdint>
#include <span>
#include <vector>

// Turns a schema-described object into the bytes of the record-based binary serialisation format
// and back, in the form the runtime's own binary formatter writes and reads for a class with those
// members. Reading is strict: the root must be exactly the schema's class (name, library, members
// in order with their types); anything else is refused, never half-read. A stream that is exactly
// what ToBytes writes is read without the value tree; every other stream goes through the general
// reader, with the same outcome either way.
class Serializer {
public:
    static host::Result<std::vector<std::uint8_t>> ToBytes(const NrbfObject& object);
    static host::Result<NrbfObject> FromBytes(const NrbfClassSchema& schema,
                                              std::span<const std::uint8_t> bytes,
                                              const NrbfLimits& limits = {});

    // The same through the value tree, for callers that inspect or build the graph themselves.
    static NrbfValue ToValue(const NrbfObject& object);
    static host::Result<NrbfObject> FromValue(const NrbfClassSchema& schema, NrbfValue value);
};
