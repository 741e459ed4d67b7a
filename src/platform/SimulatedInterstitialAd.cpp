/*
 * Simulates an interstitial that goes from load to ready to shown, each load being spent by one
 * Show. Step, on the main loop, finishes loads and drives the overlay, whose close callback
 * removes it and posts onClosed. Destroy may come from another thread, so it leaves the load and
 * the overlay for the next Step to take down.
 */
#include "platform/SimulatedInterstitialAd.hpp"

#include "host/Application.hpp"
#include "host/HostLog.hpp"
#include "platform/SimulatedAdService.hpp"

namespace platform {

SimulatedInterstitialAd::SimulatedInterstitialAd(SimulatedAdService& service, std::string adUnitId)
    : _unit(service), _adUnitId(std::move(adUnitId)) {
    _unit.service().Register(this);
}

SimulatedInterstitialAd::~SimulatedInterstitialAd() {
    Destroy();
    // No further Step will come to remove the overlay, so it goes here.
    _overlay.reset();
    _unit.service().Unregister(this);
}

void SimulatedInterstitialAd::SetEvents(AdEvents events) {
    _unit.listeners().Clear();
    if (!_destroyed) {
        _unit.listeners().Attach(std::move(events));
    }
}

void SimulatedInterstitialAd::LoadAd(const AdRequest& request) {
    (void)request;
    if (_destroyed) {
        return;
    }
    // A new load gives up an ad that was ready, even if the new load then fails.
    _loaded = false;
    _unit.BeginLoad(_adUnitId);
}

void SimulatedInterstitialAd::Show() {
    // While one overlay is up a second ad may finish loading, but it cannot be shown until the
    // first closes.
    if (_destroyed || !_loaded || _overlay || !host::Application::HasCurrent()) {
        host::HostLog::Write(host::LogLevel::WARNING, "Simulated advertising service: the interstitial for " +
                                                          _adUnitId + " is not ready to show");
        return;
    }
    _loaded = false;
    _overlay = std::make_unique<FullScreenAdOverlay>(
        "InterstitialAd", "Advertisement", _unit.service().settings().interstitialSeconds, nullptr, [this] {
            _overlay.reset();
            _unit.Post([](const AdEvents& events) {
                if (events.onClosed) {
                    events.onClosed();
                }
            });
        });
    _unit.Post([](const AdEvents& events) {
        if (events.onOpening) {
            events.onOpening();
        }
    });
}

void SimulatedInterstitialAd::Destroy() {
    _destroyed = true;
    // Only the atomic flag and the registry, which is usable from any thread, are touched here.
    _unit.listeners().Clear();
}

void SimulatedInterstitialAd::Step(double deltaSeconds) {
    if (_destroyed) {
        _unit.CancelLoad();
        _loaded = false;
        _overlay.reset();
        return;
    }
    if (_unit.StepLoad(deltaSeconds)) {
        _loaded = true;
    }
    if (_overlay) {
        _overlay->Step(deltaSeconds);
    }
}

} // namespace platform
