#pragma once

#include "host/Color.hpp"
#include "host/Component.hpp"
#include "host/Vector2.hpp"

#include <memory>

namespace content {
class PuzzleImagePart;
}

namespace host {
class CloneMap;
class Image;
class Object;
class Sprite;
} // namespace host

// One difference of a round on one board: the patch image drawn over the picture (opaque on the board
// that shows the patch, transparent on the other) and the check mark that appears once it is found or
// blinks while it is hinted. The patch's centre and native width make a circular touch area.
//
// Lifecycle contract: a token is made from the board's token template (`Object::Instantiate` copies
// it, parts and timings included) and placed once with `Initialize`, which moves the patch under the
// picture and the check mark under the check-mark layer. It then cycles between idle (hidden) and
// active: `Setup` for a round, `Check` and `ShowHint` during it, `Release` at the end. Tokens are never
// destroyed while their board lives. Every animation runs on real time, so it goes on while the game
// is paused.
class DifferenceImageToken : public host::Component {
public:
    static constexpr float DEFAULT_HIDING_TIME = 0.5f;
    static constexpr float DEFAULT_BLINKING_TIME = 0.5f;
    // The hint blinks between invisible and fully shown, in its own look.
    static constexpr float HINT_ALPHA = 1.0f;
    // The check mark starts this large when a difference is found and settles at 1.
    static constexpr float CHECK_MARK_START_SCALE = 2.0f;
    // Check marks of small patches stay at least this wide (units of the check-mark layer).
    static constexpr float CHECK_MARK_MIN_SIZE = 90.0f;

    // The authored parts of the template: the patch image and the check mark.
    void SetParts(host::Image* image, host::Image* checkMark);
    // Seconds of the reveal and check-mark animations, and the half-period of the hint blinking.
    void SetTimes(float hidingTime, float blinkingTime);
    // How the check mark looks while the difference is hinted (its sprite and tint); without it the
    // hint blinks the found ring.
    void SetHintLook(std::shared_ptr<const host::Sprite> sprite, host::Color color);

    void Initialize(int index, host::Object* tokenRoot, host::Object* markerRoot);
    // Prepares the token for a round: the patch at the part's place and size, opaque when `isVisible`.
    void Setup(const content::PuzzleImagePart& part, bool isVisible);
    void Release();

    // Whether `position` (picture coordinates) lies in the touch area; a found token never matches.
    bool IsIn(host::Vector2 position) const;
    // False when already found.
    bool Check();
    // False when found or already hinted.
    bool ShowHint();

    bool isChecked() const { return _isChecked; }
    bool isHinted() const { return _isHinted; }
    host::Image* image() const { return _image; }
    host::Image* checkMark() const { return _checkMark; }
    // The touch radius in picture units, from the patch's native width and the console's extra offset.
    float TouchRadius() const;

protected:
    void RemapReferences(const host::CloneMap& map) override;

private:
    // Hiding also makes the check mark invisible, so an idle token never leaves a mark behind.
    void SetShown(bool shown);

    host::Image* _image = nullptr;
    host::Image* _checkMark = nullptr;
    // Puts the hint's look, or the found one, on the check mark, transparent.
    void ShowLook(bool hinted);

    // The check mark's found look, kept while the hint's look stands in for it.
    std::shared_ptr<const host::Sprite> _foundSprite;
    host::Color _foundColor;
    std::shared_ptr<const host::Sprite> _hintSprite;
    host::Color _hintColor;
    float _hidingTime = DEFAULT_HIDING_TIME;
    float _blinkingTime = DEFAULT_BLINKING_TIME;
    bool _isChecked = false;
    bool _isHinted = false;
    int _index = 0;
};
