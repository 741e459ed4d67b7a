#pragma once

#include "host/AsyncOperation.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Component;
class Object;

// Owns the scene: the roots of the loaded scene, the survivors of scene changes, every component in
// creation order and the objects waiting to be destroyed. Scenes are built by named builder
// functions that create the scene's objects.
//
// Frame contract: `Update` runs the update phase; `EndFrame` runs the destroy phase and then, at that
// frame boundary, a pending scene load: every root of the old scene is destroyed (survivors stay) and
// the builder of the new one runs inside a construction scope.
class SceneManager {
public:
    using Builder = std::function<void()>;

    SceneManager() = default;
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A second registration under the same name replaces the first, with a warning.
    void Register(std::string name, Builder builder);
    bool HasScene(const std::string& name) const;
    // Replaces the loaded scene at once. Only between frames (start-up, tests); inside a frame use
    // `LoadSceneAsync`. An unknown name is refused with an error line.
    bool LoadScene(const std::string& name);
    // Replaces the loaded scene at the end of this frame; the operation is done from then on. An
    // unknown name is refused with an error line, and the operation never completes. A second request
    // in the same frame replaces the first.
    AsyncOperation LoadSceneAsync(const std::string& name);
    const std::string& activeSceneName() const { return _activeScene; }

    void Update();
    void EndFrame();
    // Destroys everything, survivors included (shutdown).
    void DestroyAll();

    // --- For `Object`, `Component` and `ConstructionScope` ------------------------------------
    std::shared_ptr<Object> MakeObject(std::string name);
    void AddRoot(std::shared_ptr<Object> root);
    // Takes a root out of the root lists; empty when it is not a root.
    std::shared_ptr<Object> TakeRoot(Object* object);
    void MarkSurvivor(Object* root);
    const std::vector<std::shared_ptr<Object>>& roots() const { return _roots; }
    const std::vector<std::shared_ptr<Object>>& survivors() const { return _survivors; }
    std::vector<std::shared_ptr<Object>>& RootList() { return _roots; }
    std::vector<std::shared_ptr<Object>>& SurvivorList() { return _survivors; }
    void RegisterComponent(Component* component);
    void MarkDestroy(Object* object, float delaySeconds);
    void MarkDestroy(Component* component);
    void BeginConstruction() { ++_constructionDepth; }
    void EndConstruction();
    bool IsConstructing() const { return _constructionDepth > 0; }
    // Runs the hooks due for `object`'s subtree after its active state in the hierarchy may have changed.
    void RefreshActive(Object& object, bool parentActive);
    Component* FirstComponentWhere(bool (*matches)(const Component&)) const;
    std::size_t ComponentCount() const { return _components.size(); }

private:
    struct TimedDestroy {
        std::weak_ptr<Object> object;
        double dueTime = 0.0;
    };

    struct ComponentDestroy {
        std::weak_ptr<Object> owner;
        Component* component = nullptr;
    };

    void Awaken(Component& component);
    static void MarkSubtree(Object& object);
    void DestroyComponents(std::vector<ComponentDestroy>& batch);
    void DestroyObjects(std::vector<std::weak_ptr<Object>>& batch);
    void Detach(Object& object);
    void TearDown(Object& object);
    void RemoveComponents();
    void Build(const std::string& name);

    std::map<std::string, Builder, std::less<>> _builders;
    std::string _activeScene;
    std::vector<std::shared_ptr<Object>> _roots;
    std::vector<std::shared_ptr<Object>> _survivors;
    std::vector<Component*> _components;
    std::vector<Component*> _pendingAwake;
    std::vector<std::weak_ptr<Object>> _destroyQueue;
    std::vector<TimedDestroy> _timedDestroys;
    std::vector<ComponentDestroy> _componentDestroyQueue;
    bool _componentsRemoved = false;
    int _constructionDepth = 0;
    std::string _pendingScene;
    std::shared_ptr<AsyncOperation::State> _pendingOperation;
};

} // namespace host
