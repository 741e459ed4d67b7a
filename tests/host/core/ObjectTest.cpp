/*
 * Exercises the object tree: hooks, activation, destruction, lookup, reparenting, scene loads and
 * copies. A probe component writes the hooks it receives to a log owned by the fixture, and tests
 * compare that log between steps. Outside a construction scope, Awake and OnEnable run inside the
 * call that makes a component active, while Start, Update and the removal of destroyed objects
 * wait for a Tick, so it matters where a test reads the log.
 */
#include "host/Object.hpp"
#include "host/CloneMap.hpp"
#include "host/Component.hpp"
#include "host/ConstructionScope.hpp"
#include "host/HostLogCapture.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using host::Object;

class Hooks : public host::Component {
public:
    // The log is borrowed and must outlive the component. The tag goes before each hook's name to
    // tell several probes apart.
    explicit Hooks(std::vector<std::string>* log, std::string tag = "") : _log(log), _tag(std::move(tag)) {}
    // A copy takes both pointers as they are: it writes to the same log, and its partner is still
    // the source's until RemapReferences runs.
    Hooks(const Hooks&) = default;
    Object* partner = nullptr;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    // Needed in a component that keeps pointers into its tree; without it a copied component would
    // go on pointing into the source tree.
    void RemapReferences(const host::CloneMap& map) override { partner = map.Remap(partner); }

private:
    void Write(const char* hook) { _log->push_back(_tag + hook); }
    std::vector<std::string>* _log;
    std::string _tag;
};

class ObjectTest : public ::testing::Test {
protected:
    // Before the world: the world's teardown still runs hooks that write here.
    std::vector<std::string> log;
    test::TestWorld world;
};

TEST_F(ObjectTest, HooksRunInLifecycleOrder) {
    Object* object = Object::Create("Probe");
    object->AddComponent<Hooks>(&log);
    // Both hooks have run by the time AddComponent returns; Start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    world.TickFrames(2);
    object->SetActive(false);
    world.Tick();
    object->SetActive(true);
    // The object is active again when it is destroyed, so it still gets the Update of the coming
    // frame before OnDisable and OnDestroy. Awake and Start are not repeated on the second
    // activation.
    Object::Destroy(object);
    world.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "Update", "OnDisable",
                                             "OnEnable", "Update", "OnDisable", "OnDestroy"}));
}

TEST_F(ObjectTest, ComponentsOnAnInactiveObjectWakeWhenItFirstBecomesActive) {
    Object* parent = Object::Create("Parent");
    // Switched off before the child exists, so the probe is added to an object that has never been
    // active.
    parent->SetActive(false);
    Object* child = Object::Create("Child", parent);
    child->AddComponent<Hooks>(&log);
    world.Tick();
    EXPECT_TRUE(log.empty());
    // The child's own flag stays true; the parent's state shows in activeInHierarchy alone.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(ObjectTest, ConstructionScopeDelaysAwakeUntilTheTreeIsWired) {
    Object* parent = nullptr;
    {
        host::ConstructionScope scope;
        parent = Object::Create("Parent");
        parent->AddComponent<Hooks>(&log, "parent.");
        Object::Create("Child", parent)->AddComponent<Hooks>(&log, "child.");
        EXPECT_TRUE(log.empty());
    }
    // The hooks held back run when the scope ends, parent before child, and each component gets
    // Awake and OnEnable together.
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    // Counts are taken against this reading, so objects that the world may already hold do not
    // matter.
    const std::size_t live = Object::LiveCount();
    Object* parent = Object::Create("Parent");
    Object* child = Object::Create("Child", parent);
    child->AddComponent<Hooks>(&log);
    EXPECT_EQ(Object::LiveCount(), live + 2);
    Object::Destroy(parent);
    // Destroying the parent marks the child at once, but both pointers stay usable until the Tick
    // removes the objects.
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(parent->Find("Child"), child) << "still there for the rest of the frame";
    world.Tick();
    EXPECT_EQ(Object::LiveCount(), live);
    EXPECT_EQ(log.back(), "OnDestroy");
    EXPECT_EQ(Object::FindInScene("Parent"), nullptr);
}

TEST_F(ObjectTest, DelayedDestroyComesDueOnScaledTime) {
    Object* object = Object::Create("Timed");
    // The object is gone after the last Tick, so its end is watched through a weak pointer and not
    // through the plain one.
    const std::weak_ptr<Object> weak = object->WeakPtr();
    Object::Destroy(object, 0.5f);
    // At 60 frames a second, 29 frames make about 0.483 seconds; the 30th reaches the 0.5 asked
    // for.
    world.TickFrames(29);
    EXPECT_FALSE(weak.expired());
    world.Tick();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ObjectTest, ComponentCreatedDuringUpdateStartsUpdatingNextFrame) {
    struct Spawner : host::Component {
        std::vector<std::string>* log = nullptr;
        bool spawned = false;
        void Update() override {
            // Without this check each further frame would add another probe.
            if (!spawned) {
                spawned = true;
                gameObject()->AddComponent<Hooks>(log);
            }
        }
    };
    auto* spawner = Object::Create("Spawner")->AddComponent<Spawner>();
    // Set before the first Tick, because Update hands it to the probe, which writes through it
    // without a null check.
    spawner->log = &log;
    world.Tick();
    // The probe was added in the middle of this frame: it wakes at once, but the running frame
    // does not start or update it.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    world.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update"}));
}

TEST_F(ObjectTest, FindsByPathTypeAndScene) {
    Object* canvas = Object::Create("Canvas");
    Object* home = Object::Create("Home", canvas);
    Object* button = Object::Create("ChallengeButton", home);
    button->AddComponent<Hooks>(&log);
    // Find takes a path below the object it is called on, while FindInScene starts at a root
    // object's name.
    EXPECT_EQ(canvas->Find("Home/ChallengeButton"), button);
    EXPECT_EQ(canvas->Find("Home/Missing"), nullptr);
    EXPECT_EQ(Object::FindInScene("Canvas/Home/ChallengeButton"), button);
    EXPECT_EQ(button->Path(), "Canvas/Home/ChallengeButton");
    EXPECT_NE(canvas->GetComponentInChildren<Hooks>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Hooks>(), button->GetComponent<Hooks>());
    home->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Hooks>(), nullptr) << "only active objects count";
    // The argument lets the search take in inactive objects, which it needs now that Home is
    // switched off.
    EXPECT_NE(canvas->GetComponentInChildren<Hooks>(true), nullptr);
}

TEST_F(ObjectTest, SiblingOrderAndReparentingKeepWorldPlacement) {
    Object* parent = Object::Create("Parent");
    Object* a = Object::Create("A", parent);
    Object* b = Object::Create("B", parent);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    a->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), a);

    Object* mover = Object::Create("Mover");
    mover->SetLocalPosition({10.0f, 20.0f, 0.0f});
    Object* frame = Object::Create("Frame");
    frame->SetLocalPosition({100.0f, 0.0f, 0.0f});
    frame->SetLocalScale({2.0f, 2.0f});
    frame->SetLocalRotation(90.0f);
    // True keeps the world placement, so the local values take up the difference: under a frame
    // scaled by 2 and turned by 90 degrees, the local scale becomes 0.5.
    mover->SetParent(frame, true);
    EXPECT_NEAR(mover->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(mover->position().y, 20.0f, 1e-4f);
    EXPECT_NEAR(mover->lossyScale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(mover->rotation(), 0.0f, 1e-6f);
    // Cross-checks the stored local position: taking the world point back through the frame must
    // give the same numbers.
    const host::Vector2 local = frame->InverseTransformPoint({10.0f, 20.0f});
    EXPECT_NEAR(local.x, mover->localPosition().x, 1e-4f);
    EXPECT_NEAR(local.y, mover->localPosition().y, 1e-4f);

    mover->SetParent(mover, true);
    EXPECT_EQ(mover->parent(), frame) << "parenting under itself is refused";
}

TEST_F(ObjectTest, SurvivorsOutliveASceneLoad) {
    auto& scenes = host::Application::Current().sceneManager();
    // The function builds the scene's objects when the scene is loaded, not when it is registered.
    scenes.Register("Next", [] { Object::Create("NextRoot"); });
    Object* keeper = Object::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    const std::weak_ptr<Object> other = Object::Create("Other")->WeakPtr();
    const host::AsyncOperation operation = scenes.LoadSceneAsync("Next");
    // The call only asks for the load. The swap comes with the next frame, and the handle taken
    // before it reports the end.
    EXPECT_FALSE(operation.isDone());
    world.Tick();
    EXPECT_TRUE(operation.isDone());
    EXPECT_TRUE(other.expired());
    EXPECT_EQ(Object::FindInScene("Keeper"), keeper);
    EXPECT_NE(Object::FindInScene("NextRoot"), nullptr);
    EXPECT_EQ(scenes.activeSceneName(), "Next");
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndPointsCopiesAtCopies) {
    Object* card = Object::Create("Card");
    // Inactive before the probe is added, so neither the source nor its copy wakes and the log
    // stays empty until the copy is activated.
    card->SetActive(false);
    Object* icon = Object::Create("Icon", card);
    icon->SetLocalPosition({5.0f, 6.0f, 0.0f});
    auto* hooks = card->AddComponent<Hooks>(&log);
    hooks->partner = icon;

    Object* copy = Object::Instantiate(*card);
    EXPECT_FALSE(copy->activeSelf());
    Object* copiedIcon = copy->Find("Icon");
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_NE(copiedIcon, icon);
    EXPECT_EQ(copiedIcon->localPosition(), icon->localPosition());
    // The partner was inside the copied tree, so the copy must point at its own icon and not at
    // the source's.
    EXPECT_EQ(copy->GetComponent<Hooks>()->partner, copiedIcon);
    EXPECT_TRUE(log.empty()) << "an inactive copy is not awoken";
    copy->SetActive(true);
    // One pair, from the copy; the source is still inactive.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(ObjectTest, DestroyedComponentLeavesItsObject) {
    Object* object = Object::Create("Holder");
    auto* hooks = object->AddComponent<Hooks>(&log);
    Object::Destroy(hooks);
    // The component can no longer be found as soon as Destroy returns, although OnDestroy and the
    // removal wait for the frame.
    EXPECT_EQ(object->GetComponent<Hooks>(), nullptr);
    world.Tick();
    EXPECT_EQ(object->ComponentCount(), 0u);
    EXPECT_EQ(log.back(), "OnDestroy");
}

} // namespace
