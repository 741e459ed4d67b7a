/*
 * Builds a picture by moving its id, shared pointers and part list into place; it checks nothing,
 * since the catalogue reader refuses bad records beforehand.
 */
#include "content/PuzzleImageData.hpp"

namespace content {

PuzzleImageData::PuzzleImageData(std::string id,
                                 std::shared_ptr<const content::PuzzleThemeData> puzzleThemeData,
                                 std::shared_ptr<const host::Sprite> imageSprite,
                                 std::vector<PuzzleImagePart> puzzleImageParts)
    : _id(std::move(id)), _puzzleThemeData(std::move(puzzleThemeData)), _imageSprite(std::move(imageSprite)),
      _puzzleImageParts(std::move(puzzleImageParts)) {}

} // namespace content
