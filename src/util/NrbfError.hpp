#pragma once

#include <string>

// Why a stream or a value was refused: one sentence for the log, naming the byte offset or the
// member where reading stopped.
struct NrbfError {
    std::string message;
};
