#pragma once

#include "host/Routine.hpp"

class StateManager;

// The main scene, assembled in code. It holds the screens' overlay canvas ("Canvas") with every
// registered state, and the state manager ("StateManager") on an overlay of its own drawn above every
// screen, with the input blocker and the loading curtain, and the root game object ("GameManager")
// with the process-wide splash presenter. The manager's start-up runs the service
// initialisers in their fixed order (build information, data manager, sound manager, online-service
// facade) and then shows the start state, "Intro", which opens "Home".
//
// Lifecycle: `Build` runs inside the scene build's construction scope, so everything is wired before
// any of it is awoken. The roots survive every later scene change, for the whole process: the state
// manager holds the states and must never outlive them.
class MainScene {
public:
    static constexpr const char* SCENE_NAME = "Main";
    static constexpr const char* CANVAS_NAME = "Canvas";
    // The manager's overlay draws and takes touches above the screens' canvas.
    static constexpr int STATE_MANAGER_SORTING_ORDER = 100;
    // The game manager's splash messages show above every screen, under the manager's overlay.
    static constexpr int GAME_MANAGER_SORTING_ORDER = 50;

    MainScene() = delete;

    static void Build();

    // The manager's start-up steps, in their order: build information, data manager, sound manager,
    // online-service facade.
    static void AddServiceInitializers(StateManager& manager);
    // The sound manager's step alone, `InitSound`, under "SoundManager".
    static void AddSoundInitializer(StateManager& manager);
    // The sound manager's step: gives the loading curtain the manager's sound from then on and runs
    // the manager's `Init`.
    static host::Routine InitSound();
    // Gives every button built afterwards its click sound; each scene that builds buttons calls it
    // first.
    static void InstallClickSound();
};
