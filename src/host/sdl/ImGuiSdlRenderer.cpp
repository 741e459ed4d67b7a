/*
 * Carries ImGui's output over to SDL in two stages. The constructor uploads the font atlas as a
 * texture and registers it with ImGui as the atlas's texture ID. Render then walks the draw lists,
 * and each command hands back the texture ID to draw with, a clip rectangle and a range of
 * indices. Scale and clip are state shared with whoever else draws through the same renderer, so
 * Render saves them first and puts them back last.
 */
#include "host/sdl/ImGuiSdlRenderer.hpp"

#include "host/HostLog.hpp"

#include <SDL.h>
#include <imgui.h>

#include <cstddef>

namespace host {

ImGuiSdlRenderer::ImGuiSdlRenderer(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // The pixels stay the atlas's property, so they are not freed here. At four bytes each, a row
    // takes width * 4.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    _fontTexture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (_fontTexture == nullptr) {
        HostLog::Write(LogLevel::ERROR, std::string("Console overlay: no font texture: ") + SDL_GetError());
        return;
    }
    SDL_UpdateTexture(_fontTexture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(_fontTexture, SDL_BLENDMODE_BLEND);
    io.Fonts->SetTexID(static_cast<ImTextureID>(_fontTexture));
}

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
    // Cleared first so that the atlas does not keep the ID of a destroyed texture.
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    if (_fontTexture != nullptr) {
        SDL_DestroyTexture(_fontTexture);
    }
}

void ImGuiSdlRenderer::Render(const ImDrawData* drawData) {
    if (drawData == nullptr || drawData->CmdListsCount == 0) {
        return;
    }
    // ImGui works in window coordinates; a high-DPI renderer has more pixels than the window.
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    // A window 800 wide with 1600 output pixels gives 2; a window size of 0 falls back to 1
    // instead of dividing by zero.
    const float scaleX =
        windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY =
        windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1.0f;

    float oldScaleX = 1.0f;
    float oldScaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &oldScaleX, &oldScaleY);
    SDL_Rect oldClip;
    SDL_RenderGetClipRect(_renderer, &oldClip);
    // Asked separately, since the rectangle alone does not say whether clipping was on.
    const bool oldClipEnabled = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    SDL_RenderSetScale(_renderer, scaleX, scaleY);

    const ImVec2 origin = drawData->DisplayPos;
    for (int list = 0; list < drawData->CmdListsCount; ++list) {
        const ImDrawList* drawList = drawData->CmdLists[list];
        const ImDrawVert* vertices = drawList->VtxBuffer.Data;
        const ImDrawIdx* indices = drawList->IdxBuffer.Data;
        for (int i = 0; i < drawList->CmdBuffer.Size; ++i) {
            const ImDrawCmd& command = drawList->CmdBuffer[i];
            if (command.UserCallback != nullptr) {
                command.UserCallback(drawList, &command);
                continue;
            }
            // ClipRect holds two corners, not a size: x = 10 and z = 110 make a width of 100.
            const SDL_Rect clip{static_cast<int>(command.ClipRect.x - origin.x),
                                static_cast<int>(command.ClipRect.y - origin.y),
                                static_cast<int>(command.ClipRect.z - command.ClipRect.x),
                                static_cast<int>(command.ClipRect.w - command.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) {
                continue;
            }
            SDL_RenderSetClipRect(_renderer, &clip);
            // The command's indices count from its own first vertex. With 100 vertices in the list
            // and an offset of 40, 60 remain for SDL to read.
            const ImDrawVert* first = vertices + command.VtxOffset;
            const auto* bytes = reinterpret_cast<const std::byte*>(first);
            // ImGui packs colours as R, G, B, A bytes, which is SDL_Color's layout.
            SDL_RenderGeometryRaw(
                _renderer, static_cast<SDL_Texture*>(command.GetTexID()),
                reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, pos)), sizeof(ImDrawVert),
                reinterpret_cast<const SDL_Color*>(bytes + offsetof(ImDrawVert, col)), sizeof(ImDrawVert),
                reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, uv)), sizeof(ImDrawVert),
                drawList->VtxBuffer.Size - static_cast<int>(command.VtxOffset), indices + command.IdxOffset,
                static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // Scale before clip: SDL converts a clip rectangle with the scale in force, and the old one
    // was read under the old scale.
    SDL_RenderSetScale(_renderer, oldScaleX, oldScaleY);
    SDL_RenderSetClipRect(_renderer, oldClipEnabled ? &oldClip : nullptr);
}

} // namespace host
