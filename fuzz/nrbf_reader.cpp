// Feeds arbitrary bytes to the saved-game reader, both as a bare object graph and as the progress
// record's class. Whatever the reader accepts must write back and read again to the same tree, so a
// graph the reader lets through is always one the writer can carry. The record's fast paths (reading
// a stream laid out as written, writing straight from the object) must agree with the general path
// through the value tree: the same streams accepted, the same record read, the same bytes written.

#include "util/NrbfClassSchema.hpp"
#include "util/NrbfReader.hpp"
#include "util/NrbfWriter.hpp"
#include "util/Serializer.hpp"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

const NrbfClassSchema& UserDataSchema() {
    static const NrbfClassSchema schema =
        NrbfClassSchema("UserData", "NrbfFuzz, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null")
            .Bool("_isOnSound")
            .StringBoolDictionary("_completePuzzleDic")
            .Int32("_score")
            .Bool("_isSync")
            .Int32("_itemCount");
    return schema;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto graph = NrbfReader().Read(bytes);
    if (graph) {
        auto written = NrbfWriter::Write(graph.Value());
        if (!written) {
            std::abort();
        }
        auto again = NrbfReader().Read(written.Value());
        if (!again || !(again.Value() == graph.Value())) {
            std::abort();
        }
    }
    auto record = Serializer::FromBytes(UserDataSchema(), bytes);
    auto viaTree = graph ? Serializer::FromValue(UserDataSchema(), graph.Value())
                         : host::Result<NrbfObject>(graph.Error());
    if (bool(record) != bool(viaTree) || (record && !(record.Value() == viaTree.Value()))) {
        std::abort();
    }
    if (record) {
        auto written = Serializer::ToBytes(record.Value());
        auto writtenViaTree = NrbfWriter::Write(Serializer::ToValue(record.Value()));
        if (!written || !writtenViaTree || written.Value() != writtenViaTree.Value()) {
            std::abort();
        }
        auto again = Serializer::FromBytes(UserDataSchema(), written.Value());
        if (!again || !(again.Value() == record.Value())) {
            std::abort();
        }
    }
    return 0;
}
