#pragma once

#include "util/BaseObject.hpp"

// Sets the playback speed of the object's animator once: a random speed in [0.3, 1.5] (so that
// several copies of one animation do not move in step), or exactly `_speed` when not random.
//
// Lifecycle: the settings are set before its first frame, and the speed is set at its start; without
// an animator it logs once and does nothing. `Dispose` has nothing to release.
class SimpleAnimationPlayer : public BaseObject {
public:
    static constexpr float MIN_RANDOM_SPEED = 0.3f;
    static constexpr float MAX_RANDOM_SPEED = 1.5f;

    void SetSpeed(float speed) { _speed = speed; }
    void SetIsRandom(bool isRandom) { _isRamdom = isRandom; }

protected:
    void Start() override;
    void Dispose() override {}

private:
    float _speed = 1.0f;
    bool _isRamdom = true;
};
