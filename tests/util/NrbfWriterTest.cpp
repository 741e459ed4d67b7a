/*
 * Writes object graphs to bytes with NrbfWriter and compares the outcome with what went in or what
 * must be refused. MixedGraph builds one graph that the round-trip test and the library test
 * share. ReadBack sends a value through the writer and then the reader, so a test needs only one
 * equality check. The remaining tests vary the length of a run of nulls and offer values that the
 * writer must refuse.
 */
#include "util/NrbfWriter.hpp"
#include "util/NrbfArrayValue.hpp"
#include "util/NrbfClassValue.hpp"
#include "util/NrbfReader.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

const std::string LIBRARY_A = "LibraryA, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string LIBRARY_B = "LibraryB, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";

// A failed write or read records a failure with its message and yields a null value, so the
// caller's comparison with a non-null graph fails too.
NrbfValue ReadBack(const NrbfValue& value) {
    auto bytes = NrbfWriter::Write(value);
    EXPECT_TRUE(bytes.HasValue()) << bytes.Error().message;
    if (!bytes) {
        return {};
    }
    auto read = NrbfReader().Read(bytes.Value());
    EXPECT_TRUE(read.HasValue()) << read.Error().message;
    return read ? read.Value() : NrbfValue();
}

// A point struct of library B, used inline, inside a class of library A that also refers to an
// object of library B and holds an array of points and a primitive array.
NrbfValue MixedGraph() {
    // Values are set by index below, so the order of the Add calls fixes the slots: x is 0 and y
    // is 1.
    auto point = std::make_shared<NrbfClassInfo>("Point", LIBRARY_B);
    point->Add("x", NrbfTypeInfo::Primitive(NrbfPrimitiveType::SINGLE))
        .Add("y", NrbfTypeInfo::Primitive(NrbfPrimitiveType::INT16));
    auto label = std::make_shared<NrbfClassInfo>("Label", LIBRARY_B);
    label->Add("text", NrbfTypeInfo::String());
    auto shape = std::make_shared<NrbfClassInfo>("Shape", LIBRARY_A);
    shape->Add("origin", NrbfTypeInfo::Class("Point", LIBRARY_B))
        .Add("label", NrbfTypeInfo::Class("Label", LIBRARY_B))
        .Add("points", NrbfTypeInfo::Class("Point[]", LIBRARY_B))
        .Add("weights", NrbfTypeInfo::Object())
        .Add("id", NrbfTypeInfo::Primitive(NrbfPrimitiveType::UINT64));

    // Both numbers are raw payloads beside a type tag, not converted floats or signed integers.
    auto makePoint = [&](std::uint64_t x, std::uint64_t y) {
        NrbfClassValue value(point, true);
        value.Set(0, NrbfPrimitive{NrbfPrimitiveType::SINGLE, x});
        value.Set(1, NrbfPrimitive{NrbfPrimitiveType::INT16, y});
        return value;
    };
    NrbfClassValue labelValue(label);
    // The last letter takes two bytes in UTF-8, so the text has four characters but five bytes.
    labelValue.Set(0, std::string("caf\xc3\xa9"));
    std::vector<NrbfValue> points;
    for (std::uint64_t i = 0; i < 4; ++i) {
        // The y payloads run from 0xffff down to 0xfffc, which as 16-bit signed numbers are -1 to
        // -4.
        points.emplace_back(makePoint(i, 0xffff - i));
    }
    std::vector<NrbfValue> weights;
    for (std::uint64_t i = 0; i < 3; ++i) {
        // Read as IEEE 754 bits these are NaNs with different payloads. NaNs never compare equal
        // as floating-point numbers, so equality here needs the bits kept and compared.
        weights.emplace_back(NrbfPrimitive{NrbfPrimitiveType::DOUBLE, 0x7ff8000000000001u + i});
    }
    NrbfClassValue root(shape);
    root.Set(0, makePoint(0x7fc00000, 7));
    root.Set(1, std::move(labelValue));
    // The member is declared as "Point[]", while the array value takes its element type, "Point".
    root.Set(2, NrbfArrayValue(NrbfTypeInfo::Class("Point", LIBRARY_B), std::move(points)));
    root.Set(3, NrbfArrayValue(NrbfTypeInfo::Primitive(NrbfPrimitiveType::DOUBLE), std::move(weights)));
    // The top bit is set, so this number does not fit a signed 64-bit integer.
    root.Set(4, NrbfPrimitive{NrbfPrimitiveType::UINT64, 0xfedcba9876543210u});
    return root;
}

TEST(NrbfWriter, GraphsReadBackEqual) {
    const NrbfValue graph = MixedGraph();
    EXPECT_EQ(ReadBack(graph), graph);
}

TEST(NrbfWriter, WritesEachLibraryOnceBeforeItsFirstUse) {
    auto bytes = NrbfWriter::Write(MixedGraph());
    ASSERT_TRUE(bytes.HasValue());
    const std::string text(bytes->begin(), bytes->end());
    const auto a = text.find("LibraryA");
    const auto b = text.find("LibraryB");
    // Without these assertions a missing name would go unseen: npos + 1 wraps to 0, and the
    // searches below would start again from the beginning.
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_EQ(text.find("LibraryA", a + 1), std::string::npos);
    EXPECT_EQ(text.find("LibraryB", b + 1), std::string::npos);
    // Shape belongs to library A but names library B in its member types, so library B must also
    // come before the class.
    EXPECT_LT(b, text.find("Shape"));
}

class NrbfWriterNullRuns : public testing::TestWithParam<std::size_t> {};

TEST_P(NrbfWriterNullRuns, RunsOfNullsOfEveryEncodingReadBack) {
    // The vector starts as nulls only, and a string is then put at each end. Length 2 gives
    // before, null, null, after, so a miscounted run would shift or lose the last string.
    std::vector<NrbfValue> elements(GetParam());
    elements.emplace_back(std::string("after"));
    elements.insert(elements.begin(), NrbfValue(std::string("before")));
    const NrbfValue array(NrbfArrayValue(NrbfTypeInfo::Object(), std::move(elements)));
    EXPECT_EQ(ReadBack(array), array);
}

// 0 leaves no run and 1 a single null; 255 is the highest count that fits in one byte and 256 the
// first that does not.
INSTANTIATE_TEST_SUITE_P(Lengths, NrbfWriterNullRuns, testing::Values(0u, 1u, 2u, 255u, 256u, 300u));

TEST(NrbfWriter, RefusesValuesThatDoNotFitTheirDeclaredTypes) {
    auto info = std::make_shared<NrbfClassInfo>("Counter", LIBRARY_A);
    info->Add("count", NrbfTypeInfo::Primitive(NrbfPrimitiveType::INT32));
    NrbfClassValue wrongType(info);
    wrongType.Set(0, std::string("seven"));
    EXPECT_FALSE(NrbfWriter::Write(wrongType).HasValue());

    NrbfClassValue unset(info);
    EXPECT_FALSE(NrbfWriter::Write(unset).HasValue()) << "a null primitive member";

    NrbfClassValue wrongPrimitive(info);
    // Seven would fit an INT32, so the refusal rests on the declared type and not on the size of
    // the number.
    wrongPrimitive.Set(0, NrbfPrimitive::Int64(7));
    EXPECT_FALSE(NrbfWriter::Write(wrongPrimitive).HasValue());

    EXPECT_FALSE(NrbfWriter::Write(NrbfValue()).HasValue()) << "a null root";
    EXPECT_FALSE(NrbfWriter::Write(NrbfPrimitive::Int32(3)).HasValue()) << "a primitive root";
    // The byte 0xff never occurs in well-formed UTF-8.
    EXPECT_FALSE(NrbfWriter::Write(std::string("\xff")).HasValue()) << "text that is not UTF-8";
}

} // namespace
