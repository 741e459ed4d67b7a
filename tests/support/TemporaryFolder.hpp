#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

// A fresh, empty folder under the system's temporary folder for one test, removed with everything in
// it at the end. One counter for the whole process, so no two folders of a test program meet.
class TemporaryFolder {
public:
    TemporaryFolder() {
        static std::atomic<int> count{0};
        _path = std::filesystem::temp_directory_path() /
                ("duplora-test-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& relative, std::string_view bytes) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        WriteFile(file, bytes);
    }

    std::string Read(const std::string& relative) const { return ReadFile(_path / relative); }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path _path;
};
