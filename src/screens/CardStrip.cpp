/*
 * Derives the whole layout from `_first`, the index of the leftmost visible card. The buttons move
 * that index by one and call `Place` with a glide. `Update` calls it without one when the card
 * count or the width differs from the last placement, which `Place` records at its end.
 */
#include "screens/CardStrip.hpp"

#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "screens/ScreenButton.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

void CardStrip::SetParts(host::Object* content, ScreenButton* previous, ScreenButton* next, float step) {
    assert(content && previous && next && step > 0.0f &&
           "a card strip needs its content, its buttons and a step");
    _content = content;
    _previous = previous;
    _next = next;
    _step = step;
    _previous->AddListener([this] { ShowPrevious(); });
    _next->AddListener([this] { ShowNext(); });
}

int CardStrip::CardCount() const {
    return static_cast<int>(_content->ChildCount());
}

int CardStrip::visibleCount() const {
    // Counts whole steps only: a width of 1000 with a step of 440 gives 2.
    return std::max(1, static_cast<int>(std::floor(gameObject()->size().x / _step)));
}

void CardStrip::ShowNext() {
    if (_first + visibleCount() < CardCount()) {
        ++_first;
        Place(true);
    }
}

void CardStrip::ShowPrevious() {
    if (_first > 0) {
        --_first;
        Place(true);
    }
}

void CardStrip::Update() {
    if (CardCount() != _placedCount || gameObject()->size().x != _placedWidth) {
        Place(false);
    }
}

void CardStrip::Place(bool animate) {
    const int count = CardCount();
    const int visible = visibleCount();
    // A wider strip or fewer cards can leave the index too high: with 5 cards, room for 4 and
    // first at 3, it drops to 1.
    _first = std::clamp(_first, 0, std::max(0, count - visible));
    for (int i = 0; i < count; ++i) {
        host::Object* card = _content->GetChild(static_cast<std::size_t>(i));
        card->SetLocalPosition({static_cast<float>(i) * _step, 0.0f});
        // Cards beyond the strip would lie under its buttons and past the screen's edge.
        card->SetActive(i >= _first && i < _first + visible);
    }
    // Centres the shown cards on x = 0: first 1, two shown and a step of 440 give -440 - 220 =
    // -660, so cards 1 and 2 land at -220 and 220.
    const int shown = std::min(visible, count);
    const float x =
        -static_cast<float>(_first) * _step - static_cast<float>(std::max(shown - 1, 0)) * _step * 0.5f;
    // A glide still running would carry the content away from the new position.
    host::Tween::Cancel(_content);
    if (animate) {
        host::Tween::MoveLocalX(_content, x, SCROLL_TIME).SetEase(host::Ease::OutCubic).SetRealtime(true);
    } else {
        _content->SetLocalPosition({x, _content->localPosition().y});
    }
    _previous->gameObject()->SetActive(_first > 0);
    _next->gameObject()->SetActive(_first + visible < count);
    _placedCount = count;
    _placedWidth = gameObject()->size().x;
}
