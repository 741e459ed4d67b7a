#include "host/PictureDecoding.hpp"

// Sections: the readers' interface and the size limit; PNG through libpng's row reader; JPEG through
// libjpeg-turbo's scanline reader; the decoding.

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>

#include <jpeglib.h>
#include <png.h>

namespace host {

// What the decoding asks of either format's reader. Both libraries report errors by longjmp: each
// function that calls into one sets its jump first and keeps only plain locals between the two, so
// the jump skips no destructor.
class PictureDecoding::Reader {
public:
    virtual ~Reader() = default;
    // Sets up the conversion to RGBA8; false on damage.
    virtual bool Start() = 0;
    // Decodes up to `rows` more rows into `pixels`, the whole picture's; false on damage, `done` once
    // the last row is in.
    virtual bool Read(std::uint8_t* pixels, int rows, bool& done) = 0;
    // Why the last call failed.
    virtual std::string Damage() const = 0;
};

namespace {

constexpr std::size_t MESSAGE_LENGTH = 200;

// Takes the size from a header as the format stores it, unsigned and up to 32 bits.
Result<PictureDecoder::Header> WithinLimits(unsigned long width, unsigned long height) {
    if (width == 0 || height == 0 || width > PictureDecoder::MAX_SIDE || height > PictureDecoder::MAX_SIDE) {
        return Failure{"picture of " + std::to_string(width) + "x" + std::to_string(height) +
                       " pixels is too large (at most " + std::to_string(PictureDecoder::MAX_SIDE) +
                       " on a side)"};
    }
    return PictureDecoder::Header{static_cast<int>(width), static_cast<int>(height)};
}

// PNG: palette, grey and 16-bit pictures converted to RGBA8 by libpng's transformations, as its
// simplified reader would for a picture without a gamma of its own (the game's pictures have none).
// Warnings (a damaged ancillary chunk) leave the pixels whole and are let pass; errors refuse.

class PngReader final : public PictureDecoding::Reader {
public:
    explicit PngReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    ~PngReader() override { png_destroy_read_struct(&_png, &_info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads everything up to the pixels: the picture's size, or the damage.
    Result<PictureDecoder::Header> Open() {
        _png =
            png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngReader::OnError, &PngReader::OnWarning);
        _info = _png != nullptr ? png_create_info_struct(_png) : nullptr;
        if (_info == nullptr) {
            std::snprintf(_message, sizeof _message, "out of memory");
        } else if (ReadInfo() == 0) {
            return WithinLimits(png_get_image_width(_png, _info), png_get_image_height(_png, _info));
        }
        return Failure{Damage()};
    }

    bool Start() override {
        if (setjmp(png_jmpbuf(_png)) != 0) {
            return false;
        }
        png_set_expand(_png);
        png_set_scale_16(_png);
        png_set_gray_to_rgb(_png);
        png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
        _rowsLeft = png_set_interlace_handling(_png) * static_cast<int>(png_get_image_height(_png, _info));
        png_read_update_info(_png, _info);
        if (png_get_rowbytes(_png, _info) != static_cast<std::size_t>(png_get_image_width(_png, _info)) * 4) {
            std::snprintf(_message, sizeof _message, "no RGBA8 conversion for its format");
            return false;
        }
        return true;
    }

    bool Read(std::uint8_t* pixels, int rows, bool& done) override {
        if (setjmp(png_jmpbuf(_png)) != 0) {
            return false;
        }
        const std::size_t stride = png_get_rowbytes(_png, _info);
        const int height = static_cast<int>(png_get_image_height(_png, _info));
        // Each pass of an interlaced picture adds its pixels to rows already holding the earlier ones'.
        for (; rows > 0 && _rowsLeft > 0; --rows, --_rowsLeft, ++_row) {
            png_read_row(_png, pixels + stride * static_cast<std::size_t>(_row % height), nullptr);
        }
        done = _rowsLeft == 0;
        return true;
    }

    std::string Damage() const override { return std::string("damaged PNG picture (") + _message + ")"; }

private:
    int ReadInfo() {
        if (setjmp(png_jmpbuf(_png)) != 0) {
            return 1;
        }
        png_set_read_fn(_png, this, &PngReader::ReadBytes);
        png_read_info(_png, _info);
        return 0;
    }

    static void ReadBytes(png_structp png, png_bytep out, std::size_t length) {
        auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
        if (length > reader->_bytes.size() - reader->_offset) {
            png_error(png, "the file ends inside the picture");
        }
        std::memcpy(out, reader->_bytes.data() + reader->_offset, length);
        reader->_offset += length;
    }

    [[noreturn]] static void OnError(png_structp png, png_const_charp message) {
        auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(reader->_message, sizeof reader->_message, "%s", message);
        png_longjmp(png, 1);
    }

    static void OnWarning(png_structp, png_const_charp) {}

    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    int _rowsLeft = 0;
    int _row = 0;
    char _message[MESSAGE_LENGTH] = {};
};

// JPEG: warnings (level -1) mean damaged data that the library would paper over, so they refuse the
// picture as errors do; a JPEG with an absurd number of progressive scans is refused while it is read.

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

class JpegReader final : public PictureDecoding::Reader {
public:
    // The library's structure is zeroed, so that destroying one never set up frees nothing.
    explicit JpegReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    ~JpegReader() override { jpeg_destroy_decompress(&_info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    Result<PictureDecoder::Header> Open() {
        if (ReadHeader() != 0) {
            return Failure{Damage()};
        }
        return WithinLimits(_info.image_width, _info.image_height);
    }

    bool Start() override {
        if (setjmp(_errors.jump) != 0) {
            return false;
        }
        _info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&_info);
        return true;
    }

    bool Read(std::uint8_t* pixels, int rows, bool& done) override {
        if (setjmp(_errors.jump) != 0) {
            return false;
        }
        const std::size_t stride = static_cast<std::size_t>(_info.output_width) * 4;
        for (; rows > 0 && _info.output_scanline < _info.output_height; --rows) {
            JSAMPROW row = pixels + stride * _info.output_scanline;
            jpeg_read_scanlines(&_info, &row, 1);
        }
        done = _info.output_scanline == _info.output_height;
        if (done) {
            jpeg_finish_decompress(&_info);
        }
        return true;
    }

    std::string Damage() const override {
        return std::string("damaged JPEG picture (") + _errors.message + ")";
    }

private:
    int ReadHeader() {
        if (setjmp(_errors.jump) != 0) {
            return 1;
        }
        _info.err = jpeg_std_error(&_errors.manager);
        _errors.manager.error_exit = FailJpeg;
        _errors.manager.emit_message = OnJpegMessage;
        jpeg_create_decompress(&_info);
        _progress.progress_monitor = CountJpegScans;
        _info.progress = &_progress;
        jpeg_mem_src(&_info, _bytes.data(), static_cast<unsigned long>(_bytes.size()));
        jpeg_read_header(&_info, TRUE);
        return 0;
    }

    std::span<const std::uint8_t> _bytes;
    jpeg_decompress_struct _info{};
    JpegErrors _errors{};
    jpeg_progress_mgr _progress{};
};

// The formats, told apart by their signatures.

bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

template <typename FormatReader>
Result<std::unique_ptr<PictureDecoding::Reader>> Open(std::span<const std::uint8_t> bytes,
                                                      PictureDecoder::Header& header) {
    auto reader = std::make_unique<FormatReader>(bytes);
    const Result<PictureDecoder::Header> opened = reader->Open();
    if (!opened) {
        return opened.Error();
    }
    header = *opened;
    return std::unique_ptr<PictureDecoding::Reader>(std::move(reader));
}

} // namespace

// The decoding.

PictureDecoding::PictureDecoding(std::span<const std::uint8_t> bytes) {
    Result<std::unique_ptr<Reader>> reader =
        IsPng(bytes)    ? Open<PngReader>(bytes, _header)
        : IsJpeg(bytes) ? Open<JpegReader>(bytes, _header)
                        : Failure{"not a PNG or JPEG picture (" + std::to_string(bytes.size()) + " bytes)"};
    if (!reader) {
        _failure = reader.Error();
        _status = Status::FAILED;
        return;
    }
    _reader = std::move(*reader);
}

PictureDecoding::~PictureDecoding() = default;

PictureDecoding::Status PictureDecoding::Continue(int rows) {
    if (_status != Status::DECODING) {
        return _status;
    }
    if (_pixels.empty()) {
        _pixels.resize(_header.DecodedBytes());
        if (!_reader->Start()) {
            Fail(Failure{_reader->Damage()});
            return _status;
        }
    }
    bool done = false;
    if (!_reader->Read(_pixels.data(), rows, done)) {
        Fail(Failure{_reader->Damage()});
    } else if (done) {
        _status = Status::DONE;
        _reader.reset();
    }
    return _status;
}

PictureDecoding::Status PictureDecoding::Finish() {
    return Continue(std::numeric_limits<int>::max());
}

void PictureDecoding::Fail(Failure failure) {
    _failure = std::move(failure);
    _status = Status::FAILED;
    _pixels.clear();
    _reader.reset();
}

} // namespace host
