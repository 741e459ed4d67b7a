#include "util/NrbfWriter.hpp"

// Sections: the byte buffer; strings and libraries; objects, class records and arrays; member values.

#include "util/NrbfArrayValue.hpp"
#include "util/NrbfClassValue.hpp"
#include "util/NrbfRecordType.hpp"
#include "util/NrbfText.hpp"

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <utility>

namespace {

// Runs of nulls in an array: one null alone, a count in a byte below 256, a count in an Int32 beyond.
constexpr std::size_t BYTE_COUNTED_NULLS_LIMIT = 256;
constexpr std::size_t INITIAL_CAPACITY = 16 * 1024;

class StreamWriter {
public:
    NrbfResult<std::vector<std::uint8_t>> Write(const NrbfValue& root) {
        const auto kind = root.GetKind();
        if (kind != NrbfValue::Kind::CLASS && kind != NrbfValue::Kind::ARRAY &&
            kind != NrbfValue::Kind::STRING) {
            return NrbfError{"the root must be a class object, an array or a string"};
        }
        // Enough for a typical saved game at once; larger graphs grow the buffer as they go.
        _out.resize(INITIAL_CAPACITY);
        const std::int32_t rootId = _nextId++;
        Byte(NrbfRecordType::SERIALIZED_STREAM_HEADER);
        Int32(rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        bool written = WriteObject(root, rootId);
        while (written && !_pending.empty()) {
            auto [value, id] = _pending.front();
            _pending.pop_front();
            written = WriteObject(*value, id);
        }
        if (!written) {
            return NrbfError{_error};
        }
        Byte(NrbfRecordType::MESSAGE_END);
        _out.resize(_size);
        return std::move(_out);
    }

private:
    struct WrittenClass {
        const NrbfClassInfo* info;
        std::int32_t id;
    };

    bool Fail(std::string message) {
        _error = std::move(message);
        return false;
    }

    // Bytes go straight into a buffer grown by doubling; the vector's size is settled once at the end,
    // as per-byte vector appends cost more than the rest of writing a record.
    std::uint8_t* Reserve(std::size_t count) {
        if (_out.size() - _size < count) {
            _out.resize(std::max(_out.size() * 2, _size + count));
        }
        std::uint8_t* at = _out.data() + _size;
        _size += count;
        return at;
    }

    void Byte(std::uint8_t value) { *Reserve(1) = value; }
    void Byte(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }

    void Bits(std::uint64_t bits, std::size_t size) {
        std::uint8_t* at = Reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        }
    }

    void Int32(std::int32_t value) { Bits(static_cast<std::uint32_t>(value), 4); }

    bool Count(std::size_t count) {
        if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            return Fail("a count of " + std::to_string(count) + " does not fit an Int32");
        }
        Int32(static_cast<std::int32_t>(count));
        return true;
    }

    bool String(const std::string& text) {
        if (!NrbfText::IsValidUtf8(text)) {
            return Fail("text is not valid UTF-8");
        }
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            return Fail("a string of " + std::to_string(text.size()) + " bytes is too long");
        }
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        if (!text.empty()) {
            std::memcpy(Reserve(text.size()), text.data(), text.size());
        }
        return true;
    }

    // The id of the library's record, writing the record first if this is its first use.
    bool Library(const std::string& name, std::int32_t& id) {
        for (const auto& [known, knownId] : _libraries) {
            if (known == name) {
                id = knownId;
                return true;
            }
        }
        id = _nextId++;
        _libraries.emplace_back(name, id);
        Byte(NrbfRecordType::BINARY_LIBRARY);
        Int32(id);
        return String(name);
    }

    bool WriteObject(const NrbfValue& value, std::int32_t id) {
        switch (value.GetKind()) {
        case NrbfValue::Kind::STRING:
            Byte(NrbfRecordType::BINARY_OBJECT_STRING);
            Int32(id);
            return String(value.AsString());
        case NrbfValue::Kind::CLASS:
            return WriteClass(value.AsClass(), id);
        case NrbfValue::Kind::ARRAY:
            return WriteArray(value.AsArray(), id);
        default:
            return Fail("only objects, arrays and strings are written as records");
        }
    }

    const WrittenClass* FindWrittenClass(const NrbfClassInfo& info) const {
        for (const WrittenClass& written : _classes) {
            if (written.info == &info) {
                return &written;
            }
        }
        for (const WrittenClass& written : _classes) {
            if (*written.info == info) {
                return &written;
            }
        }
        return nullptr;
    }

    bool TypeInfo(const NrbfTypeInfo& type) {
        switch (type.binaryType) {
        case NrbfBinaryType::PRIMITIVE:
        case NrbfBinaryType::PRIMITIVE_ARRAY:
            if (!NrbfPrimitive::SizeOf(type.primitiveType)) {
                return Fail("primitive type " + std::to_string(static_cast<int>(type.primitiveType)) +
                            " is not supported");
            }
            Byte(static_cast<std::uint8_t>(type.primitiveType));
            return true;
        case NrbfBinaryType::SYSTEM_CLASS:
            return String(type.className);
        case NrbfBinaryType::CLASS: {
            std::int32_t libraryId = 0;
            if (!String(type.className) || !Library(type.libraryName, libraryId)) {
                return false;
            }
            Int32(libraryId);
            return true;
        }
        default:
            return true;
        }
    }

    // Library records may not interrupt a class or array record, so the libraries its types name are
    // written before it.
    bool PrepareLibraries(const NrbfTypeInfo& type) {
        if (type.binaryType == NrbfBinaryType::CLASS) {
            if (type.libraryName.empty()) {
                return Fail("class \"" + type.className + "\" is declared without its library");
            }
            std::int32_t libraryId = 0;
            return Library(type.libraryName, libraryId);
        }
        return true;
    }

    bool WriteClass(const NrbfClassValue& object, std::int32_t id) {
        const NrbfClassInfo& info = object.Info();
        if (const WrittenClass* written = FindWrittenClass(info)) {
            Byte(NrbfRecordType::CLASS_WITH_ID);
            Int32(id);
            Int32(written->id);
        } else {
            std::int32_t libraryId = 0;
            if (!info.IsSystemClass() && !Library(info.LibraryName(), libraryId)) {
                return false;
            }
            for (const auto& member : info.Members()) {
                if (!PrepareLibraries(member.type)) {
                    return false;
                }
            }
            Byte(info.IsSystemClass() ? NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES
                                      : NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES);
            Int32(id);
            if (!String(info.Name()) || !Count(info.Members().size())) {
                return false;
            }
            for (const auto& member : info.Members()) {
                if (!String(member.name)) {
                    return false;
                }
            }
            for (const auto& member : info.Members()) {
                Byte(static_cast<std::uint8_t>(member.type.binaryType));
            }
            for (const auto& member : info.Members()) {
                if (!TypeInfo(member.type)) {
                    return false;
                }
            }
            if (!info.IsSystemClass()) {
                Int32(libraryId);
            }
            _classes.push_back({&info, id});
        }
        const auto& members = info.Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!object.Values()[i].Fits(members[i].type)) {
                return Fail("member \"" + members[i].name + "\" of class \"" + info.Name() +
                            "\" holds a value of another type");
            }
            if (!WriteValue(members[i].type, object.Values()[i])) {
                return false;
            }
        }
        return true;
    }

    bool WriteArray(const NrbfArrayValue& array, std::int32_t id) {
        const NrbfTypeInfo& elementType = array.ElementType();
        const auto& elements = array.Elements();
        if (elementType.binaryType == NrbfBinaryType::OBJECT) {
            Byte(NrbfRecordType::ARRAY_SINGLE_OBJECT);
            Int32(id);
            if (!Count(elements.size())) {
                return false;
            }
        } else {
            if (!PrepareLibraries(elementType)) {
                return false;
            }
            Byte(NrbfRecordType::BINARY_ARRAY);
            Int32(id);
            Byte(static_cast<std::uint8_t>(NrbfArrayShape::SINGLE));
            Int32(1);
            if (!Count(elements.size())) {
                return false;
            }
            Byte(static_cast<std::uint8_t>(elementType.binaryType));
            if (!TypeInfo(elementType)) {
                return false;
            }
        }
        for (std::size_t i = 0; i < elements.size();) {
            if (!elements[i].Fits(elementType)) {
                return Fail("an element of an array holds a value of another type than declared");
            }
            if (!elements[i].IsNull()) {
                if (!WriteValue(elementType, elements[i])) {
                    return false;
                }
                ++i;
                continue;
            }
            std::size_t nulls = 1;
            while (i + nulls < elements.size() && elements[i + nulls].IsNull()) {
                ++nulls;
            }
            if (nulls == 1) {
                Byte(NrbfRecordType::OBJECT_NULL);
            } else if (nulls < BYTE_COUNTED_NULLS_LIMIT) {
                Byte(NrbfRecordType::OBJECT_NULL_MULTIPLE_256);
                Byte(static_cast<std::uint8_t>(nulls));
            } else {
                Byte(NrbfRecordType::OBJECT_NULL_MULTIPLE);
                Int32(static_cast<std::int32_t>(nulls));
            }
            i += nulls;
        }
        return true;
    }

    // A value already known to fit `type`.
    bool WriteValue(const NrbfTypeInfo& type, const NrbfValue& value) {
        switch (value.GetKind()) {
        case NrbfValue::Kind::PRIMITIVE:
            Bits(value.AsPrimitive().bits, *NrbfPrimitive::SizeOf(type.primitiveType));
            return true;
        case NrbfValue::Kind::NULL_VALUE:
            Byte(NrbfRecordType::OBJECT_NULL);
            return true;
        case NrbfValue::Kind::STRING:
            return WriteObject(value, _nextId++);
        case NrbfValue::Kind::CLASS:
            if (value.AsClass().IsValueType()) {
                return WriteClass(value.AsClass(), -(_nextId++));
            }
            break;
        case NrbfValue::Kind::ARRAY:
            break;
        }
        const std::int32_t id = _nextId++;
        Byte(NrbfRecordType::MEMBER_REFERENCE);
        Int32(id);
        _pending.emplace_back(&value, id);
        return true;
    }

    std::vector<std::uint8_t> _out;
    std::size_t _size = 0;
    std::int32_t _nextId = 1;
    std::deque<std::pair<const NrbfValue*, std::int32_t>> _pending;
    std::vector<std::pair<std::string, std::int32_t>> _libraries;
    std::vector<WrittenClass> _classes;
    std::string _error;
};

} // namespace

NrbfResult<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfValue& root) {
    return StreamWriter().Write(root);
}
