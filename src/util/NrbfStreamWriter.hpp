#pragma once

#include "util/NrbfClassInfo.hpp"
#include "util/NrbfRecordType.hpp"
#include "util/NrbfTypeInfo.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The records of a stream as bytes, with the bookkeeping the runtime's formatter keeps while it
// writes: one counter numbers objects and libraries alike, a library record precedes the first class
// that needs it, and the second and later objects of a class point back at the first one's
// description. The value-tree writer and the serialiser's direct path both write through it, so their
// bytes cannot drift apart.
//
// Lifecycle: construct, write the header once, write records, then take the bytes with Finish once.
// A false result means the stream refused something (Error tells what); nothing more may be written
// and Finish must not be called.
class NrbfStreamWriter {
public:
    // Enough for a typical saved game at once; larger streams grow the buffer as they go.
    static constexpr std::size_t DEFAULT_CAPACITY = 16 * 1024;

    explicit NrbfStreamWriter(std::size_t expectedSize = DEFAULT_CAPACITY);

    std::int32_t NextId() { return _nextId++; }

    // The stream header naming the root object.
    void Header(std::int32_t rootId);
    // Ends the message and hands over the bytes.
    std::vector<std::uint8_t> Finish();

    void Byte(std::uint8_t value) { *Reserve(1) = value; }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    // The low `size` bytes of `bits`, little-endian.
    void Bits(std::uint64_t bits, std::size_t size) {
        std::uint8_t* at = Reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        }
    }
    void Int32(std::int32_t value) { Bits(static_cast<std::uint32_t>(value), 4); }
    // A count that must fit a non-negative Int32.
    bool Count(std::size_t count);
    // Length-prefixed UTF-8; text that is not UTF-8 is refused.
    bool String(std::string_view text);

    bool StringObject(std::int32_t id, std::string_view text) {
        Record(NrbfRecordType::BINARY_OBJECT_STRING);
        Int32(id);
        return String(text);
    }
    void MemberReference(std::int32_t id) {
        Record(NrbfRecordType::MEMBER_REFERENCE);
        Int32(id);
    }
    void Null() { Record(NrbfRecordType::OBJECT_NULL); }
    // A run of nulls among an array's elements, in its shortest record.
    void Nulls(std::size_t count);

    // The record that opens an object of `info` with `id` (negative for a value-type object): a
    // ClassWithId when an object of an equal class was written before, else the full class record
    // with the libraries it needs written first. The member values follow it.
    bool ClassHeader(const NrbfClassInfo& info, std::int32_t id);
    // The record that opens a single-dimensional array; its elements follow it.
    bool ArrayHeader(const NrbfTypeInfo& elementType, std::int32_t id, std::size_t length);

    bool Fail(std::string message) {
        _error = std::move(message);
        return false;
    }
    const std::string& Error() const { return _error; }

private:
    struct WrittenClass {
        const NrbfClassInfo* info;
        std::int32_t id;
    };

    // Bytes go straight into a buffer grown by doubling; the vector's size is settled once at the end,
    // as per-byte vector appends cost more than the rest of writing a record.
    std::uint8_t* Reserve(std::size_t count) {
        if (_out.size() - _size < count) {
            Grow(count);
        }
        std::uint8_t* at = _out.data() + _size;
        _size += count;
        return at;
    }
    void Grow(std::size_t count);

    bool Library(const std::string& name, std::int32_t& id);
    bool TypeInfo(const NrbfTypeInfo& type);
    bool PrepareLibraries(const NrbfTypeInfo& type);
    const WrittenClass* FindWrittenClass(const NrbfClassInfo& info);

    std::vector<std::uint8_t> _out;
    std::size_t _size = 0;
    std::int32_t _nextId = 1;
    std::vector<std::pair<std::string, std::int32_t>> _libraries;
    std::vector<WrittenClass> _classes;
    std::size_t _lastFound = 0;
    std::string _error;
};
