#pragma once

#include "host/Component.hpp"
#include "host/Vector2.hpp"

class ScreenButton;

namespace host {
class Object;
}

// A row of equal cards that scrolls sideways, a card at a time, when more cards exist than the strip
// is wide enough to show (the cards out of view are inactive): the previous and next buttons appear only when
// there is something to scroll to. The cards are the children of the content object, in order; the strip's
// own rectangle is the room they are shown in (anchor it to stretch with the screen). As a grid (a
// tall strip, on an upright screen) it shows every card instead, a few columns wide and as many rows
// as they take, scaled together to the largest that fits the strip; nothing scrolls.
//
// Lifecycle contract: set the parts before the component is awoken. Every frame it lays the cards
// out again if their number, the strip's size or its arrangement changed; a scroll moves the content
// over `SCROLL_TIME` of real time.
class CardStrip : public host::Component {
public:
    static constexpr float SCROLL_TIME = 0.3f;

    void SetParts(host::Object* content, ScreenButton* previous, ScreenButton* next, float step);
    // `columns` cards side by side, rows `rowStep` apart; 0 columns for the scrolling row.
    void SetGrid(int columns, float rowStep);

    void ShowNext();
    void ShowPrevious();

    int firstShown() const { return _first; }
    // How many cards fit side by side in the strip's width (at least one).
    int visibleCount() const;

protected:
    void Update() override;

private:
    int CardCount() const;
    void Place(bool animate);
    void PlaceGrid();

    host::Object* _content = nullptr;
    ScreenButton* _previous = nullptr;
    ScreenButton* _next = nullptr;
    float _step = 0.0f;
    int _first = 0;
    int _placedCount = -1;
    host::Vector2 _placedSize{-1.0f, -1.0f};
    int _columns = 0;
    float _rowStep = 0.0f;
    int _placedColumns = -1;
};
