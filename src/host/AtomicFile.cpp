/*
 * Failing to write the temporary file leaves the target untouched, since only the rename replaces
 * it.
 */
#include "host/AtomicFile.hpp"

#include <fstream>
#include <system_error>

namespace host {

Result<void> AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            return Failure{"cannot write " + temporary.string()};
        }
    }
    // The block above has closed the stream, so the rename moves a file that is no longer open
    // here.
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) {
        return Failure{"cannot replace " + path.string() + ": " + code.message()};
    }
    return {};
}

} // namespace host
