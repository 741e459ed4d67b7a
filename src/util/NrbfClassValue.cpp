/*
 * Keeps an object's values in slots that run parallel to the members of its shared class
 * description. Copies share the description but have their own values.
 */
#include "util/NrbfClassValue.hpp"

#include <cassert>

NrbfClassValue::NrbfClassValue(std::shared_ptr<const NrbfClassInfo> info, bool isValueType)
    : _info(std::move(info)), _isValueType(isValueType) {
    assert(_info && "NrbfClassValue: a class object needs its class description");
    _values.resize(_info->Members().size());
}

NrbfClassValue::~NrbfClassValue() = default;
NrbfClassValue::NrbfClassValue(const NrbfClassValue& other) = default;
// The moved-from object loses its description, so it may only be assigned to or destroyed
// afterwards.
NrbfClassValue::NrbfClassValue(NrbfClassValue&& other) noexcept = default;
NrbfClassValue& NrbfClassValue::operator=(const NrbfClassValue& other) = default;
NrbfClassValue& NrbfClassValue::operator=(NrbfClassValue&& other) noexcept = default;

const NrbfValue* NrbfClassValue::Find(std::string_view memberName) const {
    const auto index = _info->IndexOf(memberName);
    // Points into the object's own storage: resizing the values or destroying the object ends its
    // validity.
    return index ? &_values[*index] : nullptr;
}

void NrbfClassValue::Set(std::size_t index, NrbfValue value) {
    assert(index < _values.size() && "NrbfClassValue: member index out of range");
    _values[index] = std::move(value);
}

bool NrbfClassValue::operator==(const NrbfClassValue& other) const {
    // Objects with the same description pointer skip the member-by-member comparison; equal but
    // separate descriptions still match.
    return (_info == other._info || *_info == *other._info) && _isValueType == other._isValueType &&
           _values == other._values;
}
