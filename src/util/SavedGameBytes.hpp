#pragma once

#include "host/Result.hpp"
#include "util/NrbfClassSchema.hpp"
#include "util/NrbfObject.hpp"
#include "util/Serializer.hpp"

#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

// A class that can become saved-game bytes: it describes its members with a schema and converts
// itself to and from an object of that schema.
template <typename T>
concept NrbfSerializable = requires(const T& value, const NrbfObject& object) {
    { T::NrbfSchema() } -> std::convertible_to<NrbfClassSchema>;
    { value.ToNrbfObject() } -> std::same_as<NrbfObject>;
    { T::FromNrbfObject(object) } -> std::same_as<T>;
};

namespace ObjectUtil {

// Absent for an absent object; otherwise the object's bytes in the record-based binary serialisation
// format, or the error that prevented them.
template <NrbfSerializable T>
host::Result<std::optional<std::vector<std::uint8_t>>> ToByteArray(const T* obj) {
    if (obj == nullptr) {
        return std::optional<std::vector<std::uint8_t>>();
    }
    host::Result<std::vector<std::uint8_t>> bytes = Serializer::ToBytes(obj->ToNrbfObject());
    if (!bytes) {
        return bytes.Error();
    }
    return std::optional<std::vector<std::uint8_t>>(std::move(bytes).Value());
}

// Absent for absent data; otherwise the `T` the bytes hold, or why they do not hold one (malformed
// bytes, a record of another class). Nothing is kept from a failed read.
template <NrbfSerializable T>
host::Result<std::optional<T>> FromByteArray(const std::optional<std::vector<std::uint8_t>>& data) {
    if (!data) {
        return std::optional<T>();
    }
    host::Result<NrbfObject> object = Serializer::FromBytes(T::NrbfSchema(), *data);
    if (!object) {
        return object.Error();
    }
    return std::optional<T>(T::FromNrbfObject(object.Value()));
}

} // namespace ObjectUtil
