/*
 * Holds the array's special members and comparison, placed where NrbfValue is a complete type,
 * which the element vector needs to copy, compare or destroy its contents.
 */
#include "util/NrbfArrayValue.hpp"

NrbfArrayValue::NrbfArrayValue(NrbfTypeInfo elementType) : _elementType(std::move(elementType)) {}
NrbfArrayValue::NrbfArrayValue(NrbfTypeInfo elementType, std::vector<NrbfValue> elements)
    : _elementType(std::move(elementType)), _elements(std::move(elements)) {}
NrbfArrayValue::~NrbfArrayValue() = default;
NrbfArrayValue::NrbfArrayValue(const NrbfArrayValue& other) = default;
NrbfArrayValue::NrbfArrayValue(NrbfArrayValue&& other) noexcept = default;
NrbfArrayValue& NrbfArrayValue::operator=(const NrbfArrayValue& other) = default;
NrbfArrayValue& NrbfArrayValue::operator=(NrbfArrayValue&& other) noexcept = default;

bool NrbfArrayValue::operator==(const NrbfArrayValue& other) const {
    // The declared type counts too: two empty arrays with different element types are unequal.
    return _elementType == other._elementType && _elements == other._elements;
}
