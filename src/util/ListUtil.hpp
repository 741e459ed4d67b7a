#pragma once

#include "host/RandomSource.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

// Random reordering and weighted picks for lists.
class ListUtil {
public:
    ListUtil() = delete;

    // A new list with the same elements, ordered by a random non-negative 32-bit key drawn once per
    // element from a new clock-seeded generator; elements with equal keys keep their relative order.
    // The input is unchanged.
    template <typename T> static std::vector<T> RandomSort(const std::vector<T>& list) {
        host::RandomGenerator random = host::RandomSource::Current().NewGenerator();
        std::vector<std::pair<int, std::size_t>> keyed;
        keyed.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            keyed.emplace_back(random.Next(), i);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> sorted;
        sorted.reserve(list.size());
        for (const auto& [key, index] : keyed) {
            sorted.push_back(list[index]);
        }
        return sorted;
    }

    // A weighted pick. Walking both arrays together, an entry with id 0 records 0 and can never be
    // chosen; every other entry adds its ratio to a running total and records it. Draws a from 1 up
    // to, not including, the total (a = 1 when the total is at most 1) and returns the id of the first
    // entry whose record is not 0 and is at least a; 0 when there is none. Arrays of different lengths
    // are walked as far as the shorter one goes.
    static int GetRandomRatioId(std::span<const int> ids, std::span<const int> ratios);
};
