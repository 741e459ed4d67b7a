#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host {

class Texture;

// Decodes pictures on a thread of its own, so that a round's picture is ready before the boards open
// without a long frame on the main loop. The main loop hands over the file's bytes and polls or waits
// on the returned future; the worker touches nothing but the job it runs.
//
// Lifecycle: the thread starts with the worker and is joined when it is destroyed, after the job it is
// running; jobs not yet started are dropped (their futures report a broken promise, which the store
// never waits on after that point).
class PictureWorker {
public:
    struct Decoded {
        std::shared_ptr<const Texture> texture;
        // Why there is no texture.
        std::string error;
    };

    PictureWorker();
    ~PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    // A plain future, whose `get` moves the picture out: a shared one would keep the texture alive in
    // the shared state until the worker has also let go of its job.
    std::future<Decoded> Decode(std::vector<std::uint8_t> bytes, std::string sourcePath);

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::packaged_task<Decoded()>> _jobs;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace host
