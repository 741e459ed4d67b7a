#pragma once

#include "host/Component.hpp"
#include "host/Routine.hpp"

#include <functional>
#include <mutex>
#include <string>

// One load of one full-screen advertisement placement (an interstitial or a rewarded video), on its
// own scene object: the show / wait-for-load / close sequence both kinds share.
//
// Lifecycle contract: made and asked to load by the factory, shown at most once through `ShowAd`,
// closed (`CloseAd`) by the service's closed or failed notification. `onClosed` is called exactly once
// per show: false at once when the advertisement is no longer held, true once the request is over.
// Once shown and closed the holder destroys its own object.
//
// Lock order, for every full-screen request: notifications arrive on the service's thread holding the
// service's own lock, then take `_mutex`. So nothing that waits for a notification in progress
// (setting or detaching handlers, destroying the service object) runs while `_mutex` is held, and no
// caller's callback runs under it either. The hooks below run with `_mutex` held; what they give up
// is released by the step they return, which runs after `_mutex` is released.
class FullScreenAdRequest : public host::Component {
public:
    using OnClosed = std::function<void(bool)>;

    void CloseAd();
    // Told by the factory when it hands the request its show: the holder is of no further use once
    // closed.
    void MarkShown();

protected:
    // What is left to do, outside the lock, with what a hook gave up.
    using Release = std::function<void()>;

    explicit FullScreenAdRequest(const char* waitRoutineName) : _waitRoutineName(waitRoutineName) {}

    // Keeps `onClosed` and shows the advertisement: now when loaded, else as soon as an update finds
    // it loaded. `keepCallbacks` stores the kind's own callbacks under the same lock.
    void ShowAd(OnClosed onClosed, const std::function<void()>& keepCallbacks);
    // Whether the advertisement is still held, read under the lock.
    bool IsHeld() const;
    std::string AdName() const;
    void SetAdName(const std::string& adName);

    void Update() override;
    void OnDestroy() override;

    // Whether the advertisement is still held (not yet closed).
    virtual bool HoldsAd() const = 0;
    virtual bool IsAdLoaded() const = 0;
    virtual void ShowHeldAd() = 0;
    // Gives up the advertisement on its close.
    virtual Release TakeClosedAd() = 0;
    // Gives up what the main loop is to release in this update; nothing by default.
    virtual Release TakeForUpdate() { return nullptr; }
    // Gives up everything held, the kind's callbacks included, as the holder ends.
    virtual Release TakeAll() = 0;

    mutable std::mutex _mutex;

private:
    host::Routine ProcessWaitLoad();
    static void Run(const Release& release);

    // The wait routine's name, kind by kind.
    const char* const _waitRoutineName;
    std::string _adName;
    OnClosed _onClosed;
    bool _shown = false;
};
