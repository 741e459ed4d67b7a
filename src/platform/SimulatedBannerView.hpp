#pragma once

#include "platform/BannerView.hpp"
#include "platform/ListenerRegistry.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host {
class Object;
}

namespace platform {

class SimulatedAdService;

// A banner of the simulated advertising service: once loaded, a strip of its size at its anchor
// ("AdBanner_<anchor>", labelled "Advertisement"), drawn unless hidden.
class SimulatedBannerView final : public BannerView {
public:
    SimulatedBannerView(SimulatedAdService& service, std::string adUnitId, AdSize size, AdPosition position);
    ~SimulatedBannerView() override;

    void SetEvents(AdEvents events) override;
    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    // Per frame: finishes a load that is due and keeps the strip at its anchor.
    void Step(double deltaSeconds);
    bool IsDrawn() const;

    static const char* AnchorName(AdPosition position);

private:
    void Post(std::function<void(const AdEvents&)> deliver);
    void UpdateStrip();

    SimulatedAdService& _service;
    std::string _adUnitId;
    AdSize _size;
    AdPosition _position;
    std::shared_ptr<ListenerRegistry<AdEvents>> _listeners = std::make_shared<ListenerRegistry<AdEvents>>();
    bool _loading = false;
    bool _loaded = false;
    bool _hidden = false;
    bool _destroyed = false;
    double _loadLeft = 0.0;
    // Why the load in progress will fail, when it will.
    std::optional<std::string> _loadFailure;
    std::weak_ptr<host::Object> _strip;
};

} // namespace platform
