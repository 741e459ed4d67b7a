#include "AppOptions.hpp"
#include "Bootstrap.hpp"

#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// glibc raises its mmap threshold to the size of each large block freed, up to 32 MB, so after the
// first round the pictures (4 MB each decoded), their resampled copies and uploads are carved from
// the main heap instead, and the holes they leave between smaller blocks are never returned: the
// resident size climbs at every new picture though the live heap does not. A fixed threshold keeps
// every block this large in a mapping of its own, given back when it is freed, and one arena keeps
// the picture worker's thread from holding a heap of its own.
void TuneAllocator() {
#if defined(__GLIBC__)
    constexpr int LARGE_BLOCK_BYTES = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace

int main(int argc, char** argv) {
    TuneAllocator();
    const auto options = app::AppOptions::Parse(argc, argv);
    if (!options) {
        std::cerr << options.Error().message << "\n";
        return app::AppOptions::EXIT_BAD_INPUT;
    }
    return options.Value() ? app::Bootstrap::Run(*options.Value()) : app::AppOptions::EXIT_OK;
}
