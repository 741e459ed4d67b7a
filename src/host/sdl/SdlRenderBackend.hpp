#pragma once

#include "host/Color.hpp"
#include "host/RenderBackend.hpp"
#include "host/Vector2.hpp"
#include "host/sdl/SdlTextRenderer.hpp"
#include "host/sdl/SdlTextureCache.hpp"

#include <array>
#include <cstdint>
#include <filesystem>

struct SDL_Rect;
struct SDL_Texture;

namespace host {

class ConsoleOverlay;
class Image;
class Object;
class SdlDisplay;
class Text;

// Draws the interface model with SDL: every active canvas bottom first, each subtree in tree order
// (later siblings on top); images with their sprite rectangle, tint, horizontal fill, rotation and
// scale; texts through `SdlTextRenderer` with their colour runs, face, layout (line breaks, wrapping,
// best fit) and alignment, clipped at their rectangle when they do not fit it. Canvas
// group opacity arrives through the graphics' effective colours. The console overlay, when open, is
// drawn on top of the game and is not part of screenshots.
//
// A window draws into a texture of its own size first, so that a screenshot can read exactly the
// last frame at any time (a presented window buffer cannot be read back); headless drawing goes
// straight to the software surface, which keeps its pixels after presenting.
class SdlRenderBackend final : public RenderBackend {
public:
    // Texts of the display face draw with `displayFontFile`, or with `fontFile` without one.
    SdlRenderBackend(SdlDisplay& display, std::filesystem::path fontFile, ConsoleOverlay* overlay = nullptr,
                     std::filesystem::path displayFontFile = {});
    ~SdlRenderBackend() override;

    void Render(const Application& application) override;
    // Writes the last drawn frame (without the console overlay) as a PNG file. False, logged, on
    // failure or before the first frame.
    bool SaveScreenshot(const std::filesystem::path& path);
    std::uint64_t FramesDrawn() const { return _framesDrawn; }

    // The colour the screen is cleared to before drawing.
    static constexpr Color CLEAR_COLOR{0.0f, 0.0f, 0.0f, 1.0f};

private:
    void DrawObject(const Object& object);
    void DrawImage(const Image& image);
    void DrawText(const Text& text);
    // Draws `texture` (or the part `source` of it) over a quad of world corners: bottom left, top
    // left, top right, bottom right. An `opaque` texture under an opaque colour is copied without
    // blending.
    void DrawQuad(SDL_Texture* texture, bool opaque, const SDL_Rect* source,
                  const std::array<Vector2, 4>& corners, Color color);
    // A plain rectangle of colour; upright ones are filled directly, which is much faster in software.
    void DrawPanel(const std::array<Vector2, 4>& corners, Color color);
    bool PrepareTarget();

    SdlDisplay& _display;
    ConsoleOverlay* _overlay;
    SdlTextureCache _textures;
    SdlTextRenderer _texts;
    SDL_Texture* _target = nullptr;
    int _targetWidth = 0;
    int _targetHeight = 0;
    float _screenHeight = 0.0f;
    std::uint64_t _framesDrawn = 0;
};

} // namespace host
