/*
 * Feeds one worker thread from a queue, with a single mutex and condition variable signalling new
 * work, finished work and shutdown alike.
 */
#include "platform/NotificationThread.hpp"

#include <cassert>

namespace platform {

// `_thread` is declared last, so the state `Run` uses exists before the worker starts.
NotificationThread::NotificationThread() : _thread([this] { Run(); }) {}

NotificationThread::~NotificationThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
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
    std::unique_lock lock(_mutex);
    // With 5 posted and 3 done, this waits for 5; later posts do not extend the wait.
    const std::uint64_t target = _posted;
    return _changed.wait_for(lock, timeout, [this, target] { return _done >= target; });
}

void NotificationThread::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_tasks.empty(); });
        // Stopping counts only once the queue is empty, so queued tasks still run.
        if (_tasks.empty()) {
            return;
        }
        std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        // Tasks run unlocked, so that they may post again.
        lock.unlock();
        task();
        lock.lock();
        ++_done;
        _changed.notify_all();
    }
}

} // namespace platform
