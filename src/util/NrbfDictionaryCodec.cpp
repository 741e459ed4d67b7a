#include "util/NrbfDictionaryCodec.hpp"

// Sections: type names and bucket counts; class descriptions; key hashing and checks; writing;
// reading back.

#include "util/NrbfArrayValue.hpp"
#include "util/NrbfClassValue.hpp"
#include "util/NrbfStreamWriter.hpp"

#include <array>
#include <cassert>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace {

// The runtime's type names and bucket counts, so that the bytes are those the runtime writes.

const std::string STRING_TYPE =
    "[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
const std::string BOOLEAN_TYPE =
    "[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";

// The runtime's table of bucket counts; a dictionary grows to the first one at least twice its size.
constexpr std::array<std::int32_t, 72> PRIMES = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(std::int64_t candidate) {
    if (candidate % 2 == 0) {
        return candidate == 2;
    }
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) {
            return false;
        }
    }
    return true;
}

// The smallest bucket count of at least `minimum`, as the runtime picks it (beyond its table, an odd
// prime p with p - 1 not a multiple of the hash prime 101).
std::int64_t NextPrime(std::int64_t minimum) {
    for (std::int32_t prime : PRIMES) {
        if (prime >= minimum) {
            return prime;
        }
    }
    for (std::int64_t candidate = minimum | 1;; candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) {
            return candidate;
        }
    }
}

// Class descriptions, built once and shared by every dictionary written or read.

std::shared_ptr<const NrbfClassInfo> ComparerInfo() {
    static const auto info = std::make_shared<NrbfClassInfo>(NrbfDictionaryCodec::COMPARER_CLASS_NAME, "");
    return info;
}

std::shared_ptr<const NrbfClassInfo> PairInfo() {
    static const auto info = [] {
        auto pair = std::make_shared<NrbfClassInfo>(NrbfDictionaryCodec::PAIR_CLASS_NAME, "");
        pair->Add("key", NrbfTypeInfo::String())
            .Add("value", NrbfTypeInfo::Primitive(NrbfPrimitiveType::BOOLEAN));
        return pair;
    }();
    return info;
}

// A dictionary that never held an entry has no buckets and writes no KeyValuePairs member.
std::shared_ptr<const NrbfClassInfo> DictionaryInfo(bool withPairs) {
    static const auto make = [](bool pairs) {
        auto info = std::make_shared<NrbfClassInfo>(NrbfDictionaryCodec::DICTIONARY_CLASS_NAME, "");
        info->Add("Version", NrbfTypeInfo::Primitive(NrbfPrimitiveType::INT32))
            .Add("Comparer", NrbfTypeInfo::SystemClass(NrbfDictionaryCodec::COMPARER_CLASS_NAME))
            .Add("HashSize", NrbfTypeInfo::Primitive(NrbfPrimitiveType::INT32));
        if (pairs) {
            info->Add("KeyValuePairs",
                      NrbfTypeInfo::SystemClass(NrbfDictionaryCodec::PAIR_CLASS_NAME + "[]"));
        }
        return info;
    };
    static const auto withoutPairsInfo = make(false);
    static const auto withPairsInfo = make(true);
    return withPairs ? withPairsInfo : withoutPairsInfo;
}

const NrbfTypeInfo& PairType() {
    static const NrbfTypeInfo type = NrbfTypeInfo::SystemClass(NrbfDictionaryCodec::PAIR_CLASS_NAME);
    return type;
}

// Key hashing, refusals and the type checks of reading back.

// A hash of eight bytes at a time: keys are short and alike ("12_THEME_BASIC"), and a general byte
// hash costs several times the probe it feeds. The final mix spreads every bit into the low ones the
// table uses.
std::size_t KeyHash(std::string_view key) {
    constexpr std::uint64_t MULTIPLIER = 0x9e3779b97f4a7c15u;
    std::uint64_t hash = key.size();
    std::size_t i = 0;
    for (; key.size() - i >= 8; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.data() + i, 8);
        hash = (hash ^ word) * MULTIPLIER;
        hash ^= hash >> 29;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, key.data() + i, key.size() - i);
    hash = (hash ^ tail) * MULTIPLIER;
    hash ^= hash >> 32;
    return static_cast<std::size_t>(hash);
}

host::Failure Refuse(const std::string& why) {
    return host::Failure{"dictionary: " + why};
}

// The class matches and every member holds a value of its declared type (a graph built in code has
// not been through the reader's type check).
bool IsObjectOf(const NrbfValue& value, const NrbfClassInfo& expected) {
    if (value.GetKind() != NrbfValue::Kind::CLASS || !(value.AsClass().Info() == expected)) {
        return false;
    }
    const auto& members = expected.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!value.AsClass().Values()[i].Fits(members[i].type)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Writing, as a value tree or straight to a stream; both give the same records.

const std::string NrbfDictionaryCodec::DICTIONARY_CLASS_NAME =
    "System.Collections.Generic.Dictionary`2[" + STRING_TYPE + "," + BOOLEAN_TYPE + "]";
const std::string NrbfDictionaryCodec::COMPARER_CLASS_NAME =
    "System.Collections.Generic.GenericEqualityComparer`1[" + STRING_TYPE + "]";
const std::string NrbfDictionaryCodec::PAIR_CLASS_NAME =
    "System.Collections.Generic.KeyValuePair`2[" + STRING_TYPE + "," + BOOLEAN_TYPE + "]";

std::int32_t NrbfDictionaryCodec::HashSizeAfterAdding(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    std::int64_t size = NextPrime(0);
    while (static_cast<std::size_t>(size) < count) {
        size = NextPrime(2 * size);
    }
    return static_cast<std::int32_t>(size);
}

NrbfValue NrbfDictionaryCodec::ToValue(const NrbfStringBoolDictionary& entries) {
    assert(entries.size() <= static_cast<std::size_t>(INT32_MAX) && "NrbfDictionaryCodec: too many entries");
    const bool withPairs = !entries.empty();
    NrbfClassValue dictionary(DictionaryInfo(withPairs));
    dictionary.Set(0, NrbfPrimitive::Int32(static_cast<std::int32_t>(entries.size())));
    dictionary.Set(1, NrbfClassValue(ComparerInfo()));
    dictionary.Set(2, NrbfPrimitive::Int32(HashSizeAfterAdding(entries.size())));
    if (withPairs) {
        std::vector<NrbfValue> pairs;
        pairs.reserve(entries.size());
        const auto pairInfo = PairInfo();
        for (const auto& [key, flag] : entries) {
            NrbfClassValue pair(pairInfo, true);
            pair.Set(0, key);
            pair.Set(1, NrbfPrimitive::Boolean(flag));
            pairs.emplace_back(std::move(pair));
        }
        dictionary.Set(3, NrbfArrayValue(PairType(), std::move(pairs)));
    }
    return dictionary;
}

bool NrbfDictionaryCodec::WriteObject(NrbfStreamWriter& stream, const NrbfStringBoolDictionary& entries,
                                      std::int32_t id, std::int32_t& comparerId, std::int32_t& pairsId) {
    assert(entries.size() <= static_cast<std::size_t>(INT32_MAX) && "NrbfDictionaryCodec: too many entries");
    const bool withPairs = !entries.empty();
    if (!stream.ClassHeader(*DictionaryInfo(withPairs), id)) {
        return false;
    }
    stream.Int32(static_cast<std::int32_t>(entries.size()));
    comparerId = stream.NextId();
    stream.MemberReference(comparerId);
    stream.Int32(HashSizeAfterAdding(entries.size()));
    pairsId = 0;
    if (withPairs) {
        pairsId = stream.NextId();
        stream.MemberReference(pairsId);
    }
    return true;
}

bool NrbfDictionaryCodec::WriteComparer(NrbfStreamWriter& stream, std::int32_t id) {
    return stream.ClassHeader(*ComparerInfo(), id);
}

bool NrbfDictionaryCodec::WritePairs(NrbfStreamWriter& stream, const NrbfStringBoolDictionary& entries,
                                     std::int32_t id) {
    if (!stream.ArrayHeader(PairType(), id, entries.size())) {
        return false;
    }
    // Each pair is a struct, so it stands inline under a negative id, its key right after it.
    const NrbfClassInfo& pairInfo = *PairInfo();
    for (const auto& [key, flag] : entries) {
        if (!stream.ClassHeader(pairInfo, -stream.NextId()) || !stream.StringObject(stream.NextId(), key)) {
            return false;
        }
        stream.Byte(flag ? 1 : 0);
    }
    return true;
}

std::size_t NrbfDictionaryCodec::ExpectedSize(const NrbfStringBoolDictionary& entries) {
    // The class records of dictionary, comparer and pair come to under 1 KiB; each pair then takes a
    // ClassWithId, a string record with its key and the flag.
    constexpr std::size_t RECORDS = 1024;
    constexpr std::size_t PER_PAIR = 20;
    std::size_t size = RECORDS;
    for (const auto& entry : entries) {
        size += PER_PAIR + entry.first.size();
    }
    return size;
}

// Reading back: the serialised form is checked member by member before any entry is taken.

host::Result<NrbfStringBoolDictionary> NrbfDictionaryCodec::FromValue(NrbfValue value) {
    if (value.GetKind() != NrbfValue::Kind::CLASS) {
        return Refuse("not a class object");
    }
    NrbfClassValue& dictionary = value.AsClass();
    const bool withPairs = dictionary.Info().Members().size() == 4;
    if (dictionary.IsValueType() || !IsObjectOf(value, *DictionaryInfo(withPairs))) {
        return Refuse("class \"" + dictionary.Info().Name() +
                      "\" is not Dictionary<String, Boolean> in its serialised form");
    }
    if (!IsObjectOf(dictionary.Values()[1], *ComparerInfo())) {
        return Refuse("the comparer is not the default comparer of String");
    }
    const std::int32_t hashSize = dictionary.Values()[2].AsPrimitive().AsInt32();
    if (!withPairs) {
        if (hashSize != 0) {
            return Refuse("HashSize " + std::to_string(hashSize) + " without KeyValuePairs");
        }
        return NrbfStringBoolDictionary{};
    }
    NrbfValue& pairsValue = dictionary.Values()[3];
    if (pairsValue.GetKind() != NrbfValue::Kind::ARRAY ||
        !(pairsValue.AsArray().ElementType() == PairType())) {
        return Refuse("KeyValuePairs is not an array of KeyValuePair<String, Boolean>");
    }
    auto& pairs = pairsValue.AsArray().Elements();
    // The runtime drops the entries of a dictionary that says it has no buckets.
    if (hashSize <= 0) {
        return Refuse("HashSize " + std::to_string(hashSize) + " with KeyValuePairs");
    }
    NrbfStringBoolDictionary entries;
    entries.reserve(pairs.size());
    const auto pairInfo = PairInfo();
    // Pairs share one class description, so it is compared once, not once per pair.
    const NrbfClassInfo* verified = nullptr;
    for (NrbfValue& pairValue : pairs) {
        const bool known =
            pairValue.GetKind() == NrbfValue::Kind::CLASS && &pairValue.AsClass().Info() == verified;
        if (!known && !IsObjectOf(pairValue, *pairInfo)) {
            return Refuse("an element of KeyValuePairs is not a KeyValuePair<String, Boolean>");
        }
        auto& members = pairValue.AsClass().Values();
        if (known &&
            !(members[0].Fits(pairInfo->Members()[0].type) && members[1].Fits(pairInfo->Members()[1].type))) {
            return Refuse("an element of KeyValuePairs is not a KeyValuePair<String, Boolean>");
        }
        verified = &pairValue.AsClass().Info();
        if (members[0].IsNull()) {
            return Refuse("a key is null");
        }
        entries.emplace_back(std::move(members[0].AsString()), members[1].AsPrimitive().AsBool());
    }
    if (const std::string* repeated = FindRepeatedKey(entries)) {
        return Refuse("key \"" + *repeated + "\" appears twice");
    }
    return entries;
}

// An open-addressing table of entry indexes costs one allocation, where a set of keys would cost one
// per entry.
const std::string* NrbfDictionaryCodec::FindRepeatedKey(const NrbfStringBoolDictionary& entries) {
    std::size_t capacity = 16;
    while (capacity < entries.size() * 2) {
        capacity *= 2;
    }
    std::vector<std::uint32_t> table(capacity, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& key = entries[i].first;
        for (std::size_t slot = KeyHash(key) & (capacity - 1);; slot = (slot + 1) & (capacity - 1)) {
            if (table[slot] == 0) {
                table[slot] = static_cast<std::uint32_t>(i + 1);
                break;
            }
            if (entries[table[slot] - 1].first == key) {
                return &key;
            }
        }
    }
    return nullptr;
}
