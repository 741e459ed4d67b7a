#pragma once

#include "platform/BannerView.hpp"
#include "platform/SimulatedAdUnit.hpp"

#include <memory>
#include <string>

namespace host {
class Object;
}

namespace platform {

class SimulatedAdService;

// A banner of the simulated advertising service: once loaded, a strip of its size at its anchor
// ("AdBanner_<anchor>", labelled "Advertisement") inside the window's safe area, drawn unless hidden.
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

    static const char* AnchorName(AdPosition position);

private:
    void UpdateStrip();
    void PinStrip(host::Object* strip) const;

    SimulatedAdUnit<AdEvents> _unit;
    std::string _adUnitId;
    AdSize _size;
    AdPosition _position;
    bool _loaded = false;
    bool _hidden = false;
    bool _destroyed = false;
    std::weak_ptr<host::Object> _strip;
};

} // namespace platform
