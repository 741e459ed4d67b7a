#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace host {

// Text through SDL2_ttf: one font file opened at each pixel size in use, and one white texture per
// (size, text) piece, tinted when drawn so that a colour change costs nothing. Pieces not drawn for
// a while are freed, so changing texts (a countdown) do not pile up.
//
// A font that cannot be opened is reported once; `HasFont` then stays false and the caller draws
// placeholders.
//
// Lifecycle: owned by the render backend; destroyed before the renderer it was made for. Call
// `EndFrame` once per drawn frame.
class SdlTextRenderer {
public:
    struct Piece {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // Sizes are clamped to this range; the game's largest text is a few hundred pixels high.
    static constexpr int MIN_PIXEL_SIZE = 1;
    static constexpr int MAX_PIXEL_SIZE = 512;
    // A piece not drawn for this many frames is freed.
    static constexpr std::uint64_t EVICT_AFTER_FRAMES = 120;

    SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    bool HasFont() const { return _fontUsable; }
    // The texture of `text` (no line breaks) at `pixelSize`; an empty piece when there is no font or
    // the text is empty.
    Piece Get(int pixelSize, const std::string& text);
    // The distance between two lines' tops at `pixelSize`.
    int LineSkip(int pixelSize);
    void EndFrame();
    std::size_t PieceCount() const { return _pieceCount; }

private:
    struct CachedPiece {
        Piece piece;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontFile;
    bool _fontUsable = true;
    std::map<int, TTF_Font*> _fonts;
    // By pixel size, then text.
    std::map<int, std::map<std::string, CachedPiece, std::less<>>> _pieces;
    std::size_t _pieceCount = 0;
    std::uint64_t _frame = 0;
};

} // namespace host
