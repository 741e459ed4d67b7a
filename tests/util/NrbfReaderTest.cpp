/*
 * Feeds byte streams to NrbfReader and checks which it accepts and what it says when it refuses.
 * Most cases sit in one table: an entry pairs a function that builds a malformed or over-limit
 * stream with a fragment its error message must contain, and one parameterised test runs them. The
 * plain tests cover the deepest nesting still allowed, references and runs of nulls resolved into
 * a value tree, and the shortened prefixes of a valid stream. StreamBuilder appends raw bytes call
 * by call, so the order of calls in a chain is the layout of the stream.
 */
#include "NrbfTestStreams.hpp"

#include "util/NrbfArrayValue.hpp"
#include "util/NrbfClassValue.hpp"
#include "util/NrbfReader.hpp"
#include "util/Serializer.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

using nrbf_test::StreamBuilder;

namespace {

// A chain of `depth` boxes, each holding the next inline, the last holding null.
StreamBuilder InlineChain(int depth) {
    StreamBuilder stream;
    stream.Header();
    for (int i = 1; i <= depth; ++i) {
        // Box stops where its member's value belongs, so the next box written becomes that value;
        // the Null after the loop fills the innermost one.
        stream.Box(i);
    }
    return stream.Null().End();
}

// A chain of `depth` top-level boxes, each referring to the next.
StreamBuilder ReferenceChain(int depth) {
    StreamBuilder stream;
    stream.Header();
    // The loop ends one short of `depth` because the last box takes a null instead of a reference.
    // A depth of 3 gives box 1 referring to 2, box 2 referring to 3, and box 3 holding null, so
    // each reference points forward to a record not yet read.
    for (int i = 1; i < depth; ++i) {
        stream.Box(i).Reference(i + 1);
    }
    return stream.Box(depth).Null().End();
}

// The stream is kept as a function, so it is built when its test runs. `messagePart` is matched as
// a substring, and a case that names no limits runs under the defaults.
struct RefusalCase {
    const char* name;
    std::function<StreamBuilder()> stream;
    const char* messagePart;
    NrbfLimits limits = {};
};

// Takes a pointer to the member to change and starts from default limits, so the case tightens a
// single limit and a refusal can't come from another one having been lowered.
NrbfLimits WithLimit(std::size_t NrbfLimits::*field, std::size_t value) {
    NrbfLimits limits;
    limits.*field = value;
    return limits;
}

class NrbfReaderRefusal : public testing::TestWithParam<RefusalCase> {};

// Reads the stream under the case's own limits. Matching part of the message, and not just the
// failure, shows that the stream was refused for the intended reason and not for some other flaw
// in its bytes.
TEST_P(NrbfReaderRefusal, RefusesWithAClearMessage) {
    const RefusalCase& refusal = GetParam();
    auto result = NrbfReader(refusal.limits).Read(refusal.stream().Bytes());
    // This must stop the test, because the next line reads the error, which an accepted stream
    // doesn't have.
    ASSERT_FALSE(result.HasValue()) << refusal.name;
    EXPECT_NE(result.Error().message.find(refusal.messagePart), std::string::npos) << result.Error().message;
}

// Several streams break off right after the faulty bytes, without a MessageEnd. The fault must
// then be reported as soon as it is met, or the reader would run on and complain about the end of
// the stream instead.
INSTANTIATE_TEST_SUITE_P(
    Streams, NrbfReaderRefusal,
    testing::Values(
        RefusalCase{"empty", [] { return StreamBuilder(); }, "ends inside"},
        RefusalCase{"no header", [] { return StreamBuilder().Box(1).Null().End(); },
                    "SerializedStreamHeader"},
        RefusalCase{
            "version 2.0",
            [] { return StreamBuilder().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).Box(1).Null().End(); },
            "version"},
        RefusalCase{"unknown record type", [] { return StreamBuilder().Header().Byte(0x30); },
                    "unknown record type 48"},
        RefusalCase{"unknown record type as a value",
                    [] { return StreamBuilder().Header().Box(1).Byte(0x63); }, "unknown record type 99"},
        RefusalCase{"MemberPrimitiveTyped",
                    [] { return StreamBuilder().Header().Box(1).Byte(8).Byte(8).Int32(5).End(); },
                    "MemberPrimitiveTyped"},
        RefusalCase{"ArraySinglePrimitive",
                    [] { return StreamBuilder().Header().Byte(15).Int32(1).Int32(1).Byte(8).Int32(5).End(); },
                    "ArraySinglePrimitive"},
        RefusalCase{"ClassWithMembers",
                    [] { return StreamBuilder().Header().Byte(2).Int32(1).String("Box").Int32(0).End(); },
                    "SystemClassWithMembers"},
        RefusalCase{"a reference at the top level",
                    [] { return StreamBuilder().Header().Reference(1).End(); },
                    "MemberReference is not accepted at the top level"},
        RefusalCase{"trailing bytes after MessageEnd",
                    [] { return StreamBuilder().Header().Box(1).Null().End().Byte(0); },
                    "1 bytes after MessageEnd"},
        RefusalCase{"no MessageEnd", [] { return StreamBuilder().Header().Box(1).Null(); }, "ends inside"},
        RefusalCase{"length prefix longer than five bytes",
                    [] {
                        // The length 1 padded to six bytes. The high bit of a byte says that
                        // another follows, and it is set in all of the first five, so the prefix
                        // is refused for its size although the number it spells is small.
                        return StreamBuilder()
                            .Header()
                            .Byte(6)
                            .Int32(1)
                            .Byte(0x81)
                            .Byte(0x80)
                            .Byte(0x80)
                            .Byte(0x80)
                            .Byte(0x80)
                            .Byte(0x00);
                    },
                    "past five bytes"},
        RefusalCase{"length prefix beyond Int32",
                    [] {
                        // Five bytes are allowed, but their value is not: four times seven set
                        // bits plus 0x0f shifted by 28 make 4294967295, above the Int32 maximum of
                        // 2147483647. A last byte of 0x07 would give exactly that maximum.
                        return StreamBuilder()
                            .Header()
                            .Byte(6)
                            .Int32(1)
                            .Byte(0xff)
                            .Byte(0xff)
                            .Byte(0xff)
                            .Byte(0xff)
                            .Byte(0x0f);
                    },
                    "largest Int32"},
        RefusalCase{
            "oversized length prefix",
            [] {
                // The prefix decodes to 127 + (127 << 7) + (7 << 14) = 131071, with one byte of
                // text behind it. The expected message is about the limit, so the length has to be
                // checked against it before the reader looks for the missing bytes; the next case,
                // with a length of 16, passes the limit and fails on the bytes.
                return StreamBuilder().Header().Byte(6).Int32(1).Byte(0xff).Byte(0xff).Byte(0x07).Byte('a');
            },
            "exceeds the limit"},
        RefusalCase{"length prefix past the end",
                    [] { return StreamBuilder().Header().Byte(6).Int32(1).Byte(0x10).Byte('a'); },
                    "ends inside"},
        RefusalCase{"string longer than the limit",
                    [] { return StreamBuilder().Header().ObjectString(1, "12345").End(); }, "5 bytes exceeds",
                    WithLimit(&NrbfLimits::maxStringBytes, 4)},
        RefusalCase{"invalid UTF-8",
                    [] { return StreamBuilder().Header().ObjectString(1, "\xc0\xaf").End(); }, "UTF-8"},
        RefusalCase{"deep inline nesting", [] { return InlineChain(34); }, "deeper than 32"},
        RefusalCase{"deep nesting through references", [] { return ReferenceChain(34); }, "deeper than 32"},
        RefusalCase{"reference to a missing id",
                    [] { return StreamBuilder().Header().Box(1).Reference(7).End(); }, "object 7"},
        RefusalCase{"object referenced twice",
                    [] {
                        // Both elements of the array refer to string 3, which is itself defined
                        // once. An object may take only one place in the value tree, so the second
                        // reference is what gets refused.
                        return StreamBuilder()
                            .Header()
                            .Box(1)
                            .Byte(16)
                            .Int32(2)
                            .Int32(2)
                            .Reference(3)
                            .Reference(3)
                            .ObjectString(3, "shared")
                            .End();
                    },
                    "more than once"},
        RefusalCase{"reference to an inline object",
                    [] {
                        // String 3 already has its place as the first element, where it is defined
                        // inline. A reference to it counts as a second use, even though it is the
                        // only reference in the stream.
                        return StreamBuilder()
                            .Header()
                            .Box(1)
                            .Byte(16)
                            .Int32(2)
                            .Int32(2)
                            .ObjectString(3, "x")
                            .Reference(3)
                            .End();
                    },
                    "more than once"},
        RefusalCase{"cycle",
                    [] { return StreamBuilder().Header().Box(1).Reference(2).Box(2).Reference(1).End(); },
                    "more than once"},
        RefusalCase{"unreachable object",
                    [] { return StreamBuilder().Header().Box(1).Null().ObjectString(2, "stray").End(); },
                    "not reachable"},
        RefusalCase{"root missing", [] { return StreamBuilder().Header(5).Box(1).Null().End(); },
                    "root object 5"},
        RefusalCase{"root id not positive", [] { return StreamBuilder().Header(-1).End(); }, "not positive"},
        RefusalCase{"duplicate object id",
                    [] {
                        // The first string 2 is legitimate, being the one box 1 refers to. With no
                        // MessageEnd behind the second, the duplicate has to be noticed when that
                        // record is read.
                        return StreamBuilder().Header().Box(1).Reference(2).ObjectString(2, "a").ObjectString(
                            2, "b");
                    },
                    "defined twice"},
        RefusalCase{"ClassWithId without its description",
                    [] { return StreamBuilder().Header().Byte(1).Int32(1).Int32(9).End(); }, "description 9"},
        RefusalCase{
            "library used before it is defined",
            [] { return StreamBuilder().Header().Byte(5).Int32(1).String("C").Int32(0).Int32(2).End(); },
            "library 2"},
        RefusalCase{"string member holding an object",
                    [] { return StreamBuilder().Header().TextHolder(1).Reference(2).Box(2).Null().End(); },
                    "another type"},
        RefusalCase{"Boolean byte other than 0 and 1",
                    [] {
                        // The last three bytes before the end are the member's kind (primitive),
                        // its primitive type (Boolean) and its value, 2. The reader must refuse
                        // that value instead of treating any non-zero byte as true.
                        return StreamBuilder()
                            .Header()
                            .Byte(4)
                            .Int32(1)
                            .String("Flag")
                            .Int32(1)
                            .String("on")
                            .Byte(0)
                            .Byte(1)
                            .Byte(2)
                            .End();
                    },
                    "neither 0 nor 1"},
        RefusalCase{"unsupported primitive type",
                    [] {
                        // Nothing follows the type code 5, so the refusal has to come while the
                        // class description is being read, before a value of that type is needed.
                        return StreamBuilder()
                            .Header()
                            .Byte(4)
                            .Int32(1)
                            .String("Money")
                            .Int32(1)
                            .String("m")
                            .Byte(0)
                            .Byte(5);
                    },
                    "primitive type 5"},
        RefusalCase{
            "member declared twice",
            [] {
                // Two members are announced and both are called "a". The stream ends before their
                // types, so the clash must be found while the names are read.
                return StreamBuilder().Header().Byte(4).Int32(1).String("Twice").Int32(2).String("a").String(
                    "a");
            },
            "twice"},
        RefusalCase{"negative member count",
                    [] { return StreamBuilder().Header().Byte(4).Int32(1).String("C").Int32(-1); },
                    "member count -1"},
        RefusalCase{"too many members",
                    [] { return StreamBuilder().Header().Byte(4).Int32(1).String("C").Int32(257); },
                    "member count 257"},
        RefusalCase{"array longer than the limit",
                    [] { return StreamBuilder().Header().Byte(16).Int32(1).Int32(1 << 20); },
                    "array length 1048576"},
        RefusalCase{
            "jagged array",
            [] { return StreamBuilder().Header().Byte(7).Int32(1).Byte(1).Int32(1).Int32(0).Byte(2).End(); },
            "array shape 1"},
        RefusalCase{
            "primitive array longer than the bytes",
            [] {
                // The array claims 1000 elements but the stream ends right after its type codes.
                // The length is within the default limit, so it is the lack of bytes that must be
                // reported, with a message that says it happened inside an array.
                return StreamBuilder().Header().Byte(7).Int32(1).Byte(0).Int32(1).Int32(1000).Byte(0).Byte(8);
            },
            "inside an array"},
        RefusalCase{"run of nulls past the array's end",
                    [] { return StreamBuilder().Header().Byte(16).Int32(1).Int32(3).Byte(13).Byte(4).End(); },
                    "run of 4 nulls"},
        RefusalCase{
            "empty run of nulls",
            [] { return StreamBuilder().Header().Byte(16).Int32(1).Int32(3).Byte(14).Int32(0).End(); },
            "run of 0 nulls"},
        RefusalCase{"run of nulls outside an array",
                    [] { return StreamBuilder().Header().Box(1).Byte(13).Byte(1).End(); },
                    "ObjectNullMultiple256"},
        RefusalCase{"too many records", [] { return ReferenceChain(8); }, "more than 5 records",
                    WithLimit(&NrbfLimits::maxRecords, 5)},
        RefusalCase{
            "too many values",
            [] { return StreamBuilder().Header().Byte(16).Int32(1).Int32(100).Byte(14).Int32(100).End(); },
            "more than 50 values", WithLimit(&NrbfLimits::maxValues, 50)},
        RefusalCase{"stream larger than the limit", [] { return InlineChain(3); }, "exceeds the limit of 10",
                    WithLimit(&NrbfLimits::maxBytes, 10)}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so
        // everything else becomes an underscore: "version 2.0" turns into "version_2_0". Two case
        // names must not become equal this way, since test names within a suite have to be unique.
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// The counterpart of the two refusal cases with chains of 34 boxes; together they pin the limit to
// the exact depth. A change to how depth is counted has to keep both in step.
TEST(NrbfReader, AcceptsTheDeepestNestingWithinTheLimit) {
    // The root stands at depth 0, so 33 boxes reach the limit of 32 and one more exceeds it.
    EXPECT_TRUE(NrbfReader().Read(InlineChain(33).Bytes()).HasValue());
    // Following a reference costs one level, just as holding a box inline does, so both chains
    // reach the limit at the same length.
    EXPECT_TRUE(NrbfReader().Read(ReferenceChain(33).Bytes()).HasValue());
}

TEST(NrbfReader, ResolvesReferencesRunsOfNullsAndSharedClassDescriptions) {
    // An object array holding a run of nulls, a referenced string, a null and two boxes, the second
    // described by the first's class record; a library record stands between two values.
    StreamBuilder stream;
    // Object 1, the root, is an array of 7 elements, which the records below must fill exactly: 2
    // nulls, a reference, a null, a box, another box and a run of 1 null. The library record fills
    // no element.
    stream.Header().Byte(16).Int32(1).Int32(7);
    stream.Byte(13).Byte(2).Reference(2).Null().Box(3).Null().Byte(12).Int32(9).String("Lib, Version=1.0");
    // Record type 1 gives a new id, 4, and the id of an earlier object, 3, whose class name and
    // members it reuses; only the member's value follows.
    stream.Byte(1).Int32(4).Int32(3).ObjectString(5, "inside");
    stream.Byte(14).Int32(1);
    // String 2 comes after the array that refers to it, so element 2 can only be filled once later
    // records have been read.
    stream.ObjectString(2, "later").End();

    auto result = NrbfReader().Read(stream.Bytes());
    ASSERT_TRUE(result.HasValue()) << result.Error().message;
    const auto& elements = result->AsArray().Elements();
    // The checks below index up to 6, so a wrong count must end the test here.
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_TRUE(elements[0].IsNull());
    EXPECT_TRUE(elements[1].IsNull());
    EXPECT_EQ(elements[2].AsString(), "later");
    EXPECT_TRUE(elements[3].IsNull());
    EXPECT_TRUE(elements[4].AsClass().Values()[0].IsNull());
    EXPECT_EQ(elements[5].AsClass().Info().Name(), "Box");
    EXPECT_EQ(elements[5].AsClass().Values()[0].AsString(), "inside");
    EXPECT_TRUE(elements[6].IsNull());
}

TEST(NrbfReader, RefusesEveryTruncationOfAValidStream) {
    // The keys include multi-byte characters, so some cuts fall in the middle of a character as
    // well as inside numbers and between records.
    auto data = nrbf_test::UserData(true, nrbf_test::HostileEntries(), 1234, false, 9);
    auto bytes = Serializer::ToBytes(data);
    ASSERT_TRUE(bytes.HasValue());
    const auto& full = bytes.Value();
    // The whole stream has to be readable first; otherwise the refusals below would prove nothing
    // about the cuts.
    ASSERT_TRUE(NrbfReader().Read(full).HasValue());
    // Runs from the empty prefix up to one byte short of the whole, so the last prefix lacks only
    // the final byte.
    for (std::size_t length = 0; length < full.size(); ++length) {
        std::span<const std::uint8_t> prefix(full.data(), length);
        auto result = NrbfReader().Read(prefix);
        ASSERT_FALSE(result.HasValue()) << "prefix of " << length << " bytes was accepted";
        // Serializer::FromBytes is checked separately because it has its own short way through
        // streams laid out as ToBytes writes them, and a cut must not slip through there either.
        EXPECT_FALSE(Serializer::FromBytes(nrbf_test::UserDataSchema(), prefix).HasValue());
    }
}

} // namespace
