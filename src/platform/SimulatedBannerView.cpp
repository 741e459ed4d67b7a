/*
 * Simulates a banner whose visible strip is derived from three flags: loaded, hidden and
 * destroyed. LoadAd only starts a timed load; the per-frame Step completes it, and UpdateStrip
 * then builds or toggles the overlay. Show and Hide may come before the load finishes, because the
 * hidden flag is applied once the strip exists. Destroy is final, as nothing clears its flag.
 */
#include "platform/SimulatedBannerView.hpp"

#include "host/Application.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "platform/OverlayFactory.hpp"
#include "platform/SimulatedAdService.hpp"

namespace platform {

SimulatedBannerView::SimulatedBannerView(SimulatedAdService& service, std::string adUnitId, AdSize size,
                                         AdPosition position)
    : _unit(service), _adUnitId(std::move(adUnitId)), _size(size), _position(position) {
    // The service receives a raw pointer and the unit keeps a reference to the service, so the
    // service must outlive this banner.
    _unit.service().Register(this);
}

SimulatedBannerView::~SimulatedBannerView() {
    Destroy();
    // Must happen before the memory goes, or the service would keep stepping a dead pointer.
    _unit.service().Unregister(this);
}

const char* SimulatedBannerView::AnchorName(AdPosition position) {
    switch (position) {
    case AdPosition::TOP:
        return "Top";
    case AdPosition::BOTTOM:
        return "Bottom";
    case AdPosition::TOP_LEFT:
        return "TopLeft";
    case AdPosition::TOP_RIGHT:
        return "TopRight";
    case AdPosition::BOTTOM_LEFT:
        return "BottomLeft";
    case AdPosition::BOTTOM_RIGHT:
        return "BottomRight";
    case AdPosition::CENTER:
        return "Center";
    }
    // Reached only by a value outside the enumerators; it matches the centred default in PinStrip.
    return "Center";
}

void SimulatedBannerView::SetEvents(AdEvents events) {
    // Clearing first makes the new events replace the old ones instead of adding a second
    // listener. After Destroy the registry stays empty.
    _unit.listeners().Clear();
    if (!_destroyed) {
        _unit.listeners().Attach(std::move(events));
    }
}

void SimulatedBannerView::LoadAd(const AdRequest& request) {
    (void)request;
    if (_destroyed) {
        return;
    }
    _unit.BeginLoad(_adUnitId);
}

void SimulatedBannerView::Show() {
    _hidden = false;
    UpdateStrip();
}

void SimulatedBannerView::Hide() {
    _hidden = true;
    UpdateStrip();
}

void SimulatedBannerView::Destroy() {
    _destroyed = true;
    _unit.CancelLoad();
    _loaded = false;
    // Notifications already queued share this registry, so emptying it keeps them from reaching
    // the former listeners.
    _unit.listeners().Clear();
    OverlayFactory::Close(_strip);
}

void SimulatedBannerView::Step(double deltaSeconds) {
    if (_unit.StepLoad(deltaSeconds)) {
        // Only success is recorded. A failed reload leaves the flag alone, so a strip from an
        // earlier load stays up.
        _loaded = true;
    }
    UpdateStrip();
}

void SimulatedBannerView::UpdateStrip() {
    if (!_loaded || _destroyed || !host::Application::HasCurrent()) {
        return;
    }
    // Also true when an earlier strip's root has been destroyed, in which case the next frame
    // builds a new one.
    if (!OverlayFactory::IsOpen(_strip)) {
        host::Object* root = OverlayFactory::CreateRoot(std::string("AdBanner_") + AnchorName(_position));
        host::Object* strip = host::Object::Create("Strip", root);
        strip->SetSize({static_cast<float>(_size.width), static_cast<float>(_size.height)});
        strip->AddComponent<host::Image>()->SetColor({0.85f, 0.85f, 0.8f, 1.0f});
        OverlayFactory::AddLabel(strip, "Label", "Advertisement", {0.0f, 0.0f},
                                 {static_cast<float>(_size.width), static_cast<float>(_size.height)}, 24)
            ->SetColor({0.2f, 0.2f, 0.2f, 1.0f});
        PinStrip(strip);
        _strip = root->WeakPtr();
    }
    // The lock yields an object here: either IsOpen has just found the root or the block above has
    // just stored it. A hidden banner is built too, but left inactive.
    _strip.lock()->SetActive(!_hidden);
}

void SimulatedBannerView::PinStrip(host::Object* strip) const {
    // Pinned by its anchor corner or edge inside the safe area, clear of a notch and rounded corners
    // on every window shape; the layout follows the window from then on.
    float x = 0.5f;
    // 0.5 is the middle of an axis, kept by the edges and the centre where no case changes it.
    float y = 0.5f;
    switch (_position) {
    case AdPosition::TOP_LEFT:
    case AdPosition::BOTTOM_LEFT:
        x = 0.0f;
        break;
    case AdPosition::TOP_RIGHT:
    case AdPosition::BOTTOM_RIGHT:
        x = 1.0f;
        break;
    default:
        break;
    }
    switch (_position) {
    case AdPosition::TOP:
    case AdPosition::TOP_LEFT:
    case AdPosition::TOP_RIGHT:
        y = 1.0f;
        break;
    case AdPosition::BOTTOM:
    case AdPosition::BOTTOM_LEFT:
    case AdPosition::BOTTOM_RIGHT:
        y = 0.0f;
        break;
    case AdPosition::CENTER:
        break;
    }
    const host::Vector2 halfSize{_size.width / 2.0f, _size.height / 2.0f};
    strip->SetInsideSafeArea(true);
    // The offset moves the strip's centre inwards by half its size, so its border touches the
    // anchor. A 320x50 strip at BOTTOM_RIGHT has x = 1 and y = 0, giving (-160, 25); at CENTER
    // both terms are zero.
    strip->Pin({x, y}, {(0.5f - x) * 2.0f * halfSize.x, (0.5f - y) * 2.0f * halfSize.y});
}

} // namespace platform
