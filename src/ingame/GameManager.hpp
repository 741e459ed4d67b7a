#pragma once

#include "host/Component.hpp"

class Splash;

// The root game object of the main scene: it holds the process-wide splash presenter, through which
// any screen shows a short message, and the count of theme completion popups shown since the last
// theme-mode interstitial.
//
// Lifecycle contract: one per process, placed in the main scene with its splash presenter set before
// it is awoken (inside the scene build's construction scope). When awoken it becomes `instance`,
// initialises the splash presenter and survives scene changes; a second one, awoken later, removes
// itself and the first one stays. Main loop only.
class GameManager : public host::Component {
public:
    static GameManager* instance() { return _instance; }

    // The authored splash presenter; required.
    void SetSplash(Splash* splash) { _splash = splash; }
    Splash* splash() const { return _splash; }

    // Completion popups (round and stage) shown since the last theme-mode interstitial; raised and
    // reset by those popups, kept for the life of the process and never stored.
    int themeRoundCompltedCount = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline GameManager* _instance = nullptr;
    Splash* _splash = nullptr;
};
