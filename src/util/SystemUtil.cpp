/*
 * Keeps the process's command-line arguments and the frame rate setting, and turns text into
 * colours and numbers into comma-grouped text. The arguments and the frame rate each live in a
 * function-local static that the methods reach through a helper. `SetCommandLineArgs` has to run
 * before the lookups, which until then find an empty list. The two value lookups share
 * `ArgumentAfter` and differ in the parser they hand its text to.
 */
#include "util/SystemUtil.hpp"

#include "host/Application.hpp"
#include "host/CompositeFormat.hpp"
#include "host/Debug.hpp"
#include "host/NumberText.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace {

// The colour names an HTML colour text may use, as the game's engine knew them.
constexpr std::array<std::pair<std::string_view, host::Color>, 23> COLOR_NAMES{{
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"darkblue", {0.0f, 0.0f, 160.0f / 255.0f, 1.0f}},
    {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1.0f}},
    {"purple", {128.0f / 255.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"fuchsia", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"silver", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1.0f}},
    {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 165.0f / 255.0f, 0.0f, 1.0f}},
    {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1.0f}},
    {"maroon", {128.0f / 255.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"olive", {128.0f / 255.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"navy", {0.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
    {"teal", {0.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
}};

// Both ends are passed to `std::equal`, so texts of different length compare unequal: "re" does
// not match "red".
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // `std::tolower` is undefined for negative values other than EOF, which a plain `char` can
        // hold for bytes above 127.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::vector<std::string>& CommandLine() {
    static std::vector<std::string> args;
    return args;
}

// FIXME: the host's main loop has no target frame rate yet; until it reads one, the value is kept here.
int& TargetFrameRate() {
    static int frameRate = -1;
    return frameRate;
}

// The argument after the first one equal to `name`, if there is one.
std::optional<std::string_view> ArgumentAfter(std::string_view name) {
    // Held by reference because the returned view points into the stored string; a local copy
    // would leave it dangling.
    const std::vector<std::string>& args = CommandLine();
    const auto found = std::find(args.begin(), args.end(), name);
    // A name that stands last has no value and is treated like one that is absent.
    if (found == args.end() || std::next(found) == args.end()) {
        return std::nullopt;
    }
    return std::string_view(*std::next(found));
}

template <typename Number> std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: an empty or out-of-range text sets `error`, while "12px" parses as
    // 12 and is refused only because `end` stops at the "p".
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

int SystemUtil::targetFrameRate() {
    return TargetFrameRate();
}

void SystemUtil::targetFrameRate(int frameRate) {
    TargetFrameRate() = frameRate;
}

void SystemUtil::SetCommandLineArgs(std::vector<std::string> args) {
    // Replaces the whole list, which ends the life of any view `ArgumentAfter` gave out; its
    // callers here parse theirs before returning.
    CommandLine() = std::move(args);
}

// Text that neither form recognises gives transparent black. Every named colour has alpha 1, so a
// name lookup yields alpha 0 only when it fails.
host::Color SystemUtil::HexToColor(std::string_view hexString) {
    if (!hexString.empty() && hexString.front() == '#') {
        return host::Color::FromHexDigits(hexString.substr(1)).value_or(host::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    for (const auto& [name, color] : COLOR_NAMES) {
        if (EqualsIgnoreCase(name, hexString)) {
            return color;
        }
    }
    return host::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

std::string SystemUtil::GetCommaText(std::int64_t data) {
    // `#` prints no digit for a zero, so the format below would lose it; 1234567 becomes
    // "1,234,567".
    if (data == 0) {
        return "0";
    }
    return host::CompositeFormat::Format("{0:#,###}", data);
}

bool SystemUtil::HasCommandLineArg(std::string_view argumentName) {
    // Matches a whole argument, case included: "-w" is not found in "-w=5".
    return std::find(CommandLine().begin(), CommandLine().end(), argumentName) != CommandLine().end();
}

int SystemUtil::GetCommandLineArgValue(std::string_view argumentName, int nDefaultValue) {
    const auto text = ArgumentAfter(argumentName);
    if (!text) {
        return nDefaultValue;
    }
    const auto value = ParseWhole<int>(*text);
    // A malformed value is logged before the default is used, whereas an absent one falls back
    // silently.
    if (!value) {
        host::Debug::LogWarning("The command-line value of " + std::string(argumentName) +
                                " is not a whole number");
        return nDefaultValue;
    }
    return *value;
}

// The default's type picks the overload: 5 reads a whole number, 5.0f a float.
float SystemUtil::GetCommandLineArgValue(std::string_view argumentName, float flDefaultValue) {
    const auto text = ArgumentAfter(argumentName);
    if (!text) {
        return flDefaultValue;
    }
    const auto value = host::NumberText::ParseFloat(*text);
    if (!value) {
        host::Debug::LogWarning("The command-line value of " + std::string(argumentName) +
                                " is not a number");
        return flDefaultValue;
    }
    return *value;
}

void SystemUtil::QuitGame() {
    host::Application::Current().Quit();
}
