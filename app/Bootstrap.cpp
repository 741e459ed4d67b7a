#include "Bootstrap.hpp"

#include "AppOptions.hpp"
#include "GameWiring.hpp"

#include "host/Application.hpp"
#include "host/Console.hpp"
#include "host/DataFolderLock.hpp"
#include "host/HostLog.hpp"
#include "host/ManualClock.hpp"
#include "host/PreferenceStore.hpp"
#include "host/RealClock.hpp"
#include "host/ResourceStore.hpp"
#include "host/Time.hpp"
#include "host/Wait.hpp"
#include "host/sdl/ConsoleOverlay.hpp"
#include "host/sdl/ScriptDriver.hpp"
#include "host/sdl/SdlAudioDevice.hpp"
#include "host/sdl/SdlDisplay.hpp"
#include "host/sdl/SdlEventSource.hpp"
#include "host/sdl/SdlRenderBackend.hpp"
#include "platform/Clipboard.hpp"
#include "platform/PlatformServices.hpp"
#include "util/SystemUtil.hpp"

#include <SDL.h>

#include <iostream>
#include <optional>
#include <system_error>
#include <variant>

namespace app {

namespace {

// Stops SDL when the run ends, whichever way it ends.
struct SdlShutdown {
    ~SdlShutdown() { SDL_Quit(); }
};

// Hands copied text to the system clipboard while the window is open, and stops before SDL does.
struct ClipboardHook {
    ClipboardHook() {
        platform::Clipboard::SetHook([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    }
    ~ClipboardHook() { platform::Clipboard::SetHook(nullptr); }
    ClipboardHook(const ClipboardHook&) = delete;
    ClipboardHook& operator=(const ClipboardHook&) = delete;
};

host::RuntimePlatform PlatformOf(const std::optional<std::string>& name) {
    if (name == "android") {
        return host::RuntimePlatform::Android;
    }
    if (name == "ios") {
        return host::RuntimePlatform::IOS;
    }
    return host::RuntimePlatform::Other;
}

void Report(const std::string& line) {
    host::HostLog::Write(host::LogLevel::ERROR, line);
}

} // namespace

int Bootstrap::Run(const AppOptions& options) {
    if (options.logFile && !host::HostLog::OpenFile(*options.logFile)) {
        return AppOptions::EXIT_BAD_INPUT;
    }
    std::optional<host::Script> script;
    if (options.scriptFile) {
        auto loaded = host::Script::Load(options.scriptFile->string());
        if (const auto* error = std::get_if<host::Script::Error>(&loaded)) {
            Report("Bad script: " + error->message);
            return AppOptions::EXIT_BAD_INPUT;
        }
        script = std::move(std::get<host::Script>(loaded));
    }

    std::error_code folderError;
    std::filesystem::create_directories(options.dataDir, folderError);
    if (folderError) {
        Report("Data folder " + options.dataDir.string() + " cannot be made: " + folderError.message());
    }
    // Held until the run ends: a second copy on the folder would undo this one's writes.
    std::string lockError;
    const host::DataFolderLock folderLock(options.dataDir, lockError);
    if (folderLock.Result() == host::DataFolderLock::Outcome::TAKEN) {
        Report("Another copy of the game is using the data folder " + options.dataDir.string() +
               "; close it first, or start this copy with --data-dir and another folder");
        return AppOptions::EXIT_EXPECTATION_FAILED;
    }
    if (folderLock.Result() == host::DataFolderLock::Outcome::UNAVAILABLE) {
        Report("Data folder " + options.dataDir.string() + " cannot be locked (" + lockError +
               "); playing on, but do not start a second copy on it");
    }
    host::PreferenceStore::Instance().Open(options.dataDir);
    host::ResourceStore::Instance().SetRoot(options.assetsDir);
    SystemUtil::SetCommandLineArgs(options.commandLineArgs);
    // Before any `--set` and before the game's service facade takes hold of a service.
    platform::PlatformServices::OpenDesktop(options.dataDir);

    const SdlShutdown sdlShutdown;
    const auto mode = options.headless ? host::SdlDisplay::Mode::HEADLESS : host::SdlDisplay::Mode::WINDOWED;
    std::string displayError;
    const std::unique_ptr<host::SdlDisplay> display = host::SdlDisplay::Open(
        mode, displayError, !options.fixedDt, options.windowSize ? (*options.windowSize)[0] : 0,
        options.windowSize ? (*options.windowSize)[1] : 0);
    if (display == nullptr) {
        Report(displayError);
        return AppOptions::EXIT_EXPECTATION_FAILED;
    }
    std::optional<ClipboardHook> clipboardHook;
    if (display->Window() != nullptr) {
        clipboardHook.emplace();
    }
    // The console overlay is a developer control, and needs a window to take keys from.
    std::unique_ptr<host::ConsoleOverlay> overlay;
    if (host::Application::isDevelopmentBuild() && display->Window() != nullptr) {
        overlay = std::make_unique<host::ConsoleOverlay>(display->Window(), display->Renderer());
    }

    host::ManualClock* manualClock = nullptr;
    std::unique_ptr<host::Clock> clock;
    if (options.fixedDt) {
        auto manual = std::make_unique<host::ManualClock>();
        manualClock = manual.get();
        clock = std::move(manual);
    } else {
        clock = std::make_unique<host::RealClock>();
    }
    host::Application application(std::move(clock));
    auto renderBackend = std::make_unique<host::SdlRenderBackend>(*display, options.fontFile, overlay.get(),
                                                                  options.displayFontFile);
    host::SdlRenderBackend& renderer = *renderBackend;
    application.SetRenderBackend(std::move(renderBackend));
    application.SetEventSource(std::make_unique<host::SdlEventSource>(*display, overlay.get()));
    if (!options.headless) {
        if (std::unique_ptr<host::SdlAudioDevice> audio = host::SdlAudioDevice::Open()) {
            application.SetAudioDevice(std::move(audio));
        }
    }
    application.SetPlatform(PlatformOf(options.platform));
    int width = 0;
    int height = 0;
    display->OutputSize(width, height);
    application.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    const std::array<int, 4>& insets = options.safeAreaInsets;
    application.SetSafeAreaInsets(static_cast<float>(insets[0]), static_cast<float>(insets[1]),
                                  static_cast<float>(insets[2]), static_cast<float>(insets[3]));

    GameWiring::RegisterScenes(application.sceneManager());
    const std::string firstScene = options.scene.value_or(GameWiring::DefaultScene());
    if (!application.sceneManager().HasScene(firstScene)) {
        Report("--scene \"" + firstScene + "\": there is no such scene");
        return AppOptions::EXIT_BAD_INPUT;
    }
    if (!application.sceneManager().LoadScene(firstScene)) {
        return AppOptions::EXIT_EXPECTATION_FAILED;
    }
    for (const auto& [name, value] : options.settings) {
        if (!host::Console::Instance().SetValueFromText(name, value)) {
            Report("--set \"" + name + "=" + value + "\" refused");
            return AppOptions::EXIT_BAD_INPUT;
        }
    }

    std::optional<host::ScriptDriver> driver;
    if (script) {
        driver.emplace(std::move(*script), application, [&renderer](const std::filesystem::path& path) {
            return renderer.SaveScreenshot(path);
        });
        driver->SetStateQuery(&GameWiring::States());
    }

    int exitCode = AppOptions::EXIT_OK;
    long long frames = 0;
    while (true) {
        if (driver) {
            const host::ScriptDriver::Status status = driver->BeforeFrame();
            if (status == host::ScriptDriver::Status::FAILED) {
                exitCode = AppOptions::EXIT_EXPECTATION_FAILED;
                break;
            }
            // A headless run has nobody to hand over to once its script is done.
            if (status == host::ScriptDriver::Status::QUIT ||
                (status == host::ScriptDriver::Status::FINISHED && options.headless)) {
                break;
            }
        }
        if (manualClock != nullptr) {
            manualClock->Advance(*options.fixedDt);
        }
        application.Tick();
        ++frames;
        if (overlay != nullptr) {
            overlay->ApplyPending();
        }
        // The data manager has said which file is broken; the game does not go on without its content.
        if (!GameWiring::ContentError().empty()) {
            exitCode = AppOptions::EXIT_EXPECTATION_FAILED;
            break;
        }
        if (application.quitRequested() || (options.frames && frames >= *options.frames) ||
            (options.seconds &&
             host::Time::unscaledTimeAsDouble() + host::Wait::TIME_EPSILON >= *options.seconds)) {
            break;
        }
    }

    if (options.screenshotFile && !renderer.SaveScreenshot(*options.screenshotFile) &&
        exitCode == AppOptions::EXIT_OK) {
        exitCode = AppOptions::EXIT_EXPECTATION_FAILED;
    }
    return exitCode;
}

} // namespace app
