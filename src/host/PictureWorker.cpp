/*
 * Runs decode jobs one at a time, oldest first. Decode wraps the bytes and path in a packaged
 * task, queues it under the mutex and wakes Run, which takes it off the queue and fulfils the
 * caller's future.
 */
#include "host/PictureWorker.hpp"

#include "host/Texture.hpp"

namespace host {

// The thread can enter Run before this constructor returns, so `_thread` stays the last member:
// the mutex, queue and flag are then built first.
PictureWorker::PictureWorker() : _thread([this] { Run(); }) {}

PictureWorker::~PictureWorker() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

std::future<PictureWorker::Decoded> PictureWorker::Decode(std::vector<std::uint8_t> bytes,
                                                          std::string sourcePath) {
    std::packaged_task<Decoded()> job(
        [bytes = std::move(bytes), sourcePath = std::move(sourcePath)]() mutable {
            Decoded decoded;
            Result<std::shared_ptr<Texture>> texture = Texture::Decode(bytes, std::move(sourcePath));
            if (texture) {
                decoded.texture = std::move(*texture);
            } else {
                decoded.error = texture.Error().message;
            }
            return decoded;
        });
    std::future<Decoded> result = job.get_future();
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
    return result;
}

void PictureWorker::Run() {
    while (true) {
        std::packaged_task<Decoded()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Called without the lock, so Decode never waits for a decode; an exception from the job
        // lands in its future.
        job();
    }
}

} // namespace host
