#include "AppOptions.hpp"
#include "Bootstrap.hpp"
#include "GameWiring.hpp"
#include "WebPackArrivals.hpp"

#include "host/Application.hpp"
#include "host/HostLog.hpp"
#include "host/Object.hpp"
#include "host/PreferenceStore.hpp"
#include "host/ResourceStore.hpp"
#include "host/Text.hpp"
#include "host/sdl/StateQuery.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

// The browser's entry: the page calls `main` with the game's options once start-up's files are in the
// file system (the rounds' pictures arrive while the game runs: WebPackArrivals), and the browser then
// drives the frames (one per animation frame) until the run ends, when the page is told the exit code.

namespace {

std::optional<app::AppOptions> options;
std::unique_ptr<app::Bootstrap> run;
app::WebPackArrivals arrivals;

// The last problem the game reported: the page shows it when the run ends on a failure, since a
// browser's player sees no terminal.
std::string lastProblem;

void Ended(int exitCode) {
    EM_ASM({ Module.gameEnded($0, UTF8ToString($1)); }, exitCode, lastProblem.c_str());
}

// A page that keeps a `duploraFrames` list (the frame-time measurement, bench/web-frames.mjs) is
// given each frame's start and length in milliseconds, and the top screen state whenever it changes.
void Measure(double start, double length) {
    static std::string state;
    const std::string now = app::GameWiring::States().TopStateName().value_or("");
    const bool changed = now != state;
    state = now;
    EM_ASM(
        {
            const frames = window.duploraFrames;
            if (frames) {
                frames.push($2 ? [ $0, $1, UTF8ToString($3) ] : [ $0, $1 ]);
            }
        },
        start, length, changed, now.c_str());
}

void Frame() {
    const double start = emscripten_get_now();
    const std::optional<int> stop = run->RunFrame();
    Measure(start, emscripten_get_now() - start);
    if (stop) {
        emscripten_cancel_main_loop();
        // The run is left standing: closing SDL would blank the canvas, and every save was made when
        // it happened (a page that closes never runs destructors either).
        Ended(run->Finish(*stop));
    }
}

} // namespace

// What the page hands the running game: the browser's back gesture as the back key, the safe area's
// insets in device pixels when the viewport changes, and the browser's refusal to store the data
// folder. And what it may ask: where an object of the scene is, in output pixels from the bottom left
// (the browser tests touch it there as a finger would), null when there is no such active object; and
// the text an object shows, empty without one.
extern "C" {

EMSCRIPTEN_KEEPALIVE const float* duplora_object_centre(const char* path) {
    static std::array<float, 2> centre;
    const host::Object* object = host::Object::FindInScene(path);
    if (run == nullptr || object == nullptr || !object->activeInHierarchy()) {
        return nullptr;
    }
    const std::array<host::Vector2, 4> corners = object->WorldCorners();
    const host::Vector2 middle = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    centre = {middle.x, middle.y};
    return centre.data();
}

EMSCRIPTEN_KEEPALIVE const char* duplora_object_text(const char* path) {
    const host::Object* object = host::Object::FindInScene(path);
    const host::Text* text = object != nullptr ? object->GetComponent<host::Text>() : nullptr;
    return text != nullptr ? text->text().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE void duplora_back_key() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
}

// The browser refused the page's copy of the data folder into IndexedDB (`full`: its storage for the
// site is over its quota): the game hears of it as of a write that failed on a full disk.
EMSCRIPTEN_KEEPALIVE void duplora_storage_refused(int full) {
    host::PreferenceStore::Instance().WriteRefused(full != 0 ? "the browser's storage for this site is full"
                                                             : "the browser refused to store it");
}

EMSCRIPTEN_KEEPALIVE void duplora_set_safe_area(float left, float top, float right, float bottom) {
    if (run != nullptr) {
        run->application().SetSafeAreaInsets(left, top, right, bottom);
    }
}
}

int main(int argc, char** argv) {
    host::HostLog::AddListener([](host::LogLevel level, std::string_view line) {
        if (level == host::LogLevel::ERROR) {
            lastProblem = line;
        }
    });
    int exitCode = app::AppOptions::EXIT_OK;
    auto parsed = app::AppOptions::Parse(argc, argv);
    if (parsed) {
        options = std::move(parsed).Value();
    } else {
        std::cerr << parsed.Error().message << "\n";
        exitCode = app::AppOptions::EXIT_BAD_INPUT;
    }
    if (options) {
        host::ResourceStore::Instance().SetArrivals(&arrivals);
        run = app::Bootstrap::Start(*options, exitCode);
    }
    if (run == nullptr) {
        Ended(exitCode);
        return exitCode;
    }
    emscripten_set_main_loop(Frame, 0, false);
    return app::AppOptions::EXIT_OK;
}
