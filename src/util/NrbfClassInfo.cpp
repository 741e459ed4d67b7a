/*
 * Builds a class description member by member and finds members by name.
 */
#include "util/NrbfClassInfo.hpp"

NrbfClassInfo::NrbfClassInfo(std::string name, std::string libraryName)
    : _name(std::move(name)), _libraryName(std::move(libraryName)) {}

NrbfClassInfo& NrbfClassInfo::Add(std::string memberName, NrbfTypeInfo type) {
    _members.push_back({std::move(memberName), std::move(type)});
    return *this;
}

std::optional<std::size_t> NrbfClassInfo::IndexOf(std::string_view memberName) const {
    // A linear search in declaration order; Add accepts repeated names, and the first one is
    // found.
    for (std::size_t i = 0; i < _members.size(); ++i) {
        if (_members[i].name == memberName) {
            return i;
        }
    }
    return std::nullopt;
}
