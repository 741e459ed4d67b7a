#pragma once

#include "content/ImageDifficulty.hpp"
#include "host/Sprite.hpp"
#include "host/Vector2.hpp"

#include <memory>

namespace content {

// One candidate difference of a picture: the patch drawn over the picture on one board, where, and how
// hard it is to spot. A plain record inside its picture; the game only reads it.
class PuzzleImagePart {
public:
    PuzzleImagePart() = default;
    PuzzleImagePart(std::shared_ptr<const host::Sprite> partSprite, host::Vector2 position,
                    content::ImageDifficulty imageDifficulty);

    const std::shared_ptr<const host::Sprite>& PartSprite() const { return _partSprite; }
    void SetPartSprite(std::shared_ptr<const host::Sprite> partSprite) {
        _partSprite = std::move(partSprite);
    }
    // The patch centre in pixels of the source picture, from the picture's centre, x right, y up.
    host::Vector2 Position() const { return _position; }
    void SetPosition(host::Vector2 position) { _position = position; }
    content::ImageDifficulty ImageDifficulty() const { return _imageDifficulty; }
    void SetImageDifficulty(content::ImageDifficulty imageDifficulty) { _imageDifficulty = imageDifficulty; }

private:
    std::shared_ptr<const host::Sprite> _partSprite;
    host::Vector2 _position;
    content::ImageDifficulty _imageDifficulty = content::ImageDifficulty::EASY;
};

} // namespace content
