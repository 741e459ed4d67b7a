/*
 * Holds Serializer to its promises: what it writes reads back equal, its direct paths agree with
 * the general ones, and a stream of the wrong shape is refused with a message that names the
 * cause. An object goes to bytes through ToBytes and back through FromBytes with the schema the
 * caller expects. The general path goes by way of an NrbfValue tree, through ToValue and
 * NrbfWriter one way and NrbfReader and FromValue the other. The same tree lets the refusal cases
 * alter single parts of a good object before it is written. The last test fixes the bucket counts
 * stored with dictionaries.
 */
#include "NrbfTestStreams.hpp"

#include "util/NrbfArrayValue.hpp"
#include "util/NrbfClassValue.hpp"
#include "util/NrbfReader.hpp"
#include "util/NrbfWriter.hpp"
#include "util/Serializer.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using nrbf_test::UserData;
using nrbf_test::UserDataSchema;

namespace {

// The schema is passed apart from the object, so a test can read with another schema than the one
// the object was written with. A failure to write comes back as the result's error, just like a
// failure to read.
host::Result<NrbfObject> RoundTrip(const NrbfObject& object, const NrbfClassSchema& schema) {
    auto bytes = Serializer::ToBytes(object);
    if (!bytes) {
        return bytes.Error();
    }
    return Serializer::FromBytes(schema, bytes.Value());
}

struct RoundTripCase {
    // Used as the test's name, so it must be unique and made of letters, digits and underscores.
    const char* name;
    NrbfObject object;
};

class NrbfSerializerRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(NrbfSerializerRoundTrip, ReadsBackEqualMembers) {
    auto read = RoundTrip(GetParam().object, UserDataSchema());
    ASSERT_TRUE(read.HasValue()) << read.Error().message;
    EXPECT_EQ(read.Value(), GetParam().object);
}

// The fresh object has no member set, while the empty one is given a dictionary without entries.
// The 32-bit limits stand in both number members of the hostile case, so a lost sign or a narrowed
// value would show.
INSTANTIATE_TEST_SUITE_P(
    UserData, NrbfSerializerRoundTrip,
    testing::Values(
        RoundTripCase{"fresh", NrbfObject(UserDataSchema())},
        RoundTripCase{"empty", UserData(true, NrbfStringBoolDictionary{}, 0, false, 10)},
        RoundTripCase{"hostile", UserData(false, nrbf_test::HostileEntries(), INT_MAX, true, INT_MIN)},
        RoundTripCase{"thousand", UserData(true, nrbf_test::ManyEntries(1000), 987654, true, -1)}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// Objects with several dictionaries and strings, so that the queue of referenced objects and the
// sharing of class records between them are exercised; an empty dictionary has a class of its own.
NrbfObject SeveralDictionaries(std::optional<NrbfStringBoolDictionary> first,
                               std::optional<NrbfStringBoolDictionary> second,
                               std::optional<std::string> name) {
    // The first two dictionaries and the name may be null, which nullopt stands for; the third
    // dictionary is set below in every object, so there is one with an entry even when the others
    // are null or empty.
    NrbfObject object(NrbfClassSchema("Album", nrbf_test::LIBRARY)
                          .StringBoolDictionary("first")
                          .String("name")
                          .Int64("large")
                          .StringBoolDictionary("second")
                          .Double("ratio")
                          .StringBoolDictionary("third"));
    object.SetStringBoolDictionary("first", std::move(first));
    object.SetString("name", std::move(name));
    // This value has bits set at both ends of its 64, so swapped or dropped halves change the
    // bytes.
    object.SetInt64("large", INT64_MIN + 3);
    object.SetStringBoolDictionary("second", std::move(second));
    // Negative zero compares equal to zero, so a lost sign shows only where the bytes themselves
    // are compared.
    object.SetDouble("ratio", -0.0);
    object.SetStringBoolDictionary("third", NrbfStringBoolDictionary{{"z", false}});
    return object;
}

// Bytes are written straight from the object; they must be exactly those of the value tree, which
// the peer tests hold against the runtime's own formatter.
TEST(NrbfSerializer, DirectBytesEqualThoseOfTheValueTree) {
    // The cases reach different forms of the stream. A key of 200 bytes needs a length prefix of
    // two bytes, C8 01, because one byte holds lengths only up to 127. The accented name has four
    // letters but five bytes, and the prefix counts bytes. The last two cases change which kind of
    // dictionary comes first, and with it the record that introduces each class.
    const std::vector<std::pair<const char*, NrbfObject>> cases = {
        {"fresh", NrbfObject(UserDataSchema())},
        {"empty", UserData(true, NrbfStringBoolDictionary{}, 0, false, 10)},
        {"hostile", UserData(false, nrbf_test::HostileEntries(), INT_MAX, true, INT_MIN)},
        {"thousand", UserData(true, nrbf_test::ManyEntries(1000), 987654, true, -1)},
        {"long keys", UserData(true, NrbfStringBoolDictionary{{std::string(200, 'k'), true}}, 1, true, 1)},
        {"several",
         SeveralDictionaries(nrbf_test::ManyEntries(5), nrbf_test::HostileEntries(), "caf\xc3\xa9")},
        {"empty then full", SeveralDictionaries(NrbfStringBoolDictionary{}, nrbf_test::ManyEntries(2), {})},
        {"null then empty", SeveralDictionaries({}, NrbfStringBoolDictionary{}, "")},
    };
    for (const auto& [name, object] : cases) {
        auto direct = Serializer::ToBytes(object);
        auto viaTree = NrbfWriter::Write(Serializer::ToValue(object));
        ASSERT_TRUE(direct.HasValue()) << name << ": " << direct.Error().message;
        ASSERT_TRUE(viaTree.HasValue()) << name << ": " << viaTree.Error().message;
        EXPECT_EQ(direct.Value(), viaTree.Value()) << name;
    }
}

// Reading takes a short way for streams exactly as ToBytes writes them; whatever the bytes, the
// outcome must be the general reader's: the same object, or a refusal with the same message.
void ExpectSameAsTheGeneralReader(const NrbfClassSchema& schema, const std::vector<std::uint8_t>& bytes,
                                  const NrbfLimits& limits, const std::string& what) {
    auto read = Serializer::FromBytes(schema, bytes, limits);
    // The general reader first parses the whole stream into a graph, without the schema, and only
    // then is the graph held against the schema. An error from either step becomes the outcome to
    // compare with.
    auto graph = NrbfReader(limits).Read(bytes);
    auto general = graph ? Serializer::FromValue(schema, std::move(graph).Value())
                         : host::Result<NrbfObject>(graph.Error());
    // ASSERT stops here when one side reads and the other refuses, so the branches below may rely
    // on both being in the same state. The message printed is that of the side that refused.
    ASSERT_EQ(read.HasValue(), general.HasValue())
        << what << ": " << (read ? general.Error().message : read.Error().message);
    if (read) {
        EXPECT_EQ(read.Value(), general.Value()) << what;
    } else {
        EXPECT_EQ(read.Error().message, general.Error().message) << what;
    }
}

// An ASSERT needs a function returning void, so a failed write is recorded with EXPECT and an
// empty stream is handed back instead of reading a value that is not there.
std::vector<std::uint8_t> Bytes(const NrbfObject& object) {
    auto bytes = Serializer::ToBytes(object);
    EXPECT_TRUE(bytes.HasValue()) << bytes.Error().message;
    return bytes ? bytes.Value() : std::vector<std::uint8_t>{};
}

// Changes each stream one byte at a time and compares the outcomes. Many of these streams are
// refused and some still read, perhaps as another object; the test asks only that both readers
// agree.
TEST(NrbfSerializer, EveryChangedOrCutByteReadsAsTheGeneralReaderReadsIt) {
    // Each schema must describe the object beside it, so that the unchanged stream is a good one
    // and the changes start from there.
    const std::vector<std::pair<NrbfClassSchema, std::vector<std::uint8_t>>> streams = {
        {UserDataSchema(), Bytes(UserData(true, nrbf_test::HostileEntries(), 7, false, 3))},
        {UserDataSchema(), Bytes(UserData(false, NrbfStringBoolDictionary{}, 0, true, 1))},
        {SeveralDictionaries({}, {}, "x").Schema(), Bytes(SeveralDictionaries({}, {}, "x"))},
    };
    for (const auto& [schema, bytes] : streams) {
        ExpectSameAsTheGeneralReader(schema, bytes, {}, "as written");
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            auto changed = bytes;
            // The cast lets 0xff wrap round to 0x00. Raising by one turns a value into its
            // neighbour, such as one record type or length into the next.
            changed[at] = static_cast<std::uint8_t>(changed[at] + 1);
            ExpectSameAsTheGeneralReader(schema, changed, {}, "byte " + std::to_string(at) + " raised");
            // The replacement must differ from the original byte, so 0xff becomes 0x00 and other
            // values become 0xff: 0x05 is tried as 0x06 and then as 0xff.
            changed[at] = bytes[at] == 0xff ? 0x00 : 0xff;
            ExpectSameAsTheGeneralReader(schema, changed, {}, "byte " + std::to_string(at) + " replaced");
            // Keeps the first `at` bytes, from an empty stream up to one that lacks only its last
            // byte; the full length was compared before the loop.
            const std::vector<std::uint8_t> cut(bytes.begin(),
                                                bytes.begin() + static_cast<std::ptrdiff_t>(at));
            ExpectSameAsTheGeneralReader(schema, cut, {}, "cut at " + std::to_string(at));
        }
    }
}

TEST(NrbfSerializer, RepeatedKeysAndTightLimitsReadAsTheGeneralReaderReadsThem) {
    // Writing accepts a repeated key, so such a stream can be made straight from an object; it is
    // the reading that has to deal with it.
    ExpectSameAsTheGeneralReader(
        UserDataSchema(),
        Bytes(UserData(true, NrbfStringBoolDictionary{{"a", true}, {"a", false}}, 0, false, 0)), {},
        "a repeated key");
    NrbfStringBoolDictionary entries = nrbf_test::ManyEntries(40);
    // The extra key makes 41 pairs and a string of 300 bytes, which is what the limits below are
    // measured against.
    entries.emplace_back(std::string(300, 'k'), true);
    const auto bytes = Bytes(UserData(true, entries, 1, true, 2));
    // Several limits sit one below what the stream needs: 299 for a string of 300 bytes, 40 for an
    // array of 41 pairs, 4 for a class of 5 members. The last case raises these to exactly 300, 41
    // and 5. It fills NrbfLimits by position, so it depends on the order of the fields there.
    const std::vector<std::pair<const char*, std::function<void(NrbfLimits&)>>> limits = {
        {"bytes", [&](NrbfLimits& l) { l.maxBytes = bytes.size() - 1; }},
        {"records", [](NrbfLimits& l) { l.maxRecords = 50; }},
        {"values", [](NrbfLimits& l) { l.maxValues = 100; }},
        {"string bytes", [](NrbfLimits& l) { l.maxStringBytes = 299; }},
        {"depth", [](NrbfLimits& l) { l.maxDepth = 1; }},
        {"array length", [](NrbfLimits& l) { l.maxArrayLength = 40; }},
        {"members", [](NrbfLimits& l) { l.maxMembers = 4; }},
        {"all just enough",
         [&](NrbfLimits& l) { l = {bytes.size(), bytes.size(), 300, 2, 41, 5, bytes.size()}; }},
    };
    for (const auto& [name, tighten] : limits) {
        // Each case starts again from the default limits, so a single case's tightening is all
        // that differs.
        NrbfLimits tight;
        tighten(tight);
        ExpectSameAsTheGeneralReader(UserDataSchema(), bytes, tight, name);
    }
}

// Puts each kind of member that these tests use into one class. The member "nothing" is left unset
// on purpose of the last check, which expects it to come back without a value and not as an empty
// string.
TEST(NrbfSerializer, EveryMemberKindReadsBack) {
    const auto schema = NrbfClassSchema("Everything", nrbf_test::LIBRARY)
                            .Bool("flag")
                            .Int32("small")
                            .Int64("large")
                            .Double("ratio")
                            .String("name")
                            .String("nothing")
                            .StringBoolDictionary("map");
    NrbfObject object(schema);
    object.SetBool("flag", true);
    object.SetInt32("small", -5);
    object.SetInt64("large", INT64_MIN);
    // An eighth has an exact binary form, so comparing for equality is sound here.
    object.SetDouble("ratio", -0.125);
    object.SetString("name", "na\xc3\xafve");
    object.SetStringBoolDictionary("map", NrbfStringBoolDictionary{{"k", true}});
    auto read = RoundTrip(object, schema);
    ASSERT_TRUE(read.HasValue()) << read.Error().message;
    EXPECT_EQ(read.Value(), object);
    EXPECT_FALSE(read->GetString("nothing").has_value());
}

// The object is written under the library's name with another version and read with the usual
// schema. Together with the "wrong library" refusal further down, this fixes that a different
// version is accepted and a different library name is not.
TEST(NrbfSerializer, ReadsAnotherVersionOfTheSameLibrary) {
    const auto object = UserData(true, nrbf_test::ManyEntries(3), 1, false, 2,
                                 "NrbfTestLibrary, Version=9.9.9.9, Culture=neutral, PublicKeyToken=null");
    auto read = RoundTrip(object, UserDataSchema());
    ASSERT_TRUE(read.HasValue()) << read.Error().message;
    EXPECT_EQ(read->GetInt32("_itemCount"), 2);
}

TEST(NrbfSerializer, RefusesTextThatIsNotUtf8) {
    // The byte C3 opens a two-byte sequence that the string ends without completing, and FF below
    // occurs nowhere in UTF-8. One stands in a dictionary key and the other in a string member, so
    // both places are covered.
    const auto object = UserData(true, NrbfStringBoolDictionary{{"bad \xc3", true}}, 0, false, 0);
    EXPECT_FALSE(Serializer::ToBytes(object).HasValue());
    NrbfObject named(NrbfClassSchema("Named", nrbf_test::LIBRARY).String("name"));
    named.SetString("name", "bad \xff");
    EXPECT_FALSE(Serializer::ToBytes(named).HasValue());
}

// Bytes of a class shaped unlike UserData, written from another schema.
NrbfValue WrittenWith(const NrbfClassSchema& schema) {
    // The members keep their initial values, since the cases built on this are refused for the
    // class's name or the shape of its members.
    return Serializer::ToValue(NrbfObject(schema));
}

// A good UserData with its dictionary changed by `change`.
NrbfValue WithDictionary(const std::function<void(NrbfClassValue&)>& change) {
    NrbfValue value =
        Serializer::ToValue(UserData(true, NrbfStringBoolDictionary{{"a", true}, {"b", false}}, 1, true, 2));
    // Index 1 is the dictionary's place among the members of UserData, after _isOnSound. The
    // change is made inside the tree, so the caller gets the altered value.
    change(value.AsClass().Values()[1].AsClass());
    return value;
}

// Member 3 of a dictionary is its KeyValuePairs array; the comparer is member 1 and HashSize
// member 2. In a pair, member 0 is the key. The reference points into the dictionary, so changes
// made through it land there.
NrbfClassValue& Pair(NrbfClassValue& dictionary, std::size_t index) {
    return dictionary.Values()[3].AsArray().Elements()[index].AsClass();
}

struct SchemaRefusal {
    const char* name;
    // A function and not a ready value, so the tree is built when its test runs and not while the
    // parameters are being registered.
    std::function<NrbfValue()> value;
    const char* messagePart;
};

class NrbfSerializerSchemaRefusal : public testing::TestWithParam<SchemaRefusal> {};

TEST_P(NrbfSerializerSchemaRefusal, RefusesTheWholeObject) {
    auto bytes = NrbfWriter::Write(GetParam().value());
    // The stream itself must be well formed, otherwise the case would fail in writing and say
    // nothing about how the schema is checked.
    ASSERT_TRUE(bytes.HasValue()) << bytes.Error().message;
    auto read = Serializer::FromBytes(UserDataSchema(), bytes.Value());
    ASSERT_FALSE(read.HasValue());
    // A refusal alone is not enough: the text shows that the intended check caught the object and
    // not an earlier one.
    EXPECT_NE(read.Error().message.find(GetParam().messagePart), std::string::npos) << read.Error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, NrbfSerializerSchemaRefusal,
    testing::Values(
        SchemaRefusal{
            "wrong class name",
            [] { return WrittenWith(NrbfClassSchema("UserDate", nrbf_test::LIBRARY).Bool("_isOnSound")); },
            "class \"UserDate\""},
        SchemaRefusal{
            "wrong library",
            [] { return Serializer::ToValue(UserData(true, {}, 0, false, 0, "Other, Version=1.2.3.4")); },
            "from library \"Other"},
        SchemaRefusal{"a member missing",
                      [] {
                          // _itemCount is left out at the end, so the members present are all
                          // right and only their number differs.
                          return WrittenWith(NrbfClassSchema("UserData", nrbf_test::LIBRARY)
                                                 .Bool("_isOnSound")
                                                 .StringBoolDictionary("_completePuzzleDic")
                                                 .Int32("_score")
                                                 .Bool("_isSync"));
                      },
                      "4 members, expected 5"},
        SchemaRefusal{"members reordered",
                      [] {
                          // The last two members have changed places. Members are counted from 0,
                          // so the first mismatch is at 3, where _isSync was expected.
                          return WrittenWith(NrbfClassSchema("UserData", nrbf_test::LIBRARY)
                                                 .Bool("_isOnSound")
                                                 .StringBoolDictionary("_completePuzzleDic")
                                                 .Int32("_score")
                                                 .Int32("_itemCount")
                                                 .Bool("_isSync"));
                      },
                      "member 3 is \"_itemCount\""},
        SchemaRefusal{"a member of another type",
                      [] {
                          // Names and order are right, but _score is an Int64 where an Int32 is
                          // expected. The same message serves for a wrong name and a wrong type,
                          // which is why it mentions both.
                          return WrittenWith(NrbfClassSchema("UserData", nrbf_test::LIBRARY)
                                                 .Bool("_isOnSound")
                                                 .StringBoolDictionary("_completePuzzleDic")
                                                 .Int64("_score")
                                                 .Bool("_isSync")
                                                 .Int32("_itemCount"));
                      },
                      "member 2 is \"_score\" or of another type"},
        SchemaRefusal{"a string as the root", [] { return NrbfValue(std::string("UserData")); },
                      "root is not"},
        SchemaRefusal{"another comparer",
                      [] {
                          // The entries stay as they were; a comparer of another class is reason
                          // enough to refuse the object.
                          return WithDictionary([](NrbfClassValue& dictionary) {
                              dictionary.Set(1,
                                             NrbfClassValue(std::make_shared<NrbfClassInfo>(
                                                 "System.Collections.Generic.ObjectEqualityComparer`1", "")));
                          });
                      },
                      "comparer"},
        SchemaRefusal{"no buckets but pairs",
                      [] {
                          // A HashSize of 0 belongs to a dictionary without entries, but the two
                          // pairs are still there, so the parts contradict each other.
                          return WithDictionary(
                              [](NrbfClassValue& dictionary) { dictionary.Set(2, NrbfPrimitive::Int32(0)); });
                      },
                      "HashSize 0 with KeyValuePairs"},
        SchemaRefusal{
            "null pairs",
            [] { return WithDictionary([](NrbfClassValue& dictionary) { dictionary.Set(3, NrbfValue()); }); },
            "KeyValuePairs is not an array"},
        SchemaRefusal{"a repeated key",
                      [] {
                          // The second pair's key "b" becomes "a", the key of the first pair.
                          return WithDictionary([](NrbfClassValue& dictionary) {
                              Pair(dictionary, 1).Set(0, std::string("a"));
                          });
                      },
                      "key \"a\" appears twice"},
        SchemaRefusal{
            "a null key",
            [] { return WithDictionary([](NrbfClassValue& dictionary) { Pair(dictionary, 0).Set(0, {}); }); },
            "a key is null"}),
    [](const testing::TestParamInfo<SchemaRefusal>& info) {
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            // GoogleTest names may not contain spaces, so "a null key" becomes "a_null_key".
            name += (*c == ' ') ? '_' : *c;
        }
        return name;
    });

TEST(NrbfSerializer, DictionaryGrowsItsBucketsAsTheRuntimeDoes) {
    // The bucket counts the runtime's formatter wrote for dictionaries filled by adding entries.
    const std::vector<std::pair<std::size_t, std::int32_t>> expected = {
        {0, 0}, {1, 3}, {3, 3}, {4, 7}, {8, 17}, {18, 37}, {100, 197}, {1000, 1931}};
    // The count grows only when the buckets are full, to a prime at least twice as large. Three
    // entries fit into 3 buckets, the fourth brings 7, the eighth 17 and the eighteenth 37; in the
    // same way 100 entries end at 197 and 1000 at 1931. Presizing for the final number of entries
    // would give other counts, and so other bytes.
    for (const auto& [count, hashSize] : expected) {
        EXPECT_EQ(NrbfDictionaryCodec::HashSizeAfterAdding(count), hashSize) << count << " entries";
    }
}

} // namespace
