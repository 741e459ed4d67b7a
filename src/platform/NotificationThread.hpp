#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// A worker thread that runs posted tasks one after the other, in the order posted: the simulated
// advertising service delivers every notification from here, as a phone's advertising service does
// from its own thread.
//
// Where the build has no threads (`host::ThreadSupport`), the tasks wait in the queue until `Flush`
// runs them on the caller's thread, the main loop.
//
// Lifecycle: the destructor runs what is still queued, then joins. Tasks must not destroy the thread.
class NotificationThread {
public:
    NotificationThread();
    ~NotificationThread();
    NotificationThread(const NotificationThread&) = delete;
    NotificationThread& operator=(const NotificationThread&) = delete;

    void Post(std::function<void()> task);
    // Waits until every task posted before the call has run, at most `timeout`; false on timeout.
    // Called from another thread than this one.
    bool Flush(std::chrono::milliseconds timeout);
    std::thread::id Id() const { return _thread.get_id(); }

private:
    void Run();
    // Without a thread: runs queued tasks on the calling thread until `target` have run.
    void RunQueued(std::uint64_t target);

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _tasks;
    std::uint64_t _posted = 0;
    std::uint64_t _done = 0;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace platform
