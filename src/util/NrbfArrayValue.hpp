#pragma once

#include "util/NrbfTypeInfo.hpp"

#include <vector>

class NrbfValue;

// A single-dimensional, zero-based array: the declared type of its elements and the elements.
class NrbfArrayValue {
public:
    explicit NrbfArrayValue(NrbfTypeInfo elementType);
    NrbfArrayValue(NrbfTypeInfo elementType, std::vector<NrbfValue> elements);
    ~NrbfArrayValue();
    NrbfArrayValue(const NrbfArrayValue& other);
    NrbfArrayValue(NrbfArrayValue&& other) noexcept;
    NrbfArrayValue& operator=(const NrbfArrayValue& other);
    NrbfArrayValue& operator=(NrbfArrayValue&& other) noexcept;

    const NrbfTypeInfo& ElementType() const { return _elementType; }
    const std::vector<NrbfValue>& Elements() const { return _elements; }
    std::vector<NrbfValue>& Elements() { return _elements; }

    bool operator==(const NrbfArrayValue& other) const;

private:
    NrbfTypeInfo _elementType;
    std::vector<NrbfValue> _elements;
};

// Values hold arrays in place, so each header completes the other whichever comes first.
#include "util/NrbfValue.hpp"
