#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace host {

class Texture;

// One SDL texture per host texture, made on first use and kept while the host texture lives: the
// pixels are uploaded once, however many sprites and images share them.
//
// Lifecycle: owned by the render backend; destroyed before the renderer it was made for.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    struct Entry {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        // Every pixel fully opaque: drawn without blending when the tint is opaque too, which the
        // software renderer does several times faster.
        bool opaque = false;
    };

    // The SDL texture of `texture`; the placeholder (with one log line for that texture) when SDL
    // refuses to make it.
    const Entry& Get(const std::shared_ptr<const Texture>& texture);
    // A white pixel, stretched to draw plain coloured rectangles.
    SDL_Texture* White() const { return _white; }
    // A magenta and black checkerboard: what stands in for a picture that could not be loaded.
    SDL_Texture* Placeholder() const { return _placeholder; }
    // Frees the SDL textures whose host texture is gone.
    void Sweep();
    std::size_t Count() const { return _textures.size(); }

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _white = nullptr;
    SDL_Texture* _placeholder = nullptr;
    Entry _placeholderEntry;
    std::unordered_map<std::uint64_t, Entry> _textures;
};

} // namespace host
