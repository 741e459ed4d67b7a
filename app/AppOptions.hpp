#pragma once

#include "host/Result.hpp"
#include "ingame/AutoPlayer.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// The command line of the `duplora` executable, parsed with CLI11. Defaults that depend on the
// system (the data folder, the assets folder) are filled in here, so the rest of the wiring only
// reads finished values.
struct AppOptions {
    // Exit codes of the executable.
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_EXPECTATION_FAILED = 1;
    static constexpr int EXIT_BAD_INPUT = 2;
    // The log of a run, in its data folder.
    static constexpr const char* LOG_FILE_NAME = "duplora.log";

    bool headless = false;
    // A headless run with a script or a frame or time limit draws only the frames its screenshots
    // show; this draws every one (benchmarks of drawing, comparisons).
    bool drawAllFrames = false;
    // With a fixed step every frame advances the game clock by exactly this much and runs as fast as
    // it can; without it the real clock drives the game.
    std::optional<double> fixedDt;
    std::optional<long long> frames;
    // `--seed N`: the game's randomness repeats from N (pictures, their order, the differences shown).
    std::optional<std::uint64_t> seed;
    // `--autoplay SEED`: the game plays by itself (see `AutoPlayer`); without `--seed` the game's
    // randomness is drawn from SEED as well, so that the run repeats.
    std::optional<std::uint64_t> autoplaySeed;
    double autoplayMissRate = AutoPlayer::DEFAULT_MISS_RATE;
    double autoplayReactionSeconds = AutoPlayer::DEFAULT_REACTION_SECONDS;
    // `--autoplay-challenge-first`: the auto-player's first game is a challenge game, not a theme level.
    bool autoplayChallengeFirst = false;
    // `--autoplay-rounds N`: the run ends once the auto-player cleared N rounds.
    std::optional<long long> autoplayRounds;
    std::optional<double> seconds;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    // `--log FILE`: the log goes there instead of the data folder's `LOG_FILE_NAME`.
    std::optional<std::filesystem::path> logFile;
    // `--verbose`: the terminal shows every log line, not only warnings and errors.
    bool verbose = false;
    std::optional<std::filesystem::path> scriptFile;
    std::optional<std::filesystem::path> screenshotFile;
    // `--set "Name=value"` in the order given, split at the first '='.
    std::vector<std::pair<std::string, std::string>> settings;
    // "android", "ios" or "other" when given.
    std::optional<std::string> platform;
    // The fonts of the plain and the display face.
    std::filesystem::path fontFile;
    std::filesystem::path displayFontFile;
    // `--window WxH`: the window's size, or headless the drawing surface's; the display's default
    // without it.
    std::optional<std::array<int, 2>> windowSize;
    // `--safe-area LEFT,TOP,RIGHT,BOTTOM`: insets of the safe area from the window's edges, in pixels.
    std::array<int, 4> safeAreaInsets{0, 0, 0, 0};
    // `--dpi N`: the screen's pixels per inch, which sizes the controls for a finger (160: a pixel is
    // a dp, as on the desktop).
    double dpi = 160.0;
    // The scene to open first when given; the game's own start-up otherwise.
    std::optional<std::string> scene;
    // The whole command line, program name first, as the game's code may ask for it.
    std::vector<std::string> commandLineArgs;

    // Parses the command line: the options; nothing when the program should stop at once with EXIT_OK
    // (after --help, which prints the help); refused, with the message for standard error, for a bad
    // option, which ends the program with EXIT_BAD_INPUT.
    static host::Result<std::optional<AppOptions>> Parse(int argc, const char* const* argv);

    // The XDG rule: $XDG_DATA_HOME/duplora when that is an absolute path, else ~/.local/share/duplora;
    // the current folder's "duplora-data" when neither variable helps.
    static std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);
    // The build tree's content pack when it exists, else "assets" next to the executable, else the
    // installed share folder.
    static std::filesystem::path DefaultAssetsDir(const std::filesystem::path& executableDir);
    // "WxH" with each side 1..8192; nullopt for anything else.
    static std::optional<std::array<int, 2>> ParseWindowSize(const std::string& text);
    // Four whole numbers of pixels, not negative, joined by commas; nullopt for anything else.
    static std::optional<std::array<int, 4>> ParseSafeArea(const std::string& text);
};

} // namespace app
