#pragma once

#include "host/Routine.hpp"

#include <string>

class InGameState;

namespace content {
class PuzzleImageData;
}

// What differs between the ways a game is played, asked of one object: theme mode (one theme's
// pictures at a level, each cleared round stored, a popup between rounds) or challenge mode (random
// pictures until time runs out, a score and a continue offer). The in-game state picks its mode
// when it loads and asks it at each turn of the game; the mode answers through the state's own
// operations.
//
// Lifecycle contract: a mode holds nothing of a game; its operations act on the state they are
// given, on the main loop, in the state's routines.
class InGameMode {
public:
    virtual ~InGameMode() = default;

    // The game's parameters and starting values of the mode, its advertisements loaded; an empty
    // play list asks for the "Data Error" box.
    virtual void Load(InGameState& state) const = 0;
    // The game's start event and music, before the first round is composed.
    virtual host::Routine Start(InGameState& state) const = 0;
    // Round `round` on `picture` starts: its title and start event.
    virtual void StartRound(InGameState& state, const content::PuzzleImageData& picture, int round) const = 0;
    // A cleared round: stored, counted and followed by the next round or the game's end.
    virtual host::Routine CompleteRound(InGameState& state) const = 0;
    // After the "Game Over" splash: the offers and the popup that end the game.
    virtual host::Routine TimeOver(InGameState& state) const = 0;
    // The pause popup is about to open over the state.
    virtual void Pause(InGameState& state) const = 0;
    // The game's end event, as the state unloads.
    virtual void SendGameEnd(const InGameState& state) const = 0;
    // The music the mode plays.
    virtual const std::string& Bgm() const = 0;
    // The game keeps a score (and shows the scores instead of the found count).
    virtual bool KeepsScore() const = 0;
    // A player out of hint items is offered a rewarded video for more.
    virtual bool OffersHintVideo() const = 0;
    // The game never runs out of pictures: only a time over ends it.
    virtual bool IsEndless() const = 0;
};
