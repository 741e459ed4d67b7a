/*
 * Maintains the scene tree. A node is owned by its parent's child list or, as a root, by one of
 * the scene manager's two lists; the pointer back to the parent owns nothing. Parent pointer,
 * survivor flag and owning list must agree, because moving or reordering an object finds its entry
 * through them. Marks for destruction, activity changes and component registration go to the scene
 * manager of the current application. World values are computed by walking up the parents, while
 * layout runs downwards: an object is placed in its frame, and a changed size places its children
 * again.
 */
#include "host/Object.hpp"

// Sections: counters and helpers; creation, copies and destruction; activity and the hierarchy;
// paths and searches; transforms and rectangles; layout; components.

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/CloneMap.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Debug.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <typeinfo>

namespace host {

namespace {

// Counters and helpers.

std::size_t createdCount = 0;
std::size_t destroyedCount = 0;
std::size_t layoutCount = 0;
// The first object gets 1. This id and the counters are plain integers changed without locking, so
// objects must be made and released on one thread.
int nextInstanceId = 1;

SceneManager& Scenes() {
    return Application::Current().sceneManager();
}

// Looks at direct children only and compares whole names. Among children of the same name the
// first in sibling order wins, so reordering siblings can change the result; inactive and
// destroy-marked children count too.
Object* FindChild(const Object& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Object* child = parent.GetChild(i);
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

// Creation, copies and destruction; the scene manager holds the roots and runs the hooks.

Object::Object(Token, std::string name) : _name(std::move(name)), _instanceId(nextInstanceId++) {
    ++createdCount;
}

// Counts when the last shared owner lets go, not when `Destroy` is called: a `SharedPtr` still
// held elsewhere delays it.
Object::~Object() {
    ++destroyedCount;
}

std::size_t Object::CreatedCount() {
    return createdCount;
}
std::size_t Object::DestroyedCount() {
    return destroyedCount;
}
std::size_t Object::LayoutCount() {
    return layoutCount;
}

Object* Object::Create(std::string name, Object* parent) {
    SceneManager& scenes = Scenes();
    std::shared_ptr<Object> object = scenes.MakeObject(std::move(name));
    Object* raw = object.get();
    if (parent != nullptr) {
        raw->_parent = parent;
        // Set directly, without a refresh: a new object has no components yet, so no hooks are
        // due. Under an inactive parent it starts with `activeSelf` true and `activeInHierarchy`
        // false.
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(object));
        if (parent->_destroyMarked) {
            // A child made under a dying parent dies with it, hooks included.
            scenes.MarkDestroy(raw, 0.0f);
        }
    } else {
        scenes.AddRoot(std::move(object));
    }
    return raw;
}

// Copies parents before children, so each copied child is created under a finished copy of its
// parent. `map` collects original-to-copy pairs and `copies` the new components, both for the
// remapping in `Instantiate`.
Object* Object::CloneTree(const Object& original, Object* parent, CloneMap& map,
                          std::vector<Component*>& copies) {
    Object* copy = Object::Create(original.name(), parent);
    map.Add(&original, copy);
    // Comes before any component is attached and any child is made, so that both start from the
    // right activity.
    copy->SetActive(original.activeSelf());
    copy->SetLocalPosition(original.localPosition());
    copy->SetLocalScale(original.localScale());
    copy->SetLocalRotation(original.localRotation());
    copy->SetSize(original.size());
    copy->SetPivot(original.pivot());
    // Must follow the setters above: with anchors present, `SetLocalPosition`, `SetSize` and
    // `SetPivot` would also shift the offsets. Assigned without a layout, so the copy keeps the
    // original's placement until its frame changes.
    copy->_anchors = original._anchors;
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component* component = original.GetComponentAt(i);
        if (component->IsDestroyed()) {
            continue;
        }
        // Null means the component cannot be copied; the copy goes on without it, and the map gets
        // no entry for it.
        if (Component* componentCopy = copy->CloneComponent(*component)) {
            map.Add(component, componentCopy);
            copies.push_back(componentCopy);
        }
    }
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        CloneTree(*original.GetChild(i), copy, map, copies);
    }
    return copy;
}

// `_cloner` is set by `AddComponent`, where the concrete type is still known, and only for
// copy-constructible types. It copies the whole derived component although only the base type is
// visible here.
Component* Object::CloneComponent(const Component& original) {
    if (original._cloner == nullptr) {
        Debug::LogWarning(std::string("Instantiate: a component that cannot be copied was left out: ") +
                              typeid(original).name(),
                          _name);
        return nullptr;
    }
    return Attach(original._cloner(original));
}

Object* Object::Instantiate(const Object& original, Object* parent) {
    // Declared first, so it closes last, after the references are remapped; until then `Awake` and
    // `OnEnable` of the copies wait.
    ConstructionScope scope;
    CloneMap map;
    std::vector<Component*> copies;
    Object* copy = CloneTree(original, parent, map, copies);
    // A second pass is needed because a component may refer to one further down the tree, which
    // has no copy yet while its own is being made.
    for (Component* component : copies) {
        component->RemapReferences(map);
    }
    return copy;
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object != nullptr && !object->_destroyMarked) {
        Scenes().MarkDestroy(object, delaySeconds);
    }
}

void Object::Destroy(Component* component) {
    if (component != nullptr && !component->_destroyMarked) {
        Scenes().MarkDestroy(component);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr) {
        return;
    }
    if (object->_parent != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects", object->_name);
        return;
    }
    Scenes().MarkSurvivor(object);
}

// Activity and the hierarchy: a change refreshes the hooks of the whole subtree.

void Object::SetActive(bool active) {
    // Compares the object's own flag, not its state in the hierarchy. Switching on a child of an
    // inactive parent stores the flag, but the refresh is told that the parent is inactive.
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    Scenes().RefreshActive(*this, _parent == nullptr || _parent->_activeInHierarchy);
}

Object* Object::GetChild(std::size_t index) const {
    assert(index < _children.size() && "child index out of range");
    return _children[index].get();
}

// Returns the live list that owns this object, not a copy. Ask for it before changing `_parent` or
// `_survivor`, since these two choose the list.
std::vector<std::shared_ptr<Object>>& Object::Siblings() {
    if (_parent != nullptr) {
        return _parent->_children;
    }
    SceneManager& scenes = Scenes();
    return _survivor ? scenes.SurvivorList() : scenes.RootList();
}

void Object::SetParent(Object* parent, bool keepWorld) {
    // Leaves the sibling order as it is: giving the current parent again does not move the object
    // to the end.
    if (parent == _parent && parent != nullptr) {
        return;
    }
    // Walks from the new parent up to its root. A loop in the tree would make every walk up the
    // parents, such as `Path` or `LocalToWorld`, run forever.
    for (const Object* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            Debug::LogError("SetParent: an object cannot be parented under itself or a descendant", _name);
            return;
        }
    }
    if (parent == nullptr && _parent == nullptr) {
        return;
    }
    // An anchored object keeps its anchors and offsets and is placed in its new frame.
    const std::optional<RectAnchors> anchors = _anchors;
    // Read before the object is relinked, because all three are computed through the old
    // `_parent`.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector2 worldScale = lossyScale();

    std::vector<std::shared_ptr<Object>>& oldSiblings = Siblings();
    const auto found =
        std::find_if(oldSiblings.begin(), oldSiblings.end(),
                     [this](const std::shared_ptr<Object>& sibling) { return sibling.get() == this; });
    assert(found != oldSiblings.end() && "an object is always among its siblings");
    // Takes over ownership before the entry is erased; otherwise erasing it could destroy this
    // object in the middle of the call.
    std::shared_ptr<Object> self = std::move(*found);
    oldSiblings.erase(found);

    _parent = parent;
    // A former survivor loses its status once it gets a parent, and detaching it later makes it an
    // ordinary root of the loaded scene.
    _survivor = false;
    if (parent != nullptr) {
        parent->_children.push_back(std::move(self));
    } else {
        Scenes().AddRoot(std::move(self));
    }

    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector2 parentScale = parent != nullptr ? parent->lossyScale() : Vector2::one();
        // Divides per axis: a world scale of 3 under a parent scale of 2 gives a local scale of
        // 1.5. An axis the parent scales to zero gets 0 instead of a division by zero.
        _localScale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                       parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f};
    }
    if (anchors) {
        _anchors = anchors;
        // Under a parent, the anchors decide x and y here, even with `keepWorld`. For a new root
        // this does nothing, so the values set above stand.
        Relayout();
    }
    Scenes().RefreshActive(*this, parent == nullptr || parent->_activeInHierarchy);
}

void Object::SetAsFirstSibling() {
    auto& siblings = Siblings();
    const auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::shared_ptr<Object>& sibling) { return sibling.get() == this; });
    // Shifts the entries before it by one and keeps their order: a, b, c with c chosen becomes c,
    // a, b.
    std::rotate(siblings.begin(), found, found + 1);
}

void Object::SetAsLastSibling() {
    auto& siblings = Siblings();
    const auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::shared_ptr<Object>& sibling) { return sibling.get() == this; });
    std::rotate(found, found + 1, siblings.end());
}

// Paths and searches by name.

std::string Object::Path() const {
    if (_parent == nullptr) {
        return _name;
    }
    return _parent->Path() + "/" + _name;
}

// Takes one segment per round: "Home/Button" finds "Home", then looks for "Button" in it. It never
// goes back to try a second child of the same name. An empty path gives null, not this object, and
// a slash at the end is ignored.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        Object* child = FindChild(*current, segment);
        if (child == nullptr) {
            return nullptr;
        }
        current = child;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Object*>(current);
}

Object* Object::FindInScene(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    SceneManager& scenes = Scenes();
    for (const auto* list : {&scenes.roots(), &scenes.survivors()}) {
        for (const auto& root : *list) {
            // Unlike the levels below, roots of the same name are all tried until one contains the
            // rest of the path. Roots of the loaded scene come before survivors.
            if (root->_name == first) {
                if (rest.empty()) {
                    return root.get();
                }
                if (Object* found = root->Find(rest)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

// Transforms and rectangles: world values come from the parents on every call, never from a cache.

void Object::SetLocalPosition(Vector3 position) {
    if (_anchors) {
        // Both offsets move by the same amount, so the anchored area keeps its size: going from x
        // 10 to x 15 adds 5 to each.
        const Vector2 moved = position.XY() - _localPosition.XY();
        _anchors->offsetMin += moved;
        _anchors->offsetMax += moved;
    }
    _localPosition = position;
}
void Object::SetLocalScale(Vector2 scale) {
    _localScale = scale;
}
void Object::SetLocalRotation(float degrees) {
    _localRotation = degrees;
}

Transform Object::LocalTransform() const {
    return Transform::FromTrs(_localPosition.XY(), _localScale, _localRotation);
}

Transform Object::LocalToWorld() const {
    // The local transform is applied first, then the parent's, and so on up to the root.
    return _parent != nullptr ? _parent->LocalToWorld() * LocalTransform() : LocalTransform();
}

Vector3 Object::position() const {
    if (_parent == nullptr) {
        return _localPosition;
    }
    const Vector2 xy = _parent->LocalToWorld().Apply(_localPosition.XY());
    // Depth is simply added up along the parents, untouched by scale or rotation: 2 on the parent
    // and 3 here give 5.
    return {xy.x, xy.y, _parent->position().z + _localPosition.z};
}

void Object::SetPosition(Vector3 position) {
    if (_parent == nullptr) {
        _localPosition = position;
        return;
    }
    const Vector2 xy = _parent->LocalToWorld().Inverse().Apply(position.XY());
    _localPosition = {xy.x, xy.y, position.z - _parent->position().z};
}

float Object::rotation() const {
    return _parent != nullptr ? _parent->rotation() + _localRotation : _localRotation;
}

void Object::SetRotation(float degrees) {
    _localRotation = _parent != nullptr ? degrees - _parent->rotation() : degrees;
}

// Multiplies the scales axis by axis and leaves rotation out.
Vector2 Object::lossyScale() const {
    return _parent != nullptr ? _parent->lossyScale() * _localScale : _localScale;
}

Vector2 Object::TransformPoint(Vector2 localPoint) const {
    return LocalToWorld().Apply(localPoint);
}

Vector2 Object::InverseTransformPoint(Vector2 worldPoint) const {
    return LocalToWorld().Inverse().Apply(worldPoint);
}

void Object::SetSize(Vector2 size) {
    if (_anchors && !_anchors->keepAspect) {
        // Needs the old `_size`, so it comes before `ResizeTo`. The growth is split around the
        // pivot: from 100 to 140 wide with pivot 0.5, the left offset drops by 20 and the right
        // one rises by 20.
        const Vector2 grown = size - _size;
        _anchors->offsetMin -= grown * _pivot;
        _anchors->offsetMax += grown * (Vector2::one() - _pivot);
    }
    ResizeTo(size);
    // Here the anchored area stays as it is, and the new size is fitted into it again.
    if (_anchors && _anchors->keepAspect) {
        Relayout();
    }
}

void Object::SetPivot(Vector2 pivot) {
    if (pivot == _pivot) {
        return;
    }
    // The position stays and the rectangle moves around it, as for an object without anchors.
    if (_anchors && !_anchors->keepAspect) {
        // With a width of 100, moving the pivot from 0.5 to 0 shifts both offsets by +50, just as
        // the rectangle moves around the fixed position.
        const Vector2 shift = (_pivot - pivot) * _size;
        _anchors->offsetMin += shift;
        _anchors->offsetMax += shift;
    }
    _pivot = pivot;
    RelayoutChildren();
}

Rect Object::LocalRect() const {
    return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
}

std::array<Vector2, 4> Object::WorldCorners() const {
    const Transform world = LocalToWorld();
    const Rect rect = LocalRect();
    return {world.Apply(rect.Min()), world.Apply({rect.x, rect.y + rect.height}), world.Apply(rect.Max()),
            world.Apply({rect.x + rect.width, rect.y})};
}

bool Object::ContainsWorldPoint(Vector2 worldPoint) const {
    // Testing in local units lets the plain comparison below work for rotated and scaled objects
    // too.
    const Vector2 local = InverseTransformPoint(worldPoint);
    const Rect rect = LocalRect();
    // Inclusive on every edge: a tap exactly on a border still counts.
    return local.x >= rect.x && local.x <= rect.x + rect.width && local.y >= rect.y &&
           local.y <= rect.y + rect.height;
}

// Layout: anchored objects are placed in their frame whenever it changes, parents before children.

void Object::SetAnchors(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    // Starts from the present anchors so that `keepAspect` and `insideSafeArea` survive a change
    // of anchors.
    RectAnchors anchors = _anchors.value_or(RectAnchors{});
    anchors.anchorMin = anchorMin;
    anchors.anchorMax = anchorMax;
    anchors.offsetMin = offsetMin;
    anchors.offsetMax = offsetMax;
    ChangeAnchors(anchors);
}

void Object::Pin(Vector2 anchor, Vector2 position) {
    // Both anchors are the same point, so the offsets alone span the object's size: 100 wide with
    // pivot 0.5 at position 0 gives offsets -50 and 50.
    const Vector2 low = position - _pivot * _size;
    SetAnchors(anchor, anchor, low, low + _size);
}

void Object::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
    // The upper offset is added to the frame's upper corner, so an inset of 10 on every side takes
    // 10 for `offsetMin` and -10 for `offsetMax`.
    SetAnchors(Vector2::zero(), Vector2::one(), offsetMin, offsetMax);
}

void Object::SetKeepAspect(bool keepAspect) {
    RectAnchors anchors = AnchorsOrPin();
    anchors.keepAspect = keepAspect;
    ChangeAnchors(anchors);
}

void Object::SetInsideSafeArea(bool insideSafeArea) {
    // The anchors and offsets stay; only the frame they are measured in changes.
    RectAnchors anchors = AnchorsOrPin();
    anchors.insideSafeArea = insideSafeArea;
    ChangeAnchors(anchors);
}

RectAnchors Object::AnchorsOrPin() const {
    if (_anchors) {
        return *_anchors;
    }
    // Until anchors are given, the object is pinned at the frame's centre where it stands.
    RectAnchors anchors;
    anchors.SetArea(LayoutFrame(), {_localPosition.x - _pivot.x * _size.x,
                                    _localPosition.y - _pivot.y * _size.y, _size.x, _size.y});
    return anchors;
}

void Object::ChangeAnchors(RectAnchors anchors) {
    // Logged before the assertion, so the line is written even if the assertion stops the program.
    // With assertions compiled out, the old anchors stay in force.
    if (!anchors.IsValid()) {
        Debug::LogError("Anchors must lie in [0, 1] with the minimum not above the maximum", Path());
        assert(false && "anchors outside [0, 1] or minimum above maximum (the error line names the object)");
        return;
    }
    _anchors = anchors;
    Relayout();
}

Rect Object::LayoutFrame() const {
    if (_parent == nullptr) {
        return {};
    }
    if (!_anchors || !_anchors->insideSafeArea) {
        return _parent->LocalRect();
    }
    const Canvas* canvas = _parent->GetComponentInParent<Canvas>();
    if (canvas == nullptr) {
        return _parent->LocalRect();
    }
    const Rect safe = canvas->safeArea();
    const Object* canvasObject = canvas->gameObject();
    // Goes from the canvas's units through world space to the parent's. Two opposite corners are
    // enough as long as the parent is not rotated against the canvas.
    const Vector2 low = _parent->InverseTransformPoint(canvasObject->TransformPoint(safe.Min()));
    const Vector2 high = _parent->InverseTransformPoint(canvasObject->TransformPoint(safe.Max()));
    // A negative scale in between can swap the corners: x values of 80 and 20 still give a left
    // edge of 20 and a width of 60.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

void Object::Relayout() {
    if (!_anchors || _parent == nullptr) {
        return;
    }
    ++layoutCount;
    const RectAnchors::Placement placement = _anchors->Place(LayoutFrame(), _pivot, _size);
    // Written to the field directly, since `SetLocalPosition` would move the offsets this
    // placement was computed from.
    _localPosition.x = placement.position.x;
    _localPosition.y = placement.position.y;
    if (_anchors->keepAspect) {
        _localScale = {placement.scale, placement.scale};
    }
    ResizeTo(placement.size);
}

void Object::ResizeTo(Vector2 size) {
    // Ends the downward pass: where the size stays the same, the children's frame is unchanged and
    // nothing below needs placing.
    if (size == _size) {
        return;
    }
    _size = size;
    RelayoutChildren();
}

void Object::RelayoutChildren() {
    for (const auto& child : _children) {
        child->Relayout();
    }
}

void Object::RelayoutSafeAreas() {
    if (_anchors && _anchors->insideSafeArea) {
        // Goes before the children, because their safe-area frames are measured through this
        // object's position and scale. The walk also passes through objects that do not use the
        // safe area themselves.
        Relayout();
    }
    for (const auto& child : _children) {
        child->RelayoutSafeAreas();
    }
}

// Components, registered with the scene manager as they are attached.

Component* Object::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    // Comes last, since registering may run `Awake` at once, and that needs the owner set and the
    // component in the list. `raw` stays valid if the list grows, as only the owning pointers
    // move.
    Scenes().RegisterComponent(raw);
    return raw;
}

// Lets the `FindObjectOfType` template in the header reach the scene manager. `matches` is a plain
// function pointer, so a lambda passed here cannot capture anything.
Component* Object::FirstComponentWhere(bool (*matches)(const Component&)) {
    return Scenes().FirstComponentWhere(matches);
}

} // namespace host
