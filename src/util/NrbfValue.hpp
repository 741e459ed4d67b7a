#pragma once

#include "util/NrbfArrayValue.hpp"
#include "util/NrbfClassValue.hpp"
#include "util/NrbfPrimitive.hpp"
#include "util/NrbfTypeInfo.hpp"

#include <cassert>
#include <memory>
#include <string>
#include <variant>

// One node of a deserialised object graph: null, a primitive, a string, a class object or an array.
// The graph is a tree: the reader resolves every reference into the place that refers to it and
// refuses streams where an object is shared or cyclic, so a value owns everything below it and
// copies deeply.
class NrbfValue {
public:
    enum class Kind { NULL_VALUE, PRIMITIVE, STRING, CLASS, ARRAY };

    NrbfValue() = default;
    NrbfValue(NrbfPrimitive primitive) : _data(primitive) {}
    NrbfValue(std::string text) : _data(std::move(text)) {}
    NrbfValue(NrbfClassValue object) : _data(std::move(object)) {}
    NrbfValue(NrbfArrayValue array) : _data(std::make_unique<NrbfArrayValue>(std::move(array))) {}
    NrbfValue(const NrbfValue& other);
    NrbfValue(NrbfValue&& other) noexcept = default;
    NrbfValue& operator=(const NrbfValue& other);
    NrbfValue& operator=(NrbfValue&& other) noexcept = default;

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNull() const { return GetKind() == Kind::NULL_VALUE; }

    // Each accessor asserts the kind: asking a string for its members is a programmer error.
    const NrbfPrimitive& AsPrimitive() const { return Get<NrbfPrimitive>(Kind::PRIMITIVE); }
    const std::string& AsString() const { return Get<std::string>(Kind::STRING); }
    std::string& AsString() { return Get<std::string>(Kind::STRING); }
    const NrbfClassValue& AsClass() const { return Get<NrbfClassValue>(Kind::CLASS); }
    NrbfClassValue& AsClass() { return Get<NrbfClassValue>(Kind::CLASS); }
    const NrbfArrayValue& AsArray() const { return *Get<std::unique_ptr<NrbfArrayValue>>(Kind::ARRAY); }
    NrbfArrayValue& AsArray() { return *Get<std::unique_ptr<NrbfArrayValue>>(Kind::ARRAY); }

    // Whether this value may stand where `type` is declared: a primitive of exactly that type, a
    // string or null for a string, and an object, an array or null for the reference kinds.
    bool Fits(const NrbfTypeInfo& type) const;

    bool operator==(const NrbfValue& other) const;

private:
    template <typename T> const T& Get(Kind kind) const {
        assert(GetKind() == kind && "NrbfValue: the value is of another kind");
        (void)kind;
        return *std::get_if<T>(&_data);
    }
    template <typename T> T& Get(Kind kind) {
        assert(GetKind() == kind && "NrbfValue: the value is of another kind");
        (void)kind;
        return *std::get_if<T>(&_data);
    }

    // Class objects stand in place, as they are the many small nodes of a graph; arrays are few and
    // large, so they are boxed to keep every value small.
    std::variant<std::monostate, NrbfPrimitive, std::string, NrbfClassValue, std::unique_ptr<NrbfArrayValue>>
        _data;
};
