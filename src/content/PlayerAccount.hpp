#pragma once

#include <cstdint>
#include <string>

namespace content {

// The player's account at the games service, as the progress record sees it: who is signed in, and
// where a new best score goes. The games-service facade, which sits above the record, implements it
// and registers itself with the record when it is made.
//
// Lifecycle contract: the implementation outlives its registration and withdraws it before it goes.
// Main loop only.
class PlayerAccount {
public:
    virtual ~PlayerAccount() = default;

    // The signed-in player's id, else "".
    virtual std::string GetUserId() const = 0;
    // Posts a new best score to the leaderboard.
    virtual void SetScoreToLeaderBorad(std::int64_t score) = 0;
};

} // namespace content
