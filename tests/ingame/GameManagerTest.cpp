/*
 * Checks that one game manager holds the shared instance: the first to become active keeps it, and
 * a later one takes its own component away. A helper builds each manager with its splash, and the
 * test compares the instance before and after a frame.
 */
#include "ingame/GameManager.hpp"

#include "host/Object.hpp"
#include "ingame/Splash.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace {

GameManager* PlaceGameManager(const char* name) {
    host::Object* object = host::Object::Create(name);
    // Kept inactive while it is put together, so the manager becomes active only once its splash
    // is set.
    object->SetActive(false);
    host::Object* splashObject = host::Object::Create("Splash", object);
    auto* splash = splashObject->AddComponent<Splash>();
    splash->SetParts(host::Object::Create("Root", splashObject), host::Object::Create("Begin", splashObject),
                     host::Object::Create("End", splashObject), nullptr, nullptr, nullptr, {});
    auto* game = object->AddComponent<GameManager>();
    game->SetSplash(splash);
    object->SetActive(true);
    return game;
}

TEST(GameManagerTest, TheFirstOneStaysWithItsReadySplashAndASecondRemovesItself) {
    test::TestWorld world;
    GameManager* first = PlaceGameManager("GameManager");
    EXPECT_EQ(GameManager::instance(), first);
    EXPECT_EQ(first->themeRoundCompltedCount, 0);
    // Initialised: it takes a free text at once.
    EXPECT_TRUE(first->splash()->ShowMessage(first->splash()->gameObject(), false));

    // Holds the object, not the component, because the component does not outlive the tick below.
    host::Object* second = PlaceGameManager("Second")->gameObject();
    world.Tick();
    EXPECT_EQ(GameManager::instance(), first);
    // The second removed its component, which is gone after the frame; its object stays.
    EXPECT_EQ(second->GetComponent<GameManager>(), nullptr);
    EXPECT_FALSE(first->IsDestroyed());
}

} // namespace
