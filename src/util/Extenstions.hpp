#pragma once

#include "host/RandomSource.hpp"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

// The in-place shuffles of the shared toolkit; they apply to an array or to any indexable list.
class Extenstions {
public:
    Extenstions() = delete;

    // Unbiased in-place shuffle on the cryptographic byte source (host::RandomSource::Current()).
    // With n the element count, while n > 1: draw k uniformly below n, n := n - 1, exchange the
    // elements at k and n. A draw takes single bytes b until b < n * floor(255 / n), so that every
    // index is equally likely, and k := b mod n. Above 255 elements, where no single byte qualifies,
    // a draw takes the fewest bytes B whose largest value L = 256^B - 1 reaches n, read as one
    // big-endian number v, until v < n * floor(L / n); k := v mod n. With B = 1 that is the byte rule.
    template <std::ranges::random_access_range List> static void Shuffle(List& list) {
        Exchange(list, &DrawIndex);
    }

    // The same exchange sequence with k from a new clock-seeded pseudo-random generator. Quick, not
    // cryptographic: nothing in the game orders content with it.
    template <std::ranges::random_access_range List> static void QuickShuffle(List& list) {
        host::RandomGenerator random = host::RandomSource::Current().NewGenerator();
        Exchange(list, [&random](std::size_t n) { return PseudoRandomIndex(random, n); });
    }

    // One draw of the byte rule above: uniform in [0, n), for n >= 1.
    static std::size_t DrawIndex(std::size_t n);

private:
    static std::size_t PseudoRandomIndex(host::RandomGenerator& random, std::size_t n);

    template <typename List, typename Draw> static void Exchange(List& list, Draw&& draw) {
        auto first = std::ranges::begin(list);
        std::size_t n = static_cast<std::size_t>(std::ranges::size(list));
        while (n > 1) {
            const std::size_t k = draw(n);
            --n;
            using std::swap;
            swap(first[static_cast<std::ptrdiff_t>(k)], first[static_cast<std::ptrdiff_t>(n)]);
        }
    }
};
