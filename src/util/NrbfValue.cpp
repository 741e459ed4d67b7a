#include "util/NrbfValue.hpp"

#include "util/NrbfArrayValue.hpp"
#include "util/NrbfClassValue.hpp"

#include <cassert>

NrbfValue::NrbfValue() = default;
NrbfValue::NrbfValue(NrbfPrimitive primitive) : _data(primitive) {}
NrbfValue::NrbfValue(std::string text) : _data(std::move(text)) {}
NrbfValue::NrbfValue(NrbfClassValue object) : _data(std::make_unique<NrbfClassValue>(std::move(object))) {}
NrbfValue::NrbfValue(NrbfArrayValue array) : _data(std::make_unique<NrbfArrayValue>(std::move(array))) {}
NrbfValue::~NrbfValue() = default;
NrbfValue::NrbfValue(NrbfValue&& other) noexcept = default;
NrbfValue& NrbfValue::operator=(NrbfValue&& other) noexcept = default;

NrbfValue::NrbfValue(const NrbfValue& other) {
    switch (other.GetKind()) {
    case Kind::NULL_VALUE:
        break;
    case Kind::PRIMITIVE:
        _data = other.AsPrimitive();
        break;
    case Kind::STRING:
        _data = other.AsString();
        break;
    case Kind::CLASS:
        _data = std::make_unique<NrbfClassValue>(other.AsClass());
        break;
    case Kind::ARRAY:
        _data = std::make_unique<NrbfArrayValue>(other.AsArray());
        break;
    }
}

NrbfValue& NrbfValue::operator=(const NrbfValue& other) {
    if (this != &other) {
        *this = NrbfValue(other);
    }
    return *this;
}

const NrbfPrimitive& NrbfValue::AsPrimitive() const {
    assert(GetKind() == Kind::PRIMITIVE && "NrbfValue: not a primitive");
    return std::get<NrbfPrimitive>(_data);
}

const std::string& NrbfValue::AsString() const {
    assert(GetKind() == Kind::STRING && "NrbfValue: not a string");
    return std::get<std::string>(_data);
}

const NrbfClassValue& NrbfValue::AsClass() const {
    assert(GetKind() == Kind::CLASS && "NrbfValue: not a class object");
    return *std::get<std::unique_ptr<NrbfClassValue>>(_data);
}

NrbfClassValue& NrbfValue::AsClass() {
    assert(GetKind() == Kind::CLASS && "NrbfValue: not a class object");
    return *std::get<std::unique_ptr<NrbfClassValue>>(_data);
}

const NrbfArrayValue& NrbfValue::AsArray() const {
    assert(GetKind() == Kind::ARRAY && "NrbfValue: not an array");
    return *std::get<std::unique_ptr<NrbfArrayValue>>(_data);
}

NrbfArrayValue& NrbfValue::AsArray() {
    assert(GetKind() == Kind::ARRAY && "NrbfValue: not an array");
    return *std::get<std::unique_ptr<NrbfArrayValue>>(_data);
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
        return kind == Kind::NULL_VALUE || kind == Kind::CLASS || kind == Kind::ARRAY;
    case NrbfBinaryType::OBJECT_ARRAY:
    case NrbfBinaryType::STRING_ARRAY:
    case NrbfBinaryType::PRIMITIVE_ARRAY:
        return kind == Kind::NULL_VALUE || kind == Kind::ARRAY;
    }
    return false;
}

bool NrbfValue::operator==(const NrbfValue& other) const {
    if (GetKind() != other.GetKind()) {
        return false;
    }
    switch (GetKind()) {
    case Kind::NULL_VALUE:
        return true;
    case Kind::PRIMITIVE:
        return AsPrimitive() == other.AsPrimitive();
    case Kind::STRING:
        return AsString() == other.AsString();
    case Kind::CLASS:
        return AsClass() == other.AsClass();
    case Kind::ARRAY:
        return AsArray() == other.AsArray();
    }
    return false;
}
