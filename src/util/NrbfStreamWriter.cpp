/*
 * Appends records to one growing buffer, checking text and counts before they are encoded.
 * ClassHeader and ArrayHeader first have PrepareLibraries write the library records their types
 * need, then write their own record and let TypeInfo add the type details. By then the library
 * lookup inside TypeInfo finds a known id and emits nothing, which keeps the record unbroken. A
 * refusal travels up as false, leaving the bytes already written in the buffer.
 */
#include "util/NrbfStreamWriter.hpp"

#include "util/NrbfPrimitive.hpp"
#include "util/NrbfText.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Runs of nulls in an array: one null alone, a count in a byte below 256, a count in an Int32 beyond.
constexpr std::size_t BYTE_COUNTED_NULLS_LIMIT = 256;

} // namespace

NrbfStreamWriter::NrbfStreamWriter(std::size_t expectedSize) : _out(expectedSize) {}

void NrbfStreamWriter::Header(std::int32_t rootId) {
    Record(NrbfRecordType::SERIALIZED_STREAM_HEADER);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
}

// The buffer is normally larger than what was written, so the unused tail is cut off before it is
// moved out.
std::vector<std::uint8_t> NrbfStreamWriter::Finish() {
    Record(NrbfRecordType::MESSAGE_END);
    _out.resize(_size);
    return std::move(_out);
}

// Doubling alone may fall short for a large request: with a buffer of 16, 10 used and 30 wanted,
// the new size is 40, not 32. Resizing can move the buffer, so a pointer from Reserve is good only
// until the next Reserve.
void NrbfStreamWriter::Grow(std::size_t count) {
    _out.resize(std::max(_out.size() * 2, _size + count));
}

bool NrbfStreamWriter::Count(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return Fail("a count of " + std::to_string(count) + " does not fit an Int32");
    }
    Int32(static_cast<std::int32_t>(count));
    return true;
}

// Both checks come before the first byte, so refused text leaves no length prefix behind.
bool NrbfStreamWriter::String(std::string_view text) {
    if (!NrbfText::IsValidUtf8(text)) {
        return Fail("text is not valid UTF-8");
    }
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return Fail("a string of " + std::to_string(text.size()) + " bytes is too long");
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow: 300 becomes 0xAC 0x02.
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (!text.empty()) {
        std::memcpy(Reserve(text.size()), text.data(), text.size());
    }
    return true;
}

// 255 nulls still fit the byte form, while 256 would wrap to 0 there and so takes the Int32 form.
void NrbfStreamWriter::Nulls(std::size_t count) {
    if (count == 1) {
        Null();
    } else if (count < BYTE_COUNTED_NULLS_LIMIT) {
        Record(NrbfRecordType::OBJECT_NULL_MULTIPLE_256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Record(NrbfRecordType::OBJECT_NULL_MULTIPLE);
        Int32(static_cast<std::int32_t>(count));
    }
}

// The id of the library's record, writing the record first if this is its first use.
bool NrbfStreamWriter::Library(const std::string& name, std::int32_t& id) {
    for (const auto& [known, knownId] : _libraries) {
        if (known == name) {
            id = knownId;
            return true;
        }
    }
    id = _nextId++;
    _libraries.emplace_back(name, id);
    Record(NrbfRecordType::BINARY_LIBRARY);
    Int32(id);
    return String(name);
}

// The result points into _classes, so it holds only until ClassHeader adds another entry.
const NrbfStreamWriter::WrittenClass* NrbfStreamWriter::FindWrittenClass(const NrbfClassInfo& info) {
    // Objects of one class usually share one description and come in runs (a dictionary's pairs), so
    // the last class found, then the address, settle most lookups.
    if (_lastFound < _classes.size() && _classes[_lastFound].info == &info) {
        return &_classes[_lastFound];
    }
    for (std::size_t i = 0; i < _classes.size(); ++i) {
        if (_classes[i].info == &info) {
            _lastFound = i;
            return &_classes[i];
        }
    }
    // Descriptions at different addresses can still be equal, and these must share one class
    // record too. Such a match does not update _lastFound, which serves address matches only.
    for (const WrittenClass& written : _classes) {
        if (*written.info == info) {
            return &written;
        }
    }
    return nullptr;
}

// Writes what follows a binary type code; the code itself is the caller's to write.
bool NrbfStreamWriter::TypeInfo(const NrbfTypeInfo& type) {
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
bool NrbfStreamWriter::PrepareLibraries(const NrbfTypeInfo& type) {
    if (type.binaryType == NrbfBinaryType::CLASS) {
        if (type.libraryName.empty()) {
            return Fail("class \"" + type.className + "\" is declared without its library");
        }
        std::int32_t libraryId = 0;
        return Library(type.libraryName, libraryId);
    }
    return true;
}

// A repeat needs only two ids: if the first object of a class had id 3, the next with id 5 is
// written as 5, then 3.
bool NrbfStreamWriter::ClassHeader(const NrbfClassInfo& info, std::int32_t id) {
    if (const WrittenClass* written = FindWrittenClass(info)) {
        Record(NrbfRecordType::CLASS_WITH_ID);
        Int32(id);
        Int32(written->id);
        return true;
    }
    std::int32_t libraryId = 0;
    if (!info.IsSystemClass() && !Library(info.LibraryName(), libraryId)) {
        return false;
    }
    for (const auto& member : info.Members()) {
        if (!PrepareLibraries(member.type)) {
            return false;
        }
    }
    Record(info.IsSystemClass() ? NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES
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
    // The type codes of all members come first and their details after, so the two loops cannot be
    // merged.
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
    // The object's own id becomes the one later objects refer to. Only the address of the
    // description is kept, so it must stay alive and in place while the writer is in use.
    _classes.push_back({&info, id});
    return true;
}

bool NrbfStreamWriter::ArrayHeader(const NrbfTypeInfo& elementType, std::int32_t id, std::size_t length) {
    // Plain object elements need no type details, so they take the shorter record.
    if (elementType.binaryType == NrbfBinaryType::OBJECT) {
        Record(NrbfRecordType::ARRAY_SINGLE_OBJECT);
        Int32(id);
        return Count(length);
    }
    if (!PrepareLibraries(elementType)) {
        return false;
    }
    Record(NrbfRecordType::BINARY_ARRAY);
    Int32(id);
    Byte(static_cast<std::uint8_t>(NrbfArrayShape::SINGLE));
    Int32(1);
    if (!Count(length)) {
        return false;
    }
    Byte(static_cast<std::uint8_t>(elementType.binaryType));
    return TypeInfo(elementType);
}
