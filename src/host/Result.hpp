#pragma once

#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace host {

// Why a step was refused: one sentence, ready for the log, naming the file, line, byte offset or
// member where reading stopped.
struct Failure {
    std::string message;
};

// What a fallible step gives back: its value, or the failure that prevented it, never both and never a
// partial value. Loaders and parsers (content records, the pack manifest, saved-game bytes, preferences,
// driver scripts, the command line) report this way so that no exception crosses into the caller, and a
// caller passes a failure on unchanged with `return result.Error();`. `Result<void>` is a step that gives
// nothing back but may fail.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : _data(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : _data(std::in_place_index<1>, std::move(failure)) {}

    bool HasValue() const { return _data.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const& {
        assert(HasValue() && "Result: Value() of a failed step");
        return std::get<0>(_data);
    }
    T& Value() & {
        assert(HasValue() && "Result: Value() of a failed step");
        return std::get<0>(_data);
    }
    T&& Value() && {
        assert(HasValue() && "Result: Value() of a failed step");
        return std::get<0>(std::move(_data));
    }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    const Failure& Error() const {
        assert(!HasValue() && "Result: Error() of a step that succeeded");
        return std::get<1>(_data);
    }

private:
    std::variant<T, Failure> _data;
};

template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : _failure(std::move(failure)), _failed(true) {}

    bool HasValue() const { return !_failed; }
    explicit operator bool() const { return HasValue(); }

    const Failure& Error() const {
        assert(_failed && "Result: Error() of a step that succeeded");
        return _failure;
    }

private:
    Failure _failure;
    bool _failed = false;
};

} // namespace host
