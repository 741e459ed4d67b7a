#pragma once

#include "host/Component.hpp"
#include "host/Routine.hpp"

namespace host {
class Object;
}

// The logo scene's one behaviour, the first thing the game shows: the game's logo fades in, then the
// main scene loads in the background while a spinner turns, and replaces the logo scene when ready.
//
// Lifecycle contract: set the parts (and any authored values) before the component is awoken, inside
// the scene build. When awoken it makes the logo invisible at once and hides the spinner; when it
// first becomes active it starts its routine: 0.5 s, the logo's fade-in over `_logoDuration`, as long
// again for the player to see it, then the background load of "Main" and the spinner. The routine ends
// there; the spinner turns until the scene is replaced, which destroys the component with its scene.
class Intro : public host::Component {
public:
    static constexpr const char* MAIN_SCENE_NAME = "Main";
    static constexpr float LOGO_APPEAR_DELAY = 0.5f;

    // `vantu` carries a canvas group whose opacity is the logo's.
    void SetParts(host::Object* vantu, host::Object* loadingSpinner);
    void SetLogoDuration(float seconds) { _logoDuration = seconds; }
    void SetRoadingSpinnerSpeed(float speed) { _roadingSpinnerSpeed = speed; }

    // The busy indicator's turn, shared with the intro state: to 720° over 2 × `roadingSpinnerSpeed`
    // seconds of unscaled time, starting again from the start each cycle, forever.
    static void Spin(host::Object* spinner, float roadingSpinnerSpeed);

protected:
    void Awake() override;
    void Start() override;

private:
    host::Routine ProcessIntro();

    host::Object* _vantu = nullptr;
    float _logoDuration = 1.0f;
    host::Object* _loadingSpinner = nullptr;
    float _roadingSpinnerSpeed = 1.0f;
};
