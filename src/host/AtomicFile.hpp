#pragma once

#include "host/Result.hpp"

#include <filesystem>
#include <string_view>

namespace host {

// Writes whole files through a temporary file beside them and a rename, so that a reader sees the old
// file or the new one, never half of one. For the content tools and the pack's build; the preference
// store has stricter needs of its own.
class AtomicFile {
public:
    // The reason when the file cannot be written or replaced.
    static Result<void> Write(const std::filesystem::path& path, std::string_view bytes);
};

} // namespace host
