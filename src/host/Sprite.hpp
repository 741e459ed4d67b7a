#pragma once

#include "host/Texture.hpp"

#include <functional>
#include <memory>
#include <string>

namespace host {

// A named rectangle of pixels inside a texture; what an interface image draws.
//
// A sprite either holds its texture (pictures made in code) or only knows its size and how to get the
// texture when it is drawn (content pictures, decoded when a screen first shows them and released when
// no image shows them any more). Images pin the texture of the sprite they show; nothing else needs to.
class Sprite {
public:
    // Gives the texture of a sprite that does not hold it: the same one while anybody holds it, null
    // when it cannot be made.
    using TextureLoader = std::function<std::shared_ptr<const Texture>()>;
    // Starts making the texture of a sprite that does not hold it, away from the main loop where it
    // can; true once the loader will give it without decoding on the spot.
    using TexturePreparer = std::function<bool()>;

    // In texture pixels, from the top-left corner.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // A sliced sprite's edges, in its pixels: the parts of the sprite that keep their scale when it is
    // drawn at another size (a panel's rounded corners), while what lies between them stretches.
    struct Border {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    // The whole texture.
    Sprite(std::shared_ptr<const Texture> texture, std::string name);
    // The whole texture, drawn sliced at `border`, whose sides must leave at least a pixel between
    // them wherever they are not zero.
    Sprite(std::shared_ptr<const Texture> texture, Border border, std::string name);
    // `rect` must lie inside the texture.
    Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, std::string name);
    // The whole of a texture of `width` x `height` pixels, made by `loader` when asked for, ahead of
    // time by `preparer`.
    Sprite(int width, int height, TextureLoader loader, TexturePreparer preparer, std::string name);

    // Decodes now when the texture is not held by this sprite and nobody else holds it either. A sprite
    // without its texture is for the main loop only.
    std::shared_ptr<const Texture> GetTexture() const;
    // Whether GetTexture can give the texture without decoding it now; when not, the decoding is
    // started elsewhere and a later call says when it is done. Main loop only.
    bool Prepare() const;
    const PixelRect& Rect() const { return _rect; }
    int Width() const { return _rect.width; }
    int Height() const { return _rect.height; }
    const std::string& Name() const { return _name; }
    // How many of its pixels make one unit of the size it is drawn at: a picture meant to stay sharp
    // when enlarged holds more pixels than its native size (Image::SetNativeSize) in units.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // The same pixels, `pixelsPerUnit` of them to a unit (more than zero).
    Sprite WithPixelsPerUnit(float pixelsPerUnit) const;
    const Border& border() const { return _border; }
    // Whether the sprite has a border, so that images draw it sliced.
    bool Sliced() const {
        return _border.left > 0 || _border.top > 0 || _border.right > 0 || _border.bottom > 0;
    }

private:
    std::shared_ptr<const Texture> _texture;
    TextureLoader _loader;
    TexturePreparer _preparer;
    // The loader's last texture, so that asking again while it is held costs no lookup.
    mutable std::weak_ptr<const Texture> _loaded;
    PixelRect _rect;
    Border _border;
    std::string _name;
    float _pixelsPerUnit = 1.0f;
};

} // namespace host
