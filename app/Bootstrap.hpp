#pragma once

namespace app {

struct AppOptions;

// Starts the game from parsed options and runs its main loop to the end: log file, content and data
// folders, the command line for the game's code, the desktop stand-ins of the outside services, the
// display (a window or headless) with the clipboard, sound, the console overlay, the application
// with its clock, the game's scenes and the first one (`--scene`), `--set` assignments and the script
// driver; then the exit screenshot. A start-up stopped on broken content ends the run with
// EXIT_EXPECTATION_FAILED. Returns the process's exit code (see `AppOptions`).
class Bootstrap {
public:
    static int Run(const AppOptions& options);
};

} // namespace app
