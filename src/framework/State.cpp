/*
 * Supplies the default behaviour of a screen: its routine steps wait a frame, the back key asks
 * the manager to pop the state by name, and questions about the stack are passed on to the
 * manager. Parameters live in a shared map from load to unload. Readers test stored values for
 * emptiness through probes registered per type, and log a warning on a missing key or a type
 * mismatch.
 */
#include "framework/State.hpp"

#include "framework/StateManager.hpp"
#include "host/Debug.hpp"
#include "host/Input.hpp"
#include "host/Wait.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <typeindex>
#include <utility>
#include <vector>

std::string State::stringBuilder;

host::Routine State::OnInitialize() {
    co_await host::WaitForNextFrame();
}

host::Routine State::OnLoad(Params args) {
    _args = std::move(args);
    co_await host::WaitForNextFrame();
}

host::Routine State::OnEnter() {
    co_await host::WaitForNextFrame();
}

host::Routine State::OnExit() {
    co_await host::WaitForNextFrame();
}

host::Routine State::OnUnload() {
    _args.reset();
    // The manager runs this routine in its own chain, so stopping the state's routines leaves it going.
    StopAllCoroutines();
    co_await host::WaitForNextFrame();
}

void State::OnUpdate() {
    if (host::Input::GetKeyDown(host::KeyCode::Escape)) {
        OnBack();
    }
}

host::Routine State::OnResume() {
    co_await host::WaitForNextFrame();
}

// Does nothing without a manager. The manager refuses the pop during a transition and for the
// bottom state, so the back key cannot empty the stack.
void State::OnBack() {
    if (StateManager* manager = StateManager::instance()) {
        manager->PopState(stateName(), false);
    }
}

bool State::isStacked() const {
    const StateManager* manager = StateManager::instance();
    return manager != nullptr && manager->IsStacked(this);
}

bool State::isTopped() const {
    const StateManager* manager = StateManager::instance();
    return manager != nullptr && manager->topState() == this;
}

std::string State::TypeName(const std::type_info& type) {
    int status = 0;
    // Given no buffer, the demangler allocates the result with `malloc`, so it is copied and then
    // released with `free`. On failure the raw name is returned.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    std::string name(demangled);
    std::free(demangled);
    return name;
}

namespace {
// Filled before main by the registrations; read only afterwards.
std::vector<std::pair<std::type_index, bool (*)(const std::any&)>>& NullableProbes() {
    // A local static is built on first use, so registrations made during static initialisation
    // find the list ready, whatever order the source files are initialised in.
    static std::vector<std::pair<std::type_index, bool (*)(const std::any&)>> probes;
    return probes;
}
} // namespace

bool State::RegisterNullable(const std::type_info& type, EmptinessProbe probe) {
    NullableProbes().emplace_back(type, probe);
    // The result only gives `nullableRegistered` a value to be initialised with; that
    // initialisation is what makes this call.
    return true;
}

bool State::IsEmptyValue(const std::any& value) {
    // A stored `nullptr` literal has the type `std::nullptr_t`, which no pointer probe would
    // match, so it is tested here.
    if (!value.has_value() || value.type() == typeid(std::nullptr_t)) {
        return true;
    }
    const std::type_index type(value.type());
    // The probe is looked up by the stored type, not the requested one: an empty callback read as
    // a `std::string` counts as empty. A type without a probe, such as int, counts as filled.
    for (const auto& [nullable, probe] : NullableProbes()) {
        if (nullable == type) {
            return probe(value);
        }
    }
    return false;
}

void State::SetParamValue(const std::string& key, std::any value) {
    if (!_args) {
        _args = std::make_shared<ParamMap>();
    }
    (*_args)[key] = std::move(value);
}

void State::WarnNoParameters() const {
    stringBuilder.clear();
    stringBuilder.append("a ").append(stateName()).append(" state doesn't have any parameters");
    host::Debug::LogWarning(stringBuilder);
}

void State::WarnMissingKey(const std::string& key) const {
    stringBuilder.clear();
    stringBuilder.append("Not contained ")
        .append(key)
        .append(" key in ")
        .append(stateName())
        .append(" state");
    host::Debug::LogWarning(stringBuilder);
}

void State::WarnTypeMismatch(const std::string& key, const std::type_info& stored,
                             const std::type_info& requested) const {
    stringBuilder.clear();
    stringBuilder.append("a parameter ").append(key).append("'s type mismatch in ").append(stateName());
    stringBuilder.append(" state(Stored: ").append(TypeName(stored));
    stringBuilder.append(" / Requested: ").append(TypeName(requested)).append(")");
    host::Debug::LogWarning(stringBuilder);
}
