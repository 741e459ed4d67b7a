/*
 * Turns strings into white textures and measures them with the same open fonts. A request to draw
 * looks for a finished piece first, then for the font, and only then renders, converts and
 * uploads; a measurement needs the font alone. Both maps are keyed by face and clamped size, and
 * what they hold is stamped with `_frame`, which `EndFrame` advances and ages them by.
 */
#include "host/sdl/SdlTextRenderer.hpp"

#include "host/HostLog.hpp"
#include "host/sdl/SdlDisplay.hpp"
#include "host/sdl/SdlTextureCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace host {

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile,
                                 std::filesystem::path displayFontFile)
    : _renderer(renderer), _fontFiles{fontFile, displayFontFile.empty() ? fontFile : displayFontFile} {
    if (TTF_Init() != 0) {
        HostLog::Write(LogLevel::ERROR, std::string("Texts cannot be drawn: ") + TTF_GetError());
        _fontUsable = false;
    }
}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [size, texts] : _pieces) {
        for (auto& [text, cached] : texts) {
            SDL_DestroyTexture(cached.piece.texture);
        }
    }
    // Each font must be closed while SDL_ttf still runs, so this comes before `TTF_Quit`, which is
    // skipped when `TTF_Init` failed.
    for (auto& [size, open] : _fonts) {
        TTF_CloseFont(open.font);
    }
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
}

TTF_Font* SdlTextRenderer::Font(FontFace face, int pixelSize) {
    if (!_fontUsable) {
        return nullptr;
    }
    const FontKey key{face, std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE)};
    if (const auto found = _fonts.find(key); found != _fonts.end()) {
        found->second.lastUsed = _frame;
        return found->second.font;
    }
    const std::filesystem::path& file = _fontFiles[static_cast<std::size_t>(face)];
    TTF_Font* font = TTF_OpenFont(file.c_str(), key.second);
    if (font == nullptr) {
        HostLog::Write(LogLevel::ERROR, "Font " + file.string() + " cannot be opened (" + TTF_GetError() +
                                            "): texts are drawn as placeholders");
        // The flag is shared by both faces: after one failed opening no font is handed out for
        // either, while pieces cached earlier are still served by `Get`.
        _fontUsable = false;
        return nullptr;
    }
    _fonts.emplace(key, OpenFont{font, _frame});
    return font;
}

SdlTextRenderer::Piece SdlTextRenderer::Get(FontFace face, int pixelSize, const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    // This reference stays valid across the call to `Font` below, which changes `_fonts` alone.
    auto& texts = _pieces[{face, size}];
    const auto found = texts.find(text);
    if (found != texts.end()) {
        // A hit stamps the piece but not its font, so a font can be closed while its pieces are
        // still drawn; the next new text at that size opens it again.
        found->second.lastUsed = _frame;
        return found->second.piece;
    }
    TTF_Font* font = Font(face, size);
    if (font == nullptr) {
        return {};
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        // Not cached: a text the font cannot shape (broken UTF-8) is skipped, not fatal.
        return {};
    }
    // In the frame's format (FreeType's blended glyphs already are), made as every picture's texture is.
    if (surface->format->format != SdlDisplay::FRAME_FORMAT) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SdlDisplay::FRAME_FORMAT, 0);
        // The first surface is done with whether or not the conversion worked, so it is freed
        // before the check.
        SDL_FreeSurface(surface);
        if (converted == nullptr) {
            return {};
        }
        surface = converted;
    }
    Piece piece{
        SdlTextureCache::MakeTexture(_renderer, surface->w, surface->h, surface->pixels, surface->pitch),
        surface->w, surface->h};
    SDL_FreeSurface(surface);
    // A failed upload is not remembered: the next request for this text renders it again.
    if (piece.texture == nullptr) {
        return {};
    }
    texts.emplace(text, CachedPiece{piece, _frame});
    ++_pieceCount;
    return piece;
}

float SdlTextRenderer::Width(FontFace face, int pixelSize, std::string_view text) {
    const int size = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    TTF_Font* font = Font(face, size);
    int width = 0;
    // The copy into a string supplies the terminating zero that SDL_ttf needs and a `string_view`
    // may lack.
    if (font != nullptr && TTF_SizeUTF8(font, std::string(text).c_str(), &width, nullptr) == 0) {
        return static_cast<float>(width);
    }
    // The estimate counts bytes, not letters: four bytes at size 20 give 40 pixels, and a two-byte
    // letter counts twice.
    return static_cast<float>(text.size()) * static_cast<float>(size) * 0.5f;
}

float SdlTextRenderer::LineHeight(FontFace face, int pixelSize) {
    TTF_Font* font = Font(face, pixelSize);
    return static_cast<float>(font != nullptr ? TTF_FontLineSkip(font)
                                              : std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE));
}

void SdlTextRenderer::EndFrame() {
    ++_frame;
    if (_frame % EVICT_AFTER_FRAMES != 0) {
        return;
    }
    for (auto& [size, texts] : _pieces) {
        for (auto it = texts.begin(); it != texts.end();) {
            // Since this runs every 120 frames, a piece last used in frame 119 goes at frame 240
            // (121 frames old), while one used in frame 120 stays until frame 360.
            if (_frame - it->second.lastUsed > EVICT_AFTER_FRAMES) {
                SDL_DestroyTexture(it->second.piece.texture);
                it = texts.erase(it);
                --_pieceCount;
            } else {
                ++it;
            }
        }
    }
    std::erase_if(_fonts, [this](const auto& item) {
        if (_frame - item.second.lastUsed <= EVICT_AFTER_FRAMES) {
            return false;
        }
        TTF_CloseFont(item.second.font);
        return true;
    });
}

} // namespace host
