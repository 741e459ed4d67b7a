#pragma once

#include "content/PuzzleImagePart.hpp"
#include "content/PuzzleThemeData.hpp"
#include "host/Sprite.hpp"

#include <memory>
#include <string>
#include <vector>

namespace content {

// One puzzle picture with its candidate differences; a content asset of its own, shared read-only.
class PuzzleImageData {
public:
    PuzzleImageData(std::string id, std::shared_ptr<const content::PuzzleThemeData> puzzleThemeData,
                    std::shared_ptr<const host::Sprite> imageSprite,
                    std::vector<PuzzleImagePart> puzzleImageParts);

    // Unique across the catalogue: the picture's key in progress keys and analytics.
    const std::string& Id() const { return _id; }
    const std::shared_ptr<const content::PuzzleThemeData>& PuzzleThemeData() const {
        return _puzzleThemeData;
    }
    // The picture shown on both boards.
    const std::shared_ptr<const host::Sprite>& ImageSprite() const { return _imageSprite; }
    void SetImageSprite(std::shared_ptr<const host::Sprite> imageSprite) {
        _imageSprite = std::move(imageSprite);
    }
    const std::vector<PuzzleImagePart>& PuzzleImageParts() const { return _puzzleImageParts; }
    int PuzzlePartCount() const { return static_cast<int>(_puzzleImageParts.size()); }

private:
    std::string _id;
    std::shared_ptr<const content::PuzzleThemeData> _puzzleThemeData;
    std::shared_ptr<const host::Sprite> _imageSprite;
    std::vector<PuzzleImagePart> _puzzleImageParts;
};

} // namespace content
