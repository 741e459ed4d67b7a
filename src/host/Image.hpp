#pragma once

#include "host/Graphic.hpp"

#include <memory>

namespace host {

class Sprite;
class Texture;

// A sprite drawn over the object's rectangle, tinted by the colour. Without a sprite the rectangle is
// filled with the colour (a plain panel or a blocker). `fillAmount` draws only the left part of the
// rectangle (a horizontal fill from the left). A sprite with a border (`Sprite::Border`) is drawn
// sliced: its corners keep their scale, one sprite pixel to a unit of the rectangle, while its edges
// and middle stretch, so one small sprite draws a rounded panel of any size. The image holds its
// sprite's texture for as long as it shows the sprite, so a picture stays decoded exactly while some
// image shows it.
class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // The texture drawn: the sprite's, null without a sprite or when it cannot be decoded.
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    // Clamped to 0..1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixels; without a sprite nothing changes.
    void SetNativeSize();

    // A glow added over the image: its pixels again, tinted by the colour and added to what is drawn
    // (black adds nothing). The emission is the material's; the light's share is set by a `Light`.
    Color emission() const { return _emission; }
    void SetEmission(Color emission) { _emission = emission; }
    void SetLightGlow(Color glow) { _lightGlow = glow; }
    // What the renderer adds: emission and light together, opacity from the image's own colour.
    Color Glow() const;

private:
    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<const Texture> _texture;
    float _fillAmount = 1.0f;
    Color _emission = Color::black;
    Color _lightGlow = Color::black;
};

} // namespace host
