#pragma once

#include "util/NrbfTypeInfo.hpp"
#include "util/NrbfValue.hpp"

#include <vector>

// A single-dimensional, zero-based array: the declared type of its elements and the elements.
class NrbfArrayValue {
public:
    explicit NrbfArrayValue(NrbfTypeInfo elementType, std::vector<NrbfValue> elements = {})
        : _elementType(std::move(elementType)), _elements(std::move(elements)) {}

    const NrbfTypeInfo& ElementType() const { return _elementType; }
    const std::vector<NrbfValue>& Elements() const { return _elements; }
    std::vector<NrbfValue>& Elements() { return _elements; }

    bool operator==(const NrbfArrayValue&) const = default;

private:
    NrbfTypeInfo _elementType;
    std::vector<NrbfValue> _elements;
};
