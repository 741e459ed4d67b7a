#pragma once

namespace app {

struct AppOptions;

// Starts the game from parsed options and runs its main loop to the end: log file, content and data
// folders, the display (a window or headless), sound, the console overlay, the application with its
// clock, the game's scenes, `--set` assignments and the script driver; then the exit screenshot.
// Returns the process's exit code (see `AppOptions`).
class Bootstrap {
public:
    static int Run(const AppOptions& options);
};

} // namespace app
