#include "ingame/Curtain.hpp"

#include "host/Object.hpp"
#include "host/Tween.hpp"

#include <cassert>

namespace {
float Sign(CurtainDirection direction) {
    return static_cast<float>(static_cast<int>(direction));
}
} // namespace

float Curtain::OffDistance() const {
    assert(_root && "a curtain is used after its cover is set");
    return _root->size().x + 2.0f * _sideOffset;
}

void Curtain::Place(float x) {
    assert(_root && "a curtain is used after its cover is set");
    host::Tween::Cancel(_root);
    _root->SetLocalPosition({x, 0.0f, 0.0f});
}

void Curtain::Show() {
    Place(0.0f);
}

void Curtain::Hide() {
    Place(-OffDistance());
}

void Curtain::ShowFrom(CurtainDirection from, float time) {
    Place(-Sign(from) * OffDistance());
    host::Tween::MoveLocalX(_root, 0.0f, time).SetRealtime();
}

void Curtain::HideTo(CurtainDirection to, float time) {
    Place(0.0f);
    host::Tween::MoveLocalX(_root, Sign(to) * OffDistance(), time).SetRealtime();
}
