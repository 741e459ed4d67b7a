#pragma once

#include "host/Texture.hpp"

#include <memory>
#include <string>

namespace host {

// A named rectangle of pixels inside a texture; what an interface image draws.
class Sprite {
public:
    // In texture pixels, from the top-left corner.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // The whole texture.
    Sprite(std::shared_ptr<const Texture> texture, std::string name);
    // `rect` must lie inside the texture.
    Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, std::string name);

    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    const PixelRect& Rect() const { return _rect; }
    int Width() const { return _rect.width; }
    int Height() const { return _rect.height; }
    const std::string& Name() const { return _name; }

private:
    std::shared_ptr<const Texture> _texture;
    PixelRect _rect;
    std::string _name;
};

} // namespace host
