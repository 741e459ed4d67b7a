#include "host/sdl/SdlRenderBackend.hpp"

// Sections: colour and text layout helpers; construction and the frame texture; a frame and
// screenshots; drawing objects, images and texts; panels and quads.

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/HostLog.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Sprite.hpp"
#include "host/Text.hpp"
#include "host/TextLayout.hpp"
#include "host/sdl/ConsoleOverlay.hpp"
#include "host/sdl/SdlDisplay.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace host {

namespace {

// Colour channels and text placement: alignments as fractions of the box.

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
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
    int width = 0;
    int height = 0;
    _display.OutputSize(width, height);
    _screenHeight = static_cast<float>(height);
    if (_display.GetMode() == SdlDisplay::Mode::HEADLESS) {
        return true;
    }
    if (_target == nullptr || width != _targetWidth || height != _targetHeight) {
        if (_target != nullptr) {
            SDL_DestroyTexture(_target);
        }
        _target = SDL_CreateTexture(_display.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height);
        _targetWidth = width;
        _targetHeight = height;
        if (_target == nullptr) {
            HostLog::Write(LogLevel::ERROR, std::string("No frame texture: ") + SDL_GetError());
            return false;
        }
    }
    return SDL_SetRenderTarget(_display.Renderer(), _target) == 0;
}

// A frame, canvas by canvas with the console overlay on top, and screenshots of the last frame.

void SdlRenderBackend::Render(const Application& application) {
    (void)application;
    SDL_Renderer* renderer = _display.Renderer();
    const bool toTarget = PrepareTarget() && _target != nullptr;
    SDL_SetRenderDrawColor(renderer, Channel(CLEAR_COLOR.r), Channel(CLEAR_COLOR.g), Channel(CLEAR_COLOR.b),
                           255);
    SDL_RenderClear(renderer);
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        DrawObject(*canvas->gameObject());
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
    // Pictures of a scene that was unloaded are freed now and then, not every frame.
    if (++_framesDrawn % SdlTextRenderer::EVICT_AFTER_FRAMES == 0) {
        _textures.Sweep();
    }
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

// Drawing the tree: the images and texts of active objects, each object before its children.

void SdlRenderBackend::DrawObject(const Object& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(component)) {
            DrawImage(*image);
        } else if (const auto* text = dynamic_cast<const Text*>(component)) {
            DrawText(*text);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const Object& child = *object.GetChild(i);
        // A nested canvas draws in its own turn, in canvas order.
        if (child.GetComponent<Canvas>() == nullptr) {
            DrawObject(child);
        }
    }
}

void SdlRenderBackend::DrawImage(const Image& image) {
    const Color color = image.EffectiveColor();
    const float fill = image.fillAmount();
    if (color.a <= 0.0f || fill <= 0.0f) {
        return;
    }
    std::array<Vector2, 4> corners = image.gameObject()->WorldCorners();
    // The fill keeps the left part: the right edge moves towards the left one.
    corners[2] = Vector2::Lerp(corners[1], corners[2], fill);
    corners[3] = Vector2::Lerp(corners[0], corners[3], fill);
    const std::shared_ptr<const Sprite>& sprite = image.sprite();
    if (sprite == nullptr) {
        DrawPanel(corners, color);
        return;
    }
    const Sprite::PixelRect& rect = sprite->Rect();
    const SDL_Rect source{rect.x, rect.y, std::max(1, static_cast<int>(std::lround(rect.width * fill))),
                          rect.height};
    const SdlTextureCache::Entry& entry = _textures.Get(sprite->GetTexture());
    DrawQuad(entry.texture, entry.opaque, entry.texture == _textures.Placeholder() ? nullptr : &source,
             corners, color);
}

void SdlRenderBackend::DrawText(const Text& text) {
    const Object& object = *text.gameObject();
    const float pixelsPerUnit = std::abs(object.lossyScale().y);
    if (pixelsPerUnit < 1e-6f || text.text().empty()) {
        return;
    }
    const float unitsPerPixel = 1.0f / pixelsPerUnit;
    const std::vector<Text::Run> runs = text.Runs();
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

    SDL_Renderer* renderer = _display.Renderer();
    const bool clip = !layout.fits();
    if (clip) {
        const std::array<Vector2, 4> corners = object.WorldCorners();
        float left = corners[0].x, right = corners[0].x, low = corners[0].y, high = corners[0].y;
        for (const Vector2& corner : corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        const SDL_Rect area{
            static_cast<int>(std::floor(left)), static_cast<int>(std::floor(_screenHeight - high)),
            static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(high - low))};
        SDL_RenderSetClipRect(renderer, &area);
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
            DrawQuad(texture, false, nullptr, corners, color);
            x += width;
        }
    }
    if (clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

// Quads: an upright panel as a plain rectangle, anything else as a textured quad, turned or mirrored.

void SdlRenderBackend::DrawPanel(const std::array<Vector2, 4>& corners, Color color) {
    const bool upright = corners[0].x == corners[1].x && corners[1].y == corners[2].y &&
                         corners[2].x > corners[1].x && corners[1].y > corners[0].y;
    if (!upright) {
        DrawQuad(_textures.White(), true, nullptr, corners, color);
        return;
    }
    SDL_Renderer* renderer = _display.Renderer();
    const SDL_FRect rect{corners[1].x, _screenHeight - corners[1].y, corners[2].x - corners[1].x,
                         corners[1].y - corners[0].y};
    SDL_SetRenderDrawBlendMode(renderer, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderFillRectF(renderer, &rect);
}

void SdlRenderBackend::DrawQuad(SDL_Texture* texture, bool opaque, const SDL_Rect* source,
                                const std::array<Vector2, 4>& corners, Color color) {
    if (texture == nullptr) {
        return;
    }
    // The overlay counts y up from the bottom; SDL counts it down from the top.
    const auto screen = [&](Vector2 p) { return Vector2(p.x, _screenHeight - p.y); };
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
    const SDL_FRect destination{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    const double angle = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
    // With y down an upright quad has its downward edge clockwise from its top edge; the other way
    // round the object is mirrored.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;

    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_SetTextureBlendMode(texture, opaque && color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Renderer* renderer = _display.Renderer();
    if (!mirrored && std::abs(angle) < 0.01) {
        SDL_RenderCopyF(renderer, texture, source, &destination);
    } else {
        SDL_RenderCopyExF(renderer, texture, source, &destination, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

} // namespace host
