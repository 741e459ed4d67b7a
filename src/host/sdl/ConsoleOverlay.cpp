/*
 * Runs the ImGui context and turns its widgets into console edits. Events come in through
 * HandleEvent, which feeds ImGui while the overlay is open and tells the caller which ones to
 * withhold from the game. Draw builds the whole window anew from the console's current state and
 * puts edits and button presses into two queues. ApplyPending empties those queues into the
 * console outside of drawing.
 */
#include "host/sdl/ConsoleOverlay.hpp"

#include "host/Application.hpp"
#include "host/sdl/ImGuiSdlRenderer.hpp"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

namespace host {

ConsoleOverlay::ConsoleOverlay(SDL_Window* window, SDL_Renderer* renderer) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // The overlay is a developer tool: no settings file in the working folder.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    // The platform backend and the renderer both work on the current ImGui context, so it has to
    // exist by now.
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    _renderer = std::make_unique<ImGuiSdlRenderer>(window, renderer);
}

ConsoleOverlay::~ConsoleOverlay() {
    // Reset by hand because members are destroyed after this body, and the renderer's destructor
    // still reads ImGui's IO, which needs the context.
    _renderer.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ConsoleOverlay::HandleEvent(const SDL_Event& event) {
    // Key repeats are left out, or holding the key down would flicker the overlay open and shut.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
        (event.key.keysym.scancode == SDL_SCANCODE_F1 || event.key.keysym.scancode == SDL_SCANCODE_GRAVE)) {
        _open = !_open;
        return true;
    }
    if (!_open) {
        return false;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        // ImGui works these capture flags out in NewFrame, so the answer reflects the last frame
        // drawn.
        return io.WantCaptureKeyboard;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEMOTION:
        return io.WantCaptureMouse;
    default:
        return false;
    }
}

void ConsoleOverlay::Draw() {
    if (!_open) {
        return;
    }
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(620.0f, 520.0f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Console (F1)")) {
        const std::vector<Console::Entry> entries = Console::Instance().List();
        // Narrow fields, so that the long variable names fit beside them.
        ImGui::PushItemWidth(180.0f);
        if (ImGui::CollapsingHeader("Variables", ImGuiTreeNodeFlags_DefaultOpen)) {
            for (const Console::Entry& entry : entries) {
                // Read afresh each frame, so a widget shows the old value until ApplyPending has
                // run. Entries without a value get no row here.
                const std::optional<Console::Value> value = Console::Instance().GetValue(entry.name);
                if (!value) {
                    continue;
                }
                ImGui::PushID(entry.name.c_str());
                if (const bool* flag = std::get_if<bool>(&*value)) {
                    bool edited = *flag;
                    if (ImGui::Checkbox(entry.name.c_str(), &edited)) {
                        _pendingValues.emplace_back(entry.name, edited);
                    }
                } else if (const int* number = std::get_if<int>(&*value)) {
                    int edited = *number;
                    // With this flag typing reports a change on Enter, so a half-typed number is
                    // not queued.
                    if (ImGui::InputInt(entry.name.c_str(), &edited, 1, 10,
                                        ImGuiInputTextFlags_EnterReturnsTrue)) {
                        _pendingValues.emplace_back(entry.name, edited);
                    }
                } else if (const float* real = std::get_if<float>(&*value)) {
                    float edited = *real;
                    if (ImGui::InputFloat(entry.name.c_str(), &edited, 0.1f, 1.0f, "%.3f",
                                          ImGuiInputTextFlags_EnterReturnsTrue)) {
                        _pendingValues.emplace_back(entry.name, edited);
                    }
                }
                ImGui::SameLine();
                ImGui::TextDisabled("(default %s)", entry.defaultValue.c_str());
                ImGui::PopID();
            }
        }
        if (ImGui::CollapsingHeader("Actions", ImGuiTreeNodeFlags_DefaultOpen)) {
            for (const Console::Entry& entry : entries) {
                if (entry.kind == Console::Kind::ACTION && ImGui::Button(entry.name.c_str())) {
                    _pendingActions.push_back(entry.name);
                }
            }
        }
        if (ImGui::CollapsingHeader("Routines", ImGuiTreeNodeFlags_DefaultOpen) &&
            Application::HasCurrent()) {
            for (const std::string& line : Application::Current().routines().Describe()) {
                ImGui::TextUnformatted(line.c_str());
            }
        }
        ImGui::PopItemWidth();
    }
    // ImGui wants End after every Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    _renderer->Render(ImGui::GetDrawData());
}

void ConsoleOverlay::ApplyPending() {
    // Taken out first: a listener or an action may open the console again.
    const auto values = std::exchange(_pendingValues, {});
    const auto actions = std::exchange(_pendingActions, {});
    // Values go before actions, so an action queued in the same batch already sees the edited
    // variables.
    for (const auto& [name, value] : values) {
        Console::Instance().SetValue(name, value);
    }
    for (const std::string& name : actions) {
        Console::Instance().RunAction(name);
    }
}

} // namespace host
