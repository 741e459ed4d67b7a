#include "host/sdl/SdlRenderBackend.hpp"

// Sections: colour and text layout helpers; construction and the frame texture; a frame and
// screenshots; collecting objects, images and texts; quads and what hides them; drawing quads.

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/HostLog.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/RectClip.hpp"
#include "host/Sprite.hpp"
#include "host/Text.hpp"
#include "host/TextLayout.hpp"
#include "host/Texture.hpp"
#include "host/sdl/ConsoleOverlay.hpp"
#include "host/sdl/FrameBlend.hpp"
#include "host/sdl/SdlDisplay.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace host {

namespace {

// Colour channels, rectangles and text placement: alignments as fractions of the box.

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// `tint` on a sprite pixel of colour `shade`, rounded in whole levels as SDL rounds a tinted copy, so
// that a plain rectangle standing for the pixel draws exactly what SDL would.
Color Tinted(Color tint, Color shade) {
    const auto channel = [](float t, float s) {
        return static_cast<float>(Channel(t) * Channel(s) / 255) / 255.0f;
    };
    return {channel(tint.r, shade.r), channel(tint.g, shade.g), channel(tint.b, shade.b),
            channel(tint.a, shade.a)};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// 0 = left (or top), 0.5 = centre, 1 = right (or bottom).
float HorizontalPlace(Text::Alignment alignment) {
    switch (alignment) {
    case Text::Alignment::UpperLeft:
    case Text::Alignment::MiddleLeft:
    case Text::Alignment::LowerLeft:
        return 0.0f;
    case Text::Alignment::UpperRight:
    case Text::Alignment::MiddleRight:
    case Text::Alignment::LowerRight:
        return 1.0f;
    default:
        return 0.5f;
    }
}

float VerticalPlace(Text::Alignment alignment) {
    switch (alignment) {
    case Text::Alignment::UpperLeft:
    case Text::Alignment::UpperCenter:
    case Text::Alignment::UpperRight:
        return 0.0f;
    case Text::Alignment::LowerLeft:
    case Text::Alignment::LowerCenter:
    case Text::Alignment::LowerRight:
        return 1.0f;
    default:
        return 0.5f;
    }
}

} // namespace

// Construction and the frame texture, made again whenever the output changes size.

SdlRenderBackend::SdlRenderBackend(SdlDisplay& display, std::filesystem::path fontFile,
                                   ConsoleOverlay* overlay, std::filesystem::path displayFontFile)
    : _display(display), _overlay(overlay), _textures(display.Renderer()),
      _texts(display.Renderer(), std::move(fontFile), std::move(displayFontFile)) {}

SdlRenderBackend::~SdlRenderBackend() {
    if (_target != nullptr) {
        SDL_DestroyTexture(_target);
    }
}

bool SdlRenderBackend::PrepareTarget() {
    _display.OutputSize(_frameWidth, _frameHeight);
    if (_display.GetMode() == SdlDisplay::Mode::HEADLESS) {
        return true;
    }
    if (_target == nullptr || _frameWidth != _targetWidth || _frameHeight != _targetHeight) {
        if (_target != nullptr) {
            SDL_DestroyTexture(_target);
        }
        _target = SDL_CreateTexture(_display.Renderer(), SdlDisplay::FRAME_FORMAT, SDL_TEXTUREACCESS_TARGET,
                                    _frameWidth, _frameHeight);
        _targetWidth = _frameWidth;
        _targetHeight = _frameHeight;
        if (_target == nullptr) {
            HostLog::Write(LogLevel::ERROR, std::string("No frame texture: ") + SDL_GetError());
            return false;
        }
    }
    return SDL_SetRenderTarget(_display.Renderer(), _target) == 0;
}

// A frame: collect, hide what is covered, clear when needed, draw; the console overlay on top.
// Screenshots of the last frame.

void SdlRenderBackend::Render(const Application& application) {
    (void)application;
    SDL_Renderer* renderer = _display.Renderer();
    const bool toTarget = PrepareTarget() && _target != nullptr;
    _quads.clear();
    _clipping = false;
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        CollectObject(*canvas->gameObject());
    }
    _stats = FrameStats{};
    _stats.quads = static_cast<int>(_quads.size());
    if (_plain || !HideCovered()) {
        SDL_SetRenderDrawColor(renderer, Channel(CLEAR_COLOR.r), Channel(CLEAR_COLOR.g),
                               Channel(CLEAR_COLOR.b), 255);
        SDL_RenderClear(renderer);
        _stats.cleared = true;
        _stats.pixels += static_cast<std::int64_t>(_frameWidth) * _frameHeight;
    }
    for (const Quad& quad : _quads) {
        if (!quad.hidden) {
            DrawQuad(quad);
        }
    }
    if (toTarget) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, _target, nullptr, nullptr);
    }
    if (_overlay != nullptr) {
        _overlay->Draw();
    }
    _display.Present();
    _texts.EndFrame();
    _textures.EndFrame();
    ++_framesDrawn;
}

bool SdlRenderBackend::SaveScreenshot(const std::filesystem::path& path) {
    if (_framesDrawn == 0) {
        HostLog::Write(LogLevel::ERROR, "Screenshot " + path.string() + " refused: nothing was drawn yet");
        return false;
    }
    if (_target != nullptr) {
        SDL_SetRenderTarget(_display.Renderer(), _target);
    }
    const bool saved = _display.SaveScreenshot(path);
    if (_target != nullptr) {
        SDL_SetRenderTarget(_display.Renderer(), nullptr);
    }
    return saved;
}

// Collecting the tree: the images and texts of active objects, each object before its children.

void SdlRenderBackend::CollectObject(const Object& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const bool outerClipping = _clipping;
    const SDL_Rect outerClip = _clip;
    if (const auto* clip = object.GetComponent<RectClip>(); clip != nullptr && clip->enabled()) {
        SDL_Rect area = PixelBounds(clip->frame().WorldCorners());
        if (_clipping && SDL_IntersectRect(&area, &_clip, &area) == SDL_FALSE) {
            area = SDL_Rect{};
        }
        _clipping = true;
        _clip = area;
    }
    if (_clipping && (_clip.w <= 0 || _clip.h <= 0)) {
        _clipping = outerClipping;
        _clip = outerClip;
        return;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(component)) {
            const std::size_t before = _quads.size();
            CollectImage(*image);
            AddGlow(*image, before);
        } else if (const auto* text = dynamic_cast<const Text*>(component)) {
            CollectText(*text);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const Object& child = *object.GetChild(i);
        // A nested canvas draws in its own turn, in canvas order.
        if (child.GetComponent<Canvas>() == nullptr) {
            CollectObject(child);
        }
    }
    _clipping = outerClipping;
    _clip = outerClip;
}

void SdlRenderBackend::CollectImage(const Image& image) {
    const Color color = image.EffectiveColor();
    const float fill = image.fillAmount();
    if (color.a <= 0.0f || fill <= 0.0f) {
        return;
    }
    const std::array<Vector2, 4> whole = image.gameObject()->WorldCorners();
    const std::shared_ptr<const Sprite>& sprite = image.sprite();
    if (sprite == nullptr) {
        std::array<Vector2, 4> corners = whole;
        // The fill keeps the left part: the right edge moves towards the left one.
        corners[2] = Vector2::Lerp(corners[1], corners[2], fill);
        corners[3] = Vector2::Lerp(corners[0], corners[3], fill);
        AddQuad(nullptr, true, nullptr, corners, color);
        return;
    }
    const Rect local = image.gameObject()->LocalRect();
    const Sprite::PixelRect& rect = sprite->Rect();
    const Sprite::Border& border = sprite->border();
    const Slices across = Slice(rect.width, border.left, border.right, local.width);
    const Slices down = Slice(rect.height, border.top, border.bottom, local.height);
    const SDL_Point topLeft = ScreenPixel(whole[1]);
    const SDL_Point bottomRight = ScreenPixel(whole[3]);
    const SDL_Point screenSize{bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            CollectSlice(image, whole, screenSize, {across, column}, {down, row}, color, fill);
        }
    }
}

SdlRenderBackend::Slices SdlRenderBackend::Slice(int extent, int before, int after, float size) {
    if (before + after == 0) {
        // One slice, the whole sprite.
        return Slices{{0, 0, extent, extent}, {0.0f, 0.0f, 1.0f, 1.0f}};
    }
    // Borders wider than the image together shrink alike.
    const float scale = size > 0.0f ? std::min(1.0f, size / static_cast<float>(before + after)) : 0.0f;
    const float first = size > 0.0f ? static_cast<float>(before) * scale / size : 0.0f;
    const float last = size > 0.0f ? static_cast<float>(after) * scale / size : 0.0f;
    return Slices{{0, before, extent - after, extent}, {0.0f, first, 1.0f - last, 1.0f}};
}

void SdlRenderBackend::CollectSlice(const Image& image, const std::array<Vector2, 4>& whole,
                                    SDL_Point screenSize, SliceAt across, SliceAt down, Color color,
                                    float fill) {
    const int sourceWidth = across.SourceSize();
    const int sourceHeight = down.SourceSize();
    const float left = across.slices.shares[across.index];
    const float right = across.slices.shares[across.index + 1];
    // The fill keeps the left part of the image: this slice up to where it ends.
    const float shown = std::min(right, fill);
    const float top = down.slices.shares[down.index];
    const float bottom = down.slices.shares[down.index + 1];
    if (sourceWidth <= 0 || sourceHeight <= 0 || shown <= left || bottom <= top) {
        return;
    }
    const float cut = (shown - left) / (right - left);
    // A point of the image at shares `x` across and `y` down, from its top-left corner.
    const auto at = [&](float x, float y) {
        return whole[1] + (whole[2] - whole[1]) * x + (whole[0] - whole[1]) * y;
    };
    const std::array<Vector2, 4> corners{at(left, bottom), at(left, top), at(shown, top), at(shown, bottom)};
    const Sprite& sprite = *image.sprite();
    const Sprite::PixelRect& rect = sprite.Rect();
    const Sprite::PixelRect part{rect.x + across.slices.source[across.index],
                                 rect.y + down.slices.source[down.index], sourceWidth, sourceHeight};
    const std::shared_ptr<const Texture>& texture = image.texture();
    if (sourceWidth == 1 && sourceHeight == 1 && texture != nullptr && !texture->Pixels().empty()) {
        // A single pixel stretched (a panel's middle) is a plain rectangle of its colour.
        const std::uint8_t* pixel =
            &texture
                 ->Pixels()[(static_cast<std::size_t>(part.y) * static_cast<std::size_t>(texture->Width()) +
                             static_cast<std::size_t>(part.x)) *
                            4];
        const auto share = [&](int channel) { return static_cast<float>(pixel[channel]) / 255.0f; };
        const Color shade{share(0), share(1), share(2), share(3)};
        const std::size_t before = _quads.size();
        AddQuad(nullptr, true, nullptr, corners, Tinted(color, shade));
        if (_quads.size() > before) {
            _quads.back().shade = shade;
        }
        return;
    }
    const SDL_Rect source{part.x, part.y,
                          std::max(1, static_cast<int>(std::lround(static_cast<float>(sourceWidth) * cut))),
                          sourceHeight};
    const std::size_t quadsBefore = _quads.size();
    AddQuad(nullptr, false, &source, corners, color);
    if (_quads.size() == quadsBefore) {
        return;
    }
    Quad& quad = _quads.back();
    // Drawn upright: the copy of the whole slice at its size on the frame, of which the fill shows the
    // left, resampled as it lies within the whole image. A slice one pixel across (a panel's edge) is
    // copied only along its length and stretched across. The texture at the picture's own size is
    // asked for only when there is no such copy, so that the cache can free it while every image of it
    // is drawn from copies.
    if (quad.upright && screenSize.x > 0 && screenSize.y > 0) {
        const SDL_Point sliceTopLeft = ScreenPixel(at(left, top));
        const SDL_Point sliceBottomRight = ScreenPixel(at(right, bottom));
        int width = sourceWidth == 1 ? 1 : sliceBottomRight.x - sliceTopLeft.x;
        int height = sourceHeight == 1 ? 1 : sliceBottomRight.y - sliceTopLeft.y;
        SdlTextureCache::Region region{part};
        if (across.slices.source[1] > 0 || across.slices.source[2] < across.slices.source[3]) {
            region.stepX =
                static_cast<float>(sourceWidth) / ((right - left) * static_cast<float>(screenSize.x));
            region.originX = across.index == 2
                                 ? static_cast<float>(sourceWidth) - static_cast<float>(width) * region.stepX
                                 : 0.0f;
        }
        if (down.slices.source[1] > 0 || down.slices.source[2] < down.slices.source[3]) {
            region.stepY =
                static_cast<float>(sourceHeight) / ((bottom - top) * static_cast<float>(screenSize.y));
            region.originY =
                down.index == 2 ? static_cast<float>(sourceHeight) - static_cast<float>(height) * region.stepY
                                : 0.0f;
        }
        if ((width == 1) != (height == 1) && !_plain) {
            if (const std::vector<std::uint32_t>* line = _textures.Line(sprite, region, width, height)) {
                const Quad slice = quad;
                _quads.pop_back();
                AddBands(*line, slice, width == 1, color);
                return;
            }
        }
        // Below a clip, only what shows is copied, at its size on the frame and placed as it lies within
        // the whole slice: a zoomed picture costs what one at its board's size does.
        SDL_Rect shows = quad.pixels;
        const bool cut = quad.clipped && width > 1 && height > 1 &&
                         SDL_IntersectRect(&quad.pixels, &quad.clip, &shows) == SDL_TRUE;
        if (cut) {
            region.stepX = region.stepX > 0.0f ? region.stepX : static_cast<float>(sourceWidth) / width;
            region.stepY = region.stepY > 0.0f ? region.stepY : static_cast<float>(sourceHeight) / height;
            region.originX += static_cast<float>(shows.x - sliceTopLeft.x) * region.stepX;
            region.originY += static_cast<float>(shows.y - sliceTopLeft.y) * region.stepY;
            width = shows.w;
            height = shows.h;
        }
        if (const SdlTextureCache::Entry* scaled = _textures.Scaled(sprite, region, width, height)) {
            if (cut) {
                quad.pixels = shows;
                quad.clipped = false;
            }
            quad.texture = scaled->texture;
            quad.source = SDL_Rect{0, 0, width == 1 ? 1 : quad.pixels.w, height == 1 ? 1 : quad.pixels.h};
            quad.opaque = scaled->opaque && color.a >= 1.0f;
            return;
        }
    }
    const SdlTextureCache::Entry& entry = _textures.Get(texture);
    quad.texture = entry.texture;
    quad.opaque = quad.upright && entry.opaque && color.a >= 1.0f;
    if (entry.texture == _textures.Placeholder()) {
        quad.hasSource = false;
        quad.source = SDL_Rect{};
    }
}

void SdlRenderBackend::AddGlow(const Image& image, std::size_t before) {
    const Color glow = image.Glow();
    if (_quads.size() == before || glow.r + glow.g + glow.b <= 0.0f) {
        return;
    }
    // Every quad of the image again (its slices, its bands), the glow in place of the tint.
    const std::size_t after = _quads.size();
    for (std::size_t i = before; i < after; ++i) {
        Quad quad = _quads[i];
        quad.color = Tinted(glow, quad.shade);
        quad.opaque = false;
        quad.additive = true;
        _quads.push_back(quad);
    }
}

void SdlRenderBackend::CollectText(const Text& text) {
    const Object& object = *text.gameObject();
    const float pixelsPerUnit = std::abs(object.lossyScale().y);
    if (pixelsPerUnit < 1e-6f || text.text().empty()) {
        return;
    }
    const float unitsPerPixel = 1.0f / pixelsPerUnit;
    const std::vector<Text::Run>& runs = text.Runs();
    const TextLayout& layout = text.Layout(runs, _texts, pixelsPerUnit);
    if (layout.pixelSize() < SdlTextRenderer::MIN_PIXEL_SIZE) {
        return;
    }
    const float lineHeight = layout.lineHeight() * unitsPerPixel;
    const Rect box = object.LocalRect();
    const float blockHeight = layout.height() * unitsPerPixel;
    const float horizontal = HorizontalPlace(text.alignment());
    // A block taller than its box starts at the top, so that its first lines are the ones shown.
    const float vertical = blockHeight > box.height ? 0.0f : VerticalPlace(text.alignment());
    const float top = box.y + box.height - (box.height - blockHeight) * vertical;

    // A text that does not fit is clipped at its rectangle.
    // And at any clip above it.
    const bool clip = !layout.fits() || _clipping;
    SDL_Rect area = _clip;
    if (!layout.fits()) {
        area = PixelBounds(object.WorldCorners());
        if (_clipping && SDL_IntersectRect(&area, &_clip, &area) == SDL_FALSE) {
            return;
        }
    }
    for (std::size_t i = 0; i < layout.lines().size(); ++i) {
        const TextLayout::Line& line = layout.lines()[i];
        const float lineTop = top - lineHeight * static_cast<float>(i);
        float x = box.x + (box.width - line.width * unitsPerPixel) * horizontal;
        for (const TextLayout::Piece& piece : line.pieces) {
            const SdlTextRenderer::Piece drawn = _texts.Get(text.font(), layout.pixelSize(), piece.text);
            Color color = runs[piece.run].color;
            float width = static_cast<float>(drawn.width) * unitsPerPixel;
            float height = static_cast<float>(drawn.height) * unitsPerPixel;
            SDL_Texture* texture = drawn.texture;
            // The whole text, so that drawn at its own size it is copied pixel for pixel.
            const SDL_Rect whole{0, 0, drawn.width, drawn.height};
            if (texture == nullptr) {
                // The placeholder of a text whose font is missing: a faint box where the text would be.
                texture = _textures.White();
                width = piece.width * unitsPerPixel;
                height = lineHeight;
                color.a *= 0.4f;
            }
            const std::array<Vector2, 4> corners{object.TransformPoint({x, lineTop - height}),
                                                 object.TransformPoint({x, lineTop}),
                                                 object.TransformPoint({x + width, lineTop}),
                                                 object.TransformPoint({x + width, lineTop - height})};
            const std::size_t before = _quads.size();
            AddQuad(texture, false, drawn.texture != nullptr ? &whole : nullptr, corners, color);
            if (clip && _quads.size() > before) {
                _quads.back().clipped = true;
                _quads.back().clip = area;
            }
            x += width;
        }
    }
}

void SdlRenderBackend::AddBands(const std::vector<std::uint32_t>& line, const Quad& slice, bool rows,
                                Color color) {
    const SDL_Rect& pixels = slice.pixels;
    // Rows (or columns) of one colour together make one band; the line may be longer than what the
    // fill shows.
    const int length = std::min(static_cast<int>(line.size()), rows ? pixels.h : pixels.w);
    for (int start = 0, end = 0; start < length; start = end) {
        const std::uint32_t argb = line[static_cast<std::size_t>(start)];
        for (end = start + 1; end < length && line[static_cast<std::size_t>(end)] == argb; ++end) {
        }
        const auto share = [&](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
        Quad band;
        band.shade = Color(share(16), share(8), share(0), share(24));
        band.color = Tinted(color, band.shade);
        if (band.shade.a <= 0.0f) {
            continue;
        }
        band.pixels = rows ? SDL_Rect{pixels.x, pixels.y + start, pixels.w, end - start}
                           : SDL_Rect{pixels.x + start, pixels.y, end - start, pixels.h};
        if (slice.clipped && SDL_IntersectRect(&band.pixels, &slice.clip, &band.pixels) == SDL_FALSE) {
            continue;
        }
        band.opaque = band.color.a >= 1.0f;
        _quads.push_back(band);
    }
}

// Quads: upright ones on whole pixels, turned or mirrored ones as SDL's rotated copies; then, from the
// top down, what lies wholly behind an opaque upright quad or off the frame is hidden.

SDL_Rect SdlRenderBackend::PixelBounds(const std::array<Vector2, 4>& corners) const {
    float left = corners[0].x, right = corners[0].x, low = corners[0].y, high = corners[0].y;
    for (const Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    return SDL_Rect{static_cast<int>(std::floor(left)),
                    static_cast<int>(std::floor(static_cast<float>(_frameHeight) - high)),
                    static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(high - low))};
}

SDL_Point SdlRenderBackend::ScreenPixel(Vector2 world) const {
    // The overlay counts y up from the bottom; SDL counts it down from the top.
    return SDL_Point{static_cast<int>(std::lround(world.x)),
                     static_cast<int>(std::lround(static_cast<float>(_frameHeight) - world.y))};
}

void SdlRenderBackend::AddQuad(SDL_Texture* texture, bool opaque, const SDL_Rect* source,
                               const std::array<Vector2, 4>& corners, Color color) {
    Quad quad;
    quad.texture = texture;
    quad.color = color;
    if (source != nullptr) {
        quad.source = *source;
        quad.hasSource = true;
    }
    const bool upright = corners[0].x == corners[1].x && corners[1].y == corners[2].y &&
                         corners[2].x > corners[1].x && corners[1].y > corners[0].y;
    if (upright) {
        const SDL_Point topLeft = ScreenPixel(corners[1]);
        const SDL_Point bottomRight = ScreenPixel(corners[3]);
        quad.pixels = SDL_Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        if (quad.pixels.w <= 0 || quad.pixels.h <= 0 ||
            !Clip(quad, texture == nullptr && source == nullptr)) {
            return;
        }
        quad.opaque = opaque && color.a >= 1.0f;
        _quads.push_back(quad);
        return;
    }
    const auto screen = [&](Vector2 p) { return Vector2(p.x, static_cast<float>(_frameHeight) - p.y); };
    const Vector2 bottomLeft = screen(corners[0]);
    const Vector2 topLeft = screen(corners[1]);
    const Vector2 topRight = screen(corners[2]);
    const Vector2 bottomRight = screen(corners[3]);
    const Vector2 across = topRight - topLeft;
    const Vector2 down = bottomLeft - topLeft;
    const float width = across.Magnitude();
    const float height = down.Magnitude();
    if (width < 1e-3f || height < 1e-3f) {
        return;
    }
    const Vector2 centre = (bottomLeft + topLeft + topRight + bottomRight) * 0.25f;
    quad.upright = false;
    quad.destination = SDL_FRect{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    quad.angle = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
    // With y down an upright quad has its downward edge clockwise from its top edge; the other way
    // round the object is mirrored.
    quad.mirrored = across.x * down.y - across.y * down.x < 0.0f;
    // A pixel of margin for SDL's own rounding of turned copies.
    const float left = std::min({bottomLeft.x, topLeft.x, topRight.x, bottomRight.x});
    const float right = std::max({bottomLeft.x, topLeft.x, topRight.x, bottomRight.x});
    const float upper = std::min({bottomLeft.y, topLeft.y, topRight.y, bottomRight.y});
    const float lower = std::max({bottomLeft.y, topLeft.y, topRight.y, bottomRight.y});
    quad.pixels = SDL_Rect{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(upper)) - 1,
                           static_cast<int>(std::ceil(right - left)) + 3,
                           static_cast<int>(std::ceil(lower - upper)) + 3};
    if (Clip(quad, false)) {
        _quads.push_back(quad);
    }
}

bool SdlRenderBackend::Clip(Quad& quad, bool plain) const {
    if (!_clipping || Contains(_clip, quad.pixels)) {
        return true;
    }
    SDL_Rect inside;
    if (SDL_IntersectRect(&quad.pixels, &_clip, &inside) == SDL_FALSE) {
        return false;
    }
    // A plain upright rectangle is the same cut to the clip; anything else is drawn under it.
    if (plain && quad.upright) {
        quad.pixels = inside;
    } else {
        quad.clipped = true;
        quad.clip = _clip;
    }
    return true;
}

bool SdlRenderBackend::HideCovered() {
    const SDL_Rect frame{0, 0, _frameWidth, _frameHeight};
    _occluders.clear();
    bool covered = false;
    for (auto quad = _quads.rbegin(); quad != _quads.rend(); ++quad) {
        SDL_Rect visible;
        const SDL_Rect& bounds = quad->clipped ? quad->clip : frame;
        quad->hidden = covered || SDL_IntersectRect(&quad->pixels, &bounds, &visible) == SDL_FALSE ||
                       SDL_IntersectRect(&visible, &frame, &visible) == SDL_FALSE ||
                       std::any_of(_occluders.begin(), _occluders.end(),
                                   [&](const SDL_Rect& occluder) { return Contains(occluder, visible); });
        quad->hole = SDL_Rect{};
        if (quad->hidden) {
            continue;
        }
        // A quad drawn pixel for pixel leaves out the largest part an opaque quad above covers, when
        // that is worth it (a panel under a board's picture).
        quad->columns = 0;
        if (quad->upright && !quad->clipped && (quad->texture == nullptr || OneToOne(*quad))) {
            std::int64_t largest = static_cast<std::int64_t>(visible.w) * visible.h / 4;
            for (const SDL_Rect& occluder : _occluders) {
                SDL_Rect overlap;
                if (SDL_IntersectRect(&occluder, &visible, &overlap) == SDL_TRUE &&
                    static_cast<std::int64_t>(overlap.w) * overlap.h > largest) {
                    largest = static_cast<std::int64_t>(overlap.w) * overlap.h;
                    quad->hole = overlap;
                }
            }
            CoverColumns(*quad, visible, largest);
        }
        if (!quad->upright || !quad->opaque) {
            continue;
        }
        _occluders.push_back(visible);
        covered = SDL_RectEquals(&visible, &frame) == SDL_TRUE;
    }
    return covered;
}

void SdlRenderBackend::CoverColumns(Quad& quad, const SDL_Rect& visible, std::int64_t hole) {
    // The spans across the quad that opaque quads above cover from its top to its bottom, merged.
    _spans.clear();
    for (const SDL_Rect& occluder : _occluders) {
        const int left = std::max(occluder.x, visible.x);
        const int right = std::min(occluder.x + occluder.w, visible.x + visible.w);
        if (left < right && occluder.y <= visible.y && occluder.y + occluder.h >= visible.y + visible.h) {
            _spans.emplace_back(left, right);
        }
    }
    if (_spans.size() < 2) {
        return;
    }
    std::sort(_spans.begin(), _spans.end());
    std::array<std::pair<int, int>, MAX_COLUMNS> merged{};
    int count = 0;
    std::int64_t width = 0;
    for (const auto& [left, right] : _spans) {
        if (count > 0 && left <= merged[static_cast<std::size_t>(count - 1)].second) {
            auto& last = merged[static_cast<std::size_t>(count - 1)];
            width += std::max(0, right - last.second);
            last.second = std::max(last.second, right);
            continue;
        }
        if (count == MAX_COLUMNS) {
            return;
        }
        merged[static_cast<std::size_t>(count++)] = {left, right};
        width += right - left;
    }
    if (width * visible.h > hole) {
        quad.covered = merged;
        quad.columns = count;
        quad.hole = SDL_Rect{};
    }
}

bool SdlRenderBackend::OneToOne(const Quad& quad) {
    return quad.texture != nullptr && quad.hasSource && quad.source.w == quad.pixels.w &&
           quad.source.h == quad.pixels.h;
}

// Drawing quads: plain rectangles filled (blended into the frame's memory when it is ours), upright
// copies pixel for pixel, turned ones through SDL's rotated copy; what an opaque quad above hides of
// a quad drawn pixel for pixel is left out.

void SdlRenderBackend::DrawQuad(const Quad& quad) {
    ++_stats.drawn;
    const SDL_Rect frame{0, 0, _frameWidth, _frameHeight};
    SDL_Rect visible;
    SDL_IntersectRect(&quad.pixels, &frame, &visible);
    if (quad.clipped && SDL_IntersectRect(&visible, &quad.clip, &visible) == SDL_FALSE) {
        return;
    }
    if (quad.columns > 0) {
        // What lies between the covered spans, and beside them.
        int left = visible.x;
        for (int i = 0; i <= quad.columns; ++i) {
            const int right =
                i < quad.columns ? quad.covered[static_cast<std::size_t>(i)].first : visible.x + visible.w;
            if (right > left) {
                DrawPart(quad, SDL_Rect{left, visible.y, right - left, visible.h});
            }
            if (i < quad.columns) {
                left = quad.covered[static_cast<std::size_t>(i)].second;
            }
        }
        return;
    }
    if (quad.hole.w <= 0 || quad.hole.h <= 0) {
        DrawPart(quad, visible);
        return;
    }
    // The bands around the hole: above and below across the whole width, then left and right of it.
    const SDL_Rect& hole = quad.hole;
    const SDL_Rect bands[4] = {
        {visible.x, visible.y, visible.w, hole.y - visible.y},
        {visible.x, hole.y + hole.h, visible.w, visible.y + visible.h - hole.y - hole.h},
        {visible.x, hole.y, hole.x - visible.x, hole.h},
        {hole.x + hole.w, hole.y, visible.x + visible.w - hole.x - hole.w, hole.h},
    };
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0) {
            DrawPart(quad, band);
        }
    }
}

void SdlRenderBackend::DrawPart(const Quad& quad, const SDL_Rect& part) {
    SDL_Renderer* renderer = _display.Renderer();
    _stats.pixels += static_cast<std::int64_t>(part.w) * part.h;
    const Color& color = quad.color;
    if (quad.texture == nullptr && quad.upright) {
        if (color.a < 1.0f && !quad.additive && _display.FrameSurface() != nullptr && !_plain) {
            SDL_RenderFlush(renderer);
            FrameBlend::Fill(_display.FrameSurface(), part, color);
            ++_stats.blended;
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer, quad.additive     ? SDL_BLENDMODE_ADD
                                             : color.a >= 1.0f ? SDL_BLENDMODE_NONE
                                                               : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                               Channel(color.a));
        SDL_RenderFillRect(renderer, &part);
        return;
    }
    SDL_Texture* texture = quad.texture != nullptr ? quad.texture : _textures.White();
    if (quad.upright && OneToOne(quad) && !_plain && CopyIntoFrame(quad, part)) {
        return;
    }
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_SetTextureBlendMode(texture, quad.additive            ? SDL_BLENDMODE_ADD
                                     : quad.opaque && !_plain ? SDL_BLENDMODE_NONE
                                                              : SDL_BLENDMODE_BLEND);
    const SDL_Rect* source = quad.hasSource ? &quad.source : nullptr;
    if (quad.clipped) {
        SDL_RenderSetClipRect(renderer, &quad.clip);
    }
    if (quad.upright && OneToOne(quad)) {
        const SDL_Rect piece = Piece(quad, part);
        SDL_RenderCopy(renderer, texture, &piece, &part);
    } else if (quad.upright) {
        SDL_RenderCopy(renderer, texture, source, &quad.pixels);
    } else {
        SDL_RenderCopyExF(renderer, texture, source, &quad.destination, quad.angle, nullptr,
                          quad.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    if (quad.clipped) {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

SDL_Rect SdlRenderBackend::Piece(const Quad& quad, const SDL_Rect& part) {
    return SDL_Rect{quad.source.x + part.x - quad.pixels.x, quad.source.y + part.y - quad.pixels.y, part.w,
                    part.h};
}

bool SdlRenderBackend::CopyIntoFrame(const Quad& quad, const SDL_Rect& part) {
    SDL_Surface* frame = _display.FrameSurface();
    const Color& color = quad.color;
    // An untinted copy takes SDL's own fast paths (a plain copy, or a blend by the pixels' alpha).
    const bool tinted = quad.additive || Channel(color.r) != 255 || Channel(color.g) != 255 ||
                        Channel(color.b) != 255 || Channel(color.a) != 255;
    int access = SDL_TEXTUREACCESS_STATIC;
    if (frame == nullptr || !tinted ||
        SDL_QueryTexture(quad.texture, nullptr, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING) {
        return false;
    }
    SDL_Rect area = part;
    if (quad.clipped && SDL_IntersectRect(&part, &quad.clip, &area) == SDL_FALSE) {
        return true;
    }
    const SDL_Rect piece = Piece(quad, area);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(quad.texture, &piece, &pixels, &pitch) != 0) {
        return false;
    }
    SDL_RenderFlush(_display.Renderer());
    FrameBlend::Copy(frame, area, pixels, pitch, color,
                     quad.additive ? FrameBlend::Mode::ADD
                     : quad.opaque ? FrameBlend::Mode::REPLACE
                                   : FrameBlend::Mode::BLEND);
    SDL_UnlockTexture(quad.texture);
    ++_stats.blended;
    return true;
}

} // namespace host
