#pragma once

#include "util/NrbfTypeInfo.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a class record declares about a class: its name, the library that defines it (empty for a
// class of the runtime's own library) and its members' names and types in order. Every object of
// the class shares one description, as the format itself shares it between records.
class NrbfClassInfo {
public:
    struct Member {
        std::string name;
        NrbfTypeInfo type;
        bool operator==(const Member&) const = default;
    };

    NrbfClassInfo(std::string name, std::string libraryName);

    NrbfClassInfo& Add(std::string memberName, NrbfTypeInfo type);

    const std::string& Name() const { return _name; }
    const std::string& LibraryName() const { return _libraryName; }
    bool IsSystemClass() const { return _libraryName.empty(); }
    const std::vector<Member>& Members() const { return _members; }
    std::optional<std::size_t> IndexOf(std::string_view memberName) const;

    bool operator==(const NrbfClassInfo&) const = default;

private:
    std::string _name;
    std::string _libraryName;
    std::vector<Member> _members;
};
