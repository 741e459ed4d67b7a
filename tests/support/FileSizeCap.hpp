#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

// Caps the size of every file this process writes, as a full disk does: a write past the cap fails
// with EFBIG instead of raising SIGXFSZ. The previous cap comes back at the end of the scope.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_previous);
        rlimit capped = _previous;
        capped.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};
