/*
 * Turns the text of a script into a checked list of commands, or into a failure that names the
 * file and line. Load reads a file into memory and hands it to Parse, which cuts the text into
 * lines, splits each into words, looks the first word up in a table and has the rest read by that
 * entry's argument pattern. The first malformed line ends the parse, so a caller gets a whole
 * script or none. Commands are only recorded here, in file order, not run.
 */
#include "host/sdl/Script.hpp"

#include "host/NumberText.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

namespace host {

namespace {

// How each command's arguments are read: 'w' a word, 's' seconds (finite, 0..MAX_WAIT_SECONDS),
// 'i' a frame count, 'x' a coordinate (any finite number), 'f' a zoom factor, "[s]"
// optional seconds at the end.
struct CommandSyntax {
    std::string_view name;
    Script::Kind kind;
    std::string_view arguments;
};

// The array size must equal the number of entries: a spare entry would have an empty name, which a
// line starting with "" would match. A pattern may hold at most four number letters, the number of
// slots ReadArguments can fill.
constexpr std::array<CommandSyntax, 20> COMMANDS{{
    {"wait", Script::Kind::WAIT, "s"},
    {"wait-frames", Script::Kind::WAIT_FRAMES, "i"},
    {"wait-until-state", Script::Kind::WAIT_UNTIL_STATE, "w[s]"},
    {"click", Script::Kind::CLICK, "w"},
    {"tap", Script::Kind::TAP, "xx"},
    {"zoom", Script::Kind::ZOOM, "xxf"},
    {"zoom-at", Script::Kind::ZOOM_AT, "wf"},
    {"drag", Script::Kind::DRAG, "xxxx"},
    {"key", Script::Kind::KEY_BACK, "w"},
    {"console", Script::Kind::CONSOLE, "w"},
    {"set", Script::Kind::SET, "ww"},
    {"screenshot", Script::Kind::SCREENSHOT, "w"},
    {"expect-state", Script::Kind::EXPECT_STATE, "w"},
    {"expect-text", Script::Kind::EXPECT_TEXT, "ww"},
    {"expect-active", Script::Kind::EXPECT_ACTIVE, "w"},
    {"expect-inactive", Script::Kind::EXPECT_INACTIVE, "w"},
    {"expect-gone", Script::Kind::EXPECT_GONE, "w"},
    {"expect-layout", Script::Kind::EXPECT_LAYOUT, ""},
    {"expect-filled", Script::Kind::EXPECT_FILLED, ""},
    {"quit", Script::Kind::QUIT, ""},
}};

constexpr long MAX_WAIT_FRAMES = 10'000'000;

// Splits a line into words; nullopt with `problem` set when the line is malformed.
std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string& problem) {
    // For example, set name "a b" # note gives the three words set, name and a b. A blank or
    // comment-only line gives an empty list, which is not a failure.
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == ' ' || c == '\t') {
            ++at;
            continue;
        }
        // Outside quotes this ends the line even directly after a word: click ok#x gives click and
        // ok.
        if (c == '#') {
            break;
        }
        std::string word;
        if (c == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                const char inside = line[at++];
                if (inside == '"') {
                    closed = true;
                    break;
                }
                if (inside == '\\') {
                    // The end of the line is tested first, so that a backslash as last character
                    // is reported instead of read past.
                    if (at == line.size() || (line[at] != '"' && line[at] != '\\')) {
                        problem = "only \\\" and \\\\ may follow a backslash";
                        return std::nullopt;
                    }
                    word += line[at++];
                    continue;
                }
                word += inside;
            }
            if (!closed) {
                problem = "unterminated quoted text";
                return std::nullopt;
            }
            // Without this, "a"b would silently become two words.
            if (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '#') {
                problem = "a quoted text must be followed by a blank";
                return std::nullopt;
            }
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '#') {
                if (line[at] == '"') {
                    problem = "a quote inside a word";
                    return std::nullopt;
                }
                word += line[at++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Infinity and NaN are refused here because the callers' range checks rely on it: NaN is neither
// below a minimum nor above a maximum and would pass both.
std::optional<double> ParseNumber(const std::string& word) {
    const std::optional<double> value = NumberText::ParseDouble(word);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long> ParseCount(const std::string& word) {
    long value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be digits: 12x stops before the end, and a number too large for long
    // comes back as an error code.
    if (ec != std::errc() || ptr != end || value < 0 || value > MAX_WAIT_FRAMES) {
        return std::nullopt;
    }
    return value;
}

// Reads the arguments of one command after its name; an empty result means success.
std::string ReadArguments(const CommandSyntax& syntax, const std::vector<std::string>& words,
                          Script::Command& command) {
    // Word 0 is the command's name, so the arguments start at 1.
    std::size_t next = 1;
    int numbers = 0;
    // Numbers fill the slots in the order they are read, and words take none: zoom 100 200 1.5
    // leaves the factor in third, while zoom-at map 1.5 leaves it in first.
    double* const slots[] = {&command.first, &command.second, &command.third, &command.fourth};
    const auto storeNumber = [&](double value) { *slots[numbers++] = value; };
    for (std::size_t i = 0; i < syntax.arguments.size(); ++i) {
        char kind = syntax.arguments[i];
        const bool optional = kind == '[';
        // For "w[s]" the index moves from the bracket at 1 to the 's' at 2 and on to the closing
        // bracket at 3, which the loop's own step then passes. With no word left the optional
        // argument is skipped.
        if (optional) {
            kind = syntax.arguments[++i];
            ++i; // the closing bracket
            if (next == words.size()) {
                break;
            }
        }
        if (next == words.size()) {
            return "too few arguments for '" + std::string(syntax.name) + "'";
        }
        const std::string& word = words[next++];
        switch (kind) {
        case 'w':
            command.words.push_back(word);
            break;
        case 's': {
            const std::optional<double> seconds = ParseNumber(word);
            if (!seconds || *seconds < 0.0 || *seconds > Script::MAX_WAIT_SECONDS) {
                return "'" + word + "' is not a number of seconds";
            }
            storeNumber(*seconds);
            break;
        }
        case 'i': {
            const std::optional<long> count = ParseCount(word);
            if (!count) {
                return "'" + word + "' is not a frame count";
            }
            storeNumber(static_cast<double>(*count));
            break;
        }
        case 'x': {
            const std::optional<double> coordinate = ParseNumber(word);
            if (!coordinate) {
                return "'" + word + "' is not a number";
            }
            storeNumber(*coordinate);
            break;
        }
        case 'f': {
            const std::optional<double> factor = ParseNumber(word);
            if (!factor || *factor < Script::MIN_ZOOM_FACTOR || *factor > Script::MAX_ZOOM_FACTOR) {
                return "'" + word + "' is not a zoom factor (from 0.01 to 100)";
            }
            storeNumber(*factor);
            break;
        }
        }
    }
    if (next != words.size()) {
        return "too many arguments for '" + std::string(syntax.name) + "'";
    }
    // The pattern "w" has already ensured that there is a first word.
    if (command.kind == Script::Kind::KEY_BACK && command.words.front() != "back") {
        return "unknown key '" + command.words.front() + "' (only 'back' is known)";
    }
    // Counting the stored numbers, not testing the value, keeps an explicit timeout of 0 from
    // being replaced by the default.
    if (command.kind == Script::Kind::WAIT_UNTIL_STATE && numbers == 0) {
        command.first = Script::DEFAULT_STATE_TIMEOUT;
    }
    // The kind already says which key it is, so the word is dropped once checked.
    if (command.kind == Script::Kind::KEY_BACK) {
        command.words.clear();
    }
    return {};
}

std::string Located(std::string_view fileName, int line, const std::string& message) {
    return std::string(fileName) + ":" + std::to_string(line) + ": " + message;
}

} // namespace

Result<Script> Script::Parse(std::string_view text, std::string_view fileName) {
    if (text.size() > MAX_FILE_BYTES) {
        return Failure{
            Located(fileName, 0, "the script is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes")};
    }
    Script script;
    script._fileName = std::string(fileName);
    int lineNumber = 0;
    std::size_t start = 0;
    // A newline at the very end starts no further line, and empty text gives a script without
    // commands.
    while (start < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Must come before the control character check, which would refuse the carriage return of
        // a CRLF line end.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() > MAX_LINE_BYTES) {
            return Failure{Located(fileName, lineNumber,
                                   "the line is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes")};
        }
        for (const char c : line) {
            // Where char is signed, the bytes of UTF-8 text beyond ASCII are negative; without the
            // cast they would count as control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                return Failure{Located(fileName, lineNumber, "the line holds a control character")};
            }
        }
        std::string problem;
        const std::optional<std::vector<std::string>> words = SplitWords(line, problem);
        if (!words) {
            return Failure{Located(fileName, lineNumber, problem)};
        }
        // Such a line has still been counted, so later messages keep the right line number.
        if (words->empty()) {
            continue;
        }
        const std::string& name = words->front();
        const auto syntax = std::find_if(COMMANDS.begin(), COMMANDS.end(),
                                         [&](const CommandSyntax& known) { return known.name == name; });
        if (syntax == COMMANDS.end()) {
            return Failure{Located(fileName, lineNumber, "unknown command '" + name + "'")};
        }
        Command command{syntax->kind, lineNumber, {}};
        problem = ReadArguments(*syntax, *words, command);
        if (!problem.empty()) {
            return Failure{Located(fileName, lineNumber, problem)};
        }
        script._commands.push_back(std::move(command));
    }
    return script;
}

Result<Script> Script::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Failure{Located(path, 0, "cannot read the script")};
    }
    // One byte more than the limit lets Parse recognise an oversized file by its size, without the
    // rest being read.
    std::string text(MAX_FILE_BYTES + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    // A file shorter than the buffer sets the stream's end and fail flags, so only bad() tells a
    // real read error.
    if (file.bad()) {
        return Failure{Located(path, 0, "cannot read the script")};
    }
    return Parse(text, path);
}

} // namespace host
