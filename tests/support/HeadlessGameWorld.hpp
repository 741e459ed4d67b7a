#pragma once

#include "framework/StateManager.hpp"
#include "host/Application.hpp"
#include "host/Button.hpp"
#include "host/HostLog.hpp"
#include "host/ManualClock.hpp"
#include "host/NullRenderBackend.hpp"
#include "host/Object.hpp"
#include "host/PreferenceStore.hpp"
#include "host/ResourceStore.hpp"
#include "host/SceneManager.hpp"
#include "host/sdl/FontLocator.hpp"
#include "host/sdl/SdlDisplay.hpp"
#include "host/sdl/SdlRenderBackend.hpp"
#include "platform/PlatformServices.hpp"
#include "scenes/MainScene.hpp"
#include "screens/HomeState.hpp"

#include <SDL_surface.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// The game's main scene on a headless 1920x1080 display (or one of another size, or a window) and a
// manual clock, over a fresh data folder and the generated content pack, drawn by the SDL software
// renderer or not drawn at all.
//
// Lifecycle: one at a time (the game has one application). A benchmark keeps its one for the whole
// program, never destroyed (the game's singletons would go before it at exit); a test releases its
// one before it ends, so that the program's next test can make another. Each world clears its folder
// and starts the game afresh. Main thread only.
class HeadlessGameWorld {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    // Where the world is drawn: a headless display by default, or a window (on whichever video driver
    // SDL is given), of `width` x `height` pixels.
    struct Output {
        host::SdlDisplay::Mode mode = host::SdlDisplay::Mode::HEADLESS;
        int width = host::SdlDisplay::HEADLESS_WIDTH;
        int height = host::SdlDisplay::HEADLESS_HEIGHT;
    };

    explicit HeadlessGameWorld(const std::string& folderName) : HeadlessGameWorld(folderName, Output{}) {}
    HeadlessGameWorld(const std::string& folderName, Output output)
        : _dataDir(std::filesystem::temp_directory_path() / folderName) {
        host::HostLog::SetStandardErrorEnabled(false);
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        host::PreferenceStore::Instance().Open(_dataDir);
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        platform::PlatformServices::OpenDesktop(_dataDir);

        host::Result<std::unique_ptr<host::SdlDisplay>> display =
            host::SdlDisplay::Open(output.mode, false, output.width, output.height);
        auto clock = std::make_unique<host::ManualClock>();
        _clock = clock.get();
        _app = std::make_unique<host::Application>(std::move(clock));
        if (!display) {
            _error = display.Error().message;
            return;
        }
        _display = std::move(*display);
        SetDrawing(true);
        int width = 0;
        int height = 0;
        _display->OutputSize(width, height);
        _app->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        _app->sceneManager().Register(MainScene::SCENE_NAME, &MainScene::Build);
        if (!_app->sceneManager().LoadScene(MainScene::SCENE_NAME)) {
            _error = "the main scene did not load";
        }
    }

    HeadlessGameWorld(const HeadlessGameWorld&) = delete;
    HeadlessGameWorld& operator=(const HeadlessGameWorld&) = delete;
    // The game, then the display it drew on, then the services it used, the reverse of their opening.
    ~HeadlessGameWorld() {
        _app.reset();
        _display.reset();
        platform::PlatformServices::Reset();
    }

    // Why the world cannot go on; empty while it can.
    const std::string& Error() const { return _error; }

    // Every frame drawn by the software renderer, or none drawn. A `plain` renderer draws without its
    // shortcuts (`SdlRenderBackend::SetPlain`).
    void SetDrawing(bool drawing, bool plain = false) {
        if (drawing) {
            auto backend =
                std::make_unique<host::SdlRenderBackend>(*_display, host::FontLocator::DefaultFont());
            backend->SetPlain(plain);
            _backend = backend.get();
            _app->SetRenderBackend(std::move(backend));
        } else {
            _backend = nullptr;
            _app->SetRenderBackend(std::make_unique<host::NullRenderBackend>());
        }
    }
    // The software renderer while drawing, else absent.
    host::SdlRenderBackend* Backend() const { return _backend; }
    // The last frame's pixels, in the frame's own format, rows from the top.
    std::vector<std::uint32_t> FramePixels() const {
        const SDL_Surface* frame = _display->FrameSurface();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frame->w) *
                                          static_cast<std::size_t>(frame->h));
        for (int y = 0; y < frame->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(frame->pixels) +
                              static_cast<std::ptrdiff_t>(y) * frame->pitch;
            std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame->w)], row,
                        static_cast<std::size_t>(frame->w) * 4);
        }
        return pixels;
    }
    host::Application& App() { return *_app; }
    host::SdlDisplay& Display() { return *_display; }

    // Runs 60 Hz frames until `reached` holds, at most `maxFrames`; false (noting `step` as the error)
    // when it never does.
    bool RunUntil(const char* step, const std::function<bool()>& reached, int maxFrames) {
        for (int frame = 0; frame < maxFrames && _error.empty(); ++frame) {
            if (reached()) {
                return true;
            }
            Step(FRAME);
        }
        if (_error.empty()) {
            const StateManager* manager = StateManager::instance();
            const State* top = manager != nullptr ? manager->topState() : nullptr;
            _error = std::string("the game never reached: ") + step + " (the top state is " +
                     (top != nullptr ? top->stateName() : std::string("none")) + ")";
        }
        return false;
    }

    void Step(double seconds) {
        _clock->Advance(seconds);
        _app->Tick();
        ++_frames;
    }
    std::uint64_t frames() const { return _frames; }

    // From the start-up to the home screen (the first load's sign-in prompt answered "not now"), whose
    // challenge button then starts a challenge game.
    bool StartChallengeFromHome(int maxFrames) {
        const bool home = RunUntil(
            "the home screen",
            [] {
                host::Object* notNow = host::Object::FindInScene("SignInPrompt/NotNowButton");
                if (notNow != nullptr && notNow->activeInHierarchy()) {
                    notNow->GetComponent<host::Button>()->Click();
                }
                return IsTop(HomeState::STATE_NAME);
            },
            maxFrames);
        if (home) {
            host::Object::FindObjectOfType<HomeState>()->OnPlayChallengeMode();
        }
        return home;
    }

    // `name` is the top state and no transition runs.
    static bool IsTop(const std::string& name) {
        const StateManager* manager = StateManager::instance();
        return manager != nullptr && !manager->nowTransitioning() && manager->topState() != nullptr &&
               manager->topState()->stateName() == name;
    }

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<host::SdlDisplay> _display;
    host::SdlRenderBackend* _backend = nullptr;
    host::ManualClock* _clock = nullptr;
    std::unique_ptr<host::Application> _app;
    std::uint64_t _frames = 0;
    std::string _error;
};

} // namespace bench
