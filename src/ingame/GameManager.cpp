/*
 * Registers the first manager to wake as the process-wide instance and removes later ones.
 */
#include "ingame/GameManager.hpp"

#include "host/Object.hpp"
#include "ingame/Splash.hpp"

#include <cassert>

void GameManager::Awake() {
    if (_instance != nullptr) {
        host::Object::Destroy(this);
        return;
    }
    _instance = this;
    host::Object::DontDestroyOnLoad(gameObject());
    assert(_splash != nullptr && "the game manager needs its splash presenter");
    if (_splash != nullptr) {
        _splash->Initialize();
    }
}

void GameManager::OnDestroy() {
    // A rejected duplicate ends up here too and must not clear the first one's registration.
    if (_instance == this) {
        _instance = nullptr;
    }
}
