/*
 * Turns the bytes of a .NET binary serialisation stream into one tree of values, or into a failure
 * message. Parse first reads the header and the records in order with a single cursor, filling
 * tables of libraries, class descriptions, top-level objects and pending references. Resolve then
 * uses those tables to join the top-level objects below the root, and CheckTypes compares the
 * joined tree with the declared types. The stages share the cursor, counters and tables, so they
 * run once and in this order. A problem travels up as a false return, while its text waits in
 * _error.
 */
#include "util/NrbfReader.hpp"

// Sections: byte cursor and failure; records (header, library, class, string, array); values and
// runs of nulls; resolving references into a tree; the final type check.

#include "util/NrbfArrayValue.hpp"
#include "util/NrbfClassValue.hpp"
#include "util/NrbfRecordType.hpp"
#include "util/NrbfText.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The longest 7-bit length prefix: five bytes carry the 31 bits of a non-negative Int32.
constexpr std::size_t MAX_LENGTH_PREFIX_BYTES = 5;

// Used for messages only. A code outside the enumeration falls out of the switch and gives null,
// by which RefuseRecord tells an unknown record from a known one that is not accepted in that
// place.
const char* RecordName(std::uint8_t code) {
    switch (static_cast<NrbfRecordType>(code)) {
    case NrbfRecordType::SERIALIZED_STREAM_HEADER:
        return "SerializedStreamHeader";
    case NrbfRecordType::CLASS_WITH_ID:
        return "ClassWithId";
    case NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS:
        return "SystemClassWithMembers";
    case NrbfRecordType::CLASS_WITH_MEMBERS:
        return "ClassWithMembers";
    case NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
        return "SystemClassWithMembersAndTypes";
    case NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES:
        return "ClassWithMembersAndTypes";
    case NrbfRecordType::BINARY_OBJECT_STRING:
        return "BinaryObjectString";
    case NrbfRecordType::BINARY_ARRAY:
        return "BinaryArray";
    case NrbfRecordType::MEMBER_PRIMITIVE_TYPED:
        return "MemberPrimitiveTyped";
    case NrbfRecordType::MEMBER_REFERENCE:
        return "MemberReference";
    case NrbfRecordType::OBJECT_NULL:
        return "ObjectNull";
    case NrbfRecordType::MESSAGE_END:
        return "MessageEnd";
    case NrbfRecordType::BINARY_LIBRARY:
        return "BinaryLibrary";
    case NrbfRecordType::OBJECT_NULL_MULTIPLE_256:
        return "ObjectNullMultiple256";
    case NrbfRecordType::OBJECT_NULL_MULTIPLE:
        return "ObjectNullMultiple";
    case NrbfRecordType::ARRAY_SINGLE_PRIMITIVE:
        return "ArraySinglePrimitive";
    case NrbfRecordType::ARRAY_SINGLE_OBJECT:
        return "ArraySingleObject";
    case NrbfRecordType::ARRAY_SINGLE_STRING:
        return "ArraySingleString";
    case NrbfRecordType::METHOD_CALL:
        return "MethodCall";
    case NrbfRecordType::METHOD_RETURN:
        return "MethodReturn";
    }
    return nullptr;
}

// The records that ParseObject can read. The two lists must agree: a code added here without a
// case there ends in that switch's default and is refused. Class records that come without member
// types are left out, since the reader needs each member's type to know how its value is encoded.
bool IsObjectRecord(std::uint8_t code) {
    switch (static_cast<NrbfRecordType>(code)) {
    case NrbfRecordType::CLASS_WITH_ID:
    case NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
    case NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES:
    case NrbfRecordType::BINARY_OBJECT_STRING:
    case NrbfRecordType::BINARY_ARRAY:
    case NrbfRecordType::ARRAY_SINGLE_OBJECT:
        return true;
    default:
        return false;
    }
}

// One pass over the bytes. Objects written at the top level wait in a table by id; a member
// reference leaves a null in its slot and a note of what belongs there. Once the message has ended,
// the notes are checked to form a tree below the root and then carried out.
class StreamParser {
public:
    // Neither the bytes nor the limits are copied, so both must outlive the parser.
    StreamParser(std::span<const std::uint8_t> bytes, const NrbfLimits& limits)
        : _bytes(bytes), _limits(limits) {}

    // Good for one call per parser, as the cursor, the counters and the tables are not reset. The
    // total size is tested before a byte is read; the later stages run only when the earlier ones
    // succeeded, because Resolve relies on complete tables and CheckTypes on a joined tree.
    host::Result<NrbfValue> Parse() {
        if (_bytes.size() > _limits.maxBytes) {
            return host::Failure{"stream of " + std::to_string(_bytes.size()) +
                                 " bytes exceeds the limit of " + std::to_string(_limits.maxBytes)};
        }
        std::int32_t rootId = 0;
        if (!ParseHeader(rootId) || !ParseRecords()) {
            return host::Failure{_error};
        }
        NrbfValue root;
        if (!Resolve(rootId, root) || !CheckTypes(root)) {
            return host::Failure{_error};
        }
        return root;
    }

private:
    // An object written at the top level, waiting to be placed where it is referenced.
    struct Entry {
        // Set by Resolve when the object is the root or the target of a reference. A second
        // arrival then shows a shared or cyclic object, and an entry still false at the end is an
        // orphan.
        bool reached = false;
        NrbfValue value;
        // Indexes into _fixups of the references met anywhere inside this object, its inline
        // objects included. They are indexes and not pointers because _fixups grows while parsing
        // and may move its elements.
        std::vector<std::size_t> fixups;
    };

    struct Fixup {
        // Points into the values of a class object or the elements of an array, so those vectors
        // must not be resized once parsing of their contents has begun.
        NrbfValue* slot;
        std::int32_t target;
        // How deep inside its top-level object the slot's own object sits.
        std::size_t depth;
    };

    // --- Byte cursor and failure -------------------------------------------------------------

    bool Fail(std::string message) {
        // The first message wins, as it is the closest to the cause; callers can simply pass false
        // upwards. The offset is that of the cursor, which after a complete parse stands at the
        // end of the stream, so failures of Resolve and CheckTypes all report the stream's length.
        if (_error.empty()) {
            _error = "offset " + std::to_string(_position) + ": " + std::move(message);
        }
        return false;
    }

    bool Need(std::size_t count) {
        // Compares with what is left instead of adding count to the cursor, so a large count
        // cannot wrap around. The subtraction relies on _position never passing the end, which
        // holds because the cursor advances only after this test.
        if (_bytes.size() - _position < count) {
            return Fail("stream ends inside a record");
        }
        return true;
    }

    bool ReadByte(std::uint8_t& out) {
        if (!Need(1)) {
            return false;
        }
        out = _bytes[_position++];
        return true;
    }

    // Assembles a little-endian number of up to eight bytes: 2A 01 00 00 gives 0x2A + (0x01 << 8)
    // = 298. Each byte is widened to 64 bits before the shift, since shifts of 32 and more would
    // not fit an int. On failure the cursor stays where it was.
    bool ReadBits(std::size_t size, std::uint64_t& out) {
        if (!Need(size)) {
            return false;
        }
        out = 0;
        for (std::size_t i = 0; i < size; ++i) {
            out |= std::uint64_t{_bytes[_position + i]} << (8 * i);
        }
        _position += size;
        return true;
    }

    bool ReadInt32(std::int32_t& out) {
        std::uint64_t bits = 0;
        if (!ReadBits(4, bits)) {
            return false;
        }
        // Going through the unsigned 32-bit type keeps the bit pattern, so FF FF FF FF reads as
        // -1.
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        return true;
    }

    // A count or length: a non-negative Int32 no larger than `limit`.
    bool ReadCount(std::size_t limit, const char* what, std::size_t& out) {
        std::int32_t value = 0;
        if (!ReadInt32(value)) {
            return false;
        }
        // The sign is tested before the cast, which would turn a negative value into a huge size.
        // The limit itself is still accepted.
        if (value < 0 || static_cast<std::size_t>(value) > limit) {
            return Fail(std::string(what) + " " + std::to_string(value) + " is outside 0.." +
                        std::to_string(limit));
        }
        out = static_cast<std::size_t>(value);
        return true;
    }

    // Reads a length in groups of seven bits, lowest group first, with the high bit of a byte
    // saying that another follows, and then that many bytes of text. The prefix AC 02 gives 0x2C +
    // (0x02 << 7) = 44 + 256 = 300.
    bool ReadString(std::string& out) {
        std::uint32_t length = 0;
        for (std::size_t i = 0;; ++i) {
            if (i == MAX_LENGTH_PREFIX_BYTES) {
                return Fail("string length prefix runs past five bytes");
            }
            std::uint8_t part = 0;
            if (!ReadByte(part)) {
                return false;
            }
            length |= std::uint32_t{part & 0x7fu} << (7 * i);
            if ((part & 0x80) == 0) {
                // The fifth byte supplies bits 28 and up, and only three of them fit a
                // non-negative Int32: 0x07 << 28 is 0x70000000, while 0x08 would set the sign bit.
                if (i == MAX_LENGTH_PREFIX_BYTES - 1 && part > 0x07) {
                    return Fail("string length prefix exceeds the largest Int32");
                }
                break;
            }
        }
        // Both the limit and the remaining bytes are checked before the text is copied, so a false
        // length cannot cause a large allocation.
        if (length > _limits.maxStringBytes) {
            return Fail("string of " + std::to_string(length) + " bytes exceeds the limit of " +
                        std::to_string(_limits.maxStringBytes));
        }
        if (!Need(length)) {
            return false;
        }
        out.assign(reinterpret_cast<const char*>(_bytes.data() + _position), length);
        if (!NrbfText::IsValidUtf8(out)) {
            return Fail("string is not valid UTF-8");
        }
        // The cursor moves only after the UTF-8 check, so that failure reports the offset where
        // the text begins.
        _position += length;
        return true;
    }

    // Counts the header and MessageEnd too, as well as records nested in others. Exactly
    // maxRecords are accepted; the next one fails.
    bool CountRecord() {
        if (++_recordCount > _limits.maxRecords) {
            return Fail("more than " + std::to_string(_limits.maxRecords) + " records");
        }
        return true;
    }

    // Called with a whole member list or array length before storage for it is made, so the limit
    // bounds memory and not just reading time.
    bool CountValues(std::size_t count) {
        _valueCount += count;
        if (_valueCount > _limits.maxValues) {
            return Fail("more than " + std::to_string(_limits.maxValues) + " values");
        }
        return true;
    }

    bool RefuseRecord(std::uint8_t code, const char* where) {
        const char* name = RecordName(code);
        if (name == nullptr) {
            return Fail("unknown record type " + std::to_string(code));
        }
        return Fail(std::string("record ") + name + " is not accepted " + where);
    }

    // --- Records -----------------------------------------------------------------------------

    bool ParseHeader(std::int32_t& rootId) {
        std::uint8_t code = 0;
        if (!ReadByte(code) || !CountRecord()) {
            return false;
        }
        if (code != static_cast<std::uint8_t>(NrbfRecordType::SERIALIZED_STREAM_HEADER)) {
            return Fail("stream does not begin with a SerializedStreamHeader");
        }
        std::int32_t headerId = 0;
        std::int32_t major = 0;
        std::int32_t minor = 0;
        // The header id is read to move past it and is not tested; the root id is what Resolve
        // starts from.
        if (!ReadInt32(rootId) || !ReadInt32(headerId) || !ReadInt32(major) || !ReadInt32(minor)) {
            return false;
        }
        if (major != 1 || minor != 0) {
            return Fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
                        " is not 1.0");
        }
        // A negative id marks an inline struct and 0 is no id at all, so neither can name the
        // root.
        if (rootId <= 0) {
            return Fail("root id " + std::to_string(rootId) + " is not positive");
        }
        return true;
    }

    // Reads top-level records until MessageEnd, which must be the last byte of the stream. Nested
    // records never come back here: ParseObject consumes them along with the object that holds
    // them. References and nulls are refused at this level, as there is no slot for them to fill.
    bool ParseRecords() {
        for (;;) {
            std::uint8_t code = 0;
            if (!ReadByte(code) || !CountRecord()) {
                return false;
            }
            if (code == static_cast<std::uint8_t>(NrbfRecordType::MESSAGE_END)) {
                break;
            }
            if (code == static_cast<std::uint8_t>(NrbfRecordType::BINARY_LIBRARY)) {
                if (!ParseLibrary()) {
                    return false;
                }
                continue;
            }
            if (!IsObjectRecord(code)) {
                return RefuseRecord(code, "at the top level");
            }
            NrbfValue value;
            std::int32_t id = 0;
            if (!ParseObject(code, 0, true, value, id)) {
                return false;
            }
            // RegisterObject has already made this entry, so the lookup finds it. The value moves
            // in only now, after its contents were parsed, while the fixups noted meanwhile were
            // attached to the entry itself.
            _entries[id].value = std::move(value);
        }
        if (_position != _bytes.size()) {
            return Fail(std::to_string(_bytes.size() - _position) + " bytes after MessageEnd");
        }
        return true;
    }

    // Runs for library records at the top level and for those standing directly before a value,
    // and both fill the same table. A repeated id is refused, because class descriptions already
    // read may have taken their library name from the first definition.
    bool ParseLibrary() {
        std::int32_t id = 0;
        std::string name;
        if (!ReadInt32(id) || !ReadString(name)) {
            return false;
        }
        if (id <= 0) {
            return Fail("library id " + std::to_string(id) + " is not positive");
        }
        if (!_libraries.emplace(id, std::move(name)).second) {
            return Fail("library id " + std::to_string(id) + " is defined twice");
        }
        return true;
    }

    // Registers an object id. A top-level object becomes the owner of the references met inside it.
    // Inline objects are only listed (they are many, and a table entry each would cost more than the
    // rest of reading them); ids repeated among them are caught once the message has ended.
    bool RegisterObject(std::int32_t id, bool topLevel) {
        // CheckUniqueIds marks a free table place with 0, so this id must not get into either
        // list.
        if (id == 0) {
            return Fail("object id 0 is not valid");
        }
        if (!topLevel) {
            _inlineIds.push_back(id);
            return true;
        }
        auto [it, added] = _entries.try_emplace(id);
        if (!added) {
            return Fail("object id " + std::to_string(id) + " is defined twice");
        }
        // The pointer stays good while more entries are added, since an unordered_map keeps its
        // elements in place when it rehashes.
        _owner = &it->second;
        return true;
    }

    // An open-addressing table of every id: one allocation, where sorting or a node-based set of
    // thousands of ids would cost more than reading their objects.
    bool CheckUniqueIds() {
        const std::size_t count = _inlineIds.size() + _entries.size();
        std::size_t capacity = 16;
        // At least twice as many places as ids, so a probe always meets a free one and ends. The
        // size is a power of two so that a mask can wrap the index: 20 ids need 40 places and get
        // 64.
        while (capacity < count * 2) {
            capacity *= 2;
        }
        std::vector<std::int32_t> table(capacity, 0);
        auto insert = [&](std::int32_t id) {
            // Fibonacci hashing spreads the mostly consecutive ids over the table.
            std::size_t slot = (static_cast<std::uint32_t>(id) * 2654435769u) & (capacity - 1);
            for (; table[slot] != 0; slot = (slot + 1) & (capacity - 1)) {
                // An id equal to one found on the way is a repeat. Differing ids that hash alike
                // move on to the next place.
                if (table[slot] == id) {
                    return Fail("object id " + std::to_string(id) + " is defined twice");
                }
            }
            table[slot] = id;
            return true;
        };
        for (std::int32_t id : _inlineIds) {
            if (!insert(id)) {
                return false;
            }
        }
        for (const auto& entry : _entries) {
            if (!insert(entry.first)) {
                return false;
            }
        }
        return true;
    }

    // Reads an object whose record code the caller has already consumed. Each case registers the
    // id before reading the contents, because references met inside need _owner to be set. The id
    // goes back to ParseRecords, which files top-level objects under it; ParseValue ignores it, as
    // an inline object is stored directly in its slot.
    bool ParseObject(std::uint8_t code, std::size_t depth, bool topLevel, NrbfValue& out, std::int32_t& id) {
        if (depth > _limits.maxDepth) {
            return Fail("objects nest deeper than " + std::to_string(_limits.maxDepth));
        }
        switch (static_cast<NrbfRecordType>(code)) {
        case NrbfRecordType::BINARY_OBJECT_STRING: {
            std::string text;
            if (!ReadInt32(id) || !RegisterObject(id, topLevel) || !ReadString(text)) {
                return false;
            }
            out = NrbfValue(std::move(text));
            return true;
        }
        case NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES:
        case NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
            return ParseClassWithTypes(code, depth, topLevel, out, id);
        case NrbfRecordType::CLASS_WITH_ID: {
            std::int32_t metadataId = 0;
            // Here the object's own id comes first, followed by the id of an earlier object whose
            // class description it reuses.
            if (!ReadInt32(id) || !RegisterObject(id, topLevel) || !ReadInt32(metadataId)) {
                return false;
            }
            // Runs of objects of one class are the common case (a dictionary's pairs), so the last
            // description found is kept at hand.
            if (_lastMetadataId != metadataId || !_lastMetadata) {
                // _lastMetadataId starts at 0, which a stream may also contain, so the null test
                // above is needed to force this lookup the first time.
                auto info = _classes.find(metadataId);
                if (info == _classes.end()) {
                    return Fail("ClassWithId refers to class description " + std::to_string(metadataId) +
                                ", which was not given");
                }
                _lastMetadataId = metadataId;
                _lastMetadata = info->second;
            }
            // The description is handed over by value, so this object keeps its own share of it
            // when a nested object replaces _lastMetadata. A negative id marks a struct:
            // WritePairs of the dictionary codec writes its pairs that way.
            return ParseMembers(_lastMetadata, id < 0, depth, out);
        }
        case NrbfRecordType::BINARY_ARRAY:
            return ParseBinaryArray(depth, topLevel, out, id);
        case NrbfRecordType::ARRAY_SINGLE_OBJECT: {
            std::size_t length = 0;
            if (!ReadInt32(id) || !RegisterObject(id, topLevel) ||
                !ReadCount(_limits.maxArrayLength, "array length", length)) {
                return false;
            }
            // This record has no element type of its own, so its elements are read as Object.
            return ParseElements(NrbfTypeInfo::Object(), length, depth, out);
        }
        default:
            return RefuseRecord(code, "as an object");
        }
    }

    // Reads what follows a type byte: a primitive code, a class name, a class name with a library
    // id, or nothing.
    bool ReadTypeInfo(NrbfBinaryType binaryType, NrbfTypeInfo& out) {
        out.binaryType = binaryType;
        switch (binaryType) {
        case NrbfBinaryType::PRIMITIVE:
        case NrbfBinaryType::PRIMITIVE_ARRAY: {
            std::uint8_t code = 0;
            if (!ReadByte(code)) {
                return false;
            }
            out.primitiveType = static_cast<NrbfPrimitiveType>(code);
            // Types without a fixed size, such as Decimal, stop here. ParseElements and ParseValue
            // depend on this when they use the result of SizeOf without testing it.
            if (!NrbfPrimitive::SizeOf(out.primitiveType)) {
                return Fail("primitive type " + std::to_string(code) + " is not supported");
            }
            return true;
        }
        case NrbfBinaryType::SYSTEM_CLASS:
            return ReadString(out.className);
        case NrbfBinaryType::CLASS: {
            std::int32_t libraryId = 0;
            if (!ReadString(out.className) || !ReadInt32(libraryId)) {
                return false;
            }
            return LibraryName(libraryId, out.libraryName);
        }
        case NrbfBinaryType::STRING:
        case NrbfBinaryType::OBJECT:
        case NrbfBinaryType::OBJECT_ARRAY:
        case NrbfBinaryType::STRING_ARRAY:
            return true;
        }
        return Fail("binary type " + std::to_string(static_cast<int>(binaryType)) + " is not valid");
    }

    // Libraries must come earlier in the stream than the classes naming them. The name is copied
    // out, so the description does not depend on the table.
    bool LibraryName(std::int32_t libraryId, std::string& out) {
        auto library = _libraries.find(libraryId);
        if (library == _libraries.end()) {
            return Fail("library " + std::to_string(libraryId) + " is used before it is defined");
        }
        out = library->second;
        return true;
    }

    // Reads a class record that brings its own description: id, name, member names, all type
    // bytes, the details of each type, a library id for non-system classes, and then the member
    // values.
    bool ParseClassWithTypes(std::uint8_t code, std::size_t depth, bool topLevel, NrbfValue& out,
                             std::int32_t& id) {
        std::string name;
        std::size_t memberCount = 0;
        if (!ReadInt32(id) || !RegisterObject(id, topLevel) || !ReadString(name) ||
            !ReadCount(_limits.maxMembers, "member count", memberCount)) {
            return false;
        }
        std::vector<std::string> names(memberCount);
        // Holds views into names, which therefore has its full size from the start. The set is not
        // consulted again after the names are moved into the description.
        std::unordered_set<std::string_view> seen;
        for (auto& memberName : names) {
            if (!ReadString(memberName)) {
                return false;
            }
            if (!seen.insert(memberName).second) {
                return Fail("class \"" + name + "\" declares member \"" + memberName + "\" twice");
            }
        }
        std::vector<std::uint8_t> binaryTypes(memberCount);
        for (auto& binaryType : binaryTypes) {
            if (!ReadByte(binaryType)) {
                return false;
            }
            if (binaryType > static_cast<std::uint8_t>(NrbfBinaryType::PRIMITIVE_ARRAY)) {
                return Fail("binary type " + std::to_string(binaryType) + " is not valid");
            }
        }
        // The stream lists all type bytes together before the details of the first type, so this
        // takes a second pass.
        std::vector<NrbfTypeInfo> types(memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) {
            if (!ReadTypeInfo(static_cast<NrbfBinaryType>(binaryTypes[i]), types[i])) {
                return false;
            }
        }
        std::string libraryName;
        if (code == static_cast<std::uint8_t>(NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES)) {
            std::int32_t libraryId = 0;
            if (!ReadInt32(libraryId) || !LibraryName(libraryId, libraryName)) {
                return false;
            }
            // An empty library name stands for a system class in NrbfClassInfo, so accepting one
            // here would make the class compare equal to a system class of the same name and
            // members.
            if (libraryName.empty()) {
                return Fail("class \"" + name + "\" names an empty library");
            }
        }
        auto info = std::make_shared<NrbfClassInfo>(std::move(name), std::move(libraryName));
        for (std::size_t i = 0; i < memberCount; ++i) {
            info->Add(std::move(names[i]), std::move(types[i]));
        }
        // Stored before the members are read, so that an object nested in this one can already
        // refer to the description. Inline objects store theirs as well, under a negative id for
        // structs, which is how later pairs of a dictionary find the class of the first.
        _classes.emplace(id, info);
        return ParseMembers(std::move(info), id < 0, depth, out);
    }

    bool ParseMembers(std::shared_ptr<const NrbfClassInfo> info, bool isValueType, std::size_t depth,
                      NrbfValue& out) {
        if (!CountValues(info->Members().size())) {
            return false;
        }
        // The object gets all its value slots at once, and their addresses can then be noted in
        // fixups. They survive the move into out, because the vector's storage moves along as a
        // whole.
        NrbfClassValue object(std::move(info), isValueType);
        const auto& members = object.Info().Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!ParseValue(members[i].type, depth, object.Values()[i])) {
                return false;
            }
        }
        out = NrbfValue(std::move(object));
        return true;
    }

    // Reads id, shape, rank, length and element type, in that order, before the elements. This is
    // the array form that can name a class as element type, as the KeyValuePairs of a dictionary
    // needs.
    bool ParseBinaryArray(std::size_t depth, bool topLevel, NrbfValue& out, std::int32_t& id) {
        std::uint8_t shape = 0;
        std::int32_t rank = 0;
        std::size_t length = 0;
        std::uint8_t binaryType = 0;
        if (!ReadInt32(id) || !RegisterObject(id, topLevel) || !ReadByte(shape)) {
            return false;
        }
        if (shape != static_cast<std::uint8_t>(NrbfArrayShape::SINGLE)) {
            return Fail("array shape " + std::to_string(shape) +
                        " is not supported (only single-dimensional)");
        }
        if (!ReadInt32(rank)) {
            return false;
        }
        // Shape and rank are stored separately and could contradict each other, so the rank is
        // checked even for a single-dimensional array.
        if (rank != 1) {
            return Fail("single-dimensional array of rank " + std::to_string(rank));
        }
        if (!ReadCount(_limits.maxArrayLength, "array length", length) || !ReadByte(binaryType)) {
            return false;
        }
        if (binaryType > static_cast<std::uint8_t>(NrbfBinaryType::PRIMITIVE_ARRAY)) {
            return Fail("binary type " + std::to_string(binaryType) + " is not valid");
        }
        NrbfTypeInfo elementType;
        if (!ReadTypeInfo(static_cast<NrbfBinaryType>(binaryType), elementType)) {
            return false;
        }
        return ParseElements(std::move(elementType), length, depth, out);
    }

    // --- Values and runs of nulls ------------------------------------------------------------

    bool ParseElements(NrbfTypeInfo elementType, std::size_t length, std::size_t depth, NrbfValue& out) {
        if (elementType.binaryType == NrbfBinaryType::PRIMITIVE) {
            // Checked before anything is allocated, so a huge length costs nothing.
            if ((_bytes.size() - _position) / *NrbfPrimitive::SizeOf(elementType.primitiveType) < length) {
                return Fail("stream ends inside an array");
            }
        }
        if (!CountValues(length)) {
            return false;
        }
        NrbfArrayValue array(std::move(elementType));
        auto& elements = array.Elements();
        // Full size before the first element is read: fixups keep the addresses of elements, and
        // growing the vector later could move them.
        elements.resize(length);
        for (std::size_t i = 0; i < length;) {
            std::uint8_t code = 0;
            // Looks at the record code without consuming it, since ParseValue reads it again for
            // ordinary elements. Primitive elements have no record code; code stays 0 for them, so
            // a data byte is not mistaken for a run of nulls.
            if (array.ElementType().binaryType != NrbfBinaryType::PRIMITIVE && Need(1)) {
                code = _bytes[_position];
            }
            std::size_t nulls = 0;
            if (code == static_cast<std::uint8_t>(NrbfRecordType::OBJECT_NULL_MULTIPLE_256)) {
                std::uint8_t count = 0;
                if (!ReadByte(code) || !CountRecord() || !ReadByte(count)) {
                    return false;
                }
                nulls = count;
            } else if (code == static_cast<std::uint8_t>(NrbfRecordType::OBJECT_NULL_MULTIPLE)) {
                // The limit here is the whole array; the test below narrows it to the elements
                // that are left.
                if (!ReadByte(code) || !CountRecord() || !ReadCount(length, "run of nulls", nulls)) {
                    return false;
                }
            } else {
                if (!ParseValue(array.ElementType(), depth, elements[i])) {
                    return false;
                }
                ++i;
                continue;
            }
            // With 10 elements and i at 7, a run of 3 fits and a run of 4 is refused. A run of
            // zero fills nothing and is refused too.
            if (nulls == 0 || nulls > length - i) {
                return Fail("run of " + std::to_string(nulls) + " nulls does not fit the " +
                            std::to_string(length - i) + " elements left");
            }
            // The skipped elements keep the null that resize gave them.
            i += nulls;
        }
        out = NrbfValue(std::move(array));
        return true;
    }

    // One member value or array element of the declared type; `depth` is that of its container.
    bool ParseValue(const NrbfTypeInfo& type, std::size_t depth, NrbfValue& slot) {
        if (type.binaryType == NrbfBinaryType::PRIMITIVE) {
            NrbfPrimitive primitive{type.primitiveType, 0};
            if (!ReadBits(*NrbfPrimitive::SizeOf(type.primitiveType), primitive.bits)) {
                return false;
            }
            // AsBool takes any non-zero bits as true, but equality compares the bits themselves,
            // so a 2 would read as true and yet differ from Boolean(true).
            if (type.primitiveType == NrbfPrimitiveType::BOOLEAN && primitive.bits > 1) {
                return Fail("Boolean byte " + std::to_string(primitive.bits) + " is neither 0 nor 1");
            }
            slot = NrbfValue(primitive);
            return true;
        }
        // Goes round again only after a library record, which may stand before the record of the
        // value.
        for (;;) {
            std::uint8_t code = 0;
            if (!ReadByte(code) || !CountRecord()) {
                return false;
            }
            switch (static_cast<NrbfRecordType>(code)) {
            case NrbfRecordType::BINARY_LIBRARY:
                if (!ParseLibrary()) {
                    return false;
                }
                continue;
            case NrbfRecordType::OBJECT_NULL:
                return true;
            case NrbfRecordType::MEMBER_REFERENCE: {
                std::int32_t target = 0;
                if (!ReadInt32(target)) {
                    return false;
                }
                _owner->fixups.push_back(_fixups.size());
                // The slot stays null until Resolve fills it. The reference may name an object
                // further on in the stream, so the target is not looked up here. The index pushed
                // just above is the place this fixup takes.
                _fixups.push_back({&slot, target, depth});
                return true;
            }
            default:
                if (!IsObjectRecord(code)) {
                    return RefuseRecord(code, "as a value");
                }
                std::int32_t id = 0;
                // An inline object is one level below its container and is built directly in the
                // slot. References inside it still belong to the enclosing top-level object, since
                // inline registration leaves _owner alone.
                return ParseObject(code, depth + 1, false, slot, id);
            }
        }
    }

    // --- Resolving references into a tree ---------------------------------------------------

    bool Resolve(std::int32_t rootId, NrbfValue& root) {
        // Must come first: the lookups below take an id as naming one object, whether top-level or
        // inline.
        if (!CheckUniqueIds()) {
            return false;
        }
        auto rootEntry = _entries.find(rootId);
        if (rootEntry == _entries.end()) {
            return Fail("root object " + std::to_string(rootId) + " is not at the top level of the stream");
        }
        // Marking the root beforehand makes a reference back to it count as a second one, so
        // cycles through the root are refused.
        rootEntry->second.reached = true;
        std::vector<std::pair<Entry*, std::size_t>> stack{{&rootEntry->second, 0}};
        while (!stack.empty()) {
            // Copied out of the stack before the pop, as the push below may overwrite or move the
            // element.
            auto [entry, depth] = stack.back();
            stack.pop_back();
            for (std::size_t index : entry->fixups) {
                const Fixup& fixup = _fixups[index];
                auto target = _entries.find(fixup.target);
                // This linear search runs at most once per stream: it happens only when no
                // top-level object has the id, and then either outcome ends in a failure. It
                // merely selects the message.
                if (target == _entries.end() &&
                    std::find(_inlineIds.begin(), _inlineIds.end(), fixup.target) == _inlineIds.end()) {
                    return Fail("reference to object " + std::to_string(fixup.target) +
                                ", which is not in the stream");
                }
                // An inline object already stands where it was written.
                if (target == _entries.end() || target->second.reached) {
                    return Fail("object " + std::to_string(fixup.target) + " is referenced more than once");
                }
                // Adds the depth inside the owner to the owner's own depth: with an owner at depth
                // 2 and a slot in an object one level inside it, the target is at 2 + 1 + 1 = 4.
                const std::size_t targetDepth = depth + fixup.depth + 1;
                if (targetDepth > _limits.maxDepth) {
                    return Fail("objects nest deeper than " + std::to_string(_limits.maxDepth));
                }
                target->second.reached = true;
                stack.emplace_back(&target->second, targetDepth);
            }
        }
        // Refuses orphans, including groups that refer only to one another. Passing also proves
        // that the fixups of every entry were examined, so the loop that carries them out finds
        // each target in the table.
        for (const auto& [id, entry] : _entries) {
            if (!entry.reached) {
                return Fail("object " + std::to_string(id) + " is not reachable from the root");
            }
        }
        // Every target is now known to be reached once along a tree, so moving is safe in any order:
        // a slot lives inside a heap object that keeps its address when its owner moves.
        for (const Fixup& fixup : _fixups) {
            *fixup.slot = std::move(_entries[fixup.target].value);
        }
        // No fixup can target the root, so its value is still in its entry at this point, now with
        // everything below it attached.
        root = std::move(rootEntry->second.value);
        return true;
    }

    // --- The final type check ----------------------------------------------------------------

    // References are resolved only at the end, so only now can each value meet its declared type.
    bool CheckTypes(const NrbfValue& value) {
        if (value.GetKind() == NrbfValue::Kind::CLASS) {
            const NrbfClassValue& object = value.AsClass();
            const auto& members = object.Info().Members();
            for (std::size_t i = 0; i < members.size(); ++i) {
                // Tested before descending, so the message names the outermost mismatch on the
                // path. The root itself has no declared type here; what kind of object it should
                // be is for the caller to decide.
                if (!object.Values()[i].Fits(members[i].type)) {
                    return Fail("member \"" + members[i].name + "\" of class \"" + object.Info().Name() +
                                "\" holds a value of another type");
                }
                if (!CheckTypes(object.Values()[i])) {
                    return false;
                }
            }
        } else if (value.GetKind() == NrbfValue::Kind::ARRAY) {
            const NrbfArrayValue& array = value.AsArray();
            for (const NrbfValue& element : array.Elements()) {
                // Elements are held to the array's own element type, and their contents are then
                // checked in the same way.
                if (!element.Fits(array.ElementType())) {
                    return Fail("an element of an array holds a value of another type than declared");
                }
                if (!CheckTypes(element)) {
                    return false;
                }
            }
        }
        return true;
    }

    std::span<const std::uint8_t> _bytes;
    const NrbfLimits& _limits;
    // Always between 0 and the size of _bytes.
    std::size_t _position = 0;
    std::size_t _recordCount = 0;
    std::size_t _valueCount = 0;
    std::string _error;
    std::unordered_map<std::int32_t, std::string> _libraries;
    // Keyed by the id of the object that brought the description. The descriptions are shared with
    // the finished values and so outlive the parser.
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassInfo>> _classes;
    std::int32_t _lastMetadataId = 0;
    std::shared_ptr<const NrbfClassInfo> _lastMetadata;
    std::unordered_map<std::int32_t, Entry> _entries;
    std::vector<std::int32_t> _inlineIds;
    std::vector<Fixup> _fixups;
    // The entry of the top-level object being read, to which ParseValue attaches references. It is
    // set before any member or element is read, so it is not null when used.
    Entry* _owner = nullptr;
};

} // namespace

// Each call gets a fresh parser, which is gone when the call returns. The result keeps nothing of
// the input, because strings and primitives are copied out of the bytes.
host::Result<NrbfValue> NrbfReader::Read(std::span<const std::uint8_t> bytes) const {
    return StreamParser(bytes, _limits).Parse();
}
