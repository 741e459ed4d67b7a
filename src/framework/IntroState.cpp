#include "framework/IntroState.hpp"

#include "framework/Intro.hpp"
#include "framework/StateManager.hpp"
#include "host/Time.hpp"
#include "services/AnalyticsManager.hpp"

host::Routine IntroState::OnLoad(Params args) {
    co_await State::OnLoad(std::move(args));
    _accumulatedTime = 0.0f;
    if (_loadingSpinner != nullptr) {
        Intro::Spin(_loadingSpinner, _roadingSpinnerSpeed);
    }
    AnalyticsManager::Instance()->EventLog(EVENT_LOGO_SHOW);
}

namespace {

// Frame times summed in float fall a hair short of the exact sum: 30 frames of 1/60 s are 0.5 s.
constexpr float SUM_TOLERANCE = 1e-4f;

} // namespace

void IntroState::OnUpdate() {
    if (_accumulatedTime + SUM_TOLERANCE >= _delay) {
        return;
    }
    _accumulatedTime += host::Time::deltaTime();
    if (_accumulatedTime + SUM_TOLERANCE >= _delay) {
        StateManager::instance()->OpenState(HOME_STATE_NAME);
    }
}
