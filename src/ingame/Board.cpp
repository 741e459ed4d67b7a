/*
 * Shows one picture with its difference tokens and reports where it is touched. SetParts comes
 * first, then Initialize, which hooks up the touches and fills the pools, then Setup for each
 * picture. Tokens and debug markers move between the pools and the two lists on the board, always
 * in pairs, so index i means the same difference in both lists. OnTouch only reports a hit or a
 * miss through the callbacks; marking a difference as found is left to a call of Check.
 */
#include "ingame/Board.hpp"

#include "content/GameConstants.hpp"
#include "content/InGameVariables.hpp"
#include "content/PuzzleImagePart.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Sprite.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/PictureGestures.hpp"

#include <cassert>
#include <string>
#include <utility>

namespace {
using content::InGameVariables;
} // namespace

void Board::SetParts(host::Object* imagePartPrefab, host::Image* mainImage, host::Object* checkMarkRoot,
                     host::Object* debugTokenMarker) {
    assert(imagePartPrefab && imagePartPrefab->GetComponent<DifferenceImageToken>() &&
           "a board's token template carries a DifferenceImageToken");
    assert(mainImage && checkMarkRoot && debugTokenMarker && "a board needs its picture, layer and marker");
    _imagePartPrefab = imagePartPrefab;
    _mainImage = mainImage;
    _checkMarkRoot = checkMarkRoot;
    _debugTokenMarker = debugTokenMarker;
}

host::Routine Board::Initialize(TouchCorrectCallback onTouchCorrect,
                                TouchWrongPositionCallback onTouchWrongPosition) {
    assert(_mainImage && "a board is initialised after its parts are set");
    // An id of 0 means not registered yet, so a second Initialize replaces the callbacks below
    // without adding the listeners twice.
    if (_extraOffsetListener == 0) {
        _extraOffsetListener = InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET.AddListener(
            [this](float extraOffset) { OnExtraOffsetChanged(extraOffset); });
        _displayMarkerListener = InGameVariables::DISPLAY_DEBUG_TOKEN_MARKER.AddListener(
            [this](bool display) { OnDisplayMarkerChanged(display); });
    }
    _onTouchCorrect = std::move(onTouchCorrect);
    _onTouchWrongPosition = std::move(onTouchWrongPosition);
    co_await InitializeMainImage();
    co_await IncreaseParts();
}

host::Routine Board::InitializeMainImage() {
    host::Object* picture = _mainImage->gameObject();
    // An existing gesture component is reused, so initialising again does not stack a second one
    // on the picture.
    auto* gestures = picture->GetComponent<PictureGestures>();
    if (gestures == nullptr) {
        gestures = picture->AddComponent<PictureGestures>();
    }
    gestures->SetTapListener([this](host::Vector2 screenPosition) { OnTouch(screenPosition); });
    co_await host::WaitForEndOfFrame();
}

// Makes one token and one marker a frame, which spreads the cost of instantiating them. Both pools
// grow together, and Setup depends on that: it tests only the token pool before drawing from both.
host::Routine Board::IncreaseParts() {
    host::Object* picture = _mainImage->gameObject();
    for (int i = 0; i < INCREASE_PART_COUNT; ++i) {
        host::Object* tokenObject = host::Object::Instantiate(*_imagePartPrefab, gameObject());
        auto* token = tokenObject->GetComponent<DifferenceImageToken>();
        // The number is the pool's size before the token joins it. When Setup grows the pool every
        // token has just been returned, so with 10 made so far the next gets 10.
        token->Initialize(static_cast<int>(_tokenBuffer.Count()), picture, _checkMarkRoot);
        _tokenBuffer.Enqueue(token);

        host::Object* marker = host::Object::Instantiate(*_debugTokenMarker, picture);
        marker->SetName("DebugMarker_" + std::to_string(_debugMarkerBuffer.Count()));
        marker->SetActive(false);
        _debugMarkerBuffer.Enqueue(marker);

        co_await host::WaitForEndOfFrame();
    }
}

host::Routine Board::Setup(std::shared_ptr<const host::Sprite> mainSprite,
                           std::vector<content::PuzzleImagePart> parts, int index, int count) {
    // The picture and its patches are decoded away from the main loop while the board is covered (on a
    // fixed step they are decoded at once and nothing waits).
    const auto prepared = [&mainSprite, &parts] {
        bool ready = mainSprite == nullptr || mainSprite->Prepare();
        for (const content::PuzzleImagePart& part : parts) {
            // Prepare stands before `ready` so that it is called for every patch even when an
            // earlier one is not ready; the other order would stop asking at the first one.
            ready = (part.PartSprite() == nullptr || part.PartSprite()->Prepare()) && ready;
        }
        return ready;
    };
    if (!prepared()) {
        co_await host::WaitUntil(prepared);
    }
    // The sprite may be moved only after the wait, because `prepared` reads it by reference on
    // each poll.
    _mainImage->SetSprite(std::move(mainSprite));
    // Returning the old tokens before counting lets them be reused: with 5 on the board and 5 in
    // the pool, a picture of 7 parts needs no new ones.
    ClearTokens();
    while (_tokenBuffer.Count() < parts.size()) {
        co_await IncreaseParts();
    }

    const bool displayMarkers = InGameVariables::DISPLAY_DEBUG_TOKEN_MARKER.Value();
    const float extraOffset = InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET.Value();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int position = static_cast<int>(i);
        DifferenceImageToken* token = _tokenBuffer.Dequeue();
        // The flag is true for the positions from `index` up to but not including `index + count`:
        // with 2 and 3 these are 2, 3 and 4.
        token->Setup(parts[i], index <= position && position < index + count);

        host::Object* marker = _debugMarkerBuffer.Dequeue();
        marker->SetActive(displayMarkers);
        marker->SetAsFirstSibling();
        _tokens.push_back(token);
        _debugMarkers.push_back(marker);
        // Reads both lists at i, so it has to follow the two push_back calls.
        FitMarker(i, extraOffset);
    }
}

// Walks both lists with one index, which holds because Setup adds to them in pairs. On an empty
// board it does nothing.
void Board::ClearTokens() {
    for (std::size_t i = 0; i < _tokens.size(); ++i) {
        _tokens[i]->Release();
        _tokenBuffer.Enqueue(_tokens[i]);
        _debugMarkers[i]->SetActive(false);
        _debugMarkerBuffer.Enqueue(_debugMarkers[i]);
    }
    _tokens.clear();
    _debugMarkers.clear();
}

void Board::FitMarker(std::size_t i, float extraOffset) {
    // The marker shares the patch's place and scale, so in the patch's own units the touch area is
    // the patch widened by the offset on each side.
    const host::Object* patch = _tokens[i]->image()->gameObject();
    host::Object* marker = _debugMarkers[i];
    marker->SetLocalPosition(patch->localPosition());
    marker->SetLocalScale(patch->localScale());
    // A patch of 100 x 60 with an offset of 10 gets a marker of 120 x 80.
    marker->SetSize(patch->size() + host::Vector2(extraOffset * 2.0f, extraOffset * 2.0f));
}

// Only markers on the board are refitted; pooled ones take the current offset when Setup next uses
// them.
void Board::OnExtraOffsetChanged(float extraOffset) {
    for (std::size_t i = 0; i < _debugMarkers.size(); ++i) {
        FitMarker(i, extraOffset);
    }
}

// Pooled markers are left out, so switching the display on shows none without a patch.
void Board::OnDisplayMarkerChanged(bool display) {
    for (host::Object* marker : _debugMarkers) {
        marker->SetActive(display);
    }
}

// The index is the token's place on the board, the same number OnTouch reports. One out of range,
// as any is on an empty board, gives false.
bool Board::Check(int tokenIndex) {
    if (tokenIndex < 0 || static_cast<std::size_t>(tokenIndex) >= _tokens.size()) {
        return false;
    }
    return _tokens[static_cast<std::size_t>(tokenIndex)]->Check();
}

bool Board::ShowHint(int tokenIndex) {
    if (tokenIndex < 0 || static_cast<std::size_t>(tokenIndex) >= _tokens.size()) {
        return false;
    }
    return _tokens[static_cast<std::size_t>(tokenIndex)]->ShowHint();
}

void Board::OnTouch(host::Vector2 screenPosition) {
    // The overlay's world coordinates are screen pixels, so the picture's inverse map takes a screen
    // position straight into picture coordinates.
    const host::Vector2 position = _mainImage->gameObject()->InverseTransformPoint(screenPosition);
    // Where touch areas overlap, the lowest index wins and just that one is reported.
    for (std::size_t i = 0; i < _tokens.size(); ++i) {
        if (_tokens[i]->IsIn(position)) {
            if (_onTouchCorrect) {
                _onTouchCorrect(static_cast<int>(i));
            }
            return;
        }
    }
    if (_onTouchWrongPosition) {
        // Passes on the untouched screen position, not the one converted to picture coordinates.
        _onTouchWrongPosition(screenPosition);
    }
}

void Board::OnDestroy() {
    // The listeners capture `this`, so they must be gone before the board is. Both are added
    // together, so one id tells for both.
    if (_extraOffsetListener != 0) {
        InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET.RemoveListener(_extraOffsetListener);
        InGameVariables::DISPLAY_DEBUG_TOKEN_MARKER.RemoveListener(_displayMarkerListener);
    }
}
