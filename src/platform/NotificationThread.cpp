/*
 * Posting adds a task and raises one count under the mutex; the worker takes tasks from the front,
 * runs them and raises a second count. A flush waits for the second to reach the first, and one
 * condition variable wakes both sides. Without a worker, the flushing or destroying thread runs
 * the queue itself.
 */
#include "platform/NotificationThread.hpp"

#include "host/ThreadSupport.hpp"

#include <cassert>

namespace platform {

NotificationThread::NotificationThread() {
    if (host::ThreadSupport::AVAILABLE) {
        _thread = std::thread([this] { Run(); });
    }
}

NotificationThread::~NotificationThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    } else {
        RunQueued(_posted);
    }
}

void NotificationThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
        ++_posted;
    }
    _changed.notify_all();
}

bool NotificationThread::Flush(std::chrono::milliseconds timeout) {
    assert(std::this_thread::get_id() != _thread.get_id() && "a notification task cannot wait for itself");
    if (!_thread.joinable()) {
        RunQueued(_posted);
        return true;
    }
    std::unique_lock lock(_mutex);
    // Fixed at the call, so later posts do not prolong the wait: with 5 posted and 3 done it ends
    // at 5, even if 2 more arrive.
    const std::uint64_t target = _posted;
    return _changed.wait_for(lock, timeout, [this, target] { return _done >= target; });
}

void NotificationThread::RunQueued(std::uint64_t target) {
    while (_done < target && !_tasks.empty()) {
        std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        task();
        ++_done;
    }
}

void NotificationThread::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_tasks.empty(); });
        // Stopping alone does not end the loop; the queue must be empty too.
        if (_tasks.empty()) {
            return;
        }
        std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        // Tasks run unlocked, so that they may post again.
        lock.unlock();
        task();
        lock.lock();
        // Counted after the task has returned, so a flush cannot end while it still runs.
        ++_done;
        _changed.notify_all();
    }
}

} // namespace platform
