#pragma once

#include "util/NrbfError.hpp"

#include <cassert>
#include <utility>
#include <variant>

// Either a value or the error that prevented it. Reading and writing report failures this way so
// that no exception ever crosses into the caller, and a failed call never yields a partial value.
template <typename T> class NrbfResult {
public:
    NrbfResult(T value) : _data(std::in_place_index<0>, std::move(value)) {}
    NrbfResult(NrbfError error) : _data(std::in_place_index<1>, std::move(error)) {}

    bool HasValue() const { return _data.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const& {
        assert(HasValue() && "NrbfResult: Value() of a failed result");
        return std::get<0>(_data);
    }
    T& Value() & {
        assert(HasValue() && "NrbfResult: Value() of a failed result");
        return std::get<0>(_data);
    }
    T&& Value() && {
        assert(HasValue() && "NrbfResult: Value() of a failed result");
        return std::get<0>(std::move(_data));
    }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    const NrbfError& Error() const {
        assert(!HasValue() && "NrbfResult: Error() of a successful result");
        return std::get<1>(_data);
    }

private:
    std::variant<T, NrbfError> _data;
};
