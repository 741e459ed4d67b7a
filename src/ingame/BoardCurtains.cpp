#include "ingame/BoardCurtains.hpp"

#include "content/GameConstants.hpp"
#include "content/InGameConstants.hpp"
#include "ingame/Curtain.hpp"
#include "sound/SoundManager.hpp"

namespace {
constexpr float MOVE_TIME = content::InGameConstants::CURTAIN_MOVE_TIME;
} // namespace

host::Routine BoardCurtains::Open(Curtain* left, Curtain* right) {
    SoundManager::Instance()->PlayUISoundInstance(content::GameConstants::FX_SHOW_BOARDS);
    left->HideTo(CurtainDirection::LEFT, MOVE_TIME);
    right->HideTo(CurtainDirection::RIGHT, MOVE_TIME);
    co_await host::WaitForSeconds(MOVE_TIME);
}

host::Routine BoardCurtains::Close(Curtain* left, Curtain* right) {
    SoundManager::Instance()->PlayUISoundInstance(content::GameConstants::FX_HIDE_BOARDS);
    left->ShowFrom(CurtainDirection::RIGHT, MOVE_TIME);
    right->ShowFrom(CurtainDirection::LEFT, MOVE_TIME);
    co_await host::WaitForSeconds(MOVE_TIME);
}
