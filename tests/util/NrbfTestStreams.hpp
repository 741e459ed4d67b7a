#pragma once

// Shared by the serialiser's tests: a class shaped like the game's progress record, sample values,
// and a builder for hand-made streams.

#include "util/NrbfClassSchema.hpp"
#include "util/NrbfObject.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf_test {

inline const std::string LIBRARY = "NrbfTestLibrary, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";

inline NrbfClassSchema UserDataSchema(const std::string& library = LIBRARY) {
    return NrbfClassSchema("UserData", library)
        .Bool("_isOnSound")
        .StringBoolDictionary("_completePuzzleDic")
        .Int32("_score")
        .Bool("_isSync")
        .Int32("_itemCount");
}

inline NrbfObject UserData(bool isOnSound, std::optional<NrbfStringBoolDictionary> entries,
                           std::int32_t score, bool isSync, std::int32_t itemCount,
                           const std::string& library = LIBRARY) {
    NrbfObject data(UserDataSchema(library));
    data.SetBool("_isOnSound", isOnSound);
    data.SetStringBoolDictionary("_completePuzzleDic", std::move(entries));
    data.SetInt32("_score", score);
    data.SetBool("_isSync", isSync);
    data.SetInt32("_itemCount", itemCount);
    return data;
}

// Keys a saved game must survive: empty, non-Latin, outside the basic plane, quotes and escapes,
// control characters and an embedded NUL.
inline NrbfStringBoolDictionary HostileEntries() {
    return {{"", true},
            {"12_THEME_BASIC", false},
            {"\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", true},
            {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e_THEME_MASTER", true},
            {"emoji \xf0\x9f\x98\x80", false},
            {"quote \" backslash \\ slash /", true},
            {"line\nbreak\ttab\r", false},
            {std::string("nul\0inside", 10), true},
            {" leading and trailing ", false}};
}

inline NrbfStringBoolDictionary ManyEntries(int count) {
    NrbfStringBoolDictionary entries;
    for (int i = 0; i < count; ++i) {
        entries.emplace_back("picture_" + std::to_string(i) + (i % 2 == 0 ? "_THEME_BASIC" : "_THEME_MASTER"),
                             i % 3 == 0);
    }
    return entries;
}

// Builds streams byte by byte, for the shapes our writer never produces.
class StreamBuilder {
public:
    StreamBuilder& Byte(std::uint8_t value) {
        _bytes.push_back(value);
        return *this;
    }
    StreamBuilder& Int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            _bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
        return *this;
    }
    StreamBuilder& String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            _bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        _bytes.push_back(static_cast<std::uint8_t>(length));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& Header(std::int32_t rootId = 1) {
        return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0);
    }
    // A system class "Box" with one member "item" of type Object; the member's value follows.
    StreamBuilder& Box(std::int32_t id) {
        return Byte(4).Int32(id).String("Box").Int32(1).String("item").Byte(2);
    }
    // A system class "Text" with one member "text" declared as String; the member's value follows.
    StreamBuilder& TextHolder(std::int32_t id) {
        return Byte(4).Int32(id).String("Text").Int32(1).String("text").Byte(1);
    }
    StreamBuilder& Null() { return Byte(10); }
    StreamBuilder& Reference(std::int32_t id) { return Byte(9).Int32(id); }
    StreamBuilder& ObjectString(std::int32_t id, std::string_view text) {
        return Byte(6).Int32(id).String(text);
    }
    StreamBuilder& End() { return Byte(11); }

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace nrbf_test
