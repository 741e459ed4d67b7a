#include "host/SystemRandomSource.hpp"

#include "host/Debug.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace host {

namespace {

// Fills `bytes` from `read`, going on after short reads and interruptions; false on a real failure.
template <typename Read> bool FillFrom(std::span<std::uint8_t> bytes, Read read) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool FillFromDevice(std::span<std::uint8_t> bytes) {
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool filled =
        FillFrom(bytes, [fd](std::uint8_t* at, std::size_t size) { return ::read(fd, at, size); });
    ::close(fd);
    return filled;
}

} // namespace

void SystemRandomSource::GetBytes(std::span<std::uint8_t> bytes) {
    // getentropy gives at most 256 bytes a call; the browser's build has it, not getrandom.
    const auto entropy = [](std::uint8_t* at, std::size_t size) -> ssize_t {
        const std::size_t part = std::min<std::size_t>(size, 256);
        return ::getentropy(at, part) == 0 ? static_cast<ssize_t>(part) : -1;
    };
    if (FillFrom(bytes, entropy) || FillFromDevice(bytes)) {
        return;
    }
    // No kernel source at all: the shuffles still need bytes, so a generator fills in, and says so.
    static bool reported = false;
    if (!reported) {
        reported = true;
        Debug::LogError("No cryptographic random source is available; using a clock-seeded generator");
    }
    RandomGenerator generator = NewGenerator();
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(generator.NextBits());
    }
}

RandomGenerator SystemRandomSource::NewGenerator() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::uint64_t count = _generatorCount.fetch_add(1, std::memory_order_relaxed);
    return RandomGenerator(static_cast<std::uint64_t>(ticks) ^ (count * 0x9E3779B97F4A7C15ULL));
}

} // namespace host
