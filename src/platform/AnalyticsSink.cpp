#include "platform/AnalyticsSink.hpp"

#include "host/Console.hpp"
#include "host/ConsoleVariable.hpp"
#include "host/HostLog.hpp"
#include "host/RegularFile.hpp"
#include "host/ThreadSupport.hpp"

#include <nlohmann/json.hpp>

#include <system_error>
#include <type_traits>

namespace platform {

namespace {

// Names and texts come from the game and may hold anything; bad UTF-8 is replaced, never thrown on.
std::string JsonText(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// NaN and infinity have no JSON form; the library writes them as null.
std::string JsonNumber(double value) {
    return nlohmann::json(value).dump();
}

} // namespace

AnalyticsSink::AnalyticsSink(std::optional<std::filesystem::path> dataDirectory, TimeSource now)
    : _now(std::move(now)) {
    // Without a data directory _path stays empty and Append drops every event.
    if (dataDirectory) {
        _path = *dataDirectory / FILE_NAME;
    }
    // If the variable is already registered, this sink holds none of its own and
    // CheckAndFixDependencies goes by _forcedStatus alone.
    if (!host::Console::Instance().HasVariable(FORCED_STATUS_VARIABLE)) {
        _forcedStatusVariable = std::make_unique<host::ConsoleVariable<int>>(FORCED_STATUS_VARIABLE, 0);
    }
}

AnalyticsSink::~AnalyticsSink() {
    // The check's thread is joined first (member order would do it last, after the file is closed).
    if (_check.joinable()) {
        _check.join();
    }
}

void AnalyticsSink::CheckAndFixDependencies(CheckCallback onDone) {
    if (_check.joinable()) {
        _check.join();
    }
    {
        std::lock_guard lock(_checkMutex);
        ++_checksAsked;
    }
    // The console belongs to the main loop: it is read here, not on the check's thread.
    DependencyStatus status = _forcedStatus.load();
    const int forced = _forcedStatusVariable ? _forcedStatusVariable->Value() : 0;
    if (forced >= 1 && forced <= static_cast<int>(DependencyStatus::UNAVAILABLE_OTHER)) {
        status = static_cast<DependencyStatus>(forced);
    }
    auto check = [this, status, onDone = std::move(onDone)] {
        if (onDone) {
            onDone(status);
        }
        std::lock_guard lock(_checkMutex);
        ++_checksDone;
        _checkDone.notify_all();
    };
    if (host::ThreadSupport::AVAILABLE) {
        _check = std::thread(std::move(check));
    } else {
        check();
    }
}

// Returns true at once if no check is outstanding, and false if the timeout passes first.
bool AnalyticsSink::WaitForCheck(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_checkMutex);
    return _checkDone.wait_for(lock, timeout, [this] { return _checksDone >= _checksAsked; });
}

void AnalyticsSink::LogEvent(std::string_view name) {
    Append(FormatLine(_now(), name, {}));
}

void AnalyticsSink::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    Append(FormatLine(_now(), name, parameters));
}

// An event "tap" at 1.5 seconds with the integer parameter "level" of 3 gives {"t": 1.5, "event":
// "tap", "params": [["level", "int", 3]]} and a newline. The type tag keeps an integer distinct
// from a double.
std::string AnalyticsSink::FormatLine(double seconds, std::string_view name,
                                      std::span<const AnalyticsParameter> parameters) {
    std::string line =
        "{\"t\": " + JsonNumber(seconds) + ", \"event\": " + JsonText(name) + ", \"params\": [";
    bool first = true;
    for (const AnalyticsParameter& parameter : parameters) {
        line += first ? "[" : ", [";
        first = false;
        line += JsonText(parameter.name);
        std::visit(
            [&line](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    line += ", \"text\", " + JsonText(value);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    line += ", \"int\", " + std::to_string(value);
                } else {
                    line += ", \"double\", " + JsonNumber(value);
                }
            },
            parameter.value);
        line += "]";
    }
    line += "]}\n";
    return line;
}

void AnalyticsSink::Append(const std::string& line) {
    if (!_path) {
        return;
    }
    if (!_file) {
        std::error_code error;
        std::filesystem::create_directories(_path->parent_path(), error);
        // A link or a FIFO planted at the name is refused: the events go nowhere else, and nothing
        // waits for a reader.
        auto file = std::make_unique<host::RegularFile>(*_path, host::RegularFile::Mode::APPEND);
        if (!file->IsOpen()) {
            if (!_openFailureReported) {
                _openFailureReported = true;
                host::HostLog::Write(host::LogLevel::ERROR,
                                     "Analytics: " + _path->string() + " " + file->Describe() +
                                         "; events are dropped while the game plays on");
            }
            return;
        }
        _file = std::move(file);
    }
    // One write a line, so a run that dies keeps every whole line sent before.
    _file->Write(line);
}

} // namespace platform
