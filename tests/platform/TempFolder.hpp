/*
 * Gives a test its own directory, named from the process id and a running counter so that parallel
 * tests do not collide, with helpers that read and write whole files byte for byte.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

// A fresh, empty folder for one test, removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("duplora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so an earlier run may have left this name behind.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code error;
        // The overload with an error code reports failure without throwing, as a destructor must
        // not throw.
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    static std::string ReadFile(const std::filesystem::path& path) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::filesystem::path _path;
};
