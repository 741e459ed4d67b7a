/*
 * Gives images their pixels in one of two ways: a texture held in `_texture`, or a loader called
 * on demand whose result is remembered only weakly in `_loaded`. The presence of `_loader` decides
 * which way GetTexture and Prepare take. The constructors for held textures all end in the one
 * taking a rectangle, so its checks cover them too.
 */
#include "host/Sprite.hpp"

#include <cassert>

namespace host {

// The texture is copied, not moved, because the rectangle reads it in the same call, where
// argument order is unspecified.
Sprite::Sprite(std::shared_ptr<const Texture> texture, std::string name)
    : Sprite(texture, PixelRect{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0},
             std::move(name)) {}

Sprite::Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, std::string name)
    : _texture(std::move(texture)), _rect(rect), _name(std::move(name)) {
    assert(_texture != nullptr && "A sprite needs a texture");
    assert(rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
           rect.x + rect.width <= _texture->Width() && rect.y + rect.height <= _texture->Height() &&
           "A sprite's rectangle must lie inside its texture");
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, Border border, std::string name)
    : Sprite(std::move(texture), std::move(name)) {
    // At a width of 10, sides of 4 and 5 pass, while 5 and 5 fail.
    assert(border.left >= 0 && border.top >= 0 && border.right >= 0 && border.bottom >= 0 &&
           (border.left + border.right == 0 || border.left + border.right < _rect.width) &&
           (border.top + border.bottom == 0 || border.top + border.bottom < _rect.height) &&
           "A sprite's border must leave a pixel between its sides");
    _border = border;
}

std::shared_ptr<const Texture> Sprite::GetTexture() const {
    if (!_loader) {
        return _texture;
    }
    std::shared_ptr<const Texture> texture = _loaded.lock();
    if (texture == nullptr) {
        texture = _loader();
        // Does not keep the texture alive, so the caller must hold the result. After a null result
        // the next call runs the loader again.
        _loaded = texture;
    }
    return texture;
}

Sprite Sprite::WithPixelsPerUnit(float pixelsPerUnit) const {
    assert(pixelsPerUnit > 0.0f && "A sprite needs some pixels to a unit");
    Sprite sprite = *this;
    sprite._pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

bool Sprite::Prepare() const {
    // The preparer runs only when there is a loader and its last texture is gone.
    return !_loader || !_loaded.expired() || _preparer();
}

Sprite::Sprite(int width, int height, TextureLoader loader, TexturePreparer preparer, std::string name)
    : _loader(std::move(loader)), _preparer(std::move(preparer)), _rect{0, 0, width, height},
      _name(std::move(name)) {
    assert(_loader && _preparer && width >= 0 && height >= 0 &&
           "A sprite without a texture needs its loader, its preparer and its size");
}

} // namespace host
