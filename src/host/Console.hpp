#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

// The debug console's registry: typed variables (bool, int, float) that a developer can change while
// the game runs, with listeners told of every change, and named actions registered and unregistered
// at run time. The command line (`--set "Name=value"`), the script driver (`set`, `console`) and the
// console overlay all go through here. Names may contain spaces ("Display debug Token Marker").
// A call naming an unknown variable or action, or giving a value that does not fit, is refused:
// false and one log line. Main loop only.
class Console {
public:
    enum class Kind { BOOL, INT, FLOAT, ACTION };
    using Value = std::variant<bool, int, float>;
    using Listener = std::function<void(const Value& value)>;
    using Action = std::function<void()>;

    // One line of the listing; the two values are empty for an action.
    struct Entry {
        std::string name;
        Kind kind;
        std::string value;
        std::string defaultValue;
    };

    static Console& Instance();

    // A variable starts at its default; its kind is the default's. False (logged) when the name is taken.
    bool RegisterVariable(std::string name, Value defaultValue);
    void UnregisterVariable(std::string_view name);
    bool HasVariable(std::string_view name) const;
    std::optional<Value> GetValue(std::string_view name) const;
    // The value must be of the variable's kind. Listeners run when the value actually changes.
    bool SetValue(std::string_view name, Value value);
    // Reads "true"/"false"/"1"/"0" for a bool, a decimal integer for an int, a decimal number for a float.
    bool SetValueFromText(std::string_view name, std::string_view text);
    bool ResetToDefault(std::string_view name);
    // 0 when there is no such variable (logged); otherwise an id for `RemoveListener`.
    int AddListener(std::string_view name, Listener listener);
    void RemoveListener(std::string_view name, int id);

    // False (logged) when the name is taken.
    bool RegisterAction(std::string name, Action action);
    bool UnregisterAction(std::string_view name);
    bool HasAction(std::string_view name) const;
    // An action may unregister itself or others while it runs.
    bool RunAction(std::string_view name);

    // "Name=value", as the command line gives it; the name ends at the first '='.
    bool ApplyAssignment(std::string_view assignment);

    // Every variable and action, ordered by name.
    std::vector<Entry> List() const;

    static std::string ValueText(const Value& value);

private:
    struct Variable {
        Value value;
        Value defaultValue;
        std::map<int, Listener> listeners;
    };

    std::map<std::string, Variable, std::less<>> _variables;
    std::map<std::string, Action, std::less<>> _actions;
    int _nextListenerId = 1;
};

} // namespace host
