#include "host/sdl/SdlRenderBackend.hpp"

// Sections: colour, rectangle and text layout helpers; construction and the frame texture; a frame and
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

SDL_Rect ToSdl(const PixelBox& box) {
    return SDL_Rect{box.x, box.y, box.w, box.h};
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

bool SdlRenderBackend::PrepareTarget(bool& lost) {
    _display.OutputSize(_frameWidth, _frameHeight);
    if (_display.KeepsFrame()) {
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
        lost = true;
        if (_target == nullptr) {
            HostLog::Write(LogLevel::ERROR, std::string("No frame texture: ") + SDL_GetError());
            return false;
        }
    }
    return SDL_SetRenderTarget(_display.Renderer(), _target) == 0;
}

// A frame: collect, hide what is covered, find what changed, clear and draw there; the console overlay
// on top. Screenshots of the last frame.

void SdlRenderBackend::Render(const Application& application) {
    (void)application;
    SDL_Renderer* renderer = _display.Renderer();
    bool lost = false;
    if (!_display.BeginFrame(lost)) {
        return;
    }
    const bool toTarget = PrepareTarget(lost) && _target != nullptr;
    _planner.Begin(_frameWidth, _frameHeight);
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        CollectObject(*canvas->gameObject());
    }
    _stats = FrameStats{};
    _stats.quads = static_cast<int>(_planner.Quads().size());
    const bool covered = !_plain && _planner.HideCovered();
    // The console overlay draws over the frame's own pixels in a software window, so while it shows
    // (and once after) the frame is drawn whole.
    const bool overlay = _overlay != nullptr && _overlay->IsOpen();
    const std::vector<PixelBox>& changes =
        _planner.Changes(_plain || lost || overlay || _overlayShown || _redrawWhole);
    _overlayShown = overlay;
    _redrawWhole = false;
    // Drawn whole, every quad shown counts as drawn (those off the frame too).
    const bool whole = changes.size() == 1 && changes.front() == _planner.Frame();
    for (const PixelBox& change : changes) {
        _stats.presented += change.Area();
        if (!covered) {
            Clear(change);
        }
        for (const FrameQuad& quad : _planner.Quads()) {
            if (!quad.hidden) {
                _stats.drawn += DrawQuad(quad, change) || whole ? 1 : 0;
            }
        }
    }
    _stats.changes = static_cast<int>(changes.size());
    if (toTarget) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, _target, nullptr, nullptr);
    }
    if (_overlay != nullptr) {
        _overlay->Draw();
    }
    _display.Present(changes);
    _texts.EndFrame();
    _textures.EndFrame();
    ++_framesDrawn;
}

void SdlRenderBackend::Clear(const PixelBox& box) {
    _stats.cleared = true;
    _stats.pixels += box.Area();
    if (_display.FrameSurface() != nullptr && !_plain) {
        SDL_RenderFlush(_display.Renderer());
        FrameBlend::Fill(_display.FrameSurface(), ToSdl(box), CLEAR_COLOR);
        return;
    }
    SDL_Renderer* renderer = _display.Renderer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Channel(CLEAR_COLOR.r), Channel(CLEAR_COLOR.g), Channel(CLEAR_COLOR.b),
                           255);
    const SDL_Rect rect = ToSdl(box);
    SDL_RenderFillRect(renderer, &rect);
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
    const FramePlanner::ClipState outer = _planner.Clip();
    if (const auto* clip = object.GetComponent<RectClip>(); clip != nullptr && clip->enabled()) {
        if (!_planner.EnterClip(clip->frame().WorldCorners())) {
            _planner.SetClip(outer);
            return;
        }
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(component)) {
            const std::size_t before = _planner.Quads().size();
            CollectImage(*image);
            _planner.AddGlow(image->Glow(), before);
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
    _planner.SetClip(outer);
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
        _planner.AddQuad(nullptr, true, nullptr, corners, color);
        return;
    }
    const Rect local = image.gameObject()->LocalRect();
    const Sprite::PixelRect& rect = sprite->Rect();
    const Sprite::Border& border = sprite->border();
    const FramePlanner::Slices across =
        FramePlanner::Slice(rect.width, border.left, border.right, local.width);
    const FramePlanner::Slices down =
        FramePlanner::Slice(rect.height, border.top, border.bottom, local.height);
    const FramePlanner::Point topLeft = _planner.ScreenPixel(whole[1]);
    const FramePlanner::Point bottomRight = _planner.ScreenPixel(whole[3]);
    const FramePlanner::Point screenSize{bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            CollectSlice(image, whole, screenSize, {across, column}, {down, row}, color, fill);
        }
    }
}

void SdlRenderBackend::CollectSlice(const Image& image, const std::array<Vector2, 4>& whole,
                                    FramePlanner::Point screenSize, FramePlanner::SliceAt across,
                                    FramePlanner::SliceAt down, Color color, float fill) {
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
        if (FrameQuad* quad =
                _planner.AddQuad(nullptr, true, nullptr, corners, FramePlanner::Tinted(color, shade))) {
            quad->shade = shade;
        }
        return;
    }
    const PixelBox source{part.x, part.y,
                          std::max(1, static_cast<int>(std::lround(static_cast<float>(sourceWidth) * cut))),
                          sourceHeight};
    FrameQuad* added = _planner.AddQuad(nullptr, false, &source, corners, color);
    if (added == nullptr) {
        return;
    }
    FrameQuad& quad = *added;
    // Drawn upright: the copy of the whole slice at its size on the frame, of which the fill shows the
    // left, resampled as it lies within the whole image. A slice one pixel across (a panel's edge) is
    // copied only along its length and stretched across. The texture at the picture's own size is
    // asked for only when there is no such copy, so that the cache can free it while every image of it
    // is drawn from copies.
    if (quad.upright && screenSize.x > 0 && screenSize.y > 0) {
        const FramePlanner::Point sliceTopLeft = _planner.ScreenPixel(at(left, top));
        const FramePlanner::Point sliceBottomRight = _planner.ScreenPixel(at(right, bottom));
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
                const FrameQuad slice = quad;
                _planner.RemoveLast();
                _planner.AddBands(*line, slice, width == 1, color);
                return;
            }
        }
        // Below a clip, only what shows is copied, at its size on the frame and placed as it lies within
        // the whole slice: a zoomed picture costs what one at its board's size does.
        const PixelBox shows = quad.pixels.Intersection(quad.clip);
        const bool cut = quad.clipped && width > 1 && height > 1 && !shows.Empty();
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
            quad.source = PixelBox{0, 0, width == 1 ? 1 : quad.pixels.w, height == 1 ? 1 : quad.pixels.h};
            quad.opaque = scaled->opaque && color.a >= 1.0f;
            return;
        }
    }
    const SdlTextureCache::Entry& entry = _textures.Get(texture);
    quad.texture = entry.texture;
    quad.coarse = quad.upright && quad.pixels.Area() >= COARSE_STRETCH_PIXELS &&
                  (quad.pixels.w != quad.source.w || quad.pixels.h != quad.source.h);
    quad.opaque = quad.upright && entry.opaque && color.a >= 1.0f;
    if (entry.texture == _textures.Placeholder()) {
        quad.hasSource = false;
        quad.source = PixelBox{};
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
    const FramePlanner::ClipState& outer = _planner.Clip();
    const bool clip = !layout.fits() || outer.clipping;
    PixelBox area = outer.clip;
    if (!layout.fits()) {
        area = _planner.PixelBounds(object.WorldCorners());
        if (outer.clipping) {
            area = area.Intersection(outer.clip);
            if (area.Empty()) {
                return;
            }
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
            const PixelBox whole{0, 0, drawn.width, drawn.height};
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
            FrameQuad* quad =
                _planner.AddQuad(texture, false, drawn.texture != nullptr ? &whole : nullptr, corners, color);
            if (clip && quad != nullptr) {
                quad->clipped = true;
                quad->clip = area;
            }
            x += width;
        }
    }
}

// Drawing quads: plain rectangles filled (blended into the frame's memory when it is ours), upright
// copies pixel for pixel, turned ones through SDL's rotated copy; what an opaque quad above hides of
// a quad drawn pixel for pixel is left out.

bool SdlRenderBackend::DrawQuad(const FrameQuad& quad, const PixelBox& change) {
    const FramePlanner::Parts parts = _planner.PartsOf(quad);
    bool drawn = false;
    for (int i = 0; i < parts.count; ++i) {
        const PixelBox part = parts.boxes[static_cast<std::size_t>(i)].Intersection(change);
        if (!part.Empty()) {
            DrawPart(quad, part);
            drawn = true;
        }
    }
    return drawn;
}

void SdlRenderBackend::DrawPart(const FrameQuad& quad, const PixelBox& box) {
    const SDL_Rect part = ToSdl(box);
    SDL_Renderer* renderer = _display.Renderer();
    _stats.pixels += box.Area();
    const Color& color = quad.color;
    if (quad.texture == nullptr && quad.upright) {
        if (!quad.additive && _display.FrameSurface() != nullptr && !_plain) {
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
    SDL_Texture* texture =
        quad.texture != nullptr ? static_cast<SDL_Texture*>(quad.texture) : _textures.White();
    const bool oneToOne = quad.upright && FramePlanner::OneToOne(quad);
    if (oneToOne && !_plain && CopyIntoFrame(quad, box)) {
        return;
    }
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_SetTextureBlendMode(texture, quad.additive            ? SDL_BLENDMODE_ADD
                                     : quad.opaque && !_plain ? SDL_BLENDMODE_NONE
                                                              : SDL_BLENDMODE_BLEND);
    const SDL_Rect source = ToSdl(quad.source);
    const SDL_Rect* from = quad.hasSource ? &source : nullptr;
    if (quad.clipped) {
        const SDL_Rect clip = ToSdl(quad.clip);
        SDL_RenderSetClipRect(renderer, &clip);
    }
    if (oneToOne) {
        const SDL_Rect piece = ToSdl(FramePlanner::Piece(quad, box));
        SDL_RenderCopy(renderer, texture, &piece, &part);
    } else if (quad.upright) {
        const SDL_Rect pixels = ToSdl(quad.pixels);
        SDL_ScaleMode filtered = SDL_ScaleModeNearest;
        if (quad.coarse) {
            SDL_GetTextureScaleMode(texture, &filtered);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        }
        SDL_RenderCopy(renderer, texture, from, &pixels);
        if (quad.coarse) {
            // The scale mode is read when the copy is carried out, not when it is queued.
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(texture, filtered);
        }
    } else {
        const SDL_FRect destination{quad.destination.x, quad.destination.y, quad.destination.width,
                                    quad.destination.height};
        SDL_RenderCopyExF(renderer, texture, from, &destination, quad.angle, nullptr,
                          quad.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    if (quad.clipped) {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

bool SdlRenderBackend::CopyIntoFrame(const FrameQuad& quad, const PixelBox& part) {
    SDL_Surface* frame = _display.FrameSurface();
    const Color& color = quad.color;
    // An untinted copy takes SDL's own fast paths (a plain copy, or a blend by the pixels' alpha), which
    // it has only between pixels of one format: into a window's surface without alpha it is made here.
    const bool tinted = quad.additive || Channel(color.r) != 255 || Channel(color.g) != 255 ||
                        Channel(color.b) != 255 || Channel(color.a) != 255;
    int access = SDL_TEXTUREACCESS_STATIC;
    auto* texture = static_cast<SDL_Texture*>(quad.texture);
    if (frame == nullptr || (!tinted && frame->format->format == SdlDisplay::FRAME_FORMAT) ||
        SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING) {
        return false;
    }
    const PixelBox area = quad.clipped ? part.Intersection(quad.clip) : part;
    if (area.Empty()) {
        return true;
    }
    const SDL_Rect piece = ToSdl(FramePlanner::Piece(quad, area));
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &piece, &pixels, &pitch) != 0) {
        return false;
    }
    SDL_RenderFlush(_display.Renderer());
    FrameBlend::Copy(frame, ToSdl(area), pixels, pitch, color,
                     quad.additive ? FrameBlend::Mode::ADD
                     : quad.opaque ? FrameBlend::Mode::REPLACE
                                   : FrameBlend::Mode::BLEND);
    SDL_UnlockTexture(texture);
    ++_stats.blended;
    return true;
}

} // namespace host
