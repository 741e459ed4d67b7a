/*
 * Checks where random bytes come from and how numbers are drawn from them. A scripted source hands
 * out a fixed list of bytes and can stand in for the current source while a Scope lives;
 * generators made from such sources repeat their sequence. The system source and a seeded
 * generator are checked for spread and bounds.
 */
#include "host/RandomSource.hpp"
#include "host/HostLogCapture.hpp"
#include "host/RandomGenerator.hpp"
#include "host/ScriptedRandomSource.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace host {
namespace {

TEST(RandomSourceTest, ScriptedSourceHandsOutItsBytesWhileInScope) {
    ScriptedRandomSource scripted({7, 200, 3});
    RandomSource* system = &RandomSource::Current();
    {
        RandomSource::Scope scope(scripted);
        std::array<std::uint8_t, 2> bytes{};
        RandomSource::Current().GetBytes(bytes);
        EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{7, 200}));
        EXPECT_EQ(scripted.RemainingBytes(), 1U);
        EXPECT_FALSE(scripted.Overrun());
    }
    // Compares addresses: leaving the block must bring back the very source that was current
    // before.
    EXPECT_EQ(&RandomSource::Current(), system);
}

TEST(RandomSourceTest, ScriptedSourceRunningOutGivesZerosAndSaysSo) {
    HostLogCapture log;
    ScriptedRandomSource scripted({9});
    std::array<std::uint8_t, 3> bytes{1, 1, 1};
    scripted.GetBytes(bytes);
    // The one scripted byte comes first and the rest is zeroed, overwriting the ones in the
    // buffer. The second call runs short too but logs nothing more.
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{9, 0, 0}));
    EXPECT_TRUE(scripted.Overrun());
    scripted.GetBytes(bytes);
    EXPECT_EQ(log.Lines().size(), 1U);
}

TEST(RandomSourceTest, ScriptedGeneratorsRepeatAcrossRuns) {
    ScriptedRandomSource first;
    ScriptedRandomSource second;
    RandomGenerator a = first.NewGenerator();
    RandomGenerator b = second.NewGenerator();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
    EXPECT_EQ(first.GeneratorsMade(), 1U);
}

TEST(RandomSourceTest, SystemBytesAreNotConstant) {
    std::array<std::uint8_t, 32> bytes{};
    RandomSource::Current().GetBytes(bytes);
    // A constant fill would give 1 distinct value; 32 random bytes practically never give as few
    // as 8.
    EXPECT_GT(std::set<std::uint8_t>(bytes.begin(), bytes.end()).size(), 8U);
}

TEST(RandomGeneratorTest, RangesStayInsideTheirBoundsAndReachThem) {
    RandomGenerator generator(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = generator.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float f = generator.Range(0.3f, 1.5f);
        ASSERT_GE(f, 0.3f);
        ASSERT_LE(f, 1.5f);
        ASSERT_GE(generator.Next(), 0);
    }
    // The upper bound 3 is excluded for integers. The fixed seed makes this outcome repeat.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, 1), 5);
    // This span is 4294967295, too wide for an int, so computing it as one would overflow.
    const int wide = generator.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

} // namespace
} // namespace host
