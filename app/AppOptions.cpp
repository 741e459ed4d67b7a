/*
 * Turns the command line into a finished AppOptions, or into a refusal message. Parse lets CLI11
 * fill the plain fields directly and collects the rest as strings, which it checks, splits or
 * replaces with defaults once CLI11 has accepted the whole line. The validators run inside CLI11's
 * parse, while the size and inset texts go through one strict number reader afterwards. The
 * default folders depend on the environment, the executable's place and the disk, so they are
 * worked out last. Nothing is opened or created here.
 */
#include "AppOptions.hpp"

#include "host/sdl/FontLocator.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>
#include <system_error>

namespace app {

namespace {

// The /proc link names the running file even when the program was found through PATH, where argv0
// may hold only a bare name. Where the link cannot be read, argv0 is resolved against the current
// folder. A null argv0 becomes ".", which resolves to something like "/work/." and so gives
// "/work" as its parent.
std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    return std::filesystem::absolute(argv0 == nullptr ? "." : argv0, error).parent_path();
}

// Whole numbers separated by `separator`, each in [low, high]; exactly `count` of them.
template <std::size_t N>
std::optional<std::array<int, N>> ParseNumbers(const std::string& text, char separator, int low, int high) {
    // Walks the text once with a cursor. For "1280x720" and N = 2 it reads 1280, steps over the
    // 'x', reads 720 and must then stand at the end.
    std::array<int, N> numbers{};
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < N; ++i) {
        // A separator is required before every number but the first, so "x720" and "1280" are both
        // refused for two numbers.
        if (i > 0) {
            if (cursor == end || *cursor != separator) {
                return std::nullopt;
            }
            ++cursor;
        }
        // from_chars takes a leading minus; a sign of either kind is refused here.
        if (cursor == end || *cursor == '-' || *cursor == '+') {
            return std::nullopt;
        }
        // from_chars skips no blanks and reports a number too large for int as an error, so "1280x
        // 720" and "99999999999x720" fail here instead of giving a wrong value.
        const auto [next, error] = std::from_chars(cursor, end, numbers[i]);
        if (error != std::errc() || numbers[i] < low || numbers[i] > high) {
            return std::nullopt;
        }
        cursor = next;
    }
    // Text left after the last number refuses the whole, as in "1280x720x2" or "1280x720px".
    if (cursor != end) {
        return std::nullopt;
    }
    return numbers;
}

// CLI11's range and sign checks compare, and every comparison with NaN is false, so "nan" would pass
// them; this check is for every option that takes a number of seconds.
const CLI::Validator FINITE_NON_NEGATIVE(
    [](const std::string& text) -> std::string {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0.0) {
            return "needs a finite number of zero or more, got " + text;
        }
        // CLI11 takes an empty string from a validator as acceptance and any other text as the
        // error to show.
        return {};
    },
    "FINITE >= 0");

// A whole number from 0 to `max`, digits only: CLI11 would take "-1" round to the top, "0x10" as
// sixteen, and a count past its type's range as some other count.
CLI::Validator WholeNumber(std::uint64_t max) {
    // The lambda keeps its own copy of `max`, because the validator is used long after this call
    // has returned.
    return CLI::Validator(
        [max](const std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // Each part stops a different input: "-1" yields no digits and sets the error, "0x10"
            // reads 0 but stops at the 'x', and a number beyond 64 bits is reported as out of
            // range.
            if (text.empty() || error != std::errc() || stop != end || value > max) {
                return "needs a whole number from 0 to " + std::to_string(max) + ", got " + text;
            }
            return {};
        },
        "0.." + std::to_string(max));
}

// A seed takes all 64 bits.
const CLI::Validator SEED = WholeNumber(std::numeric_limits<std::uint64_t>::max());
// A count of frames or rounds, as the long long it is kept in.
const CLI::Validator COUNT = WholeNumber(std::numeric_limits<long long>::max());

} // namespace

// Only a lower-case 'x' separates the sides, and zero is refused for either.
std::optional<std::array<int, 2>> AppOptions::ParseWindowSize(const std::string& text) {
    return ParseNumbers<2>(text, 'x', 1, 8192);
}

std::optional<std::array<int, 4>> AppOptions::ParseSafeArea(const std::string& text) {
    // Larger insets than any window are clamped to the window when it is laid out.
    return ParseNumbers<4>(text, ',', 0, 1 << 20);
}

std::filesystem::path AppOptions::DefaultDataDir(const char* xdgDataHome, const char* home) {
    // The XDG rules ignore a relative or empty value.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "duplora";
    }
    // An empty HOME would otherwise give the relative path ".local/share/duplora", which moves
    // with the current folder.
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "duplora";
    }
    return std::filesystem::current_path() / "duplora-data";
}

std::filesystem::path AppOptions::DefaultAssetsDir(const std::filesystem::path& executableDir) {
    // With an error code passed in, a candidate that cannot be examined counts as absent instead
    // of throwing.
    std::error_code error;
    // The order is the priority. For an executable in /usr/bin the last two are /usr/bin/assets
    // and /usr/share/duplora/assets.
    const std::filesystem::path candidates[] = {
        DUPLORA_BUILD_ASSETS_DIR,
        executableDir / "assets",
        executableDir.parent_path() / "share" / "duplora" / "assets",
    };
    for (const std::filesystem::path& candidate : candidates) {
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    // Reached when no candidate is a folder, so the returned path may not exist. The index relies
    // on the installed folder staying third in the array.
    return candidates[2];
}

host::Result<std::optional<AppOptions>> AppOptions::Parse(int argc, const char* const* argv) {
    AppOptions options;
    CLI::App cli{"Duplora: spot the differences between two pictures.", "duplora"};
    // These strings stay empty when their option is not given, which is how the code after the
    // parse tells the two cases apart. CLI11 holds references to them, so they must live until the
    // parse is done.
    std::string dataDir;
    std::string assetsDir;
    std::string logFile;
    std::string scriptFile;
    std::string screenshotFile;
    std::string fontFile;
    std::string displayFontFile;
    std::string windowSize;
    std::string safeArea;
    std::vector<std::string> settings;
    std::string platform;
    std::string scene;

    cli.add_flag("--headless", options.headless, "Draw offscreen with the software renderer, without sound");
    cli.add_flag("--draw-all-frames", options.drawAllFrames,
                 "Headless, draw every frame, not only those a screenshot shows");
    // The lower bound keeps the step above zero, so game time moves forward on each frame.
    cli.add_option("--fixed-dt", options.fixedDt,
                   "Advance the game exactly SECONDS every frame, as fast as it can")
        ->check(FINITE_NON_NEGATIVE & CLI::Range(0.0001, 1.0));
    // The count is compared after a frame has run, so 0 still lets one frame through.
    cli.add_option("--frames", options.frames, "Exit after N frames")->check(COUNT);
    cli.add_option("--seed", options.seed,
                   "Draw the game's randomness from this number, so that a run repeats")
        ->check(SEED);
    // Kept so that the options below can require it: they only tune the auto-player, which
    // Bootstrap makes only when this seed is set.
    CLI::Option* autoplay =
        cli.add_option("--autoplay", options.autoplaySeed, "Play by itself, its choices drawn from this seed")
            ->check(SEED);
    cli.add_option("--autoplay-miss", options.autoplayMissRate,
                   "The share of the auto-player's taps that miss")
        ->check(FINITE_NON_NEGATIVE & CLI::Range(0.0, 1.0))
        ->needs(autoplay);
    cli.add_option("--autoplay-reaction", options.autoplayReactionSeconds,
                   "The auto-player's seconds between seeing something and tapping it")
        ->check(FINITE_NON_NEGATIVE & CLI::Range(0.0, 60.0))
        ->needs(autoplay);
    cli.add_flag("--autoplay-challenge-first", options.autoplayChallengeFirst,
                 "The auto-player's first game is a challenge game, not a theme level")
        ->needs(autoplay);
    // At least 1, because with 0 the run would count as complete before its first frame.
    cli.add_option("--autoplay-rounds", options.autoplayRounds,
                   "End the run once the auto-player cleared N rounds")
        ->check(COUNT & CLI::Range(1LL, 1000000000LL))
        ->needs(autoplay);
    cli.add_option("--seconds", options.seconds, "Exit after S seconds of game time")
        ->check(FINITE_NON_NEGATIVE);
    // Not checked for existence, unlike --assets, since Bootstrap creates this folder when it is
    // missing.
    cli.add_option("--data-dir", dataDir, "Folder of preferences, saved data, logs and analytics");
    cli.add_option("--assets", assetsDir, "Folder of the content pack")->check(CLI::ExistingDirectory);
    cli.add_option("--log", logFile,
                   "Write the log to FILE instead of the data folder's " + std::string(LOG_FILE_NAME));
    cli.add_flag("--verbose", options.verbose, "Print every log line on the terminal, not only the problems");
    cli.add_option("--script", scriptFile, "Drive the game with the commands in FILE")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", screenshotFile, "Save the last drawn frame as a PNG file at exit");
    cli.add_option("--set", settings, "Set a console variable, \"Name=value\" (repeatable)");
    cli.add_option("--platform", platform, "Act as this platform")
        ->check(CLI::IsMember({"android", "ios", "other"}));
    cli.add_option("--font", fontFile, "The TrueType font of the plain texts")->check(CLI::ExistingFile);
    cli.add_option("--display-font", displayFontFile,
                   "The TrueType font of titles, splash messages and numbers")
        ->check(CLI::ExistingFile);
    cli.add_option("--window", windowSize, "The window's size, or headless the drawing surface's: WxH");
    cli.add_option("--safe-area", safeArea,
                   "Insets of the safe area from the window's edges in pixels: LEFT,TOP,RIGHT,BOTTOM");
    cli.add_option(
           "--dpi", options.dpi,
           "The screen's pixels per inch, which sizes the controls for a finger (160: a pixel is a dp)")
        ->check(FINITE_NON_NEGATIVE & CLI::Range(20.0, 2000.0));
    // The name is not checked here. Bootstrap::LoadFirstScene refuses an unknown one once the
    // scenes are registered.
    cli.add_option("--scene", scene,
                   "Open this scene first: \"Logo\" (the game, the default), \"Main\" (without the logo), "
                   "\"Demo\" or \"Boards\"");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help goes to standard output at once; a refusal's text is the caller's to print.
        std::ostringstream refusal;
        // CLI11 reports --help through the same exception, with exit code 0. That becomes a
        // success holding no options, which the caller can tell from a Failure.
        if (cli.exit(error, std::cout, refusal) == 0) {
            return std::optional<AppOptions>();
        }
        std::string message = refusal.str();
        if (!message.empty() && message.back() == '\n') {
            message.pop_back();
        }
        return host::Failure{message};
    }

    for (const std::string& setting : settings) {
        const std::size_t equals = setting.find('=');
        // The name must not be empty but the value may be: "Name=" passes with an empty value,
        // "=5" is refused, and "A=b=c" splits into "A" and "b=c".
        if (equals == std::string::npos || equals == 0) {
            return host::Failure{"--set needs \"Name=value\", got \"" + setting + "\""};
        }
        options.settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    }
    // Without the option windowSize stays unset, and Bootstrap then passes 0 by 0 to the display.
    if (!windowSize.empty()) {
        options.windowSize = ParseWindowSize(windowSize);
        if (!options.windowSize) {
            return host::Failure{"--window needs WIDTHxHEIGHT, each 1 to 8192 pixels, got \"" + windowSize +
                                 "\""};
        }
    }
    if (!safeArea.empty()) {
        const auto insets = ParseSafeArea(safeArea);
        if (!insets) {
            return host::Failure{"--safe-area needs LEFT,TOP,RIGHT,BOTTOM in whole pixels, got \"" +
                                 safeArea + "\""};
        }
        options.safeAreaInsets = *insets;
    }
    // With argc at 0 there is no program name to read, so null is handed on and ExecutableDir
    // falls back to the current folder if it needs a name at all.
    const std::filesystem::path executableDir = ExecutableDir(argc > 0 ? argv[0] : nullptr);
    // Either variable may be unset, and getenv then gives null, which DefaultDataDir accepts for
    // both.
    options.dataDir = dataDir.empty() ? DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                      : std::filesystem::path(dataDir);
    options.assetsDir =
        assetsDir.empty() ? DefaultAssetsDir(executableDir) : std::filesystem::path(assetsDir);
    options.fontFile = fontFile.empty() ? host::FontLocator::DefaultFont() : std::filesystem::path(fontFile);
    options.displayFontFile = displayFontFile.empty() ? host::FontLocator::DefaultDisplayFont()
                                                      : std::filesystem::path(displayFontFile);
    // Left unset, this tells Bootstrap to open the log inside the data folder, after it has locked
    // that folder.
    if (!logFile.empty()) {
        options.logFile = logFile;
    }
    if (!scriptFile.empty()) {
        options.scriptFile = scriptFile;
    }
    if (!screenshotFile.empty()) {
        options.screenshotFile = screenshotFile;
    }
    if (!platform.empty()) {
        options.platform = platform;
    }
    if (!scene.empty()) {
        options.scene = scene;
    }
    // Copies the arguments as they were typed, including those already turned into options above.
    options.commandLineArgs.assign(argv, argv + argc);
    return std::optional<AppOptions>(std::move(options));
}

} // namespace app
