#pragma once

#include "host/RandomGenerator.hpp"

#include <cstdint>
#include <span>

namespace host {

// Where the game's randomness comes from: cryptographic bytes (the shuffles that order pictures and
// differences) and new clock-seeded pseudo-random generators. The process-wide source is the system's;
// a test swaps in its own (see `ScriptedRandomSource`) for the length of a `Scope`.
//
// Contract: either call may come whenever the game shuffles or draws. `GetBytes` fills every byte it is
// given and never fails: a source without real randomness falls back rather than leave bytes unset. A
// draw that lands outside the even range asks again, so a source must not give only high bytes (all
// 0xFF) for ever. A source must outlive every `Scope` that makes it current.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Fills `bytes` with cryptographically random bytes.
    virtual void GetBytes(std::span<std::uint8_t> bytes) = 0;
    // A new generator, seeded from the clock.
    virtual RandomGenerator NewGenerator() = 0;

    static RandomSource& Current();

    // Makes `source` the current one while the scope lives; scopes nest.
    class Scope {
    public:
        explicit Scope(RandomSource& source);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RandomSource* _previous;
    };

private:
    static RandomSource*& CurrentSlot();
};

} // namespace host
