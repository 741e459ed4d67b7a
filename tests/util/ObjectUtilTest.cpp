/*
 * Exercises the object helpers, the object pool and the resource manager against a TestWorld that
 * each scene test creates before its objects. Service serves as the component to create, find and
 * pool, while Progress and Other are two record classes for the saved-game bytes. The pool tests
 * fix the order and lifetime of idle objects. The resource manager test then follows one unit from
 * creation through release to reuse.
 */
#include "util/ObjectUtil.hpp"
#include "util/LayerTag.hpp"
#include "util/ObjectPool.hpp"
#include "util/RendererColors.hpp"
#include "util/ResourceManager.hpp"
#include "util/SavedGameBytes.hpp"
#include "util/ServiceSingleton.hpp"

#include "host/Object.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

class Service : public host::Component {};

// A record shaped like a saved-game class: it describes its members and converts itself.
struct Progress {
    bool isOnSound = true;
    std::int32_t score = 0;

    // The member names and types here must match those used in ToNrbfObject and FromNrbfObject,
    // since all three refer to a member by its text name.
    static NrbfClassSchema NrbfSchema() {
        return NrbfClassSchema("Progress", "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null")
            .Bool("_isOnSound")
            .Int32("_score");
    }
    NrbfObject ToNrbfObject() const {
        NrbfObject object(NrbfSchema());
        object.SetBool("_isOnSound", isOnSound);
        object.SetInt32("_score", score);
        return object;
    }
    static Progress FromNrbfObject(const NrbfObject& object) {
        return Progress{object.GetBool("_isOnSound"), object.GetInt32("_score")};
    }
    bool operator==(const Progress&) const = default;
};

// Shares the member _score with Progress but has another class name. Its FromNrbfObject ignores
// its input and cannot fail, so a refusal to read Progress bytes as Other must come from before
// that conversion.
struct Other {
    static NrbfClassSchema NrbfSchema() { return NrbfClassSchema("Other", "Game").Int32("_score"); }
    NrbfObject ToNrbfObject() const { return NrbfObject(NrbfSchema()); }
    static Other FromNrbfObject(const NrbfObject&) { return {}; }
};

TEST(ObjectUtil, CreateInstanceMakesOneAndThenFindsIt) {
    TestWorld world;
    Service* first = ObjectUtil::CreateInstance<Service>("Service");
    EXPECT_EQ(first->gameObject()->name(), "Service");
    // The second call must return the same pointer, not a second object with the same name.
    EXPECT_EQ(ObjectUtil::CreateInstance<Service>("Service"), first);
}

TEST(ObjectUtil, MeshRendererColourChangesOnlyWhatExists) {
    TestWorld world;
    Renderer* renderer = host::Object::Create("Mesh")->AddComponent<Renderer>();
    auto glow = std::make_shared<Material>("Glow");
    glow->AddProperty("_EmissionColor", host::Color::black);
    renderer->SetMaterials({glow});

    // The renderer has one material, so index 1 is just past the end and -1 is before the start.
    // The third call has a valid index but a property the material lacks. None of them may change
    // the colour or add the property.
    ObjectUtil::ChangeMeshRendererColor(renderer, 1, host::Color::red, "");
    ObjectUtil::ChangeMeshRendererColor(renderer, -1, host::Color::red, "");
    ObjectUtil::ChangeMeshRendererColor(renderer, 0, host::Color::red, "_Missing");
    EXPECT_EQ(glow->color(), host::Color::white);
    EXPECT_FALSE(glow->HasProperty("_Missing"));

    ObjectUtil::ChangeMeshRendererColor(renderer, 0, host::Color::green, "_EmissionColor");
    // This overload takes no index. It changes the material's main colour and must leave the green
    // set on _EmissionColor alone.
    ObjectUtil::ChangeMeshRendererColor(renderer, host::Color::blue, "");
    EXPECT_EQ(glow->GetColor("_EmissionColor"), host::Color::green);
    EXPECT_EQ(glow->color(), host::Color::blue);
}

TEST(ObjectUtil, LayersChangeRecursivelyExceptTheExcludedLayer) {
    TestWorld world;
    host::Object* root = host::Object::Create("Root");
    host::Object* kept = host::Object::Create("Kept", root);
    host::Object* leaf = host::Object::Create("Leaf", kept);
    // Only this object has a LayerTag beforehand. The checks read a tag from the root and the leaf
    // too, so SetLayersRecursive must supply one where it is absent.
    kept->AddComponent<LayerTag>()->layer = 5;
    ObjectUtil::SetLayersRecursive(root, 8, 5);
    EXPECT_EQ(root->GetComponent<LayerTag>()->layer, 8);
    EXPECT_EQ(kept->GetComponent<LayerTag>()->layer, 5);
    // The excluded layer spares only the object that carries it: the walk still goes on to its
    // children.
    EXPECT_EQ(leaf->GetComponent<LayerTag>()->layer, 8);
}

TEST(ObjectUtil, SavedGameBytesRoundTripAndRefuseAnotherClass) {
    // No input is a success without a value, not an error, so the outer result holds an empty
    // optional.
    EXPECT_FALSE(ObjectUtil::ToByteArray<Progress>(nullptr).Value().has_value());
    EXPECT_FALSE(ObjectUtil::FromByteArray<Progress>(std::nullopt).Value().has_value());

    // Both members differ from their defaults of true and 0, so a reader that returned a default
    // Progress would fail the comparison.
    const Progress saved{false, 1234};
    const auto bytes = ObjectUtil::ToByteArray(&saved);
    // There are two layers to check: whether the conversion succeeded, and whether it produced
    // bytes.
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(bytes.Value().has_value());
    const auto read = ObjectUtil::FromByteArray<Progress>(bytes.Value());
    ASSERT_TRUE(read) << read.Error().message;
    EXPECT_EQ(read.Value(), saved);

    EXPECT_FALSE(ObjectUtil::FromByteArray<Other>(bytes.Value()));
    std::vector<std::uint8_t> truncated = *bytes.Value();
    // Half the bytes end the stream early, which must give an error and not a partly filled
    // record.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(ObjectUtil::FromByteArray<Progress>(truncated));
}

TEST(ObjectUtil, NearestSearchStartsAtTheFixedRadius) {
    TestWorld world;
    std::vector<Service*> services;
    for (const float x : {3.0f, 1.0f, 40.0f}) {
        host::Object* object = host::Object::Create("S");
        object->SetPosition({x, 0.0f});
        services.push_back(object->AddComponent<Service>());
    }
    // The distances from the origin are 3, 1 and 40, so the second service wins. The last argument
    // is the instance id to leave out; -1 leaves out none of these.
    EXPECT_EQ(ObjectUtil::GetShortDistancePoint<Service>({0.0f, 0.0f}, services, -1), services[1]);
    // With the nearest one left out by its id, the service at distance 3 is next.
    EXPECT_EQ(ObjectUtil::GetShortDistancePoint<Service>({0.0f, 0.0f}, services,
                                                         services[1]->gameObject()->InstanceId()),
              services[0]);
    // The closest service is 60 away here, which is out of reach, so the search gives null instead
    // of the nearest at any distance.
    EXPECT_EQ(ObjectUtil::GetShortDistancePoint<Service>({100.0f, 0.0f}, services, -1), nullptr);
    // From 38 the service at 40 is only 2 away. The extra parentheses keep the comma between the
    // template arguments from splitting the macro's arguments.
    EXPECT_EQ((ObjectUtil::GetShortDistancePoint<Service, Service>({38.0f, 0.0f}, services)), services[2]);
}

TEST(ObjectPool, ReleasingTwiceKeepsOneEntryAndTheLastReleasedComesFirst) {
    TestWorld world;
    // Declared after the world, so the pool is destroyed before it.
    ObjectPool<int> pool;
    host::Object* a = host::Object::Create("a");
    host::Object* b = host::Object::Create("b");
    // A key that was never used counts as empty and yields null.
    EXPECT_EQ(pool.GetObjectCount(1), 0u);
    EXPECT_EQ(pool.GetObject(1), nullptr);
    pool.ReleaseObject(1, a);
    // The second release of the same object must add nothing; otherwise two callers could be
    // handed the same object.
    pool.ReleaseObject(1, a);
    pool.ReleaseObject(1, b);
    EXPECT_EQ(pool.GetObjectCount(1), 2u);
    EXPECT_EQ(pool.GetObject(1), b);
    EXPECT_EQ(pool.GetObject(1), a);
    EXPECT_EQ(pool.GetObject(1), nullptr);
}

TEST(ObjectPool, AnObjectDestroyedWhileIdleDropsOut) {
    TestWorld world;
    ObjectPool<int> pool;
    host::Object* a = host::Object::Create("a");
    pool.ReleaseObject(1, a);
    host::Object::Destroy(a);
    world.Tick();
    // The count is read after a tick and before any GetObject call, so the entry must be gone
    // without having been taken out.
    EXPECT_EQ(pool.GetObjectCount(1), 0u);
    EXPECT_EQ(pool.GetObject(1), nullptr);
}

TEST(ResourceManager, ReleasedUnitsAreParkedInactiveAndHandedOutAgain) {
    TestWorld world;
    ResourceManager* manager = ResourceManager::Instance();
    host::Object* prefab = host::Object::Create("UnitPrefab");
    prefab->AddComponent<Service>();

    Service* made = nullptr;
    manager->GetUnit<Service>(PrefabInfo{7, prefab}, [&made](Service* unit) { made = unit; });
    // No tick has passed, so the callback must have run before GetUnit returned.
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->gameObject(), prefab);

    // The id 7 links the steps: the unit is parked under it, counted under it and found again
    // through the PrefabInfo that carries it.
    manager->ReleaseUnit(7, made->gameObject());
    EXPECT_FALSE(made->gameObject()->activeSelf());
    EXPECT_EQ(made->gameObject()->parent(), manager->gameObject());
    EXPECT_EQ(manager->UnitCount(7), 1u);

    Service* reused = nullptr;
    manager->GetUnit<Service>(PrefabInfo{7, prefab}, [&reused](Service* unit) { reused = unit; });
    EXPECT_EQ(reused, made);
    // UnitCount covers parked units only, so handing the unit out brings it back to 0.
    EXPECT_EQ(manager->UnitCount(7), 0u);
}

} // namespace
} // namespace test
