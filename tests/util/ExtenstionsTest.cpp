#include "util/Extenstions.hpp"
#include "util/ListUtil.hpp"

#include "host/ScriptedRandomSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace test {
namespace {

TEST(Shuffle, NoneOrOneElementDrawsNothing) {
    host::ScriptedRandomSource bytes({7});
    host::RandomSource::Scope scope(bytes);
    std::vector<int> none;
    std::vector<int> one{42};
    Extenstions::Shuffle(none);
    Extenstions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(bytes.RemainingBytes(), 1u);
}

// For two elements only bytes below 2 * floor(255 / 2) = 254 count; 254 and 255 are drawn again.
TEST(Shuffle, TwoElementsRejectTheTopBytes) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::vector<char> expected;
    };
    for (const Case& c : {Case{{254, 255, 1}, {'a', 'b'}}, Case{{255, 254, 0}, {'b', 'a'}},
                          Case{{253}, {'a', 'b'}}, Case{{252}, {'b', 'a'}}}) {
        host::ScriptedRandomSource bytes(c.bytes);
        host::RandomSource::Scope scope(bytes);
        std::array<char, 2> list{'a', 'b'};
        Extenstions::Shuffle(list);
        EXPECT_EQ(std::vector<char>(list.begin(), list.end()), c.expected) << int(c.bytes.front());
        EXPECT_EQ(bytes.RemainingBytes(), 0u);
        EXPECT_FALSE(bytes.Overrun());
    }
}

TEST(Shuffle, ThreeElementsFollowTheExchangeSequence) {
    // n = 3: limit 255, k = 4 % 3 = 1, exchange 1 and 2; n = 2: k = 7 % 2 = 1, exchange 1 and 1.
    host::ScriptedRandomSource bytes({4, 7});
    host::RandomSource::Scope scope(bytes);
    std::vector<int> list{0, 1, 2};
    Extenstions::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{0, 2, 1}));
}

// Above 255 elements a draw takes two bytes read big-endian, with the same rule on 65535:
// for 256 elements values from 256 * 255 = 65280 on are drawn again.
TEST(Shuffle, LargeListsDrawSeveralBytesWithTheSameRule) {
    host::ScriptedRandomSource bytes({0xFF, 0x00, 0x01, 0x05});
    host::RandomSource::Scope scope(bytes);
    EXPECT_EQ(Extenstions::DrawIndex(256), 0x0105u % 256u);
    EXPECT_EQ(bytes.RemainingBytes(), 0u);

    host::ScriptedRandomSource single({255, 254});
    host::RandomSource::Scope inner(single);
    EXPECT_EQ(Extenstions::DrawIndex(255), 254u);
}

TEST(Shuffle, BothShufflesKeepEveryElement) {
    std::vector<int> list(300);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> shuffled = list;
    Extenstions::Shuffle(shuffled);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, list));
    Extenstions::QuickShuffle(shuffled);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, list));
}

TEST(ListUtil, RandomSortReturnsAReorderedCopy) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> sorted = ListUtil::RandomSort(list);
    EXPECT_TRUE(std::ranges::is_permutation(sorted, list));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListUtil, RandomRatioIdNeverPicksIdZero) {
    const std::vector<int> zeros{0, 0, 0};
    const std::vector<int> ratios{5, 5, 5};
    EXPECT_EQ(ListUtil::GetRandomRatioId(zeros, ratios), 0);

    // The only id that adds to the total is the only one that can come out.
    const std::vector<int> ids{0, 9, 0};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ListUtil::GetRandomRatioId(ids, ratios), 9);
    }
    const std::vector<int> none;
    EXPECT_EQ(ListUtil::GetRandomRatioId(none, none), 0);
}

} // namespace
} // namespace test
