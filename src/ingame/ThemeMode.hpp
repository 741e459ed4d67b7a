#pragma once

#include "ingame/InGameMode.hpp"

// Theme mode: one theme's pictures at the basic or the master level. A cleared round is stored as
// completed and followed by the round popup (the stage popup after the last picture); a time over
// offers the game-over popup with the pictures still to do, which a pause keeps as well.
class ThemeMode final : public InGameMode {
public:
    void Load(InGameState& state) const override;
    host::Routine Start(InGameState& state) const override;
    void StartRound(InGameState& state, const content::PuzzleImageData& picture, int round) const override;
    host::Routine CompleteRound(InGameState& state) const override;
    host::Routine TimeOver(InGameState& state) const override;
    void Pause(InGameState& state) const override;
    void SendGameEnd(const InGameState& state) const override;
    const std::string& Bgm() const override;
    bool KeepsScore() const override { return false; }
    bool OffersHintVideo() const override { return true; }
    bool IsEndless() const override { return false; }
};
