#pragma once

#include "host/RandomSource.hpp"
#include "host/SeededRandomSource.hpp"
#include "ingame/AutoPlayer.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace host {
class Application;
class ConsoleOverlay;
class DataFolderLock;
class ManualClock;
class Script;
class ScriptDriver;
class SdlDisplay;
class SdlRenderBackend;
} // namespace host

namespace app {

struct AppOptions;
class OnDemandRenderBackend;

// Starts the game from parsed options and runs its main loop to the end, in named steps: the log file
// and the script; the data folder (its lock, the preferences, the content pack, the command line for
// the game's code and the desktop stand-ins of the outside services); the display (a window or
// headless) with the clipboard and the console overlay; the application with its clock, renderer,
// input, sound, platform, window size and safe area; the game's scenes, the first one (`--scene`)
// and the `--set` assignments; the script driver; the loop; the exit screenshot. A start-up stopped
// on broken content ends the run with EXIT_EXPECTATION_FAILED. `Run` returns the process's exit code
// (see `AppOptions`).
//
// Lifecycle: one bootstrap per run, made and ended inside `Run`; what a step opens lives until the run
// ends and is closed in the reverse order (the script driver and application first, SDL and the data
// folder's lock last).
class Bootstrap {
public:
    static int Run(const AppOptions& options);
    // `Run` in its three parts, for a main loop that the browser drives: the steps up to the loop
    // (null when one stopped the run, with its exit code set), one frame (the exit code once the run
    // is over), and what follows the loop (the exit code the run ends with).
    static std::unique_ptr<Bootstrap> Start(const AppOptions& options, int& exitCode);
    std::optional<int> RunFrame();
    int Finish(int exitCode);
    host::Application& application() { return *_application; }
    ~Bootstrap();
    Bootstrap(const Bootstrap&) = delete;
    Bootstrap& operator=(const Bootstrap&) = delete;

private:
    struct SdlShutdown;
    struct ClipboardHook;

    explicit Bootstrap(const AppOptions& options);

    // Each step gives the exit code to stop the run with, or nothing to go on.
    std::optional<int> OpenLogAndScript();
    std::optional<int> OpenDataFolder();
    std::optional<int> OpenDisplay();
    void StartApplication();
    std::optional<int> LoadFirstScene();
    void StartScriptDriver();
    // A window's sound output, opened once its first frame is on screen: finding the output can take
    // a tenth of a second, which the first frame should not wait for.
    void OpenSound();
    int SaveExitScreenshot(int exitCode);
    // Whether a shot may come within the frames the on-demand drawing leads it by.
    bool ShotComing() const;
    // Draws the frame first when it was not drawn.
    bool SaveScreenshot(const std::filesystem::path& path);

    const AppOptions& _options;
    std::unique_ptr<host::Script> _script;
    std::unique_ptr<host::DataFolderLock> _folderLock;
    std::unique_ptr<SdlShutdown> _sdlShutdown;
    std::unique_ptr<host::SdlDisplay> _display;
    std::unique_ptr<ClipboardHook> _clipboardHook;
    std::unique_ptr<host::ConsoleOverlay> _overlay;
    host::ManualClock* _manualClock = nullptr;
    long long _frames = 0;
    // `--seed`: the game's randomness while the run lasts.
    std::unique_ptr<host::SeededRandomSource> _seededRandom;
    std::unique_ptr<host::RandomSource::Scope> _seededRandomScope;
    std::unique_ptr<host::Application> _application;
    host::SdlRenderBackend* _renderer = nullptr;
    // Between the application and the renderer when a headless run draws only what it shoots.
    OnDemandRenderBackend* _onDemand = nullptr;
    std::unique_ptr<host::ScriptDriver> _driver;
    std::unique_ptr<AutoPlayer> _autoPlayer;
};

} // namespace app
