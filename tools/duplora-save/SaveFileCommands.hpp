#pragma once

#include <filesystem>
#include <ostream>

// The save inspector's two commands. Each returns the process exit code: 0 when done, 2 when the
// input is refused (with one line on `err` saying why), 1 when the output cannot be written. Neither
// changes the folders or files it reads.
class SaveFileCommands {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_WRITE_FAILED = 1;
    static constexpr int EXIT_BAD_INPUT = 2;

    // The progress record the game would build at start-up from `dataDirectory`'s preferences and
    // the catalogue under `assetsDirectory`, serialised to `outputFile` (replaced whole or not at all).
    static int Export(const std::filesystem::path& dataDirectory,
                      const std::filesystem::path& assetsDirectory, const std::filesystem::path& outputFile,
                      std::ostream& err);
    // The five members of the record in `file`, as JSON on `out`.
    static int Show(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
};
