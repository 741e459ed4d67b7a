#pragma once

#include <map>
#include <mutex>
#include <vector>

namespace platform {

// The listeners of one advertising object, shared between the main loop (attach, detach) and the
// notification thread (deliver).
//
// Contract: once `Detach` or `Clear` returns, that listener is never called again: a delivery holds
// the registry's lock while it calls, so a detach from another thread waits for a call in progress.
// A listener may detach itself or others from inside its own call. Whoever attaches or detaches must
// not hold a lock that a listener takes, or the two threads wait for each other.
template <typename Events> class ListenerRegistry {
public:
    int Attach(Events events) {
        std::lock_guard lock(_mutex);
        const int id = _nextId++;
        _listeners.emplace(id, std::move(events));
        return id;
    }

    void Detach(int id) {
        std::lock_guard lock(_mutex);
        _listeners.erase(id);
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        _listeners.clear();
    }

    // Calls `call(events)` for every listener attached when the delivery starts and still attached
    // when its turn comes.
    template <typename Call> void Deliver(const Call& call) {
        std::lock_guard lock(_mutex);
        std::vector<int> ids;
        ids.reserve(_listeners.size());
        for (const auto& entry : _listeners) {
            ids.push_back(entry.first);
        }
        for (int id : ids) {
            const auto found = _listeners.find(id);
            if (found != _listeners.end()) {
                // A copy, since the listener may detach itself while it runs.
                const Events events = found->second;
                call(events);
            }
        }
    }

private:
    std::recursive_mutex _mutex;
    std::map<int, Events> _listeners;
    int _nextId = 1;
};

} // namespace platform
