#include "platform/SimulatedInterstitialAd.hpp"

#include "host/Application.hpp"
#include "host/HostLog.hpp"
#include "platform/SimulatedAdService.hpp"

namespace platform {

namespace {

constexpr double EPSILON = 1e-6;

} // namespace

SimulatedInterstitialAd::SimulatedInterstitialAd(SimulatedAdService& service, std::string adUnitId)
    : _service(service), _adUnitId(std::move(adUnitId)) {
    _service.Register(this);
}

SimulatedInterstitialAd::~SimulatedInterstitialAd() {
    Destroy();
    _overlay.reset();
    _service.Unregister(this);
}

void SimulatedInterstitialAd::SetEvents(AdEvents events) {
    _listeners->Clear();
    if (!_destroyed) {
        _listeners->Attach(std::move(events));
    }
}

void SimulatedInterstitialAd::Post(std::function<void(const AdEvents&)> deliver) {
    _service.notifications().Post(
        [listeners = _listeners, deliver = std::move(deliver)] { listeners->Deliver(deliver); });
}

void SimulatedInterstitialAd::LoadAd(const AdRequest& request) {
    (void)request;
    if (_destroyed) {
        return;
    }
    // The answer, good or bad, comes after the service's round trip.
    _loadFailure = SimulatedAdService::LoadFailure(_adUnitId);
    _loading = true;
    _loaded = false;
    _loadLeft = _service.settings().loadDelaySeconds;
    _service.EnsureStepping();
}

void SimulatedInterstitialAd::Show() {
    if (_destroyed || !_loaded || _overlay || !host::Application::HasCurrent()) {
        host::HostLog::Write(host::LogLevel::WARNING, "Simulated advertising service: the interstitial for " +
                                                          _adUnitId + " is not ready to show");
        return;
    }
    _loaded = false;
    _overlay = std::make_unique<FullScreenAdOverlay>(
        "InterstitialAd", "Advertisement", _service.settings().interstitialSeconds, nullptr, [this] {
            _overlay.reset();
            Post([](const AdEvents& events) {
                if (events.onClosed) {
                    events.onClosed();
                }
            });
        });
    Post([](const AdEvents& events) {
        if (events.onOpening) {
            events.onOpening();
        }
    });
}

void SimulatedInterstitialAd::Destroy() {
    _destroyed = true;
    _listeners->Clear();
}

void SimulatedInterstitialAd::Step(double deltaSeconds) {
    if (_destroyed) {
        _loading = false;
        _loaded = false;
        _overlay.reset();
        return;
    }
    if (_loading) {
        _loadLeft -= deltaSeconds;
        if (_loadLeft <= EPSILON) {
            _loading = false;
            if (_loadFailure) {
                Post([message = *_loadFailure](const AdEvents& events) {
                    if (events.onFailedToLoad) {
                        events.onFailedToLoad(message);
                    }
                });
            } else {
                _loaded = true;
                Post([](const AdEvents& events) {
                    if (events.onLoaded) {
                        events.onLoaded();
                    }
                });
            }
        }
    }
    if (_overlay) {
        _overlay->Step(deltaSeconds);
    }
}

} // namespace platform
