#pragma once

#include "host/Component.hpp"
#include "host/Routine.hpp"
#include "host/Vector2.hpp"
#include "ingame/RingQueue.hpp"

#include <functional>
#include <memory>
#include <vector>

class DifferenceImageToken;

namespace content {
class PuzzleImagePart;
}

namespace host {
class Image;
class Object;
class Sprite;
} // namespace host

// One of the two picture panels of a round. It shows the picture, keeps one difference token per
// chosen part (in the order given, which is the difference index of every callback and call), turns a
// touch on the picture into "difference i was touched" or "a wrong place was touched", and marks
// found and hinted differences. Both boards of a round carry the same tokens in the same order.
//
// Lifecycle contract: the owner sets the authored parts (`SetParts`), then runs `Initialize` once
// (it takes the picture's touches and makes the first batch of tokens), then `Setup` once per round,
// never two at once on one board. Tokens and debug markers are pooled: made `INCREASE_PART_COUNT` at a
// time, one pair per frame, reused from round to round, never destroyed while the board lives. The
// board follows the console's token offset and marker switch from `Initialize` until it is destroyed.
class Board : public host::Component {
public:
    static constexpr int INCREASE_PART_COUNT = 9;

    using TouchCorrectCallback = std::function<void(int tokenIndex)>;
    using TouchWrongPositionCallback = std::function<void(host::Vector2 screenPosition)>;

    // The authored parts: the token template, the picture (which takes the touches and holds the
    // patches and markers), the check-mark layer and the debug-marker template.
    void SetParts(host::Object* imagePartPrefab, host::Image* mainImage, host::Object* checkMarkRoot,
                  host::Object* debugTokenMarker);

    host::Routine Initialize(TouchCorrectCallback onTouchCorrect,
                             TouchWrongPositionCallback onTouchWrongPosition);
    // Shows `mainSprite` with one token per part; parts at positions [index, index + count) are drawn
    // on this board, the others are transparent but touchable. Spans frames while the pool grows.
    host::Routine Setup(std::shared_ptr<const host::Sprite> mainSprite,
                        std::vector<content::PuzzleImagePart> parts, int index, int count);
    // Every active token and marker back to the pools.
    void ClearTokens();
    // False when the index is out of range or the difference was already found.
    bool Check(int tokenIndex);
    // False when the index is out of range, or the difference is found or already hinted.
    bool ShowHint(int tokenIndex);

    // A copy of the active tokens, in difference order.
    std::vector<DifferenceImageToken*> tokens() const { return _tokens; }
    const std::vector<host::Object*>& debugMarkers() const { return _debugMarkers; }
    // Tokens made so far, active and idle.
    std::size_t PoolSize() const { return _tokens.size() + _tokenBuffer.Count(); }
    host::Image* mainImage() const { return _mainImage; }
    host::Object* checkMarkRoot() const { return _checkMarkRoot; }

    // The tap handler of the picture (a press released without moving; a drag or pinch is no tap):
    // reports the first token under the touch, else a wrong position (the touch's screen position).
    // The picture's own transform takes the touch into picture coordinates, so this holds at any zoom.
    void OnTouch(host::Vector2 screenPosition);

protected:
    void OnDestroy() override;

private:
    host::Routine InitializeMainImage();
    host::Routine IncreaseParts();
    // Sizes marker i to token i's touch area for an extra offset of `extraOffset` picture pixels.
    void FitMarker(std::size_t i, float extraOffset);
    void OnExtraOffsetChanged(float extraOffset);
    void OnDisplayMarkerChanged(bool display);

    host::Object* _imagePartPrefab = nullptr;
    host::Image* _mainImage = nullptr;
    host::Object* _checkMarkRoot = nullptr;
    host::Object* _debugTokenMarker = nullptr;

    RingQueue<DifferenceImageToken*> _tokenBuffer;
    RingQueue<host::Object*> _debugMarkerBuffer;
    std::vector<DifferenceImageToken*> _tokens;
    std::vector<host::Object*> _debugMarkers;

    TouchCorrectCallback _onTouchCorrect;
    TouchWrongPositionCallback _onTouchWrongPosition;
    int _extraOffsetListener = 0;
    int _displayMarkerListener = 0;
};
