#include "Bootstrap.hpp"

#include "AppOptions.hpp"
#include "GameWiring.hpp"
#include "OnDemandRenderBackend.hpp"

#include "host/Application.hpp"
#include "host/Console.hpp"
#include "host/DataFolderLock.hpp"
#include "host/HostLog.hpp"
#include "host/ManualClock.hpp"
#include "host/PreferenceStore.hpp"
#include "host/RealClock.hpp"
#include "host/ResourceStore.hpp"
#include "host/ThreadSupport.hpp"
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
#include "platform/SimulatedAdService.hpp"
#include "util/SystemUtil.hpp"

#include <SDL.h>

#include <array>
#include <chrono>
#include <optional>
#include <system_error>

namespace app {

// Stops SDL when the run ends, whichever way it ends.
struct Bootstrap::SdlShutdown {
    SdlShutdown() = default;
    ~SdlShutdown() { SDL_Quit(); }
    SdlShutdown(const SdlShutdown&) = delete;
    SdlShutdown& operator=(const SdlShutdown&) = delete;
};

// Hands copied text to the system clipboard while the window is open, and stops before SDL does.
struct Bootstrap::ClipboardHook {
    ClipboardHook() {
        platform::Clipboard::SetHook([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    }
    ~ClipboardHook() { platform::Clipboard::SetHook(nullptr); }
    ClipboardHook(const ClipboardHook&) = delete;
    ClipboardHook& operator=(const ClipboardHook&) = delete;
};

namespace {

// An empty optional equals no string, so a run without --platform gets Other, as does "other".
host::RuntimePlatform PlatformOf(const std::optional<std::string>& name) {
    if (name == "android") {
        return host::RuntimePlatform::Android;
    }
    if (name == "ios") {
        return host::RuntimePlatform::IOS;
    }
    return host::RuntimePlatform::Other;
}

// On a fixed step game time runs far ahead of the wall clock, most of all when nothing is drawn: each
// frame first waits for the notifications the advertising stand-in has queued on its thread, so that a
// run sees them on the same frame however busy the machine is.
void AwaitAdNotifications() {
    if (auto* ads = dynamic_cast<platform::SimulatedAdService*>(&platform::PlatformServices::Ads())) {
        ads->notifications().Flush(std::chrono::seconds(5));
    }
}

void Report(const std::string& line) {
    host::HostLog::Write(host::LogLevel::ERROR, line);
}

} // namespace

int Bootstrap::Run(const AppOptions& options) {
    int exitCode = AppOptions::EXIT_OK;
    std::unique_ptr<Bootstrap> run = Start(options, exitCode);
    if (run == nullptr) {
        return exitCode;
    }
    std::optional<int> stop;
    while (!(stop = run->RunFrame())) {
    }
    return run->Finish(*stop);
}

std::unique_ptr<Bootstrap> Bootstrap::Start(const AppOptions& options, int& exitCode) {
    std::unique_ptr<Bootstrap> run(new Bootstrap(options));
    for (auto step : {&Bootstrap::OpenLogAndScript, &Bootstrap::OpenDataFolder, &Bootstrap::OpenDisplay}) {
        if (const std::optional<int> stop = (run.get()->*step)()) {
            exitCode = *stop;
            return nullptr;
        }
    }
    run->StartApplication();
    if (const std::optional<int> stop = run->LoadFirstScene()) {
        exitCode = *stop;
        return nullptr;
    }
    run->StartScriptDriver();
    return run;
}

int Bootstrap::Finish(int exitCode) {
    return SaveExitScreenshot(exitCode);
}

// Only a reference is kept: the options must outlive the run.
Bootstrap::Bootstrap(const AppOptions& options) : _options(options) {}

Bootstrap::~Bootstrap() = default;

std::optional<int> Bootstrap::OpenLogAndScript() {
    if (_options.verbose) {
        host::HostLog::SetStandardErrorLevel(host::LogLevel::DEBUG);
    }
    if (_options.logFile && !host::HostLog::OpenFile(*_options.logFile)) {
        return AppOptions::EXIT_BAD_INPUT;
    }
    if (_options.scriptFile) {
        auto loaded = host::Script::Load(_options.scriptFile->string());
        if (!loaded) {
            Report("Bad script: " + loaded.Error().message);
            return AppOptions::EXIT_BAD_INPUT;
        }
        _script = std::make_unique<host::Script>(std::move(loaded).Value());
    }
    return std::nullopt;
}

std::optional<int> Bootstrap::OpenDataFolder() {
    const std::filesystem::path& folder = _options.dataDir;
    // A folder that cannot be made (a file at its name, say) would keep nothing of the run.
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        Report("Data folder " + folder.string() + " cannot be made: " + folderError.message());
        return AppOptions::EXIT_BAD_INPUT;
    }
    // Held until the run ends: a second copy on the folder would undo this one's writes, and so would
    // any copy writing it unlocked.
    _folderLock = std::make_unique<host::DataFolderLock>(folder);
    if (const host::Result<void>& held = _folderLock->Held(); !held) {
        const std::string& reason = held.Error().message;
        if (_folderLock->outcome() == host::DataFolderLock::Outcome::TAKEN) {
            Report(reason);
        } else {
            Report(
                "The data folder " + folder.string() + " cannot be locked, so the game does not start: " +
                reason + ". The game makes that file itself: move whatever stands at its name out of the " +
                "folder or make the folder writable, or start the game with --data-dir and another folder");
        }
        return AppOptions::EXIT_EXPECTATION_FAILED;
    }
    // Opened once the folder is this copy's, so that a second copy never empties the first one's log.
    // Without it the run goes on; the terminal still shows the problems.
    if (!_options.logFile) {
        host::HostLog::OpenFile(folder / AppOptions::LOG_FILE_NAME);
    }
    host::PreferenceStore::Instance().Open(folder);
    host::ResourceStore::Instance().SetRoot(_options.assetsDir);
    // On the real clock a round's picture is decoded on a thread of its own, or on the main loop a slice
    // a frame where there are no threads; a run on a fixed step decodes at once, so that its frames are
    // the same every time.
    using Decoding = host::ResourceStore::Decoding;
    host::ResourceStore::Instance().SetDecoding(_options.fixedDt                 ? Decoding::ON_THE_SPOT
                                                : host::ThreadSupport::AVAILABLE ? Decoding::ON_WORKER
                                                                                 : Decoding::IN_SLICES);
    SystemUtil::SetCommandLineArgs(_options.commandLineArgs);
    // Before any `--set` and before the game's service facade takes hold of a service.
    platform::PlatformServices::OpenDesktop(folder);
    return std::nullopt;
}

std::optional<int> Bootstrap::OpenDisplay() {
    _sdlShutdown = std::make_unique<SdlShutdown>();
    const auto mode = _options.headless ? host::SdlDisplay::Mode::HEADLESS : host::SdlDisplay::Mode::WINDOWED;
    const std::array<int, 2> size = _options.windowSize.value_or(std::array<int, 2>{0, 0});
    host::Result<std::unique_ptr<host::SdlDisplay>> display =
        host::SdlDisplay::Open(mode, !_options.fixedDt, size[0], size[1]);
    if (!display) {
        Report(display.Error().message);
        return AppOptions::EXIT_EXPECTATION_FAILED;
    }
    _display = std::move(*display);
    if (_display->Window() != nullptr) {
        _clipboardHook = std::make_unique<ClipboardHook>();
        // The console overlay is a developer control, and needs a window to take keys from.
        if (host::Application::isDevelopmentBuild()) {
            _overlay = std::make_unique<host::ConsoleOverlay>(_display->Window(), _display->Renderer());
        }
    }
    return std::nullopt;
}

void Bootstrap::StartApplication() {
    if (const std::optional<std::uint64_t> seed = _options.seed ? _options.seed : _options.autoplaySeed) {
        _seededRandom = std::make_unique<host::SeededRandomSource>(*seed);
        _seededRandomScope = std::make_unique<host::RandomSource::Scope>(*_seededRandom);
    }
    std::unique_ptr<host::Clock> clock;
    if (_options.fixedDt) {
        auto manual = std::make_unique<host::ManualClock>();
        _manualClock = manual.get();
        clock = std::move(manual);
    } else {
        clock = std::make_unique<host::RealClock>();
    }
    _application = std::make_unique<host::Application>(std::move(clock));
    auto renderBackend = std::make_unique<host::SdlRenderBackend>(*_display, _options.fontFile,
                                                                  _overlay.get(), _options.displayFontFile);
    _renderer = renderBackend.get();
    // A headless run that ends by itself is watched only through its screenshots.
    if (_options.headless && !_options.drawAllFrames &&
        (_options.scriptFile || _options.frames || _options.seconds || _options.autoplayRounds)) {
        auto onDemand = std::make_unique<OnDemandRenderBackend>(std::move(renderBackend),
                                                                [this] { return ShotComing(); });
        _onDemand = onDemand.get();
        _application->SetRenderBackend(std::move(onDemand));
    } else {
        _application->SetRenderBackend(std::move(renderBackend));
    }
    _application->SetEventSource(std::make_unique<host::SdlEventSource>(*_display, _overlay.get()));
    _application->SetPlatform(PlatformOf(_options.platform));
    int width = 0;
    int height = 0;
    _display->OutputSize(width, height);
    _application->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    _application->SetDpi(static_cast<float>(_options.dpi));
    const std::array<int, 4>& insets = _options.safeAreaInsets;
    _application->SetSafeAreaInsets(static_cast<float>(insets[0]), static_cast<float>(insets[1]),
                                    static_cast<float>(insets[2]), static_cast<float>(insets[3]));
}

std::optional<int> Bootstrap::LoadFirstScene() {
    host::SceneManager& scenes = _application->sceneManager();
    GameWiring::RegisterScenes(scenes);
    const std::string firstScene = _options.scene.value_or(GameWiring::DefaultScene());
    // Asked separately so that a mistyped --scene counts as bad input, while a scene that exists
    // but fails to load gives EXIT_EXPECTATION_FAILED.
    if (!scenes.HasScene(firstScene)) {
        Report("--scene \"" + firstScene + "\": there is no such scene");
        return AppOptions::EXIT_BAD_INPUT;
    }
    if (!scenes.LoadScene(firstScene)) {
        return AppOptions::EXIT_EXPECTATION_FAILED;
    }
    // Done after the first scene has loaded and in the order given, so for a name given twice the
    // later value is set last. The first refusal ends the run.
    for (const auto& [name, value] : _options.settings) {
        if (!host::Console::Instance().SetValueFromText(name, value)) {
            Report("--set \"" + name + "=" + value + "\" refused");
            return AppOptions::EXIT_BAD_INPUT;
        }
    }
    return std::nullopt;
}

void Bootstrap::StartScriptDriver() {
    if (_options.autoplaySeed) {
        _autoPlayer = std::make_unique<AutoPlayer>(
            *_application,
            AutoPlayer::Settings{*_options.autoplaySeed, _options.autoplayMissRate,
                                 _options.autoplayReactionSeconds, !_options.autoplayChallengeFirst});
    }
    if (_script == nullptr) {
        return;
    }
    _driver = std::make_unique<host::ScriptDriver>(
        std::move(*_script), *_application,
        [this](const std::filesystem::path& path) { return SaveScreenshot(path); });
    _driver->SetStateQuery(&GameWiring::States());
}

std::optional<int> Bootstrap::RunFrame() {
    if (_driver) {
        const host::ScriptDriver::Status status = _driver->BeforeFrame();
        if (status == host::ScriptDriver::Status::FAILED) {
            return AppOptions::EXIT_EXPECTATION_FAILED;
        }
        // A headless run has nobody to hand over to once its script is done.
        if (status == host::ScriptDriver::Status::QUIT ||
            (status == host::ScriptDriver::Status::FINISHED && _options.headless)) {
            return AppOptions::EXIT_OK;
        }
    }
    if (_autoPlayer) {
        if (_options.autoplayRounds && _autoPlayer->roundsCleared() >= *_options.autoplayRounds) {
            return AppOptions::EXIT_OK;
        }
        _autoPlayer->BeforeFrame();
    }
    // Without threads the advertising stand-in's notifications wait for the main loop to deliver them.
    if (_manualClock != nullptr || !host::ThreadSupport::AVAILABLE) {
        AwaitAdNotifications();
    }
    if (_manualClock != nullptr) {
        _manualClock->Advance(*_options.fixedDt);
    }
    _application->Tick();
    ++_frames;
    if (_frames == 1) {
        OpenSound();
    }
    if (_overlay != nullptr) {
        _overlay->ApplyPending();
    }
    // The data manager has said which file is broken; the game does not go on without its content.
    if (GameWiring::HasContentError()) {
        return AppOptions::EXIT_EXPECTATION_FAILED;
    }
    if (_application->quitRequested() || (_options.frames && _frames >= *_options.frames) ||
        (_options.seconds &&
         host::Time::unscaledTimeAsDouble() + host::Wait::TIME_EPSILON >= *_options.seconds)) {
        return AppOptions::EXIT_OK;
    }
    return std::nullopt;
}

void Bootstrap::OpenSound() {
    if (_options.headless) {
        return;
    }
    // When no output can be opened the application keeps the device it has and the game plays on.
    if (std::unique_ptr<host::SdlAudioDevice> audio = host::SdlAudioDevice::Open()) {
        // The volumes set so far go over; nothing plays yet in the first frame.
        const host::AudioDevice& silent = _application->audioDevice();
        for (const host::AudioBus bus : {host::AudioBus::Effects, host::AudioBus::Music}) {
            audio->SetBusVolume(bus, silent.busVolume(bus));
        }
        // The old device is replaced here, so `silent` must not be read past this line.
        _application->SetAudioDevice(std::move(audio));
    }
}

int Bootstrap::SaveExitScreenshot(int exitCode) {
    // The screenshot is also tried after a failed run. Its own failure changes only EXIT_OK, so an
    // earlier error code is kept.
    if (_options.screenshotFile && !SaveScreenshot(*_options.screenshotFile) &&
        exitCode == AppOptions::EXIT_OK) {
        exitCode = AppOptions::EXIT_EXPECTATION_FAILED;
    }
    if (_autoPlayer) {
        host::HostLog::Write(host::LogLevel::DEBUG,
                             "Auto-player: " + std::to_string(_autoPlayer->roundsCleared()) +
                                 " rounds cleared, " + std::to_string(_autoPlayer->taps()) + " taps, " +
                                 std::to_string(_autoPlayer->misses()) + " missed");
    }
    if (_onDemand != nullptr) {
        host::HostLog::Write(host::LogLevel::DEBUG, "Drew " + std::to_string(_onDemand->FramesDrawn()) +
                                                        " of " + std::to_string(host::Time::frameCount()) +
                                                        " frames");
    }
    return exitCode;
}

bool Bootstrap::ShotComing() const {
    constexpr int lead = OnDemandRenderBackend::LEAD_FRAMES;
    // On the real clock the length of the coming frames is unknown, so the last frame's length
    // stands in for it.
    const double frameSeconds = _options.fixedDt.value_or(host::Time::unscaledDeltaTime());
    const bool exitShot = _options.screenshotFile.has_value();
    if (_driver && _driver->ShotWithin(lead, frameSeconds, exitShot)) {
        return true;
    }
    if (!exitShot) {
        return false;
    }
    // With --frames 100 and a lead of, say, 3 this holds from a frame count of 98 on: 98 + 3 >
    // 100.
    if (_options.frames && static_cast<long long>(host::Time::frameCount()) + lead > *_options.frames) {
        return true;
    }
    // The same in game time: with --seconds 2, a step of 0.1 and a lead of 3 it holds from about
    // 1.7 seconds on.
    return _options.seconds &&
           host::Time::unscaledTimeAsDouble() + lead * frameSeconds + host::Wait::TIME_EPSILON >=
               *_options.seconds;
}

bool Bootstrap::SaveScreenshot(const std::filesystem::path& path) {
    // The renderer saves the last drawn frame, which with on-demand drawing may be an older one.
    if (_onDemand != nullptr) {
        _onDemand->DrawIfStale(*_application);
    }
    return _renderer->SaveScreenshot(path);
}

} // namespace app
