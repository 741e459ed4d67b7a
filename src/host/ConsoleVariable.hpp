#pragma once

#include "host/Console.hpp"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace host {

// A typed console variable: registered with its console when made, unregistered when destroyed.
// The value is read through `Value()`; a developer changes it through the console, and listeners
// added here get the new typed value. If the name was taken the variable stays at its default and
// is not listed (the console logs the clash).
//
// A listener must be removed before whatever it refers to goes away.
template <typename T> class ConsoleVariable {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float>,
                  "Console variables are bool, int or float");

public:
    ConsoleVariable(std::string name, T defaultValue, Console& console = Console::Instance())
        : _console(console), _name(std::move(name)), _default(defaultValue),
          _registered(console.RegisterVariable(_name, defaultValue)) {}
    ~ConsoleVariable() {
        if (_registered) {
            _console.UnregisterVariable(_name);
        }
    }
    ConsoleVariable(const ConsoleVariable&) = delete;
    ConsoleVariable& operator=(const ConsoleVariable&) = delete;

    const std::string& Name() const { return _name; }

    T Value() const {
        const std::optional<Console::Value> value = _registered ? _console.GetValue(_name) : std::nullopt;
        return value ? std::get<T>(*value) : _default;
    }

    void SetValue(T value) {
        if (_registered) {
            _console.SetValue(_name, value);
        }
    }

    // 0 when the variable is not registered.
    int AddListener(std::function<void(T)> listener) {
        if (!_registered) {
            return 0;
        }
        return _console.AddListener(_name, [listener = std::move(listener)](const Console::Value& value) {
            listener(std::get<T>(value));
        });
    }

    void RemoveListener(int id) { _console.RemoveListener(_name, id); }

private:
    Console& _console;
    std::string _name;
    T _default;
    bool _registered;
};

} // namespace host
