#include "util/NrbfClassValue.hpp"

NrbfClassValue::NrbfClassValue(std::shared_ptr<const NrbfClassInfo> info, bool isValueType)
    : _info(std::move(info)), _isValueType(isValueType) {
    assert(_info && "NrbfClassValue: a class object needs its class description");
    _values.resize(_info->Members().size());
}

const NrbfValue* NrbfClassValue::Find(std::string_view memberName) const {
    const auto index = _info->IndexOf(memberName);
    return index ? &_values[*index] : nullptr;
}

bool NrbfClassValue::operator==(const NrbfClassValue& other) const {
    return (_info == other._info || *_info == *other._info) && _isValueType == other._isValueType &&
           _values == other._values;
}
