#pragma once

#include "util/NrbfClassInfo.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The kinds of member a schema-described class may have.
enum class NrbfMemberKind { BOOLEAN, INT32, INT64, DOUBLE, STRING, STRING_BOOL_DICTIONARY };

// How a serialisable class describes itself: its name, its library and its members in declaration
// order, built once and chained:
//
//   NrbfClassSchema("UserData", "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null")
//       .Bool("_isOnSound").StringBoolDictionary("_completePuzzleDic").Int32("_score")
//
// The library is written in full; reading compares only its simple name (the text before the first
// comma), so that a new build version still reads the saved games of an older one.
class NrbfClassSchema {
public:
    struct Member {
        std::string name;
        NrbfMemberKind kind;
        bool operator==(const Member&) const = default;
    };

    NrbfClassSchema(std::string className, std::string libraryName);

    NrbfClassSchema& Bool(std::string name) { return Add(std::move(name), NrbfMemberKind::BOOLEAN); }
    NrbfClassSchema& Int32(std::string name) { return Add(std::move(name), NrbfMemberKind::INT32); }
    NrbfClassSchema& Int64(std::string name) { return Add(std::move(name), NrbfMemberKind::INT64); }
    NrbfClassSchema& Double(std::string name) { return Add(std::move(name), NrbfMemberKind::DOUBLE); }
    NrbfClassSchema& String(std::string name) { return Add(std::move(name), NrbfMemberKind::STRING); }
    NrbfClassSchema& StringBoolDictionary(std::string name) {
        return Add(std::move(name), NrbfMemberKind::STRING_BOOL_DICTIONARY);
    }

    const std::string& ClassName() const { return _info->Name(); }
    const std::string& LibraryName() const { return _info->LibraryName(); }
    const std::vector<Member>& Members() const { return _members; }
    std::optional<std::size_t> IndexOf(std::string_view name) const { return _info->IndexOf(name); }

    // The class record's description of this class, shared by every object written from it.
    const std::shared_ptr<const NrbfClassInfo>& Info() const { return _info; }

    // The library's name without version, culture and key.
    static std::string_view SimpleLibraryName(std::string_view libraryName);

    bool operator==(const NrbfClassSchema& other) const { return *_info == *other._info; }

private:
    NrbfClassSchema& Add(std::string name, NrbfMemberKind kind);

    std::shared_ptr<const NrbfClassInfo> _info;
    std::vector<Member> _members;
};
