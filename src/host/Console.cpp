/*
 * Keeps two maps, variables and actions, that share one set of names, and sends every change of a
 * registered variable through one setter. Text from an assignment is split at the first '=',
 * parsed by the kind the variable already has, and passed to that setter, which checks the kind,
 * stores the value and calls the listeners. Resetting takes the same path with the stored default.
 * A refused registration, value or run logs one warning and returns false, or 0 for a listener.
 */
#include "host/Console.hpp"

#include "host/CompositeFormat.hpp"
#include "host/Debug.hpp"
#include "host/NumberText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace host {

namespace {

// Longer value texts are refused before parsing; no bool, int or float needs more.
constexpr std::size_t MAX_VALUE_TEXT = 64;

// Sizes are compared first because std::equal reads as many characters of b as a has. The casts
// keep bytes above 127 from reaching tolower as negative values, which it does not accept.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// kindOf only selects the type to read; its current value is ignored. The whole text must be used
// up, so for an int "12" is accepted while "12x", "1.5" and a number too large for an int are
// refused.
std::optional<Console::Value> ParseValue(const Console::Value& kindOf, std::string_view text) {
    if (text.empty() || text.size() > MAX_VALUE_TEXT) {
        return std::nullopt;
    }
    const char* end = text.data() + text.size();
    if (std::holds_alternative<bool>(kindOf)) {
        if (text == "1" || EqualsIgnoringCase(text, "true")) {
            return Console::Value(true);
        }
        if (text == "0" || EqualsIgnoringCase(text, "false")) {
            return Console::Value(false);
        }
        return std::nullopt;
    }
    if (std::holds_alternative<int>(kindOf)) {
        int value = 0;
        const auto result = std::from_chars(text.data(), end, value);
        if (result.ec != std::errc() || result.ptr != end) {
            return std::nullopt;
        }
        return Console::Value(value);
    }
    const std::optional<float> value = NumberText::ParseFloat(text);
    // Refusing non-finite numbers keeps text from bringing in a NaN, which equals nothing, not
    // even itself, and so would count as a change on every set.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return Console::Value(*value);
}

// The value's alternatives are listed in the same order as the first kinds.
Console::Kind KindOf(const Console::Value& value) {
    return static_cast<Console::Kind>(value.index());
}

const char* KindName(Console::Kind kind) {
    switch (kind) {
    case Console::Kind::BOOL:
        return "bool";
    case Console::Kind::INT:
        return "int";
    case Console::Kind::FLOAT:
        return "float";
    case Console::Kind::ACTION:
        break;
    }
    return "action";
}

void Refuse(const std::string& message) {
    Debug::LogWarning("Console: " + message);
}

} // namespace

Console& Console::Instance() {
    static Console console;
    return console;
}

std::string Console::ValueText(const Value& value) {
    // The visitor gets the concrete bool, int or float, so Argument picks the matching kind. A
    // bool gives "True" or "False", which ParseValue reads back because it ignores case.
    return std::visit([](auto v) { return CompositeFormat::Argument(v).Text(); }, value);
}

bool Console::RegisterVariable(std::string name, Value defaultValue) {
    if (_variables.contains(name) || _actions.contains(name)) {
        Refuse("\"" + name + "\" is already registered");
        return false;
    }
    _variables.emplace(std::move(name), Variable{defaultValue, defaultValue, {}});
    return true;
}

void Console::UnregisterVariable(std::string_view name) {
    if (const auto found = _variables.find(name); found != _variables.end()) {
        _variables.erase(found);
    }
}

bool Console::HasVariable(std::string_view name) const {
    return _variables.find(name) != _variables.end();
}

std::optional<Console::Value> Console::GetValue(std::string_view name) const {
    const auto found = _variables.find(name);
    if (found == _variables.end()) {
        return std::nullopt;
    }
    return found->second.value;
}

bool Console::SetValue(std::string_view name, Value value) {
    const auto found = _variables.find(name);
    if (found == _variables.end()) {
        Refuse("no variable named \"" + std::string(name) + "\"");
        return false;
    }
    Variable& variable = found->second;
    if (KindOf(value) != KindOf(variable.value)) {
        Refuse("\"" + std::string(name) + "\" is a " + KindName(KindOf(variable.value)) +
               " variable, not a " + KindName(KindOf(value)) + " one");
        return false;
    }
    if (value == variable.value) {
        return true;
    }
    // Stored before the listeners run, so one that reads the variable back sees the new value.
    variable.value = value;
    // A copy, because a listener may add or remove listeners, or unregister the variable.
    const std::map<int, Listener> listeners = variable.listeners;
    // Ids only grow, so listeners run in the order they were added. One removed during the round
    // is still called this time, and one added waits for the next change. The variable may be gone
    // after any call, so the loop passes the value parameter and does not touch the entry again.
    for (const auto& [id, listener] : listeners) {
        listener(value);
    }
    return true;
}

bool Console::SetValueFromText(std::string_view name, std::string_view text) {
    const auto found = _variables.find(name);
    if (found == _variables.end()) {
        Refuse("no variable named \"" + std::string(name) + "\"");
        return false;
    }
    const std::optional<Value> value = ParseValue(found->second.value, text);
    if (!value) {
        // Only the first 64 characters are quoted, so a long refused text cannot fill the log.
        Refuse("\"" + std::string(text.substr(0, MAX_VALUE_TEXT)) + "\" is not a " +
               KindName(KindOf(found->second.value)) + " value for \"" + std::string(name) + "\"");
        return false;
    }
    return SetValue(name, *value);
}

bool Console::ResetToDefault(std::string_view name) {
    const auto found = _variables.find(name);
    if (found == _variables.end()) {
        Refuse("no variable named \"" + std::string(name) + "\"");
        return false;
    }
    return SetValue(name, found->second.defaultValue);
}

int Console::AddListener(std::string_view name, Listener listener) {
    const auto found = _variables.find(name);
    if (found == _variables.end()) {
        Refuse("no variable named \"" + std::string(name) + "\" to listen to");
        return 0;
    }
    // One counter serves all variables and starts at 1, which leaves 0 free to mean failure.
    const int id = _nextListenerId++;
    found->second.listeners.emplace(id, std::move(listener));
    return id;
}

void Console::RemoveListener(std::string_view name, int id) {
    if (const auto found = _variables.find(name); found != _variables.end()) {
        found->second.listeners.erase(id);
    }
}

bool Console::RegisterAction(std::string name, Action action) {
    if (_actions.contains(name) || _variables.contains(name)) {
        Refuse("\"" + name + "\" is already registered");
        return false;
    }
    _actions.emplace(std::move(name), std::move(action));
    return true;
}

bool Console::UnregisterAction(std::string_view name) {
    const auto found = _actions.find(name);
    if (found == _actions.end()) {
        return false;
    }
    _actions.erase(found);
    return true;
}

bool Console::HasAction(std::string_view name) const {
    return _actions.find(name) != _actions.end();
}

bool Console::RunAction(std::string_view name) {
    const auto found = _actions.find(name);
    if (found == _actions.end()) {
        Refuse("no action named \"" + std::string(name) + "\"");
        return false;
    }
    // A copy, because the action may unregister itself while it runs.
    const Action action = found->second;
    action();
    return true;
}

bool Console::ApplyAssignment(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        Refuse("\"" + std::string(assignment.substr(0, 200)) + "\" is not of the form Name=value");
        return false;
    }
    // "Speed=2=3" gives the name "Speed" and the text "2=3". Nothing is trimmed, so a space before
    // the '=' belongs to the name; an empty text after it is refused for every kind.
    return SetValueFromText(assignment.substr(0, equals), assignment.substr(equals + 1));
}

std::vector<Console::Entry> Console::List() const {
    std::vector<Entry> entries;
    entries.reserve(_variables.size() + _actions.size());
    for (const auto& [name, variable] : _variables) {
        entries.push_back(
            {name, KindOf(variable.value), ValueText(variable.value), ValueText(variable.defaultValue)});
    }
    for (const auto& [name, action] : _actions) {
        entries.push_back({name, Kind::ACTION, {}, {}});
    }
    // Each map is ordered by itself, but the two were appended one after the other, so the joined
    // list is sorted again. No name is in both maps, so no ties arise.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

} // namespace host
