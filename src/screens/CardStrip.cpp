/*
 * Lays out the children of a content object either as a centred row that scrolls by one card or as
 * a grid scaled to fit. Update compares the card count, strip size and column count with those of
 * the last layout and calls Place or PlaceGrid when one differs, so adding cards or calling
 * SetGrid needs no further call. The arrows change the first shown card and call Place with
 * animation.
 */
#include "screens/CardStrip.hpp"

#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "ui/ScreenButton.hpp"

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

// Each card is counted with its gap, so with a step of 440 a strip 1580 wide gives 3.59, hence 3.
// The minimum of one keeps a card in view in a strip narrower than a step.
int CardStrip::visibleCount() const {
    return std::max(1, static_cast<int>(std::floor(gameObject()->size().x / _step)));
}

void CardStrip::ShowNext() {
    // Stops when the last card is in view: with 5 cards and 3 visible, _first goes no further than
    // 2. In a grid the call does nothing.
    if (_columns == 0 && _first + visibleCount() < CardCount()) {
        ++_first;
        Place(true);
    }
}

void CardStrip::ShowPrevious() {
    if (_columns == 0 && _first > 0) {
        --_first;
        Place(true);
    }
}

void CardStrip::SetGrid(int columns, float rowStep) {
    assert(columns >= 0 && (columns == 0 || rowStep > 0.0f) && "a grid needs its rows' step");
    _columns = columns;
    _rowStep = rowStep;
}

void CardStrip::Update() {
    // The placed values start at -1, which no real count or size equals, so the first frame always
    // lays the cards out.
    if (CardCount() != _placedCount || gameObject()->size() != _placedSize || _columns != _placedColumns) {
        if (_columns > 0) {
            PlaceGrid();
        } else {
            Place(false);
        }
    }
}

void CardStrip::PlaceGrid() {
    const int count = CardCount();
    // Rounds up: 7 cards in 2 columns take (7 + 1) / 2 = 4 rows. At least one row is assumed so
    // that an empty strip does not divide by a zero height below.
    const int rows = std::max(1, (count + _columns - 1) / _columns);
    const float width = static_cast<float>(_columns) * _step;
    const float height = static_cast<float>(rows) * _rowStep;
    for (int i = 0; i < count; ++i) {
        host::Object* card = _content->GetChild(static_cast<std::size_t>(i));
        const int column = i % _columns;
        const int row = i / _columns;
        // A last row that is not full is centred.
        const int inRow = std::min(_columns, count - row * _columns);
        card->SetLocalPosition({(static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * _step,
                                (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * _rowStep});
        card->SetActive(true);
    }
    const host::Vector2 room = gameObject()->size();
    const float scale = std::min(room.x / width, room.y / height);
    // A scroll still running from the row arrangement would otherwise go on moving the content off
    // centre.
    host::Tween::Cancel(_content);
    _content->SetLocalPosition({0.0f, 0.0f});
    _content->SetLocalScale({scale, scale});
    _first = 0;
    _previous->gameObject()->SetActive(false);
    _next->gameObject()->SetActive(false);
    _placedCount = count;
    _placedSize = room;
    _placedColumns = _columns;
}

void CardStrip::Place(bool animate) {
    const int count = CardCount();
    const int visible = visibleCount();
    // The count may have dropped or the strip widened since the last layout, so _first is pulled
    // back until the view is filled, or to 0 when every card fits.
    _first = std::clamp(_first, 0, std::max(0, count - visible));
    for (int i = 0; i < count; ++i) {
        host::Object* card = _content->GetChild(static_cast<std::size_t>(i));
        card->SetLocalPosition({static_cast<float>(i) * _step, 0.0f});
        // Cards beyond the strip would lie under its buttons and past the screen's edge.
        card->SetActive(i >= _first && i < _first + visible);
    }
    const int shown = std::min(visible, count);
    // Centres the shown cards on the strip. With _first 1, 3 shown and a step of 440, x = -440 -
    // 440 = -880, which puts card 2, the middle one at 880, in the centre.
    const float x =
        -static_cast<float>(_first) * _step - static_cast<float>(std::max(shown - 1, 0)) * _step * 0.5f;
    host::Tween::Cancel(_content);
    // Undoes the scale a grid may have left on the content.
    _content->SetLocalScale({1.0f, 1.0f});
    if (animate) {
        host::Tween::MoveLocalX(_content, x, SCROLL_TIME).SetEase(host::Ease::OutCubic).SetRealtime(true);
    } else {
        _content->SetLocalPosition({x, _content->localPosition().y});
    }
    _previous->gameObject()->SetActive(_first > 0);
    _next->gameObject()->SetActive(_first + visible < count);
    // Recorded here too, so that Update does not see a change after an animated scroll and cut it
    // short by placing the content at once.
    _placedCount = count;
    _placedSize = gameObject()->size();
    _placedColumns = _columns;
}
