#include "host/Image.hpp"

#include "host/Object.hpp"
#include "host/Sprite.hpp"

#include <algorithm>

namespace host {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (_sprite) {
        gameObject()->SetSize({static_cast<float>(_sprite->Width()), static_cast<float>(_sprite->Height())});
    }
}

} // namespace host
