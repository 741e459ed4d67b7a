#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

// A first-in-first-out queue over a ring of slots that only grows: once it has held n items, taking
// and putting back up to n items allocates nothing, which keeps the board's pools free of allocations
// from round to round.
template <typename T> class RingQueue {
public:
    bool IsEmpty() const { return _count == 0; }
    std::size_t Count() const { return _count; }

    void Enqueue(T item) {
        if (_count == _slots.size()) {
            Grow();
        }
        _slots[(_head + _count) % _slots.size()] = std::move(item);
        ++_count;
    }

    T Dequeue() {
        assert(_count > 0 && "RingQueue: Dequeue on an empty queue");
        T item = std::move(_slots[_head]);
        _head = (_head + 1) % _slots.size();
        --_count;
        return item;
    }

    // The item `index` places behind the head.
    const T& At(std::size_t index) const { return _slots[(_head + index) % _slots.size()]; }

private:
    // Unrolls the ring into a larger one, oldest first.
    void Grow() {
        std::vector<T> larger;
        larger.reserve(_slots.empty() ? 16 : _slots.size() * 2);
        for (std::size_t i = 0; i < _count; ++i) {
            larger.push_back(std::move(_slots[(_head + i) % _slots.size()]));
        }
        larger.resize(larger.capacity());
        _slots = std::move(larger);
        _head = 0;
    }

    std::vector<T> _slots;
    std::size_t _head = 0;
    std::size_t _count = 0;
};
