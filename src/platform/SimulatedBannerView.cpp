#include "platform/SimulatedBannerView.hpp"

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "platform/OverlayFactory.hpp"
#include "platform/SimulatedAdService.hpp"

namespace platform {

namespace {

constexpr double EPSILON = 1e-6;

} // namespace

SimulatedBannerView::SimulatedBannerView(SimulatedAdService& service, std::string adUnitId, AdSize size,
                                         AdPosition position)
    : _service(service), _adUnitId(std::move(adUnitId)), _size(size), _position(position) {
    _service.Register(this);
}

SimulatedBannerView::~SimulatedBannerView() {
    Destroy();
    _service.Unregister(this);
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
    return "Center";
}

void SimulatedBannerView::SetEvents(AdEvents events) {
    _listeners->Clear();
    if (!_destroyed) {
        _listeners->Attach(std::move(events));
    }
}

void SimulatedBannerView::Post(std::function<void(const AdEvents&)> deliver) {
    _service.notifications().Post(
        [listeners = _listeners, deliver = std::move(deliver)] { listeners->Deliver(deliver); });
}

void SimulatedBannerView::LoadAd(const AdRequest& request) {
    (void)request;
    if (_destroyed) {
        return;
    }
    // The answer, good or bad, comes after the service's round trip.
    _loadFailure = SimulatedAdService::LoadFailure(_adUnitId);
    _loading = true;
    _loadLeft = _service.settings().loadDelaySeconds;
    _service.EnsureStepping();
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
    _loading = false;
    _loaded = false;
    _listeners->Clear();
    OverlayFactory::Close(_strip);
}

bool SimulatedBannerView::IsDrawn() const {
    const std::shared_ptr<host::Object> strip = _strip.lock();
    return strip && !strip->IsDestroyed() && strip->activeSelf();
}

void SimulatedBannerView::Step(double deltaSeconds) {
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
    UpdateStrip();
}

void SimulatedBannerView::UpdateStrip() {
    if (!_loaded || _destroyed || !host::Application::HasCurrent()) {
        return;
    }
    if (!OverlayFactory::IsOpen(_strip)) {
        host::Object* root = OverlayFactory::CreateRoot(std::string("AdBanner_") + AnchorName(_position));
        host::Object* strip = host::Object::Create("Strip", root);
        strip->SetSize({static_cast<float>(_size.width), static_cast<float>(_size.height)});
        strip->AddComponent<host::Image>()->SetColor({0.85f, 0.85f, 0.8f, 1.0f});
        OverlayFactory::AddLabel(strip, "Label", "Advertisement", {0.0f, 0.0f},
                                 {static_cast<float>(_size.width), static_cast<float>(_size.height)}, 24)
            ->SetColor({0.2f, 0.2f, 0.2f, 1.0f});
        _strip = root->WeakPtr();
    }
    const std::shared_ptr<host::Object> root = _strip.lock();
    root->SetActive(!_hidden);
    // The anchor is found in the canvas's units, which follow the window's shape.
    const auto* canvas = root->GetComponent<host::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    const host::Vector2 half = host::Application::Current().screenSize() / (2.0f * scale);
    const host::Vector2 halfSize{_size.width / 2.0f, _size.height / 2.0f};
    float x = 0.0f;
    float y = 0.0f;
    switch (_position) {
    case AdPosition::TOP_LEFT:
    case AdPosition::BOTTOM_LEFT:
        x = -half.x + halfSize.x;
        break;
    case AdPosition::TOP_RIGHT:
    case AdPosition::BOTTOM_RIGHT:
        x = half.x - halfSize.x;
        break;
    default:
        break;
    }
    switch (_position) {
    case AdPosition::TOP:
    case AdPosition::TOP_LEFT:
    case AdPosition::TOP_RIGHT:
        y = half.y - halfSize.y;
        break;
    case AdPosition::BOTTOM:
    case AdPosition::BOTTOM_LEFT:
    case AdPosition::BOTTOM_RIGHT:
        y = -half.y + halfSize.y;
        break;
    case AdPosition::CENTER:
        break;
    }
    root->Find("Strip")->SetLocalPosition({x, y, 0.0f});
}

} // namespace platform
