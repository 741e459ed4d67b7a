#pragma once

#include "util/NrbfPrimitive.hpp"
#include "util/NrbfTypeInfo.hpp"

#include <memory>
#include <string>
#include <variant>

class NrbfClassValue;
class NrbfArrayValue;

// One node of a deserialised object graph: null, a primitive, a string, a class object or an array.
// The graph is a tree: the reader resolves every reference into the place that refers to it and
// refuses streams where an object is shared or cyclic, so a value owns everything below it and
// copies deeply.
class NrbfValue {
public:
    enum class Kind { NULL_VALUE, PRIMITIVE, STRING, CLASS, ARRAY };

    NrbfValue();
    NrbfValue(NrbfPrimitive primitive);
    NrbfValue(std::string text);
    NrbfValue(NrbfClassValue object);
    NrbfValue(NrbfArrayValue array);
    ~NrbfValue();
    NrbfValue(const NrbfValue& other);
    NrbfValue(NrbfValue&& other) noexcept;
    NrbfValue& operator=(const NrbfValue& other);
    NrbfValue& operator=(NrbfValue&& other) noexcept;

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNull() const { return GetKind() == Kind::NULL_VALUE; }

    // Each accessor asserts the kind: asking a string for its members is a programmer error.
    const NrbfPrimitive& AsPrimitive() const;
    const std::string& AsString() const;
    const NrbfClassValue& AsClass() const;
    NrbfClassValue& AsClass();
    const NrbfArrayValue& AsArray() const;
    NrbfArrayValue& AsArray();

    // Whether this value may stand where `type` is declared: a primitive of exactly that type, a
    // string or null for a string, and an object, an array or null for the reference kinds.
    bool Fits(const NrbfTypeInfo& type) const;

    bool operator==(const NrbfValue& other) const;

private:
    std::variant<std::monostate, NrbfPrimitive, std::string, std::unique_ptr<NrbfClassValue>,
                 std::unique_ptr<NrbfArrayValue>>
        _data;
};
