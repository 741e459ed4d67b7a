#pragma once

#include "ingame/InGameMode.hpp"

// Challenge mode: random pictures, round after round, until time runs out. A cleared round goes
// straight on to the next with a time bonus; a time over offers a continue (while any are left)
// and then the result popup with the score.
class ChallengeMode final : public InGameMode {
public:
    void Load(InGameState& state) const override;
    host::Routine Start(InGameState& state) const override;
    void StartRound(InGameState& state, const content::PuzzleImageData& picture, int round) const override;
    host::Routine CompleteRound(InGameState& state) const override;
    host::Routine TimeOver(InGameState& state) const override;
    void Pause(InGameState& state) const override;
    void SendGameEnd(const InGameState& state) const override;
    const std::string& Bgm() const override;
    bool KeepsScore() const override { return true; }
    bool OffersHintVideo() const override { return false; }
    bool IsEndless() const override { return true; }
};
