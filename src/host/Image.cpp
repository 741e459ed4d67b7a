#include "host/Image.hpp"

#include "host/Object.hpp"
#include "host/Sprite.hpp"

#include <algorithm>

namespace host {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // The new texture is taken before the old one is let go, so showing the same picture again never
    // decodes it twice.
    std::shared_ptr<const Texture> texture = sprite ? sprite->GetTexture() : nullptr;
    _sprite = std::move(sprite);
    _texture = std::move(texture);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (_sprite) {
        gameObject()->SetSize({static_cast<float>(_sprite->Width()) / _sprite->PixelsPerUnit(),
                               static_cast<float>(_sprite->Height()) / _sprite->PixelsPerUnit()});
    }
}

Color Image::Glow() const {
    return {_emission.r + _lightGlow.r, _emission.g + _lightGlow.g, _emission.b + _lightGlow.b,
            EffectiveColor().a};
}

} // namespace host
