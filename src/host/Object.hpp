#pragma once

// The scene object. Sections: creation and destruction; identity and activation; hierarchy;
// transform; rectangle; layout; components; searches; counters.

#include "host/Rect.hpp"
#include "host/RectAnchors.hpp"
#include "host/Transform.hpp"
#include "host/Vector2.hpp"
#include "host/Vector3.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

class CloneMap;
class Component;
class SceneManager;

// A node of the scene tree: a name, an active flag, ordered children, a 2D transform, an interface
// rectangle (size and pivot in local units) and a list of components.
//
// Lifecycle: objects are made with `Create` (or `Instantiate`) and are owned by the scene, by their
// parent or by the survivors of scene changes; game code holds plain pointers and keeps them only while
// the object lives (use `WeakPtr` to hold one across frames without owning it). `Destroy` marks an
// object; it and its subtree are torn down at the end of the frame (or once the delay has passed), so a
// pointer stays valid for the rest of the frame in which it was destroyed. Loading another scene
// destroys every object except those marked with `DontDestroyOnLoad`.
class Object : public std::enable_shared_from_this<Object> {
public:
    // --- Creation and destruction -------------------------------------------------------------
    // A new active object, last child of `parent`, or a root of the loaded scene without one.
    static Object* Create(std::string name, Object* parent = nullptr);
    // A deep copy of `original` and its subtree, including every component that can be copied (see
    // `Component`), last child of `parent` or a scene root; keeps the original's local transform.
    // Components of the copy are awoken together once the whole copy exists.
    static Object* Instantiate(const Object& original, Object* parent = nullptr);
    // Marks `object` for destruction at the end of this frame, or after `delaySeconds` of scaled time.
    // Destroying an absent or already destroyed object does nothing.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Removes one component at the end of this frame.
    static void Destroy(Component* component);
    // Keeps a root object (and its subtree) alive across scene loads. A non-root object is refused
    // with a warning, since it lives and dies with its parent.
    static void DontDestroyOnLoad(Object* object);

    // --- Identity and activation --------------------------------------------------------------
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Unique for the whole process, never reused.
    int InstanceId() const { return _instanceId; }
    // True once `Destroy` was called on this object or an ancestor; the object still exists until the
    // end of the frame.
    bool IsDestroyed() const { return _destroyMarked; }

    void SetActive(bool active);
    bool activeSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return _activeInHierarchy; }

    // --- Hierarchy ----------------------------------------------------------------------------
    Object* parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    Object* GetChild(std::size_t index) const;
    // Moves the object under `parent` (a scene root without one) as its last child. With `keepWorld`
    // the world position, rotation and scale stay as they were; otherwise the local values stay.
    // Parenting under itself or a descendant is refused with an error line.
    void SetParent(Object* parent, bool keepWorld = true);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // The path from the root, names joined by '/': "Canvas/Home/ChallengeButton".
    std::string Path() const;
    // The descendant at `path` (names joined by '/', first match at each level, inactive ones
    // included); absent when there is none.
    Object* Find(std::string_view path) const;
    // As `Find`, starting among the roots of the loaded scene and the survivors.
    static Object* FindInScene(std::string_view path);
    std::shared_ptr<Object> SharedPtr() { return shared_from_this(); }
    std::weak_ptr<Object> WeakPtr() { return weak_from_this(); }

    // --- Transform ----------------------------------------------------------------------------
    // Local values are relative to the parent; z is carried along but takes no part in the 2D maps.
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Vector2 localScale() const { return _localScale; }
    void SetLocalScale(Vector2 scale);
    // Counter-clockwise, in degrees, not wrapped (a spinner may turn to 720).
    float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);

    Vector3 position() const;
    void SetPosition(Vector3 position);
    float rotation() const;
    void SetRotation(float degrees);
    Vector2 lossyScale() const;

    Transform LocalTransform() const;
    Transform LocalToWorld() const;
    Vector2 TransformPoint(Vector2 localPoint) const;
    Vector2 InverseTransformPoint(Vector2 worldPoint) const;

    // --- Rectangle ----------------------------------------------------------------------------
    // The interface rectangle in local units: `size` around the pivot (0..1 on each axis, the centre
    // by default).
    Vector2 size() const { return _size; }
    // A new size or pivot lays the anchored children out again in the new rectangle.
    void SetSize(Vector2 size);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Rect LocalRect() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> WorldCorners() const;
    // Whether a world point lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 worldPoint) const;

    // --- Layout -------------------------------------------------------------------------------
    // An object without anchors keeps the position and size it is given. Anchoring it (see
    // `RectAnchors`) places it in its frame at once, and again whenever the frame changes: its parent
    // is resized or re-pivoted, or the canvas's safe area moves. Layout writes the local position's x
    // and y, the size and, with `keepAspect`, the scale; nothing else. Moving or resizing an anchored
    // object by hand (or by a tween) moves its offsets with it, so the next layout keeps the change.
    // Layout runs only when a frame changes, never in a frame where nothing changed size.

    // Anchors the object in its parent's rectangle: its lower-left corner at `anchorMin` of the frame
    // plus `offsetMin`, its upper-right one at `anchorMax` plus `offsetMax`. Anchors outside [0, 1] or a
    // minimum above the maximum are a programmer error: asserted, with an error line naming the object.
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {}, Vector2 offsetMax = {});
    // Sticks to one point of the frame (a corner, an edge's middle, the centre) with the object's own
    // size, its pivot `position` away from that point.
    void Pin(Vector2 anchor, Vector2 position = {});
    // Covers the whole frame, inset by the offsets (a full-screen cover: `Stretch()`).
    void Stretch(Vector2 offsetMin = {}, Vector2 offsetMax = {});
    // Keeps the object's size and aspect, scaled uniformly to the largest that fits in the anchored area.
    // Set it before the anchors: anchoring an object without it gives the object the area's size.
    void SetKeepAspect(bool keepAspect);
    // Takes the canvas's safe area, in the parent's units, as the frame instead of the parent's rectangle,
    // keeping the anchors and offsets. Meant for a child of a canvas, or of an object stretched over it.
    void SetInsideSafeArea(bool insideSafeArea);
    // (Both keep an object without anchors at its size, pinned to the frame's centre where it stands.)
    // Null for an object without anchors.
    const RectAnchors* anchors() const { return _anchors ? &*_anchors : nullptr; }
    // The rectangle the object is anchored in, in its parent's units: the parent's rectangle or the
    // safe area. Empty for a root.
    Rect LayoutFrame() const;
    // Places every object of the subtree laid out inside the safe area again (the canvas does, when
    // its safe area moves).
    void RelayoutSafeAreas();

    // --- Components ---------------------------------------------------------------------------
    // Constructs a `T` with `args` and attaches it. Its `Awake` and `OnEnable` run at once when the
    // object is active and no construction scope is open, otherwise when the object first becomes
    // active or the scope closes.
    template <typename T, typename... Args> T* AddComponent(Args&&... args);
    template <typename T> T* GetComponent() const;
    // On this object or a descendant, depth first in tree order; inactive ones only on request.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // On this object or the nearest ancestor that has one.
    template <typename T> T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return _components.size(); }
    Component* GetComponentAt(std::size_t index) const { return _components[index].get(); }

    // --- Searches ------------------------------------------------------------------------------
    // The first live component of type `T` on an active object, in creation order, among the loaded
    // scene and the survivors; absent when there is none.
    template <typename T> static T* FindObjectOfType();

    // --- Counters ------------------------------------------------------------------------------
    // Process-wide, so that tests can check lifetimes.
    static std::size_t CreatedCount();
    static std::size_t DestroyedCount();
    static std::size_t LiveCount() { return CreatedCount() - DestroyedCount(); }
    // Placements made by the layout, so that tests and benchmarks can see when it works.
    static std::size_t LayoutCount();

    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    friend class SceneManager;
    friend class Component;
    struct Token {};

public:
    // Only `Create` makes objects; the token keeps this constructor usable by make_shared alone.
    Object(Token, std::string name);

private:
    Component* Attach(std::unique_ptr<Component> component);
    Component* CloneComponent(const Component& original);
    static Object* CloneTree(const Object& original, Object* parent, CloneMap& map,
                             std::vector<Component*>& copies);
    std::vector<std::shared_ptr<Object>>& Siblings();
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;
    static Component* FirstComponentWhere(bool (*matches)(const Component&));
    void ChangeAnchors(RectAnchors anchors);
    RectAnchors AnchorsOrPin() const;
    // Places the object by its anchors in its frame; a no-op without anchors.
    void Relayout();
    void RelayoutChildren();
    void ResizeTo(Vector2 size);

    std::string _name;
    int _instanceId = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyMarked = false;
    bool _survivor = false;
    Object* _parent = nullptr;
    std::vector<std::shared_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition;
    Vector2 _localScale{1.0f, 1.0f};
    float _localRotation = 0.0f;
    Vector2 _size{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    std::optional<RectAnchors> _anchors;
};

} // namespace host

#include "host/Component.hpp"

namespace host {

template <typename T, typename... Args> T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        component->_cloner = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    }
    return static_cast<T*>(Attach(std::move(component)));
}

template <typename T> T* Object::GetComponent() const {
    for (const auto& component : _components) {
        if (!component->_destroyMarked) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
    }
    return nullptr;
}

template <typename T>
void Object::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    for (const auto& component : _components) {
        if (!component->_destroyMarked) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
                if (firstOnly) {
                    return;
                }
            }
        }
    }
    for (const auto& child : _children) {
        child->CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) {
            return;
        }
    }
}

template <typename T> T* Object::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T> std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <typename T> T* Object::GetComponentInParent() const {
    for (const Object* object = this; object != nullptr; object = object->_parent) {
        if (T* typed = object->GetComponent<T>()) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T> T* Object::FindObjectOfType() {
    return dynamic_cast<T*>(FirstComponentWhere(
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }));
}

} // namespace host
