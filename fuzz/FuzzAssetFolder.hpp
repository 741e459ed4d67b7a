#pragma once

// A content folder of the fuzz process's own, for the targets whose parsers read through the resource
// store as the game does. Made on first use under the system's temporary folder, with one valid
// sprite and one valid clip that records may name, so a record naming them gets past the asset check
// and the fuzzer reaches what the parser does after it. Removed when the process exits normally.
// Header only: every .cpp in this folder is a fuzz target of its own.

#include "host/HostLog.hpp"
#include "host/PackManifest.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

class FuzzAssetFolder {
public:
    // Resource paths of the prepared assets.
    static constexpr std::string_view SPRITE_PATH = "S";
    static constexpr std::string_view CLIP_PATH = "C";

    static const FuzzAssetFolder& Instance() {
        static const FuzzAssetFolder folder;
        return folder;
    }

    const std::filesystem::path& Root() const { return _root; }

    // Replaces the file at `file` (a path under the root, with its extension) by `bytes`.
    void Write(std::string_view file, std::span<const std::uint8_t> bytes) const {
        const std::filesystem::path path = _root / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    // A 1x1 RGBA PNG and a WAV of two silent 16-bit mono frames at 8 kHz.
    static constexpr std::uint8_t SPRITE_PNG[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
        0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    static constexpr std::uint8_t CLIP_WAV[] = {
        0x52, 0x49, 0x46, 0x46, 0x28, 0x00, 0x00, 0x00, 0x57, 0x41, 0x56, 0x45, 0x66, 0x6d, 0x74, 0x20,
        0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x40, 0x1f, 0x00, 0x00, 0x80, 0x3e, 0x00, 0x00,
        0x02, 0x00, 0x10, 0x00, 0x64, 0x61, 0x74, 0x61, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

    FuzzAssetFolder()
        : _root(std::filesystem::temp_directory_path() /
                ("duplora-fuzz-assets-" + std::to_string(getpid()))) {
        // Every refused input logs a line; at fuzzing speed that output is only noise.
        host::HostLog::SetStandardErrorEnabled(false);
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        Write(std::string(SPRITE_PATH) + ".png", SPRITE_PNG);
        Write(std::string(CLIP_PATH) + ".wav", CLIP_WAV);
        // Both assets are well-formed; a manifest that could not be written shows as refusals.
        static_cast<void>(host::PackManifest::Write(_root));
    }

    ~FuzzAssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    std::filesystem::path _root;
};
