#include "host/PictureDecoder.hpp"

// Sections: the formats; PNG through libpng's simplified reader; JPEG through libjpeg-turbo; the
// decoder.

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace host {

namespace {

// The formats, told apart by their signatures.

bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// Takes the size from a header as the format stores it, unsigned and up to 32 bits.
bool WithinLimits(unsigned long width, unsigned long height, PictureDecoder::Header& header,
                  std::string& error) {
    if (width == 0 || height == 0 || width > PictureDecoder::MAX_SIDE || height > PictureDecoder::MAX_SIDE) {
        error = "picture of " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels is too large (at most " + std::to_string(PictureDecoder::MAX_SIDE) + " on a side)";
        return false;
    }
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    return true;
}

// PNG: the simplified reader reports errors in the image record and never longjmps into our code.

// Reads the header into `image`, which the caller frees with png_image_free.
bool BeginPng(std::span<const std::uint8_t> bytes, png_image& image, PictureDecoder::Header& header,
              std::string& error) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("damaged PNG picture (") + image.message + ")";
        return false;
    }
    return WithinLimits(image.width, image.height, header, error);
}

bool DecodePng(std::span<const std::uint8_t> bytes, PictureDecoder::Header& header,
               std::vector<std::uint8_t>& rgba, std::string& error) {
    png_image image;
    if (!BeginPng(bytes, image, header, error)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    rgba.assign(header.DecodedBytes(), 0);
    const bool done = png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0 &&
                      (image.warning_or_error & PNG_IMAGE_ERROR) == 0;
    if (!done) {
        error = std::string("damaged PNG picture (") + image.message + ")";
        rgba.clear();
    }
    png_image_free(&image);
    return done;
}

// JPEG: libjpeg reports errors by longjmp. Each function below keeps only plain locals between its
// setjmp and the library calls, so the jump skips no destructor; the pixel buffer belongs to the caller.

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void FailJpeg(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (level -1) mean damaged data that the library would paper over; trace messages are dropped.
void OnJpegMessage(j_common_ptr info, int level) {
    if (level < 0) {
        FailJpeg(info);
    }
}

void CountJpegScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > PictureDecoder::MAX_JPEG_SCANS) {
        auto* errors = reinterpret_cast<JpegErrors*>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "more than %d progressive scans",
                      PictureDecoder::MAX_JPEG_SCANS);
        std::longjmp(errors->jump, 1);
    }
}

struct JpegReader {
    jpeg_decompress_struct info;
    JpegErrors errors;
    jpeg_progress_mgr progress;
};

// Sets up `reader` for `bytes`; the caller calls jpeg_destroy_decompress in every case.
void OpenJpeg(JpegReader& reader, std::span<const std::uint8_t> bytes) {
    reader.info.err = jpeg_std_error(&reader.errors.manager);
    reader.errors.manager.error_exit = FailJpeg;
    reader.errors.manager.emit_message = OnJpegMessage;
    reader.errors.message[0] = '\0';
    jpeg_create_decompress(&reader.info);
    reader.progress.progress_monitor = CountJpegScans;
    reader.info.progress = &reader.progress;
    jpeg_mem_src(&reader.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
}

// Reads the header; nonzero with the message in `reader.errors` when the library refused it, and the
// reader destroyed.
int ReadJpegHeader(JpegReader& reader, std::span<const std::uint8_t> bytes) {
    if (setjmp(reader.errors.jump) != 0) {
        jpeg_destroy_decompress(&reader.info);
        return 1;
    }
    OpenJpeg(reader, bytes);
    jpeg_read_header(&reader.info, TRUE);
    return 0;
}

// Decodes into `pixels` (width * height * 4 bytes) once the header was read; nonzero on failure. The
// reader is destroyed either way.
int ReadJpegPixels(JpegReader& reader, std::uint8_t* pixels) {
    if (setjmp(reader.errors.jump) != 0) {
        jpeg_destroy_decompress(&reader.info);
        return 1;
    }
    reader.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader.info);
    const std::size_t stride = static_cast<std::size_t>(reader.info.output_width) * 4;
    while (reader.info.output_scanline < reader.info.output_height) {
        JSAMPROW row = pixels + stride * reader.info.output_scanline;
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    jpeg_finish_decompress(&reader.info);
    jpeg_destroy_decompress(&reader.info);
    return 0;
}

bool DecodeJpeg(std::span<const std::uint8_t> bytes, PictureDecoder::Header& header,
                std::vector<std::uint8_t>* rgba, std::string& error) {
    JpegReader reader{};
    if (ReadJpegHeader(reader, bytes) != 0) {
        error = std::string("damaged JPEG picture (") + reader.errors.message + ")";
        return false;
    }
    const bool fits = WithinLimits(reader.info.image_width, reader.info.image_height, header, error);
    if (!fits || rgba == nullptr) {
        jpeg_destroy_decompress(&reader.info);
        return fits;
    }
    rgba->assign(header.DecodedBytes(), 0);
    if (ReadJpegPixels(reader, rgba->data()) != 0) {
        error = std::string("damaged JPEG picture (") + reader.errors.message + ")";
        rgba->clear();
        return false;
    }
    return true;
}

bool NotAPicture(std::span<const std::uint8_t> bytes, std::string& error) {
    error = "not a PNG or JPEG picture (" + std::to_string(bytes.size()) + " bytes)";
    return false;
}

} // namespace

// The decoder.

bool PictureDecoder::ReadHeader(std::span<const std::uint8_t> bytes, Header& header, std::string& error) {
    error.clear();
    if (IsPng(bytes)) {
        png_image image;
        const bool read = BeginPng(bytes, image, header, error);
        png_image_free(&image);
        return read;
    }
    if (IsJpeg(bytes)) {
        return DecodeJpeg(bytes, header, nullptr, error);
    }
    return NotAPicture(bytes, error);
}

bool PictureDecoder::Decode(std::span<const std::uint8_t> bytes, Header& header,
                            std::vector<std::uint8_t>& rgba, std::string& error) {
    error.clear();
    if (IsPng(bytes)) {
        return DecodePng(bytes, header, rgba, error);
    }
    if (IsJpeg(bytes)) {
        return DecodeJpeg(bytes, header, &rgba, error);
    }
    return NotAPicture(bytes, error);
}

} // namespace host
