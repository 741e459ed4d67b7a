#pragma once

#include "host/Result.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

// A picture in memory: RGBA8 pixels, rows from the top, no padding. Immutable once made; each texture
// has its own id so that a renderer can keep one GPU texture per id.
class Texture {
public:
    // `rgba` holds exactly width * height * 4 bytes.
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string sourcePath);

    // Decodes PNG or JPEG bytes (PictureDecoder). The reason for anything else, for a damaged file and
    // for a picture over PictureDecoder::MAX_SIDE on either side.
    static Result<std::shared_ptr<Texture>> Decode(std::span<const std::uint8_t> bytes,
                                                   std::string sourcePath);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    const std::string& SourcePath() const { return _sourcePath; }
    std::uint64_t Id() const { return _id; }

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::string _sourcePath;
    std::uint64_t _id;
};

} // namespace host
