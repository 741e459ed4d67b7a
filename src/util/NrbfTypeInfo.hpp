#pragma once

#include <cstdint>
#include <string>

// The wire codes of the record-based binary serialisation format, and the declared type of a member
// or of an array's elements as a class record states it.

enum class NrbfBinaryType : std::uint8_t {
    PRIMITIVE = 0,
    STRING = 1,
    OBJECT = 2,
    SYSTEM_CLASS = 3,
    CLASS = 4,
    OBJECT_ARRAY = 5,
    STRING_ARRAY = 6,
    PRIMITIVE_ARRAY = 7,
};

enum class NrbfPrimitiveType : std::uint8_t {
    BOOLEAN = 1,
    BYTE = 2,
    CHAR = 3,
    DECIMAL = 5,
    DOUBLE = 6,
    INT16 = 7,
    INT32 = 8,
    INT64 = 9,
    SBYTE = 10,
    SINGLE = 11,
    TIME_SPAN = 12,
    DATE_TIME = 13,
    UINT16 = 14,
    UINT32 = 15,
    UINT64 = 16,
    NULL_VALUE = 17,
    STRING = 18,
};

struct NrbfTypeInfo {
    NrbfBinaryType binaryType = NrbfBinaryType::OBJECT;
    // Meaningful for PRIMITIVE and PRIMITIVE_ARRAY only.
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::BOOLEAN;
    // Meaningful for SYSTEM_CLASS and CLASS only.
    std::string className;
    // Meaningful for CLASS only: the full name of the library that defines the class.
    std::string libraryName;

    static NrbfTypeInfo Primitive(NrbfPrimitiveType type) {
        return {NrbfBinaryType::PRIMITIVE, type, {}, {}};
    }
    static NrbfTypeInfo String() { return {NrbfBinaryType::STRING, NrbfPrimitiveType::BOOLEAN, {}, {}}; }
    static NrbfTypeInfo Object() { return {}; }
    static NrbfTypeInfo SystemClass(std::string name) {
        return {NrbfBinaryType::SYSTEM_CLASS, NrbfPrimitiveType::BOOLEAN, std::move(name), {}};
    }
    static NrbfTypeInfo Class(std::string name, std::string library) {
        return {NrbfBinaryType::CLASS, NrbfPrimitiveType::BOOLEAN, std::move(name), std::move(library)};
    }

    bool operator==(const NrbfTypeInfo& other) const {
        if (binaryType != other.binaryType) {
            return false;
        }
        switch (binaryType) {
        case NrbfBinaryType::PRIMITIVE:
        case NrbfBinaryType::PRIMITIVE_ARRAY:
            return primitiveType == other.primitiveType;
        case NrbfBinaryType::SYSTEM_CLASS:
            return className == other.className;
        case NrbfBinaryType::CLASS:
            return className == other.className && libraryName == other.libraryName;
        default:
            return true;
        }
    }
};
