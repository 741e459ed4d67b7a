#pragma once

#include "host/Result.hpp"
#include "util/NrbfValue.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class NrbfStreamWriter;

// A generic dictionary from String to Boolean as its entries, in insertion order (the order the
// runtime's dictionary enumerates and serialises them in).
using NrbfStringBoolDictionary = std::vector<std::pair<std::string, bool>>;

// The runtime's generic Dictionary<String, Boolean> in its own serialised form: a system class with
// the members Version, Comparer (the default equality comparer of String, a member-less system
// class), HashSize and, unless the dictionary never held an entry, KeyValuePairs (an array of
// KeyValuePair structs with the members key and value).
class NrbfDictionaryCodec {
public:
    static const std::string DICTIONARY_CLASS_NAME;
    static const std::string COMPARER_CLASS_NAME;
    static const std::string PAIR_CLASS_NAME;

    // The object the runtime writes for a dictionary filled by adding `entries` one by one to an
    // empty dictionary: Version counts the additions and HashSize is the bucket count it grew to.
    static NrbfValue ToValue(const NrbfStringBoolDictionary& entries);

    // The same object written straight to a stream, byte for byte as the tree of ToValue would be,
    // without building that tree. The dictionary's record under `id` refers to its comparer and,
    // unless there are no entries, to its pairs; their ids come back in `comparerId` and `pairsId`
    // (0 for no pairs), for the caller to write with WriteComparer and WritePairs when their turn in
    // the stream comes.
    static bool WriteObject(NrbfStreamWriter& stream, const NrbfStringBoolDictionary& entries,
                            std::int32_t id, std::int32_t& comparerId, std::int32_t& pairsId);
    static bool WriteComparer(NrbfStreamWriter& stream, std::int32_t id);
    static bool WritePairs(NrbfStreamWriter& stream, const NrbfStringBoolDictionary& entries,
                           std::int32_t id);
    // About how many bytes the dictionary's records take, so that a stream is sized once.
    static std::size_t ExpectedSize(const NrbfStringBoolDictionary& entries);

    // The entries of a dictionary object; refuses any other shape, a null or repeated key, and a
    // bucket count that contradicts the entries.
    static host::Result<NrbfStringBoolDictionary> FromValue(NrbfValue value);

    // The first key that appears a second time, if any.
    static const std::string* FindRepeatedKey(const NrbfStringBoolDictionary& entries);

    // The bucket count the runtime's dictionary has after `count` additions to an empty one.
    static std::int32_t HashSizeAfterAdding(std::size_t count);
};
