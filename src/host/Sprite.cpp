#include "host/Sprite.hpp"

#include <cassert>

namespace host {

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

} // namespace host
