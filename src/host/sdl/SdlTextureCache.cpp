#include "host/sdl/SdlTextureCache.hpp"

#include "host/HostLog.hpp"
#include "host/Texture.hpp"

#include <SDL.h>

#include <array>
#include <vector>

namespace host {

namespace {

constexpr int PLACEHOLDER_SIDE = 8;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const void* rgba) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture != nullptr) {
        SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

} // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {
    const std::array<Uint8, 4> white{255, 255, 255, 255};
    _white = MakeTexture(_renderer, 1, 1, white.data());
    std::array<Uint8, PLACEHOLDER_SIDE * PLACEHOLDER_SIDE * 4> checker{};
    for (int y = 0; y < PLACEHOLDER_SIDE; ++y) {
        for (int x = 0; x < PLACEHOLDER_SIDE; ++x) {
            Uint8* pixel = &checker[static_cast<std::size_t>((y * PLACEHOLDER_SIDE + x) * 4)];
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            pixel[0] = magenta ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = magenta ? 255 : 0;
            pixel[3] = 255;
        }
    }
    _placeholder = MakeTexture(_renderer, PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, checker.data());
    _placeholderEntry.texture = _placeholder;
    _placeholderEntry.opaque = true;
}

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : _textures) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    SDL_DestroyTexture(_white);
    SDL_DestroyTexture(_placeholder);
}

const SdlTextureCache::Entry& SdlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (texture == nullptr) {
        return _placeholderEntry;
    }
    auto found = _textures.find(texture->Id());
    if (found == _textures.end()) {
        SDL_Texture* made =
            MakeTexture(_renderer, texture->Width(), texture->Height(), texture->Pixels().data());
        if (made == nullptr) {
            // Kept as a failed entry, so that the line is written once for this texture.
            HostLog::Write(LogLevel::ERROR, "Texture " + texture->SourcePath() +
                                                " cannot be drawn: " + std::string(SDL_GetError()));
        }
        const std::vector<std::uint8_t>& pixels = texture->Pixels();
        bool opaque = true;
        for (std::size_t alpha = 3; alpha < pixels.size() && opaque; alpha += 4) {
            opaque = pixels[alpha] == 255;
        }
        found = _textures.emplace(texture->Id(), Entry{texture, made, opaque}).first;
    }
    return found->second.texture != nullptr ? found->second : _placeholderEntry;
}

void SdlTextureCache::Sweep() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace host
