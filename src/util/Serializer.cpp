#include "util/Serializer.hpp"

#include "util/NrbfClassValue.hpp"
#include "util/NrbfReader.hpp"
#include "util/NrbfStreamWriter.hpp"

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

} // namespace

// Written straight from the object: the value tree would cost two allocations per dictionary entry
// and a walk over it, several times the cost of the bytes themselves.
NrbfResult<std::vector<std::uint8_t>> Serializer::ToBytes(const NrbfObject& object) {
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
        return NrbfError{stream.Error()};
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
                    return NrbfError{stream.Error()};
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
            return NrbfError{stream.Error()};
        }
    }
    return stream.Finish();
}

NrbfResult<NrbfObject> Serializer::FromBytes(const NrbfClassSchema& schema,
                                             std::span<const std::uint8_t> bytes, const NrbfLimits& limits) {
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

NrbfResult<NrbfObject> Serializer::FromValue(const NrbfClassSchema& schema, NrbfValue value) {
    const std::string& className = schema.ClassName();
    if (value.GetKind() != NrbfValue::Kind::CLASS) {
        return NrbfError{"the root is not an object of class \"" + className + "\""};
    }
    NrbfClassValue& root = value.AsClass();
    const NrbfClassInfo& info = root.Info();
    if (info.Name() != className || info.IsSystemClass() ||
        NrbfClassSchema::SimpleLibraryName(info.LibraryName()) !=
            NrbfClassSchema::SimpleLibraryName(schema.LibraryName())) {
        return NrbfError{"the root is an object of class \"" + info.Name() + "\" from library \"" +
                         info.LibraryName() + "\", not \"" + className + "\" from \"" + schema.LibraryName() +
                         "\""};
    }
    const auto& expected = schema.Info()->Members();
    const auto& found = info.Members();
    if (found.size() != expected.size()) {
        return NrbfError{className + ": " + std::to_string(found.size()) + " members, expected " +
                         std::to_string(expected.size())};
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!(found[i] == expected[i])) {
            return NrbfError{className + ": member " + std::to_string(i) + " is \"" + found[i].name +
                             "\" or of another type, expected \"" + expected[i].name + "\""};
        }
        if (!root.Values()[i].Fits(expected[i].type)) {
            return NrbfError{className + ": member \"" + expected[i].name +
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
                    return NrbfError{className + "." + name + ": " + entries.Error().message};
                }
                object.SetStringBoolDictionary(name, std::move(entries).Value());
            }
            break;
        }
    }
    return object;
}
