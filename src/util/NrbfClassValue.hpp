#pragma once

#include "util/NrbfClassInfo.hpp"

#include <memory>
#include <string_view>
#include <vector>

class NrbfValue;

// An object of a class: its shared class description and one value per declared member, in order.
// A value-type object (a struct) is written inline where it is used instead of by reference.
class NrbfClassValue {
public:
    // Members start null; fill them with Set before writing.
    explicit NrbfClassValue(std::shared_ptr<const NrbfClassInfo> info, bool isValueType = false);
    ~NrbfClassValue();
    NrbfClassValue(const NrbfClassValue& other);
    NrbfClassValue(NrbfClassValue&& other) noexcept;
    NrbfClassValue& operator=(const NrbfClassValue& other);
    NrbfClassValue& operator=(NrbfClassValue&& other) noexcept;

    const NrbfClassInfo& Info() const { return *_info; }
    const std::shared_ptr<const NrbfClassInfo>& SharedInfo() const { return _info; }
    bool IsValueType() const { return _isValueType; }

    const std::vector<NrbfValue>& Values() const { return _values; }
    std::vector<NrbfValue>& Values() { return _values; }
    // The value of the named member; null pointer when the class has no such member.
    const NrbfValue* Find(std::string_view memberName) const;
    void Set(std::size_t index, NrbfValue value);

    bool operator==(const NrbfClassValue& other) const;

private:
    std::shared_ptr<const NrbfClassInfo> _info;
    bool _isValueType;
    std::vector<NrbfValue> _values;
};

// Values hold class objects in place, so each header completes the other whichever comes first.
#include "util/NrbfValue.hpp"
