#include "util/Serializer.hpp"

// Sections: writing straight from the object; reading a stream laid out as written; the general
// path through the value tree.

#include "util/NrbfClassValue.hpp"
#include "util/NrbfReader.hpp"
#include "util/NrbfRecordType.hpp"
#include "util/NrbfStreamWriter.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// The fixed records around the members: header, library, the class record and message end.
constexpr std::size_t ROOT_RECORDS_SIZE = 1024;

// An object waiting to be written after the record that refers to it. The direct path queues the
// dictionaries' parts in the order the value-tree writer would queue the objects of ToValue's tree,
// so that both give the same bytes.
struct Pending {
    enum class Part { DICTIONARY, COMPARER, PAIRS };
    Part part;
    const NrbfStringBoolDictionary* entries;
    std::int32_t id;
};

// How deep the objects of a record stand as the general reader counts them: a dictionary's pairs
// array two references below the record, a key inline two levels inside the array.
constexpr std::size_t CANONICAL_DEPTH = 2;
// The fewest bytes a pair takes after the first: a ClassWithId, a string record and the flag.
constexpr std::size_t PAIR_MIN_BYTES = 16;

// Picks the values out of a stream on the assumption that it is laid out exactly as ToBytes lays out
// an object of the schema, stepping over the class records. It only guards against running past the
// bytes; whether the assumption held is settled afterwards by writing the values again and comparing.
class CanonicalReader {
public:
    explicit CanonicalReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::optional<NrbfObject> Read(const NrbfClassSchema& schema) {
        std::size_t memberCount = 0;
        std::string_view library;
        // The library decides at once for a saved game of another build, which only the general
        // reader can take.
        if (!Skip(HEADER_SIZE) || !Expect(NrbfRecordType::BINARY_LIBRARY) || !Skip(4) || !ReadView(library) ||
            library != schema.LibraryName() || !Expect(NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES) ||
            !Skip(4) || !SkipClassRecord(true, memberCount) || memberCount != schema.Members().size()) {
            return std::nullopt;
        }
        NrbfObject object(schema);
        const std::string* dictionaryName = nullptr;
        for (const auto& member : schema.Members()) {
            if (!ReadMember(member, object, dictionaryName)) {
                return std::nullopt;
            }
        }
        if (dictionaryName != nullptr) {
            NrbfStringBoolDictionary entries;
            if (!ReadDictionary(entries)) {
                return std::nullopt;
            }
            object.SetStringBoolDictionary(*dictionaryName, std::move(entries));
        }
        if (!Expect(NrbfRecordType::MESSAGE_END) || _position != _bytes.size()) {
            return std::nullopt;
        }
        return object;
    }

    // What the general reader would hold against its limits.
    std::size_t LongestString() const { return _longestString; }
    std::size_t LargestClass() const { return _largestClass; }
    std::size_t LongestArray() const { return _longestArray; }

private:
    static constexpr std::size_t HEADER_SIZE = 17;

    bool Skip(std::size_t count) {
        if (_bytes.size() - _position < count) {
            return false;
        }
        _position += count;
        return true;
    }

    bool Byte(std::uint8_t& out) {
        if (_position == _bytes.size()) {
            return false;
        }
        out = _bytes[_position++];
        return true;
    }

    bool Expect(NrbfRecordType type) {
        std::uint8_t code = 0;
        return Byte(code) && code == static_cast<std::uint8_t>(type);
    }

    bool Bits(std::size_t size, std::uint64_t& out) {
        if (_bytes.size() - _position < size) {
            return false;
        }
        out = 0;
        for (std::size_t i = 0; i < size; ++i) {
            out |= std::uint64_t{_bytes[_position + i]} << (8 * i);
        }
        _position += size;
        return true;
    }

    bool Flag(bool& out) {
        std::uint8_t flag = 0;
        if (!Byte(flag) || flag > 1) {
            return false;
        }
        out = flag == 1;
        return true;
    }

    // The length of a string after its 7-bit prefix, known to fit the bytes left.
    bool StringLength(std::size_t& length) {
        length = 0;
        for (std::size_t shift = 0; shift < 35; shift += 7) {
            std::uint8_t part = 0;
            if (!Byte(part)) {
                return false;
            }
            length |= std::size_t{part & 0x7fu} << shift;
            if ((part & 0x80) == 0) {
                _longestString = std::max(_longestString, length);
                return length <= _bytes.size() - _position;
            }
        }
        return false;
    }

    bool SkipString() {
        std::size_t length = 0;
        return StringLength(length) && Skip(length);
    }

    bool ReadView(std::string_view& out) {
        std::size_t length = 0;
        if (!StringLength(length)) {
            return false;
        }
        out = {reinterpret_cast<const char*>(_bytes.data() + _position), length};
        _position += length;
        return true;
    }

    bool ReadString(std::string& out) {
        std::string_view view;
        if (!ReadView(view)) {
            return false;
        }
        out.assign(view);
        return true;
    }

    // A class record after its code and id: name, members, their types and, for a class outside the
    // runtime's own library, the library id.
    bool SkipClassRecord(bool withLibrary, std::size_t& memberCount) {
        std::uint64_t count = 0;
        if (!SkipString() || !Bits(4, count) || count > _bytes.size() - _position) {
            return false;
        }
        memberCount = static_cast<std::size_t>(count);
        _largestClass = std::max(_largestClass, memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) {
            if (!SkipString()) {
                return false;
            }
        }
        const std::size_t binaryTypes = _position;
        if (!Skip(memberCount)) {
            return false;
        }
        for (std::size_t i = 0; i < memberCount; ++i) {
            if (!SkipTypeInfo(_bytes[binaryTypes + i])) {
                return false;
            }
        }
        return !withLibrary || Skip(4);
    }

    bool SkipTypeInfo(std::uint8_t binaryType) {
        switch (static_cast<NrbfBinaryType>(binaryType)) {
        case NrbfBinaryType::PRIMITIVE:
        case NrbfBinaryType::PRIMITIVE_ARRAY:
            return Skip(1);
        case NrbfBinaryType::SYSTEM_CLASS:
            return SkipString();
        case NrbfBinaryType::CLASS:
            return SkipString() && Skip(4);
        case NrbfBinaryType::STRING:
        case NrbfBinaryType::OBJECT:
        case NrbfBinaryType::OBJECT_ARRAY:
        case NrbfBinaryType::STRING_ARRAY:
            return true;
        }
        return false;
    }

    // Strings stand inline and a dictionary is referenced; only one dictionary is expected, as
    // several would interleave their parts.
    bool ReadMember(const NrbfClassSchema::Member& member, NrbfObject& object,
                    const std::string*& dictionaryName) {
        std::uint64_t bits = 0;
        std::uint8_t code = 0;
        switch (member.kind) {
        case NrbfMemberKind::BOOLEAN: {
            bool flag = false;
            if (!Flag(flag)) {
                return false;
            }
            object.SetBool(member.name, flag);
            return true;
        }
        case NrbfMemberKind::INT32:
            if (!Bits(4, bits)) {
                return false;
            }
            object.SetInt32(member.name, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
            return true;
        case NrbfMemberKind::INT64:
            if (!Bits(8, bits)) {
                return false;
            }
            object.SetInt64(member.name, static_cast<std::int64_t>(bits));
            return true;
        case NrbfMemberKind::DOUBLE:
            if (!Bits(8, bits)) {
                return false;
            }
            object.SetDouble(member.name, NrbfPrimitive{NrbfPrimitiveType::DOUBLE, bits}.AsDouble());
            return true;
        case NrbfMemberKind::STRING: {
            if (!Byte(code)) {
                return false;
            }
            if (code == static_cast<std::uint8_t>(NrbfRecordType::OBJECT_NULL)) {
                return true;
            }
            std::string text;
            if (code != static_cast<std::uint8_t>(NrbfRecordType::BINARY_OBJECT_STRING) || !Skip(4) ||
                !ReadString(text)) {
                return false;
            }
            object.SetString(member.name, std::move(text));
            return true;
        }
        case NrbfMemberKind::STRING_BOOL_DICTIONARY:
            if (!Byte(code)) {
                return false;
            }
            if (code == static_cast<std::uint8_t>(NrbfRecordType::OBJECT_NULL)) {
                return true;
            }
            if (code != static_cast<std::uint8_t>(NrbfRecordType::MEMBER_REFERENCE) ||
                dictionaryName != nullptr) {
                return false;
            }
            dictionaryName = &member.name;
            return Skip(4);
        }
        return false;
    }

    // The dictionary's record, its comparer's record and, unless it is empty, its pairs array.
    bool ReadDictionary(NrbfStringBoolDictionary& entries) {
        std::size_t memberCount = 0;
        std::size_t comparerMembers = 0;
        if (!Expect(NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES) || !Skip(4) ||
            !SkipClassRecord(false, memberCount) || (memberCount != 3 && memberCount != 4)) {
            return false;
        }
        const bool withPairs = memberCount == 4;
        // Version, a reference to the comparer, HashSize and, with pairs, a reference to them.
        if (!Skip(4) || !Expect(NrbfRecordType::MEMBER_REFERENCE) || !Skip(8) ||
            (withPairs && (!Expect(NrbfRecordType::MEMBER_REFERENCE) || !Skip(4)))) {
            return false;
        }
        if (!Expect(NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES) || !Skip(4) ||
            !SkipClassRecord(false, comparerMembers)) {
            return false;
        }
        if (!withPairs) {
            return true;
        }
        std::uint64_t length = 0;
        std::uint8_t elementType = 0;
        // Id, shape and rank, then the length and the element type.
        if (!Expect(NrbfRecordType::BINARY_ARRAY) || !Skip(9) || !Bits(4, length) ||
            length > (_bytes.size() - _position) / PAIR_MIN_BYTES || !Byte(elementType) ||
            !SkipTypeInfo(elementType)) {
            return false;
        }
        _longestArray = static_cast<std::size_t>(length);
        entries.reserve(_longestArray);
        for (std::size_t i = 0; i < _longestArray; ++i) {
            std::uint8_t code = 0;
            std::size_t pairMembers = 0;
            if (!Byte(code)) {
                return false;
            }
            const bool header =
                i == 0 ? code == static_cast<std::uint8_t>(
                                     NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES) &&
                             Skip(4) && SkipClassRecord(false, pairMembers)
                       : code == static_cast<std::uint8_t>(NrbfRecordType::CLASS_WITH_ID) && Skip(8);
            std::string key;
            bool flag = false;
            if (!header || !Expect(NrbfRecordType::BINARY_OBJECT_STRING) || !Skip(4) || !ReadString(key) ||
                !Flag(flag)) {
                return false;
            }
            entries.emplace_back(std::move(key), flag);
        }
        return true;
    }

    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
    std::size_t _longestString = 0;
    std::size_t _largestClass = 0;
    std::size_t _longestArray = 0;
};

// The object of a stream that is exactly what ToBytes writes for it, within the limits and with no key
// repeated; none for any other stream. The general reader accepts every such stream and reads the
// same object from it, so taking this path changes no outcome; it only spares building and walking
// the value tree, which costs several times the bytes themselves.
std::optional<NrbfObject> ReadCanonical(const NrbfClassSchema& schema, std::span<const std::uint8_t> bytes,
                                        const NrbfLimits& limits) {
    // Every record and every value the general reader counts takes at least one byte of its own here,
    // so a stream no longer than those limits keeps within them.
    if (bytes.size() > std::min({limits.maxBytes, limits.maxRecords, limits.maxValues}) ||
        limits.maxDepth < CANONICAL_DEPTH) {
        return std::nullopt;
    }
    CanonicalReader reader(bytes);
    std::optional<NrbfObject> object = reader.Read(schema);
    if (!object || reader.LongestString() > limits.maxStringBytes ||
        reader.LargestClass() > limits.maxMembers || reader.LongestArray() > limits.maxArrayLength) {
        return std::nullopt;
    }
    for (const auto& member : schema.Members()) {
        if (member.kind == NrbfMemberKind::STRING_BOOL_DICTIONARY) {
            const auto& entries = object->GetStringBoolDictionary(member.name);
            if (entries && NrbfDictionaryCodec::FindRepeatedKey(*entries) != nullptr) {
                return std::nullopt;
            }
        }
    }
    const auto again = Serializer::ToBytes(*object);
    if (!again || again.Value().size() != bytes.size() ||
        std::memcmp(again.Value().data(), bytes.data(), bytes.size()) != 0) {
        return std::nullopt;
    }
    return object;
}

} // namespace

// Written straight from the object: the value tree would cost two allocations per dictionary entry
// and a walk over it, several times the cost of the bytes themselves.
host::Result<std::vector<std::uint8_t>> Serializer::ToBytes(const NrbfObject& object) {
    const NrbfClassSchema& schema = object.Schema();
    const auto& members = schema.Members();
    std::size_t expectedSize = ROOT_RECORDS_SIZE;
    for (const auto& member : members) {
        if (member.kind == NrbfMemberKind::STRING_BOOL_DICTIONARY) {
            if (const auto& entries = object.GetStringBoolDictionary(member.name)) {
                expectedSize += NrbfDictionaryCodec::ExpectedSize(*entries);
            }
        }
    }
    NrbfStreamWriter stream(expectedSize);
    const std::int32_t rootId = stream.NextId();
    stream.Header(rootId);
    if (!stream.ClassHeader(*schema.Info(), rootId)) {
        return host::Failure{stream.Error()};
    }
    std::vector<Pending> pending;
    for (const auto& member : members) {
        const std::string& name = member.name;
        switch (member.kind) {
        case NrbfMemberKind::BOOLEAN:
            stream.Byte(object.GetBool(name) ? 1 : 0);
            break;
        case NrbfMemberKind::INT32:
            stream.Int32(object.GetInt32(name));
            break;
        case NrbfMemberKind::INT64:
            stream.Bits(NrbfPrimitive::Int64(object.GetInt64(name)).bits, 8);
            break;
        case NrbfMemberKind::DOUBLE:
            stream.Bits(NrbfPrimitive::Double(object.GetDouble(name)).bits, 8);
            break;
        case NrbfMemberKind::STRING:
            if (const auto& text = object.GetString(name)) {
                if (!stream.StringObject(stream.NextId(), *text)) {
                    return host::Failure{stream.Error()};
                }
            } else {
                stream.Null();
            }
            break;
        case NrbfMemberKind::STRING_BOOL_DICTIONARY:
            if (const auto& entries = object.GetStringBoolDictionary(name)) {
                const std::int32_t id = stream.NextId();
                stream.MemberReference(id);
                pending.push_back({Pending::Part::DICTIONARY, &*entries, id});
            } else {
                stream.Null();
            }
            break;
        }
    }
    for (std::size_t next = 0; next < pending.size(); ++next) {
        // A copy, as queueing the dictionary's parts may move the queue.
        const Pending item = pending[next];
        bool written = false;
        switch (item.part) {
        case Pending::Part::DICTIONARY: {
            std::int32_t comparerId = 0;
            std::int32_t pairsId = 0;
            written = NrbfDictionaryCodec::WriteObject(stream, *item.entries, item.id, comparerId, pairsId);
            pending.push_back({Pending::Part::COMPARER, nullptr, comparerId});
            if (pairsId != 0) {
                pending.push_back({Pending::Part::PAIRS, item.entries, pairsId});
            }
            break;
        }
        case Pending::Part::COMPARER:
            written = NrbfDictionaryCodec::WriteComparer(stream, item.id);
            break;
        case Pending::Part::PAIRS:
            written = NrbfDictionaryCodec::WritePairs(stream, *item.entries, item.id);
            break;
        }
        if (!written) {
            return host::Failure{stream.Error()};
        }
    }
    return stream.Finish();
}

host::Result<NrbfObject> Serializer::FromBytes(const NrbfClassSchema& schema,
                                               std::span<const std::uint8_t> bytes,
                                               const NrbfLimits& limits) {
    if (auto object = ReadCanonical(schema, bytes, limits)) {
        return std::move(*object);
    }
    auto value = NrbfReader(limits).Read(bytes);
    if (!value) {
        return value.Error();
    }
    return FromValue(schema, std::move(value).Value());
}

NrbfValue Serializer::ToValue(const NrbfObject& object) {
    const NrbfClassSchema& schema = object.Schema();
    NrbfClassValue root(schema.Info());
    const auto& members = schema.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string& name = members[i].name;
        switch (members[i].kind) {
        case NrbfMemberKind::BOOLEAN:
            root.Set(i, NrbfPrimitive::Boolean(object.GetBool(name)));
            break;
        case NrbfMemberKind::INT32:
            root.Set(i, NrbfPrimitive::Int32(object.GetInt32(name)));
            break;
        case NrbfMemberKind::INT64:
            root.Set(i, NrbfPrimitive::Int64(object.GetInt64(name)));
            break;
        case NrbfMemberKind::DOUBLE:
            root.Set(i, NrbfPrimitive::Double(object.GetDouble(name)));
            break;
        case NrbfMemberKind::STRING:
            if (const auto& text = object.GetString(name)) {
                root.Set(i, *text);
            }
            break;
        case NrbfMemberKind::STRING_BOOL_DICTIONARY:
            if (const auto& entries = object.GetStringBoolDictionary(name)) {
                root.Set(i, NrbfDictionaryCodec::ToValue(*entries));
            }
            break;
        }
    }
    return root;
}

host::Result<NrbfObject> Serializer::FromValue(const NrbfClassSchema& schema, NrbfValue value) {
    const std::string& className = schema.ClassName();
    if (value.GetKind() != NrbfValue::Kind::CLASS) {
        return host::Failure{"the root is not an object of class \"" + className + "\""};
    }
    NrbfClassValue& root = value.AsClass();
    const NrbfClassInfo& info = root.Info();
    if (info.Name() != className || info.IsSystemClass() ||
        NrbfClassSchema::SimpleLibraryName(info.LibraryName()) !=
            NrbfClassSchema::SimpleLibraryName(schema.LibraryName())) {
        return host::Failure{"the root is an object of class \"" + info.Name() + "\" from library \"" +
                             info.LibraryName() + "\", not \"" + className + "\" from \"" +
                             schema.LibraryName() + "\""};
    }
    const auto& expected = schema.Info()->Members();
    const auto& found = info.Members();
    if (found.size() != expected.size()) {
        return host::Failure{className + ": " + std::to_string(found.size()) + " members, expected " +
                             std::to_string(expected.size())};
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!(found[i] == expected[i])) {
            return host::Failure{className + ": member " + std::to_string(i) + " is \"" + found[i].name +
                                 "\" or of another type, expected \"" + expected[i].name + "\""};
        }
        if (!root.Values()[i].Fits(expected[i].type)) {
            return host::Failure{className + ": member \"" + expected[i].name +
                                 "\" holds a value of another type"};
        }
    }
    NrbfObject object(schema);
    const auto& members = schema.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string& name = members[i].name;
        NrbfValue& member = root.Values()[i];
        switch (members[i].kind) {
        case NrbfMemberKind::BOOLEAN:
            object.SetBool(name, member.AsPrimitive().AsBool());
            break;
        case NrbfMemberKind::INT32:
            object.SetInt32(name, member.AsPrimitive().AsInt32());
            break;
        case NrbfMemberKind::INT64:
            object.SetInt64(name, member.AsPrimitive().AsInt64());
            break;
        case NrbfMemberKind::DOUBLE:
            object.SetDouble(name, member.AsPrimitive().AsDouble());
            break;
        case NrbfMemberKind::STRING:
            if (!member.IsNull()) {
                object.SetString(name, std::move(member.AsString()));
            }
            break;
        case NrbfMemberKind::STRING_BOOL_DICTIONARY:
            if (!member.IsNull()) {
                auto entries = NrbfDictionaryCodec::FromValue(std::move(member));
                if (!entries) {
                    return host::Failure{className + "." + name + ": " + entries.Error().message};
                }
                object.SetStringBoolDictionary(name, std::move(entries).Value());
            }
            break;
        }
    }
    return object;
}
