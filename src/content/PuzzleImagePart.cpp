/*
 * Builds a part from a sprite pointer, moved in, and two plain values, with no checks here.
 */
#include "content/PuzzleImagePart.hpp"

namespace content {

PuzzleImagePart::PuzzleImagePart(std::shared_ptr<const host::Sprite> partSprite, host::Vector2 position,
                                 content::ImageDifficulty imageDifficulty)
    : _partSprite(std::move(partSprite)), _position(position), _imageDifficulty(imageDifficulty) {}

} // namespace content
