#pragma once

#include "host/RandomGenerator.hpp"
#include "host/Vector2.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace host {
class Application;
class Object;
} // namespace host

class Board;

// Plays the game as a person would, so that hours of play can run unattended: it looks at the screen
// on top, waits its reaction time, and taps, through the application's normal input path (a pointer
// down and up at a screen position, taken by the normal hit test, so a blocker on top swallows its
// taps as it would a finger's). In a round it taps where a difference is (read from the boards'
// tokens), or, at its miss rate, somewhere on a picture where none is; on the popups it presses Next,
// Retry, Continue and Home, on the home screen the two modes in turn (themes first), on the theme list
// a card, and it closes advertisements and signs in when asked (so that scores and saved games reach
// the games service). A challenge game is played for
// CHALLENGE_ROUNDS rounds, then left to run out of time, so that games end.
//
// Lifecycle: one per run, made after the application; `BeforeFrame` is called before every frame and
// posts the events of at most one tap for it. Its choices come from its seed alone, so a run on a fixed
// step with the same seed plays the same.
class AutoPlayer {
public:
    static constexpr double DEFAULT_MISS_RATE = 0.1;
    static constexpr double DEFAULT_REACTION_SECONDS = 0.8;
    static constexpr int CHALLENGE_ROUNDS = 3;

    struct Settings {
        std::uint64_t seed = 0;
        // The share of taps in a round that miss, 0..1.
        double missRate = DEFAULT_MISS_RATE;
        // Game seconds between seeing something and tapping it; each wait is drawn between three
        // quarters and five quarters of it.
        double reactionSeconds = DEFAULT_REACTION_SECONDS;
        // The mode it picks first on the home screen; it takes turns from there.
        bool themeFirst = true;
    };

    AutoPlayer(host::Application& application, Settings settings);

    void BeforeFrame();

    // Rounds that ended with every difference found.
    int roundsCleared() const { return _roundsCleared; }
    int taps() const { return _taps; }
    int misses() const { return _misses; }

private:
    // What the player sees now, as a key that changes whenever there is something new to react to;
    // empty while the screen is busy (a transition, a loading curtain).
    std::string Look() const;
    // Acts on what it sees; false when there was nothing to do.
    bool Act(const std::string& seen);
    bool PlayRound();
    bool Press(const std::string& path);
    bool PressThemeCard();
    void Tap(host::Vector2 point);
    // A point of one of the boards' pictures clear of every difference, if one is found quickly.
    std::optional<host::Vector2> MissPoint(const Board& board);
    double Reaction();

    host::Application& _application;
    Settings _settings;
    host::RandomGenerator _random;
    std::string _seen;
    double _readyAt = 0.0;
    bool _themeNext;
    bool _playingTheme = false;
    // Rounds of the running challenge game played so far, and whether the one on the boards was
    // counted.
    int _challengeRounds = 0;
    bool _roundCounted = false;
    int _roundsCleared = 0;
    int _taps = 0;
    int _misses = 0;
};
