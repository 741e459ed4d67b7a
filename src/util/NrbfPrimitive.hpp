#pragma once

#include "util/NrbfTypeInfo.hpp"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <optional>

// One primitive value as its type code and its little-endian bits, so that every fixed-size
// primitive travels through reader and writer unchanged (a NaN keeps its payload).
struct NrbfPrimitive {
    NrbfPrimitiveType type = NrbfPrimitiveType::BOOLEAN;
    std::uint64_t bits = 0;

    // The encoded size of a fixed-size primitive; none for the kinds this codec does not carry
    // (Char and Decimal have variable encodings, Null and String are not member values).
    static std::optional<std::size_t> SizeOf(NrbfPrimitiveType type) {
        switch (type) {
        case NrbfPrimitiveType::BOOLEAN:
        case NrbfPrimitiveType::BYTE:
        case NrbfPrimitiveType::SBYTE:
            return 1;
        case NrbfPrimitiveType::INT16:
        case NrbfPrimitiveType::UINT16:
            return 2;
        case NrbfPrimitiveType::INT32:
        case NrbfPrimitiveType::UINT32:
        case NrbfPrimitiveType::SINGLE:
            return 4;
        case NrbfPrimitiveType::INT64:
        case NrbfPrimitiveType::UINT64:
        case NrbfPrimitiveType::DOUBLE:
        case NrbfPrimitiveType::TIME_SPAN:
        case NrbfPrimitiveType::DATE_TIME:
            return 8;
        default:
            return std::nullopt;
        }
    }

    static NrbfPrimitive Boolean(bool value) { return {NrbfPrimitiveType::BOOLEAN, value ? 1u : 0u}; }
    static NrbfPrimitive Int32(std::int32_t value) {
        return {NrbfPrimitiveType::INT32, static_cast<std::uint32_t>(value)};
    }
    static NrbfPrimitive Int64(std::int64_t value) {
        return {NrbfPrimitiveType::INT64, static_cast<std::uint64_t>(value)};
    }
    static std::uint64_t BitsOf(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    static NrbfPrimitive Double(double value) { return {NrbfPrimitiveType::DOUBLE, BitsOf(value)}; }

    bool AsBool() const {
        assert(type == NrbfPrimitiveType::BOOLEAN && "NrbfPrimitive: not a Boolean");
        return bits != 0;
    }
    std::int32_t AsInt32() const {
        assert(type == NrbfPrimitiveType::INT32 && "NrbfPrimitive: not an Int32");
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    std::int64_t AsInt64() const {
        assert(type == NrbfPrimitiveType::INT64 && "NrbfPrimitive: not an Int64");
        return static_cast<std::int64_t>(bits);
    }
    double AsDouble() const {
        assert(type == NrbfPrimitiveType::DOUBLE && "NrbfPrimitive: not a Double");
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    bool operator==(const NrbfPrimitive&) const = default;
};
