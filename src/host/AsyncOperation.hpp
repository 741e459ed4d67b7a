#pragma once

#include "host/Wait.hpp"

#include <memory>

namespace host {

// The progress of a background scene load. A routine can await it directly (`co_await operation;`),
// which waits until it is done.
class AsyncOperation {
public:
    struct State {
        bool isDone = false;
        float progress = 0.0f;
    };

    AsyncOperation() : _state(std::make_shared<State>()) {}
    explicit AsyncOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool isDone() const { return _state->isDone; }
    float progress() const { return _state->progress; }

    operator Wait() const {
        return WaitUntil([state = _state] { return state->isDone; });
    }

private:
    std::shared_ptr<State> _state;
};

} // namespace host
