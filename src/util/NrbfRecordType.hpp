#pragma once

#include <cstdint>

// The record kinds of the record-based binary serialisation format, by their wire code. The reader
// and writer use only some of them (see NrbfReader); the rest are listed so that a refusal can name
// what it met.
enum class NrbfRecordType : std::uint8_t {
    SERIALIZED_STREAM_HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS = 2,
    CLASS_WITH_MEMBERS = 3,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    BINARY_OBJECT_STRING = 6,
    BINARY_ARRAY = 7,
    MEMBER_PRIMITIVE_TYPED = 8,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    OBJECT_NULL_MULTIPLE_256 = 13,
    OBJECT_NULL_MULTIPLE = 14,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_OBJECT = 16,
    ARRAY_SINGLE_STRING = 17,
    METHOD_CALL = 21,
    METHOD_RETURN = 22,
};

// The array shapes of a binary array record; only SINGLE is carried.
enum class NrbfArrayShape : std::uint8_t {
    SINGLE = 0,
    JAGGED = 1,
    RECTANGULAR = 2,
    SINGLE_OFFSET = 3,
    JAGGED_OFFSET = 4,
    RECTANGULAR_OFFSET = 5,
};
