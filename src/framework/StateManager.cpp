/*
 * Moves between screens by running one coroutine at a time over a stack of states. A request
 * checks its target, then hands a transition routine to `StartTransition`, which keeps the handle
 * that `nowTransitioning` reads, so further requests are refused until that routine ends. The
 * transitions share small awaited steps: `ProcessPopAndUnload` takes a state out,
 * `ProcessStackAndEnter` brings one in. A transition holds the input blocker from its first change
 * to its last, so a path that raises the count must also reach the matching lower.
 */
#include "framework/StateManager.hpp"

// Sections: set-up; queries; transition requests; input blocker and trace; component hooks;
// transition routines; step routines; start-up.

#include "framework/LoadingScreen.hpp"
#include "host/Application.hpp"
#include "host/HostLog.hpp"
#include "host/Object.hpp"
#include "host/Wait.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace {

// The four-iterator `std::equal` also compares lengths, so "Home" matches "HOME" but not "Homes".
// The casts are needed because `std::tolower` is undefined for a negative `char`.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// --- Set-up ------------------------------------------------------------------------------------

void StateManager::AddServiceInitializer(std::string name, ServiceInitializer initializer) {
    // Checked at the call that adds it, since an empty function would otherwise show up only when
    // start-up calls it.
    assert(initializer && "a service initialiser needs a routine to run");
    _serviceInitializers.push_back(NamedInitializer{std::move(name), std::move(initializer)});
}

std::vector<std::string> StateManager::serviceInitializerNames() const {
    std::vector<std::string> names;
    for (const NamedInitializer& entry : _serviceInitializers) {
        names.push_back(entry.name);
    }
    return names;
}

// --- Queries -----------------------------------------------------------------------------------

bool StateManager::nowTransitioning() const {
    // Two parts, because the handle is assigned only after `StartCoroutine` returns; the flag
    // covers the routine's first step, which runs before that.
    return _transitionStarting || _coroutineStateTransition.IsRunning();
}

std::vector<std::string> StateManager::stateNames() const {
    std::vector<std::string> names;
    for (const State* state : _states) {
        // Entries can be null until `ProcessStartUp` erases them, so queries made earlier must
        // skip them.
        if (state != nullptr) {
            names.push_back(state->stateName());
        }
    }
    return names;
}

State* StateManager::GetRegisteredState(std::string_view stateName) const {
    // The base `State` has an empty name, so without this test an empty request would match the
    // first state that does not override `stateName`.
    if (stateName.empty()) {
        return nullptr;
    }
    for (State* state : _states) {
        if (state != nullptr && EqualsIgnoreCase(state->stateName(), stateName)) {
            return state;
        }
    }
    return nullptr;
}

bool StateManager::IsStacked(std::string_view stateName) const {
    if (stateName.empty()) {
        return false;
    }
    // Searches from the top, and the match nearest the top decides. With [Home, Message Box],
    // "message box" gives true, while "Home" gives false because the next reverse step is the end.
    for (auto state = _stackedStates.rbegin(); state != _stackedStates.rend(); ++state) {
        if (EqualsIgnoreCase((*state)->stateName(), stateName)) {
            // The bottom state is never "stacked": nothing lies below it.
            return std::next(state) != _stackedStates.rend();
        }
    }
    return false;
}

bool StateManager::IsStacked(const State* state) const {
    // Compares names, not addresses: another object with the same name counts as stacked too.
    return state != nullptr && IsStacked(state->stateName());
}

// --- Transition requests -----------------------------------------------------------------------

bool StateManager::StartTransition(host::Routine transition) {
    // Must be set before `StartCoroutine`. A push calls the covered state's `OnPause` in its first
    // step, and a request made from that hook has to be refused.
    _transitionStarting = true;
    _coroutineStateTransition = StartCoroutine(std::move(transition), "StateTransition");
    _transitionStarting = false;
    return true;
}

bool StateManager::StartStateTransition(State* state, StateTransition transition, Params args) {
    // The routine object is created only after both tests pass, so a refusal leaves the stack and
    // the blocker untouched.
    if (state == nullptr || nowTransitioning()) {
        return false;
    }
    return StartTransition((this->*transition)(state, std::move(args)));
}

bool StateManager::OpenState(State* state, Params args) {
    // The bottom state does not count as stacked, so with [Home] a request for Home is accepted:
    // it is unloaded and loaded again with the new `args`.
    if (IsStacked(state)) {
        return false;
    }
    return StartStateTransition(state, &StateManager::ProcessOpen, std::move(args));
}

bool StateManager::OpenState(std::string_view stateName, Params args) {
    // An unknown name becomes a null pointer here, which `StartStateTransition` refuses.
    return OpenState(GetRegisteredState(stateName), std::move(args));
}

bool StateManager::OpenStateForced(State* state, Params args) {
    // With [Home, Game], asking for Game is accepted here, and the stack ends as [Game] alone.
    return StartStateTransition(state, &StateManager::ProcessOpen, std::move(args));
}

bool StateManager::OpenStateForced(std::string_view stateName, Params args) {
    return OpenStateForced(GetRegisteredState(stateName), std::move(args));
}

bool StateManager::PushState(State* state, Params args) {
    return StartStateTransition(state, &StateManager::ProcessPush, std::move(args));
}

bool StateManager::PushState(std::string_view stateName, Params args) {
    return PushState(GetRegisteredState(stateName), std::move(args));
}

bool StateManager::PushStateForced(State* state, Params args) {
    return StartStateTransition(state, &StateManager::ProcessPushForced, std::move(args));
}

bool StateManager::PushStateForced(std::string_view stateName, Params args) {
    return PushStateForced(GetRegisteredState(stateName), std::move(args));
}

bool StateManager::PopState(bool showLoadingScreen) {
    // Needing two states keeps the bottom one from being popped, so there is a state left to
    // resume.
    if (nowTransitioning() || _stackedStates.size() < 2) {
        return false;
    }
    return StartTransition(ProcessPopTop(showLoadingScreen));
}

bool StateManager::PopState(std::string_view stateName, bool showLoadingScreen) {
    if (nowTransitioning() || stateName.empty() || !IsStacked(stateName)) {
        return false;
    }
    // The name is copied into the routine, which outlives this call and perhaps the text that the
    // view points to.
    return StartTransition(ProcessPopByName(std::string(stateName), showLoadingScreen));
}

bool StateManager::PopState(const State* state, bool showLoadingScreen) {
    return state != nullptr && PopState(state->stateName(), showLoadingScreen);
}

// --- Input blocker and trace -------------------------------------------------------------------

void StateManager::ActiveBlockScreen(bool active) {
    if (active) {
        // Counting lets steps nest: an open raises to 1, showing the loading screen goes to 2 and
        // back to 1, and the blocker stays up until the open itself lowers it.
        ++_blockScreenActiveCount;
        if (_blockScreen != nullptr) {
            _blockScreen->SetActive(true);
        }
        return;
    }
    _blockScreenActiveCount = std::max(0, _blockScreenActiveCount - 1);
    if (_blockScreenActiveCount <= 0 && _blockScreen != nullptr) {
        _blockScreen->SetActive(false);
    }
}

void StateManager::LogStateStatus(std::string_view key, std::string_view status) {
    std::string line = "state ";
    line.append(key).append(": ").append(status);
    host::HostLog::Write(line);
}

// --- Component hooks ---------------------------------------------------------------------------

void StateManager::Awake() {
    // A second manager returns before it registers a focus listener or takes `_instance`; `Start`
    // and `OnDestroy` compare against `_instance` to leave it out.
    if (_instance != nullptr) {
        host::Object::Destroy(this);
        return;
    }
    _instance = this;
    host::Object::DontDestroyOnLoad(gameObject());
    if (_loadingScreen != nullptr) {
        _loadingScreen->OnInitialize();
    }
    // The lambda captures `this`, so the id is kept for `OnDestroy` to remove the listener before
    // the pointer goes stale.
    _focusListenerId =
        host::Application::Current().AddFocusListener([this](bool focused) { OnApplicationFocus(focused); });
}

void StateManager::Start() {
    if (_instance == this) {
        StartCoroutine(ProcessStartUp(), "StateManager.StartUp");
    }
}

void StateManager::Update() {
    if (!nowTransitioning()) {
        if (State* top = topState()) {
            top->OnUpdate();
        }
    }
}

void StateManager::OnDestroy() {
    if (_instance != this) {
        return;
    }
    _instance = nullptr;
    // At shutdown there may be no current application left, and then there is no listener to
    // remove.
    if (host::Application::HasCurrent()) {
        host::Application::Current().RemoveFocusListener(_focusListenerId);
    }
}

void StateManager::OnApplicationFocus(bool focused) {
    // A focus change during a transition is dropped, not delivered later.
    State* top = topState();
    if (nowTransitioning() || top == nullptr) {
        return;
    }
    if (focused) {
        top->OnAppResume();
    } else {
        top->OnAppPause();
    }
}

// --- Transition routines -----------------------------------------------------------------------

host::Routine StateManager::ProcessOpen(State* state, Params args) {
    if (state == nullptr) {
        co_return;
    }
    ActiveBlockScreen(true);
    co_await ProcessShowLoadingScreen();
    // The removed states do not run their exit step.
    while (!_stackedStates.empty()) {
        // The bottom state goes too, so the stack is empty for a while and `topState` gives null
        // until the new state is stacked.
        co_await ProcessPopAndUnload();
    }
    co_await ProcessStackAndEnter(state, std::move(args), true);
    ActiveBlockScreen(false);
}

host::Routine StateManager::ProcessPush(State* state, Params args) {
    // Returns before the blocker is raised, so the count stays balanced; the caller still gets
    // true from `StartTransition`.
    if (state == nullptr || IsStacked(state)) {
        co_return;
    }
    ActiveBlockScreen(true);
    // The paused state stays in the stack and on screen; it gets no frame update while covered.
    if (State* top = topState()) {
        // Has to come before the new state is stacked, while `topState` still means the one being
        // covered.
        Pause(top);
    }
    co_await ProcessStackAndEnter(state, std::move(args), false);
    ActiveBlockScreen(false);
}

host::Routine StateManager::ProcessPushForced(State* state, Params args) {
    if (state == nullptr) {
        co_return;
    }
    ActiveBlockScreen(true);
    co_await ProcessShowLoadingScreen();
    if (IsStacked(state)) {
        // Down to and including the state itself, without exit steps; the state uncovered below is
        // covered again at once, so it is neither resumed nor paused.
        const std::string name = state->stateName();
        // With [Home, Game, Message Box], a forced push of Game unloads Message Box, then Game,
        // and stacks Game again, ending as [Home, Game].
        bool reached = false;
        while (!reached && !_stackedStates.empty()) {
            reached = EqualsIgnoreCase(topState()->stateName(), name);
            co_await ProcessPopAndUnload();
        }
    }
    co_await ProcessStackAndEnter(state, std::move(args), true);
    ActiveBlockScreen(false);
}

host::Routine StateManager::ProcessPopTop(bool showLoadingScreen) {
    if (_stackedStates.empty()) {
        co_return;
    }
    // The top state's own name matches in the first round of the loop, so exactly one state is
    // removed.
    co_await ProcessPopByName(topState()->stateName(), showLoadingScreen);
}

host::Routine StateManager::ProcessPopByName(std::string stateName, bool showLoadingScreen) {
    if (_stackedStates.empty()) {
        co_return;
    }
    ActiveBlockScreen(true);
    if (showLoadingScreen) {
        co_await ProcessShowLoadingScreen();
    }
    // With [Home, Game, Message Box], popping "Game" exits and unloads Message Box, then does the
    // same for Game, and only Home is resumed. Game is not resumed when it is uncovered on the
    // way.
    bool reached = false;
    while (!reached && !_stackedStates.empty()) {
        State* top = topState();
        // Decided before the unload, which takes `top` off the stack.
        reached = EqualsIgnoreCase(top->stateName(), stateName);
        // The state stays on the stack while it exits.
        co_await ProcessExit(top);
        co_await ProcessPopAndUnload();
    }
    if (showLoadingScreen) {
        co_await ProcessHideLoadingScreen();
    }
    if (State* top = topState()) {
        co_await ProcessResume(top);
    }
    ActiveBlockScreen(false);
}

// --- Step routines -----------------------------------------------------------------------------

host::Routine StateManager::ProcessLoad(State* state, Params args) {
    LogStateStatus(state->stateName(), "Loading");
    // Last among its siblings, so that it draws above them.
    state->gameObject()->SetAsLastSibling();
    co_await host::WaitForEndOfFrame();
    // Loading finishes before the object is activated, so a state is not shown with its previous
    // contents. The start state is the exception: start-up has already activated it.
    co_await state->OnLoad(std::move(args));
    state->gameObject()->SetActive(true);
}

host::Routine StateManager::ProcessStackAndEnter(State* state, Params args, bool hideLoadingScreen) {
    // Stacked before loading, so inside `OnLoad` the state is already the manager's top state.
    _stackedStates.push_back(state);
    co_await ProcessLoad(state, std::move(args));
    // The curtain is awaited before entering, so an entrance animation is not played behind it.
    if (hideLoadingScreen) {
        co_await ProcessHideLoadingScreen();
    }
    co_await ProcessEnter(state);
}

host::Routine StateManager::ProcessEnter(State* state) {
    LogStateStatus(state->stateName(), "Entering");
    co_await state->OnEnter();
}

host::Routine StateManager::ProcessExit(State* state) {
    co_await state->OnExit();
    LogStateStatus(state->stateName(), "Exited");
}

host::Routine StateManager::ProcessUnload(State* state) {
    // Hidden first, so whatever `OnUnload` resets is not seen; that hook therefore runs on an
    // inactive object.
    state->gameObject()->SetActive(false);
    co_await state->OnUnload();
    LogStateStatus(state->stateName(), "Unloaded");
}

host::Routine StateManager::ProcessPopAndUnload() {
    // Callers make sure the stack is not empty, as `pop_back` on an empty vector is undefined. The
    // pointer is kept because `topState` means the state below once the entry is gone.
    State* top = topState();
    _stackedStates.pop_back();
    co_await ProcessUnload(top);
}

void StateManager::Pause(State* state) {
    LogStateStatus(state->stateName(), "Pausing");
    state->OnPause();
}

host::Routine StateManager::ProcessResume(State* state) {
    LogStateStatus(state->stateName(), "Resuming");
    co_await state->OnResume();
}

host::Routine StateManager::ProcessShowLoadingScreen() {
    ActiveBlockScreen(true);
    // Without a loading screen the wait still runs, so the transition takes as long: 1.0 + 0.1 =
    // 1.1 s with the default times.
    if (_loadingScreen != nullptr) {
        _loadingScreen->OnShow(_loadingScreenAppearTime, LOADING_SCREEN_SHOW_DELAY);
    }
    // The manager waits the fixed time the curtain needs, not for the curtain itself.
    co_await host::WaitForSeconds(static_cast<double>(_loadingScreenAppearTime) + LOADING_SCREEN_SHOW_DELAY);
    ActiveBlockScreen(false);
}

host::Routine StateManager::ProcessHideLoadingScreen() {
    ActiveBlockScreen(true);
    // Counted from the end of loading, not from when the curtain appeared. With the defaults,
    // hiding takes 0.5 + 1.0 = 1.5 s.
    co_await host::WaitForSeconds(_loadingScreenMinMaintainTime);
    if (_loadingScreen != nullptr) {
        _loadingScreen->OnHide(_loadingScreenAppearTime, 0.0f);
    }
    co_await host::WaitForSeconds(_loadingScreenAppearTime);
    ActiveBlockScreen(false);
}

// --- Start-up ----------------------------------------------------------------------------------

host::Routine StateManager::ProcessStartUp() {
    // Done first because the loops below use each entry without a null test.
    std::erase(_states, nullptr);
    for (State* state : _states) {
        state->gameObject()->SetActive(false);
    }
    if (_states.empty()) {
        LogStateStatus("ERROR", "Empty states");
        co_return;
    }
    State* start = GetRegisteredState(_startStateName);
    // An unset or unknown start name falls back to the first state in the array.
    if (start == nullptr) {
        start = _states.front();
    }
    ActiveBlockScreen(true);

    start->gameObject()->SetActive(true);
    // Runs before the service initialisers, so the start state's `OnInitialize` cannot count on
    // their work; the other states are initialised after them.
    co_await start->OnInitialize();
    LogStateStatus(start->stateName(), "Start state Initialize complete");

    // By index: an initialiser may add another service's initialiser while it runs.
    for (std::size_t i = 0; i < _serviceInitializers.size(); ++i) {
        co_await _serviceInitializers[i].initializer();
    }

    for (std::size_t i = 0; i < _states.size(); ++i) {
        State* state = _states[i];
        if (state == start) {
            continue;
        }
        co_await state->OnInitialize();
        LogStateStatus(state->stateName(), "Initialize complete");
    }

    // Start-up did not show the loading screen, so there is none to hide. The start state gets no
    // parameter map, and its `GetParam` calls return their defaults unless it sets parameters
    // itself.
    co_await ProcessStackAndEnter(start, nullptr, false);
    ActiveBlockScreen(false);
}
