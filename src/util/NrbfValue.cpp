/*
 * Gives the graph node its deep copy, equality by content and check against a declared type. A
 * boxed array sits behind a unique_ptr, which neither copies nor compares by content, so copying
 * and comparing branch on the array kind and go through the array's own operations.
 */
#include "util/NrbfValue.hpp"

NrbfValue::NrbfValue(const NrbfValue& other) {
    if (other.GetKind() == Kind::ARRAY) {
        _data = std::make_unique<NrbfArrayValue>(other.AsArray());
    } else {
        // Every alternative but the boxed array copies as it is.
        std::visit(
            [this](const auto& alternative) {
                // The visitor is instantiated for the unique_ptr alternative too, and assigning
                // that would not compile.
                if constexpr (std::is_copy_constructible_v<std::decay_t<decltype(alternative)>>) {
                    _data = alternative;
                }
            },
            other._data);
    }
}

NrbfValue& NrbfValue::operator=(const NrbfValue& other) {
    // The copy is complete before the old content goes, so a node can take the value of its own
    // descendant.
    if (this != &other) {
        *this = NrbfValue(other);
    }
    return *this;
}

bool NrbfValue::operator==(const NrbfValue& other) const {
    if (GetKind() != other.GetKind()) {
        return false;
    }
    if (GetKind() == Kind::ARRAY) {
        return AsArray() == other.AsArray();
    }
    return _data == other._data;
}

bool NrbfValue::Fits(const NrbfTypeInfo& type) const {
    const Kind kind = GetKind();
    switch (type.binaryType) {
    case NrbfBinaryType::PRIMITIVE:
        return kind == Kind::PRIMITIVE && AsPrimitive().type == type.primitiveType;
    case NrbfBinaryType::STRING:
        return kind == Kind::NULL_VALUE || kind == Kind::STRING;
    case NrbfBinaryType::OBJECT:
        // A boxed primitive would need a typed record of its own, which this codec does not carry.
        return kind != Kind::PRIMITIVE;
    case NrbfBinaryType::SYSTEM_CLASS:
    case NrbfBinaryType::CLASS:
        // The kind decides here; the class name and library in `type` are not compared.
        return kind == Kind::NULL_VALUE || kind == Kind::CLASS || kind == Kind::ARRAY;
    case NrbfBinaryType::OBJECT_ARRAY:
    case NrbfBinaryType::STRING_ARRAY:
    case NrbfBinaryType::PRIMITIVE_ARRAY:
        return kind == Kind::NULL_VALUE || kind == Kind::ARRAY;
    }
    return false;
}
