#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Records what callbacks report, from whatever thread they run on, so that a test can wait (bounded)
// for them and check both what came and where it came from.
class EventRecorder {
public:
    void Record(std::string event) {
        std::lock_guard lock(_mutex);
        _events.push_back(std::move(event));
        _threads.push_back(std::this_thread::get_id());
        _changed.notify_all();
    }

    std::vector<std::string> Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }

    // Whether every recorded event came from a thread other than `thread`.
    bool AllOffThread(std::thread::id thread) const {
        std::lock_guard lock(_mutex);
        for (std::thread::id id : _threads) {
            if (id == thread) {
                return false;
            }
        }
        return true;
    }

    bool WaitForCount(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, timeout, [&] { return _events.size() >= count; });
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        _events.clear();
        _threads.clear();
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _events;
    std::vector<std::thread::id> _threads;
};
