#pragma once

#include <memory>

namespace host {
class Sprite;
}

// The in-game artwork drawn in code, so that the boards, check marks and curtains need no authored
// files: each sprite is drawn once on first use and shared.
class InGameArtwork {
public:
    InGameArtwork() = delete;

    // A ring with a dark rim on both edges around a white band: tinted, it reads on light and dark
    // pictures alike, and its shape, not only its colour, says "found".
    static std::shared_ptr<const host::Sprite> CheckMark();
    // The check mark's ring broken into dashes, with the same dark rim: a missed difference, told
    // apart from a found one by its shape as well as its tint.
    static std::shared_ptr<const host::Sprite> MissedMark();
    // A hinted difference: a thinner ring with four ticks pointing in at the difference, like a
    // sight, and the same dark rim; neither the found ring nor the missed one, by shape as by tint.
    static std::shared_ptr<const host::Sprite> HintMark();
    // Pleated cloth with a golden hem, stretched over a board's cover.
    static std::shared_ptr<const host::Sprite> CurtainCloth();
};
