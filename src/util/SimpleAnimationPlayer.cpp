/*
 * Picks one speed in `Start` and hands it to the animator; the setters only store their values, so
 * a call after `Start` does not change the running animation.
 */
#include "util/SimpleAnimationPlayer.hpp"

#include "host/Animator.hpp"
#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/RandomSource.hpp"

void SimpleAnimationPlayer::Start() {
    host::Animator* animation = gameObject()->GetComponent<host::Animator>();
    if (animation == nullptr) {
        host::Debug::LogWarning("SimpleAnimationPlayer on " + gameObject()->name() + ": no animator");
        return;
    }
    animation->SetSpeed(
        _isRamdom ? host::RandomSource::Current().NewGenerator().Range(MIN_RANDOM_SPEED, MAX_RANDOM_SPEED)
                  : _speed);
}
