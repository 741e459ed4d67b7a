#pragma once

// Counts the heap allocations of a benchmark program by replacing the global operator new and its
// deletes. The replacements are definitions, not declarations: include this header in exactly one
// source of a program (every benchmark program is one source), before any allocation is counted.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

// The program's count of allocations through operator new since it started. Read it before and after
// the code under measurement; the difference is what that code allocated.
class AllocationCounter {
public:
    static std::size_t Count() { return _count.load(std::memory_order_relaxed); }
    static void Add() { _count.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::size_t> _count{0};
};

} // namespace bench

// GCC takes the replaced pair for a mismatch once both are inlined; they do match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    bench::AllocationCounter::Add();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
