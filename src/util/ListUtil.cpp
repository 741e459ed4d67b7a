/*
 * Picks an id by weight from running totals.
 */
#include "util/ListUtil.hpp"

#include <cstdint>

int ListUtil::GetRandomRatioId(std::span<const int> ids, std::span<const int> ratios) {
    const std::size_t count = std::min(ids.size(), ratios.size());
    std::vector<long long> records(count, 0);
    long long total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (ids[i] != 0) {
            total += ratios[i];
            records[i] = total;
        }
    }
    // The host's integer range leaves out its upper end, hence "total", not "total + 1".
    int drawn = 1;
    // Ids 5, 0, 7 with ratios 2, 9, 3 record 2, 0, 5: the draw is 1 to 4, where 1 and 2 give id 5,
    // and 3 and 4 give id 7.
    if (total > 1) {
        host::RandomGenerator random = host::RandomSource::Current().NewGenerator();
        drawn = random.Range(1, static_cast<int>(std::min<long long>(total, INT32_MAX)));
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (records[i] != 0 && records[i] >= drawn) {
            return ids[i];
        }
    }
    return 0;
}
