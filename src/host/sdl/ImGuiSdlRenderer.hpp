#pragma once

struct ImDrawData;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace host {

// Draws Dear ImGui's draw lists with an SDL_Renderer. Debian's libimgui.a carries the SDL2 platform
// backend but not the SDL_Renderer one, so this is that small piece: one font texture and
// SDL_RenderGeometryRaw per draw command, clipped to the command's rectangle.
//
// Lifecycle: construct after ImGui::CreateContext() and before the first ImGui::NewFrame() (it
// builds the font atlas texture); destroy before ImGui::DestroyContext() and before the renderer.
class ImGuiSdlRenderer {
public:
    ImGuiSdlRenderer(SDL_Window* window, SDL_Renderer* renderer);
    ~ImGuiSdlRenderer();
    ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
    ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

    // Draws over whatever the renderer holds; restores the renderer's clip and scale afterwards.
    void Render(const ImDrawData* drawData);

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Texture* _fontTexture = nullptr;
};

} // namespace host
