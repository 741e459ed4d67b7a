/*
 * Moves one cover between x = 0, where it hides its board, and a resting place beside it. Show,
 * Hide, the slides and the fades all begin with Place, which stops the running tween, sets the
 * starting position and restores opacity; the animated calls then start their own tween.
 */
#include "ingame/Curtain.hpp"

#include "host/CanvasGroup.hpp"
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
    // A cover 600 wide with the default side offset gives 600 + 2 * 300 = 1200.
    return _root->size().x + 2.0f * _sideOffset;
}

void Curtain::Place(float x) {
    assert(_root && "a curtain is used after its cover is set");
    host::Tween::Cancel(_root);
    _root->SetLocalPosition({x, 0.0f, 0.0f});
    // An interrupted fade would otherwise leave the cover partly transparent. Without a group
    // there has been no fade to undo.
    if (auto* group = _root->GetComponent<host::CanvasGroup>()) {
        group->SetAlpha(1.0f);
    }
}

host::CanvasGroup* Curtain::Group() {
    auto* group = _root->GetComponent<host::CanvasGroup>();
    return group != nullptr ? group : _root->AddComponent<host::CanvasGroup>();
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

void Curtain::FadeIn(float time) {
    Place(0.0f);
    Group()->SetAlpha(0.0f);
    host::Tween::AlphaCanvas(_root, 1.0f, time).SetRealtime();
}

void Curtain::FadeOutTo(CurtainDirection to, float time) {
    Place(0.0f);
    const float x = Sign(to) * OffDistance();
    // Called only to make sure the group exists before the fade needs it.
    Group();
    // Placed by hand: the fade that calls back is still running.
    host::Tween::AlphaCanvas(_root, 0.0f, time).SetRealtime().OnComplete([this, x] {
        _root->SetLocalPosition({x, 0.0f, 0.0f});
        // Opaque again only after the move, so the cover does not flash up over the board.
        Group()->SetAlpha(1.0f);
    });
}
