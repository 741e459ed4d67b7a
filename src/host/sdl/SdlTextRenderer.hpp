#pragma once

#include "host/FontFace.hpp"
#include "host/TextMeasure.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace host {

// Text through SDL2_ttf: one font file per face (plain and display), each opened at every pixel size in
// use, and one white texture per (face, size, text) piece, tinted when drawn so that a colour change
// costs nothing. Pieces not drawn for a while are freed, so changing texts (a countdown) do not pile
// up, and so are the fonts of sizes no text was drawn or measured at for a while: a best fit tries
// many sizes, and each size open holds FreeType's face and its glyph caches, a few hundred kilobytes,
// which over a session of changing texts would add up to megabytes. It measures texts for their
// layout too.
//
// A font that cannot be opened is reported once; `HasFont` then stays false and the caller draws
// placeholders, measured as boxes half as wide as the size.
//
// Lifecycle: owned by the render backend; destroyed before the renderer it was made for. Call
// `EndFrame` once per drawn frame.
class SdlTextRenderer final : public TextMeasure {
public:
    struct Piece {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // Sizes are clamped to this range; the game's largest text is a few hundred pixels high.
    static constexpr int MIN_PIXEL_SIZE = 1;
    static constexpr int MAX_PIXEL_SIZE = 512;
    // A piece not drawn, or a font size not used, for this many frames is freed.
    static constexpr std::uint64_t EVICT_AFTER_FRAMES = 120;

    // Without a display font file the display face draws with the plain one.
    SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile,
                    std::filesystem::path displayFontFile = {});
    ~SdlTextRenderer() override;
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    bool HasFont() const { return _fontUsable; }
    // The texture of `text` (no line breaks) at `pixelSize`; an empty piece when there is no font or
    // the text is empty.
    Piece Get(FontFace face, int pixelSize, const std::string& text);
    float Width(FontFace face, int pixelSize, std::string_view text) override;
    float LineHeight(FontFace face, int pixelSize) override;
    void EndFrame();
    std::size_t PieceCount() const { return _pieceCount; }
    // Fonts open, one per face and size.
    std::size_t FontCount() const { return _fonts.size(); }

private:
    struct CachedPiece {
        Piece piece;
        std::uint64_t lastUsed = 0;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };

    // A face and a pixel size.
    using FontKey = std::pair<FontFace, int>;

    TTF_Font* Font(FontFace face, int pixelSize);

    SDL_Renderer* _renderer;
    std::array<std::filesystem::path, 2> _fontFiles;
    bool _fontUsable = true;
    std::map<FontKey, OpenFont> _fonts;
    // By face and pixel size, then text.
    std::map<FontKey, std::map<std::string, CachedPiece, std::less<>>> _pieces;
    std::size_t _pieceCount = 0;
    std::uint64_t _frame = 0;
};

} // namespace host
