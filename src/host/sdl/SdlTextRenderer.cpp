#include "host/sdl/SdlTextRenderer.hpp"

#include "host/HostLog.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace host {

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : _renderer(renderer), _fontFile(std::move(fontFile)) {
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
    for (auto& [size, font] : _fonts) {
        TTF_CloseFont(font);
    }
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
}

TTF_Font* SdlTextRenderer::Font(int pixelSize) {
    if (!_fontUsable) {
        return nullptr;
    }
    const int size = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    if (const auto found = _fonts.find(size); found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(_fontFile.c_str(), size);
    if (font == nullptr) {
        HostLog::Write(LogLevel::ERROR, "Font " + _fontFile.string() + " cannot be opened (" +
                                            TTF_GetError() + "): texts are drawn as placeholders");
        _fontUsable = false;
        return nullptr;
    }
    _fonts.emplace(size, font);
    return font;
}

SdlTextRenderer::Piece SdlTextRenderer::Get(int pixelSize, const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    auto& texts = _pieces[size];
    const auto found = texts.find(text);
    if (found != texts.end()) {
        found->second.lastUsed = _frame;
        return found->second.piece;
    }
    TTF_Font* font = Font(size);
    if (font == nullptr) {
        return {};
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        // Not cached: a text the font cannot shape (broken UTF-8) is skipped, not fatal.
        return {};
    }
    Piece piece{SDL_CreateTextureFromSurface(_renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (piece.texture == nullptr) {
        return {};
    }
    SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
    texts.emplace(text, CachedPiece{piece, _frame});
    ++_pieceCount;
    return piece;
}

int SdlTextRenderer::LineSkip(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font != nullptr ? TTF_FontLineSkip(font) : std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
}

void SdlTextRenderer::EndFrame() {
    ++_frame;
    if (_frame % EVICT_AFTER_FRAMES != 0) {
        return;
    }
    for (auto& [size, texts] : _pieces) {
        for (auto it = texts.begin(); it != texts.end();) {
            if (_frame - it->second.lastUsed > EVICT_AFTER_FRAMES) {
                SDL_DestroyTexture(it->second.piece.texture);
                it = texts.erase(it);
                --_pieceCount;
            } else {
                ++it;
            }
        }
    }
}

} // namespace host
