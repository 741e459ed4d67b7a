#pragma once

// The screen state machine. Sections: set-up; queries; transition requests; input blocker and trace;
// component hooks; transition routines; step routines; start-up.

#include "framework/State.hpp"
#include "host/Component.hpp"
#include "host/Routine.hpp"
#include "host/RoutineHandle.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LoadingScreen;

namespace host {
class Object;
}

// Keeps the live states in a stack whose top is the screen the player uses, runs one transition at a
// time (open, push, forced push, pop), drives each state's lifecycle in a fixed order with fixed waits,
// shows the loading screen around heavy transitions, and holds the counted input blocker. It also runs
// the start-up: the start state's initialisation, the game's service initialisers one after the other,
// every other state's initialisation, then the start state is shown.
//
// Lifecycle contract: one manager per process, placed in the main scene. Wire it (states, start state
// name, loading screen, blocker, service initialisers) before it is awoken: inside the scene build's
// construction scope, or on an inactive object. When awoken it becomes `instance`, survives scene
// changes (its object must be a scene root) and hides the loading screen; a second manager removes
// itself. When it first becomes active it runs the start-up. Every frame it gives the top state its
// `OnUpdate`, and focus changes their `OnAppPause` / `OnAppResume`, but never while a transition runs.
//
// Requests return true when they started a transition and false when they refused; a refused request
// changes nothing and is not queued. Every request is refused while a transition runs: a caller that
// must not lose one waits until `nowTransitioning()` is false and asks again.
class StateManager : public host::Component {
public:
    using Params = State::Params;
    using ServiceInitializer = std::function<host::Routine()>;

    // --- Set-up (authored values) ------------------------------------------------------------
    void SetStartStateName(std::string startStateName) { _startStateName = std::move(startStateName); }
    // Array order is the initialisation order; empty entries are dropped at start-up.
    void SetStates(std::vector<State*> states) { _states = std::move(states); }
    void SetLoadingScreen(LoadingScreen* loadingScreen) { _loadingScreen = loadingScreen; }
    void SetBlockScreen(host::Object* blockScreen) { _blockScreen = blockScreen; }
    void SetLoadingScreenAppearTime(float seconds) { _loadingScreenAppearTime = seconds; }
    void SetLoadingScreenMinMaintainTime(float seconds) { _loadingScreenMinMaintainTime = seconds; }

    // Adds a routine to the start-up's service initialisers. They run in the order they were added,
    // each awaited before the next starts, after the start state's initialisation. The game adds, in
    // this order: "BuildManager" (`BuildManager::Init`), "DataManager", "SoundManager",
    // "NetworkManager". The function is called when the start-up reaches it and returns the
    // initialiser's routine (a member routine of its service, e.g. `BuildManager::Instance()->Init()`).
    void AddServiceInitializer(std::string name, ServiceInitializer initializer);
    std::vector<std::string> serviceInitializerNames() const;

    // --- Queries -------------------------------------------------------------------------------
    static StateManager* instance() { return _instance; }
    bool nowTransitioning() const;
    // The top of the stack, or absent when it is empty.
    State* topState() const { return _stackedStates.empty() ? nullptr : _stackedStates.back(); }
    // The names of the registered states, in array order.
    std::vector<std::string> stateNames() const;
    // The first registered state with this name, in any letter case; absent for an empty name.
    State* GetRegisteredState(std::string_view stateName) const;
    // In the stack with at least one state below it (so never the bottom state); any letter case.
    bool IsStacked(std::string_view stateName) const;
    bool IsStacked(const State* state) const;
    // The live states, bottom first.
    const std::vector<State*>& stackedStates() const { return _stackedStates; }

    // --- Transition requests -------------------------------------------------------------------
    // Replaces the whole stack with `state` behind the loading screen. Refused for an absent or
    // stacked state.
    bool OpenState(State* state, Params args = nullptr);
    bool OpenState(std::string_view stateName, Params args = nullptr);
    // As `OpenState`, without the stacked test.
    bool OpenStateForced(State* state, Params args = nullptr);
    bool OpenStateForced(std::string_view stateName, Params args = nullptr);
    // Pushes `state` over the top state, which is paused; no loading screen. A state already stacked
    // is accepted and left as it is.
    bool PushState(State* state, Params args = nullptr);
    bool PushState(std::string_view stateName, Params args = nullptr);
    // Behind the loading screen: a stacked state is unloaded with everything above it and pushed
    // again with `args`; otherwise pushed without pausing the top.
    bool PushStateForced(State* state, Params args = nullptr);
    bool PushStateForced(std::string_view stateName, Params args = nullptr);
    // Pops the top state; refused when fewer than two states are stacked.
    bool PopState(bool showLoadingScreen);
    // Pops every state down to and including the named one; refused unless it is stacked.
    bool PopState(std::string_view stateName, bool showLoadingScreen);
    bool PopState(const State* state, bool showLoadingScreen);

    // --- Input blocker and trace -------------------------------------------------------------
    // Counted: every raise (true) is paired with a lower (false); the blocker is up while the count
    // is above 0, and extra lowers keep the count at 0.
    void ActiveBlockScreen(bool active);
    int blockScreenActiveCount() const { return _blockScreenActiveCount; }
    // Writes the unfiltered host log line "state <key>: <status>".
    static void LogStateStatus(std::string_view key, std::string_view status);

    // --- Timings -------------------------------------------------------------------------------
    static constexpr float LOADING_SCREEN_SHOW_DELAY = 0.1f;
    float loadingScreenAppearTime() const { return _loadingScreenAppearTime; }
    float loadingScreenMinMaintainTime() const { return _loadingScreenMinMaintainTime; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct NamedInitializer {
        std::string name;
        ServiceInitializer initializer;
    };

    using StateTransition = host::Routine (StateManager::*)(State*, Params);

    // Starts `transition` as the one running transition; its first step runs inside this call.
    bool StartTransition(host::Routine transition);
    // The shared refusals of a request for `state` (absent, or a transition running), then starts
    // the transition routine for it.
    bool StartStateTransition(State* state, StateTransition transition, Params args);
    void OnApplicationFocus(bool focused);

    // Transitions.
    host::Routine ProcessOpen(State* state, Params args);
    host::Routine ProcessPush(State* state, Params args);
    host::Routine ProcessPushForced(State* state, Params args);
    host::Routine ProcessPopTop(bool showLoadingScreen);
    host::Routine ProcessPopByName(std::string stateName, bool showLoadingScreen);
    // Steps.
    host::Routine ProcessLoad(State* state, Params args);
    // Stacks `state`, loads it, hides the loading screen when asked (between load and enter) and
    // enters it: the common ending of every transition that brings a state in.
    host::Routine ProcessStackAndEnter(State* state, Params args, bool hideLoadingScreen);
    host::Routine ProcessEnter(State* state);
    host::Routine ProcessExit(State* state);
    host::Routine ProcessUnload(State* state);
    void Pause(State* state);
    host::Routine ProcessResume(State* state);
    host::Routine ProcessShowLoadingScreen();
    host::Routine ProcessHideLoadingScreen();
    // Takes the top state off the stack and unloads it, without its exit step.
    host::Routine ProcessPopAndUnload();
    host::Routine ProcessStartUp();

    static inline StateManager* _instance = nullptr;

    std::string _startStateName;
    std::vector<State*> _states;
    LoadingScreen* _loadingScreen = nullptr;
    float _loadingScreenAppearTime = 1.0f;
    float _loadingScreenMinMaintainTime = 0.5f;
    host::Object* _blockScreen = nullptr;
    std::vector<State*> _stackedStates;
    // Inert once the transition routine has ended, on whatever path it ended.
    host::RoutineHandle _coroutineStateTransition;
    // Set while a request starts its routine, whose first step runs before the handle is known.
    bool _transitionStarting = false;
    int _blockScreenActiveCount = 0;
    std::vector<NamedInitializer> _serviceInitializers;
    int _focusListenerId = 0;
};
