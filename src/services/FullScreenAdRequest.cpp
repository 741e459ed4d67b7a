/*
 * Runs a full-screen advertisement from the show request to its close and clean-up. The state is
 * read and changed under `_mutex`; the close callback and the release actions are taken out under
 * the lock and run after it is dropped. The callback gets false when there was no ad to show and
 * true when it is run by `CloseAd`.
 */
#include "services/FullScreenAdRequest.hpp"

#include "content/CommonConstants.hpp"
#include "host/Object.hpp"

void FullScreenAdRequest::ShowAd(OnClosed onClosed, const std::function<void()>& keepCallbacks) {
    std::unique_lock lock(_mutex);
    if (!HoldsAd()) {
        // Unlocked first, so the callback may call back into this object.
        lock.unlock();
        if (onClosed) {
            onClosed(false);
        }
        return;
    }
    // Runs with the mutex held, and only once an ad is known to be held.
    keepCallbacks();
    _onClosed = std::move(onClosed);
    if (IsAdLoaded()) {
        ShowHeldAd();
        return;
    }
    lock.unlock();
    StartCoroutine(ProcessWaitLoad(), _waitRoutineName);
}

host::Routine FullScreenAdRequest::ProcessWaitLoad() {
    for (;;) {
        {
            // The inner scope drops the lock before the wait, so other calls are not blocked
            // meanwhile. The ad may be given up during a wait, hence the fresh check in each
            // round.
            std::lock_guard lock(_mutex);
            if (!HoldsAd()) {
                co_return;
            }
            if (IsAdLoaded()) {
                ShowHeldAd();
                co_return;
            }
        }
        co_await content::CommonConstants::WaitLoopSeconds;
    }
}

void FullScreenAdRequest::CloseAd() {
    OnClosed onClosed;
    Release release;
    {
        std::lock_guard lock(_mutex);
        // Taking the callback out under the lock makes a second close find none, so it runs once
        // at most.
        onClosed = std::move(_onClosed);
        _onClosed = nullptr;
        if (HoldsAd()) {
            release = TakeClosedAd();
        }
    }
    if (onClosed) {
        onClosed(true);
    }
    Run(release);
}

void FullScreenAdRequest::MarkShown() {
    std::lock_guard lock(_mutex);
    _shown = true;
}

bool FullScreenAdRequest::IsHeld() const {
    std::lock_guard lock(_mutex);
    return HoldsAd();
}

std::string FullScreenAdRequest::AdName() const {
    std::lock_guard lock(_mutex);
    return _adName;
}

void FullScreenAdRequest::SetAdName(const std::string& adName) {
    std::lock_guard lock(_mutex);
    _adName = adName;
}

void FullScreenAdRequest::Update() {
    Release release;
    bool spent = false;
    {
        std::lock_guard lock(_mutex);
        release = TakeForUpdate();
        // Evaluated after the update step, which may have given up the ad. A request that was
        // never marked shown is kept, even when it holds nothing.
        spent = _shown && !HoldsAd();
    }
    Run(release);
    if (spent) {
        host::Object::Destroy(gameObject());
    }
}

void FullScreenAdRequest::OnDestroy() {
    Release release;
    {
        std::lock_guard lock(_mutex);
        release = TakeAll();
        // A callback still pending is dropped without being called.
        _onClosed = nullptr;
    }
    Run(release);
}

void FullScreenAdRequest::Run(const Release& release) {
    if (release) {
        release();
    }
}
