#include "host/Button.hpp"
#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace {

using host::Object;
using host::Vector2;

class TapReceiver : public host::PointerReceiver {
public:
    std::vector<Vector2> downs;
    void OnPointerDown(Vector2 position) override { downs.push_back(position); }
};

// A 1280x720 window over the 1920x1080 reference: the overlay is scaled by 2/3 around the centre.
class EventSystemTest : public ::testing::Test {
protected:
    int clicks = 0;
    test::TestWorld world;
    Object* canvasObject = nullptr;
    host::Button* button = nullptr;

    void SetUp() override {
        world.app().SetScreenSize({1280.0f, 720.0f});
        canvasObject = Object::Create("Canvas");
        canvasObject->AddComponent<host::Canvas>();
        Object* buttonObject = Object::Create("Button", canvasObject);
        buttonObject->SetSize({300.0f, 150.0f});
        buttonObject->SetLocalPosition({300.0f, 0.0f, 0.0f});
        buttonObject->AddComponent<host::Image>();
        button = buttonObject->AddComponent<host::Button>();
        button->AddListener([this] { ++clicks; });
        Object::Create("Label", buttonObject)->AddComponent<host::Image>();
        world.Tick();
    }

    // The button's centre in screen pixels: (640 + 300 * 2/3, 360).
    static constexpr Vector2 ON_BUTTON{840.0f, 360.0f};
};

TEST_F(EventSystemTest, CanvasScalesTheReferenceResolutionToTheWindow) {
    const auto* canvas = canvasObject->GetComponent<host::Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-5f);
    const auto corners = button->gameObject()->WorldCorners();
    EXPECT_NEAR(corners[0].x, 840.0f - 100.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 360.0f + 50.0f, 1e-3f);
}

TEST_F(EventSystemTest, TapOnAChildGraphicClicksTheButtonAbove) {
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 1);
    world.Tap({100.0f, 100.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameButton) {
    world.app().PostEvent(host::PlatformEvent::Down(ON_BUTTON));
    world.Tick();
    world.app().PostEvent(host::PlatformEvent::Up({100.0f, 100.0f}));
    world.Tick();
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, FullScreenBlockerOnTopSwallowsTaps) {
    Object* blocker = Object::Create("Blocker", canvasObject);
    blocker->SetSize({1920.0f, 1080.0f});
    blocker->AddComponent<host::Image>()->SetColor(host::Color::clear);
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world.app().eventSystem().Raycast(ON_BUTTON)->gameObject(), blocker);

    blocker->SetActive(false);
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, GroupsGateRaycastsAndInteraction) {
    auto* group = canvasObject->AddComponent<host::CanvasGroup>();
    group->SetInteractable(false);
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    button->SetInteractable(false);
    world.Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(world.app().eventSystem().Raycast(ON_BUTTON), nullptr);
    group->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(button->GetComponent<host::Image>()->EffectiveColor().a, 0.5f);
}

TEST_F(EventSystemTest, PointerDownReceiverGetsTheScreenPosition) {
    Object* board = Object::Create("Board", canvasObject);
    board->SetSize({400.0f, 400.0f});
    board->SetLocalPosition({-400.0f, 0.0f, 0.0f});
    board->AddComponent<host::Image>();
    auto* receiver = board->AddComponent<TapReceiver>();
    world.app().PostEvent(host::PlatformEvent::Down({400.0f, 300.0f}));
    world.Tick();
    ASSERT_EQ(receiver->downs.size(), 1u);
    EXPECT_EQ(receiver->downs[0], (Vector2{400.0f, 300.0f}));
}

} // namespace
