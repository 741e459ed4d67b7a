#pragma once

#include "util/NrbfClassSchema.hpp"
#include "util/NrbfDictionaryCodec.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// An object of a schema-described class, with typed access to its members by name. A new object
// holds the zero value of every member: false, 0, and null for strings and dictionaries. Naming a
// member the schema does not have, or reading it as another kind, is a programmer error.
class NrbfObject {
public:
    explicit NrbfObject(NrbfClassSchema schema);

    const NrbfClassSchema& Schema() const { return _schema; }

    bool GetBool(std::string_view name) const { return Get<bool>(name, NrbfMemberKind::BOOLEAN); }
    std::int32_t GetInt32(std::string_view name) const {
        return Get<std::int32_t>(name, NrbfMemberKind::INT32);
    }
    std::int64_t GetInt64(std::string_view name) const {
        return Get<std::int64_t>(name, NrbfMemberKind::INT64);
    }
    double GetDouble(std::string_view name) const { return Get<double>(name, NrbfMemberKind::DOUBLE); }
    // Null when the member holds no string.
    const std::optional<std::string>& GetString(std::string_view name) const {
        return Get<std::optional<std::string>>(name, NrbfMemberKind::STRING);
    }
    // Null when the member holds no dictionary.
    const std::optional<NrbfStringBoolDictionary>& GetStringBoolDictionary(std::string_view name) const {
        return Get<std::optional<NrbfStringBoolDictionary>>(name, NrbfMemberKind::STRING_BOOL_DICTIONARY);
    }

    void SetBool(std::string_view name, bool value) { Set(name, NrbfMemberKind::BOOLEAN, value); }
    void SetInt32(std::string_view name, std::int32_t value) { Set(name, NrbfMemberKind::INT32, value); }
    void SetInt64(std::string_view name, std::int64_t value) { Set(name, NrbfMemberKind::INT64, value); }
    void SetDouble(std::string_view name, double value) { Set(name, NrbfMemberKind::DOUBLE, value); }
    void SetString(std::string_view name, std::optional<std::string> value) {
        Set(name, NrbfMemberKind::STRING, std::move(value));
    }
    void SetStringBoolDictionary(std::string_view name, std::optional<NrbfStringBoolDictionary> value) {
        Set(name, NrbfMemberKind::STRING_BOOL_DICTIONARY, std::move(value));
    }

    bool operator==(const NrbfObject&) const = default;

private:
    using Slot = std::variant<bool, std::int32_t, std::int64_t, double, std::optional<std::string>,
                              std::optional<NrbfStringBoolDictionary>>;

    std::size_t IndexOf(std::string_view name, NrbfMemberKind kind) const;

    template <typename T> const T& Get(std::string_view name, NrbfMemberKind kind) const {
        return std::get<T>(_slots[IndexOf(name, kind)]);
    }
    void Set(std::string_view name, NrbfMemberKind kind, Slot value) {
        _slots[IndexOf(name, kind)] = std::move(value);
    }

    NrbfClassSchema _schema;
    std::vector<Slot> _slots;
};
