/*
 * Builds scenes, wakes and updates their components, and tears objects down at a frame boundary.
 * `MarkDestroy` sets flags and queues the target; `EndFrame` later runs the hooks, drops the raw
 * pointers in `_components` and only then releases ownership, with a pending load coming last. The
 * component flags `_awoken`, `_live` and `_started` decide which hook is still due, and they
 * change before the hook is called, so a hook that calls back in does not trigger itself again.
 */
#include "host/SceneManager.hpp"

// Sections: scenes; roots and survivors; awakening and activity; the frame update; destruction; the
// end of the frame; searches.

#include "host/Application.hpp"
#include "host/Component.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"
#include "host/Wait.hpp"

#include <algorithm>
#include <cassert>

namespace host {

namespace {

// Hooks may destroy more objects while a batch is torn down; each round handles what the last one
// marked, and a runaway chain is cut off rather than looping for ever.
constexpr int MAX_DESTROY_ROUNDS = 64;

} // namespace

// Scenes: registration and loading, at once or at the end of the frame.

SceneManager::~SceneManager() {
    DestroyAll();
}

void SceneManager::Register(std::string name, Builder builder) {
    if (_builders.contains(name)) {
        Debug::LogWarning("SceneManager: scene registered twice, the later builder wins: " + name);
    }
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return _builders.contains(name);
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("SceneManager: no scene named " + name);
        return false;
    }
    Build(name);
    return true;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    auto state = std::make_shared<AsyncOperation::State>();
    if (!HasScene(name)) {
        Debug::LogError("SceneManager: no scene named " + name);
        return AsyncOperation(state);
    }
    // Only one load can be pending; the replaced operation is dropped and does not become done.
    if (_pendingOperation) {
        Debug::LogWarning("SceneManager: a scene load replaces the pending one: " + name);
    }
    _pendingScene = name;
    _pendingOperation = state;
    return AsyncOperation(state);
}

// Callers check the name first, as `at` throws on an unknown one. The old roots go through
// `EndFrame` before the builder runs; survivors are in the other list and stay.
void SceneManager::Build(const std::string& name) {
    for (const auto& root : _roots) {
        Object::Destroy(root.get());
    }
    EndFrame();
    _activeScene = name;
    // A copy, so the running function stays valid if it registers its own name again.
    const Builder builder = _builders.at(name);
    ConstructionScope scope;
    builder();
}

// Roots and survivors, the two lists that own the parentless objects.

std::shared_ptr<Object> SceneManager::MakeObject(std::string name) {
    return std::make_shared<Object>(Object::Token{}, std::move(name));
}

void SceneManager::AddRoot(std::shared_ptr<Object> root) {
    root->_parent = nullptr;
    root->_survivor = false;
    _roots.push_back(std::move(root));
}

// Hands ownership to the caller: dropping the result frees the object unless someone else holds
// it.
std::shared_ptr<Object> SceneManager::TakeRoot(Object* object) {
    for (auto* list : {&_roots, &_survivors}) {
        const auto found =
            std::find_if(list->begin(), list->end(),
                         [object](const std::shared_ptr<Object>& root) { return root.get() == object; });
        if (found != list->end()) {
            std::shared_ptr<Object> taken = std::move(*found);
            list->erase(found);
            return taken;
        }
    }
    return {};
}

void SceneManager::MarkSurvivor(Object* root) {
    if (root->_survivor) {
        return;
    }
    std::shared_ptr<Object> taken = TakeRoot(root);
    assert(taken && "a parentless object is a root");
    taken->_survivor = true;
    _survivors.push_back(std::move(taken));
}

// Awakening and activity: components made in a construction scope wake together when it closes.

void SceneManager::RegisterComponent(Component* component) {
    // Inside a construction the component waits in `_pendingAwake`; otherwise it wakes now if its
    // object is active. On an inactive object it stays unawoken until `RefreshActive` finds the
    // object active.
    _components.push_back(component);
    if (IsConstructing()) {
        _pendingAwake.push_back(component);
    } else if (component->_gameObject->activeInHierarchy()) {
        Awaken(*component);
    }
}

void SceneManager::Awaken(Component& component) {
    component._awoken = true;
    component.Awake();
    // Checked after `Awake`, which may have disabled the component, marked it for destruction,
    // deactivated its object or already made it live.
    if (component._enabled && !component._live && !component._destroyMarked &&
        component._gameObject->activeInHierarchy()) {
        component._live = true;
        component.OnEnable();
    }
}

void SceneManager::EndConstruction() {
    assert(_constructionDepth > 0 && "construction scopes pair up");
    if (--_constructionDepth > 0) {
        return;
    }
    // Awakening may add components (awoken at once now); only the batch collected so far is handled here.
    std::vector<Component*> batch;
    batch.swap(_pendingAwake);
    for (Component* component : batch) {
        // An `Awake` earlier in the batch may have woken, marked or deactivated this one.
        // Components on inactive objects are left for `RefreshActive`.
        if (!component->_awoken && !component->_destroyMarked &&
            component->_gameObject->activeInHierarchy()) {
            Awaken(*component);
        }
    }
}

// Carries an activity change down the tree. An object is active only if its parent is and its own
// `_activeSelf` is set, so a child with `_activeSelf` false stays inactive under a newly activated
// parent.
void SceneManager::RefreshActive(Object& object, bool parentActive) {
    const bool active = parentActive && object._activeSelf;
    // Stored before the hooks run, so a component they add to this object is judged by the new
    // state.
    object._activeInHierarchy = active;
    // Indexes, not iterators: a hook may add components to this object.
    const std::size_t count = object._components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *object._components[i];
        if (component._destroyMarked) {
            continue;
        }
        if (active) {
            if (!component._awoken) {
                if (!IsConstructing()) {
                    Awaken(component);
                }
            } else if (component._enabled && !component._live) {
                component._live = true;
                component.OnEnable();
            }
        } else if (component._live) {
            component._live = false;
            component.OnDisable();
        }
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        Object& child = *object._children[i];
        // A child whose stored state already fits is skipped with its whole subtree, as nothing
        // below it changes.
        if (child._activeInHierarchy != (active && child._activeSelf)) {
            RefreshActive(child, active);
        }
    }
}

// The frame update, each component's Start coming just before its first Update.

void SceneManager::Update() {
    // Components added during the phase start updating next frame.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (!component->_live || component->_destroyMarked) {
            continue;
        }
        // Once per component: `_started` stays set when it is disabled and enabled again. `Start`
        // may disable or destroy the component, in which case its `Update` is skipped.
        if (!component->_started) {
            component->_started = true;
            component->Start();
            if (!component->_live || component->_destroyMarked) {
                continue;
            }
        }
        component->Update();
    }
}

// Destruction: marked at once, torn down at the end of the frame in rounds.

void SceneManager::MarkDestroy(Object* object, float delaySeconds) {
    // A delayed object stays unmarked until it is due: 2 seconds asked at time 10 gives a due time
    // of 12. Zero or negative delays mark the whole subtree now.
    if (delaySeconds > 0.0f) {
        _timedDestroys.push_back({object->weak_from_this(), Time::timeAsDouble() + delaySeconds});
        return;
    }
    MarkSubtree(*object);
    _destroyQueue.push_back(object->weak_from_this());
}

void SceneManager::MarkSubtree(Object& object) {
    object._destroyMarked = true;
    for (const auto& child : object._children) {
        MarkSubtree(*child);
    }
}

void SceneManager::MarkDestroy(Component* component) {
    component->_destroyMarked = true;
    _componentDestroyQueue.push_back({component->_gameObject->weak_from_this(), component});
}

// Disables the object's live components before the first `OnDestroy`, then goes on to the
// children. The cleared flags keep hooks from running twice when a parent and its child are both
// queued.
void SceneManager::TearDown(Object& object) {
    RoutineScheduler& routines = Application::Current().routines();
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        component._destroyMarked = true;
        if (component._live) {
            component._live = false;
            component.OnDisable();
        }
    }
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._awoken) {
            component._awoken = false;
            component.OnDestroy();
        }
        // After `OnDestroy`, so that routines started by the hooks are stopped as well.
        routines.StopAll(&component);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        TearDown(*object._children[i]);
    }
}

// `keep` holds the object until the list is consistent again; freeing it during the erase could
// run destructors that look at the list.
void SceneManager::Detach(Object& object) {
    std::shared_ptr<Object> keep;
    if (object._parent != nullptr) {
        auto& siblings = object._parent->_children;
        const auto found =
            std::find_if(siblings.begin(), siblings.end(),
                         [&object](const std::shared_ptr<Object>& child) { return child.get() == &object; });
        if (found != siblings.end()) {
            keep = std::move(*found);
            siblings.erase(found);
        }
    } else {
        keep = TakeRoot(&object);
    }
}

// The order is fixed: hooks, removal from `_components`, then freeing, because `RemoveComponents`
// still reads each component's flag. A component queued twice in one batch gets its hooks once.
void SceneManager::DestroyComponents(std::vector<ComponentDestroy>& batch) {
    RoutineScheduler& routines = Application::Current().routines();
    for (const ComponentDestroy& entry : batch) {
        const std::shared_ptr<Object> owner = entry.owner.lock();
        // A component whose object is going too is torn down with it.
        if (!owner || owner->_destroyMarked) {
            continue;
        }
        Component& component = *entry.component;
        if (component._live) {
            component._live = false;
            component.OnDisable();
        }
        if (component._awoken) {
            component._awoken = false;
            component.OnDestroy();
        }
        routines.StopAll(&component);
    }
    _componentsRemoved = _componentsRemoved || !batch.empty();
    RemoveComponents();
    for (const ComponentDestroy& entry : batch) {
        if (const std::shared_ptr<Object> owner = entry.owner.lock(); owner && !owner->_destroyMarked) {
            std::erase_if(owner->_components, [&entry](const std::unique_ptr<Component>& c) {
                return c.get() == entry.component;
            });
        }
    }
}

void SceneManager::DestroyObjects(std::vector<std::weak_ptr<Object>>& batch) {
    // Every hook of the batch runs before anything is freed, so hooks may still look at each other.
    std::vector<std::shared_ptr<Object>> dying;
    dying.reserve(batch.size());
    // Locking skips objects already gone and keeps the others alive until the function returns,
    // even after `Detach`.
    for (const auto& weak : batch) {
        if (std::shared_ptr<Object> object = weak.lock()) {
            dying.push_back(std::move(object));
        }
    }
    for (const auto& object : dying) {
        TearDown(*object);
    }
    // The raw pointers have to leave `_components` before `Detach` and the end of `dying` can free
    // their components.
    _componentsRemoved = _componentsRemoved || !dying.empty();
    RemoveComponents();
    for (const auto& object : dying) {
        Detach(*object);
    }
}

void SceneManager::RemoveComponents() {
    if (!_componentsRemoved) {
        return;
    }
    _componentsRemoved = false;
    std::erase_if(_components, [](const Component* component) { return component->_destroyMarked; });
    std::erase_if(_pendingAwake, [](const Component* component) { return component->_destroyMarked; });
}

// The end of the frame: due timed destroys, the destroy rounds, a pending load; and the final teardown.

void SceneManager::EndFrame() {
    const double now = Time::timeAsDouble();
    // Removal moves the last entry into the gap, so `i` stays: with A, B, C and A due, C lands at
    // index 0 and is looked at next.
    for (std::size_t i = 0; i < _timedDestroys.size();) {
        TimedDestroy& timed = _timedDestroys[i];
        const std::shared_ptr<Object> object = timed.object.lock();
        if (!object || object->_destroyMarked || timed.dueTime <= now + Wait::TIME_EPSILON) {
            if (object && !object->_destroyMarked) {
                MarkDestroy(object.get(), 0.0f);
            }
            _timedDestroys[i] = std::move(_timedDestroys.back());
            _timedDestroys.pop_back();
        } else {
            ++i;
        }
    }

    for (int round = 0;
         round < MAX_DESTROY_ROUNDS && (!_destroyQueue.empty() || !_componentDestroyQueue.empty()); ++round) {
        // The queues are emptied into locals, so what the hooks mark collects in the member queues
        // for a later step or round.
        std::vector<ComponentDestroy> components;
        components.swap(_componentDestroyQueue);
        DestroyComponents(components);
        std::vector<std::weak_ptr<Object>> objects;
        objects.swap(_destroyQueue);
        DestroyObjects(objects);
    }
    if (!_destroyQueue.empty()) {
        Debug::LogError(
            "SceneManager: destroy hooks keep destroying more objects; the rest waits for the next frame");
    }

    if (_pendingOperation) {
        const std::shared_ptr<AsyncOperation::State> operation = std::move(_pendingOperation);
        const std::string name = std::move(_pendingScene);
        // Cleared before `Build`, which calls `EndFrame` itself and would otherwise load again.
        _pendingOperation.reset();
        Build(name);
        operation->progress = 1.0f;
        operation->isDone = true;
    }
}

void SceneManager::DestroyAll() {
    // A pending load is dropped first, or `EndFrame` would build a new scene during the teardown.
    _pendingOperation.reset();
    _timedDestroys.clear();
    // Repeats because hooks may create new roots; the limit stops a chain that keeps doing so.
    for (int round = 0; round < MAX_DESTROY_ROUNDS && (!_roots.empty() || !_survivors.empty()); ++round) {
        for (auto* list : {&_roots, &_survivors}) {
            for (const auto& root : *list) {
                Object::Destroy(root.get());
            }
        }
        EndFrame();
    }
}

// Searches over the live components.

Component* SceneManager::FirstComponentWhere(bool (*matches)(const Component&)) const {
    // Goes in creation order and returns null without a match. The enabled flag is not looked at,
    // so a disabled component on an active object is found too.
    for (Component* component : _components) {
        if (!component->_destroyMarked && component->_gameObject->activeInHierarchy() &&
            matches(*component)) {
            return component;
        }
    }
    return nullptr;
}

} // namespace host
