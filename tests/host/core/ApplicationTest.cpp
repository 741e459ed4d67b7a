/*
 * Drives the application frame by frame through TestWorld and checks what a tick does to its
 * phases, clock, key input and platform events. Tests post events first, then tick, then look at
 * the result. The phase test gathers entries from a renderer, a component, its coroutines, a tween
 * and a focus listener in one log and compares it whole, so a missing, repeated or misplaced phase
 * fails.
 */
#include "host/Application.hpp"
#include "host/BackKeyReceiver.hpp"
#include "host/Component.hpp"
#include "host/Input.hpp"
#include "host/Object.hpp"
#include "host/RenderBackend.hpp"
#include "host/Routine.hpp"
#include "host/Time.hpp"
#include "host/Tween.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Object;

// Lets the renderer and component below write to the running fixture's log without being handed
// it. Their hooks dereference it unchecked, so they may run only while it is set.
std::vector<std::string>* trace = nullptr;

class TracingRenderer : public host::RenderBackend {
public:
    void Render(const host::Application&) override { trace->push_back("render"); }
};

class Phases : public host::Component {
public:
    // Waits before it records, so starting the coroutine logs nothing and one tick adds one entry.
    host::Routine NextFrames() {
        for (;;) {
            co_await host::WaitForNextFrame();
            trace->push_back("routine");
        }
    }
    host::Routine EndsOfFrame() {
        for (;;) {
            co_await host::WaitForEndOfFrame();
            trace->push_back("end of frame");
        }
    }

protected:
    void Update() override { trace->push_back("update"); }
    void OnDestroy() override { trace->push_back("destroy"); }
};

class ApplicationTest : public ::testing::Test {
protected:
    // Declared before world and so destroyed after it: a tween callback the world still holds
    // cannot outlive the vector it writes to.
    std::vector<std::string> log;
    test::TestWorld world;

    void SetUp() override { trace = &log; }
    void TearDown() override { trace = nullptr; }
};

TEST_F(ApplicationTest, FrameRunsItsPhasesInOrder) {
    world.app().SetRenderBackend(std::make_unique<TracingRenderer>());
    Object* object = Object::Create("Phases");
    auto* phases = object->AddComponent<Phases>();
    phases->StartCoroutine(phases->NextFrames());
    phases->StartCoroutine(phases->EndsOfFrame());
    Object* tweened = Object::Create("Tweened");
    host::Tween::Value(tweened, 0.0f, 1.0f, 1.0f, [this](float) { log.push_back("tween"); });
    world.app().AddFocusListener([this](bool focused) { log.push_back(focused ? "focus" : "blur"); });
    world.app().PostEvent(host::PlatformEvent::Of(host::PlatformEvent::Type::FocusLost));
    // Destroyed before the frame runs, yet the expected log takes the object through update,
    // routine and end of frame first: destruction waits for the end of the tick.
    Object::Destroy(object);
    world.Tick();
    trace = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "update", "routine", "tween", "render", "end of frame",
                                             "destroy"}));
}

TEST_F(ApplicationTest, ClockDeltaIsClampedAndScaled) {
    host::Time::SetTimeScale(0.5f);
    // The 2 s step is cut to 0.1 s, then halved by the time scale to 0.05 s. Real time keeps the
    // full 2 s, while unscaled time advances by the cut step.
    world.Tick(2.0);
    EXPECT_FLOAT_EQ(host::Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(host::Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(host::Time::realtimeSinceStartup(), 2.0f);
    EXPECT_FLOAT_EQ(host::Time::unscaledTime(), 0.1f);
    EXPECT_EQ(host::Time::frameCount(), 1u);
}

TEST_F(ApplicationTest, InputLastsOneFrame) {
    world.app().PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
    world.Tick();
    EXPECT_TRUE(host::Input::GetKeyDown(host::KeyCode::Escape));
    // No new event is posted, so this tick has to clear the press left by the frame before.
    world.Tick();
    EXPECT_FALSE(host::Input::GetKeyDown(host::KeyCode::Escape));
}

// Whatever is drawn over every screen answers the back key before the screens read it: the receiver
// enabled last, until it is closed; a closed one (destroyed later in its frame) passes the key on.
TEST_F(ApplicationTest, TheTopBackKeyReceiverTakesTheKeyAndTheGameSeesNothing) {
    std::vector<std::string> answers;
    host::Object* sheet = host::Object::Create("Sheet");
    sheet->AddComponent<host::BackKeyReceiver>([&] { answers.push_back("sheet"); });
    host::Object* prompt = host::Object::Create("Prompt");
    prompt->AddComponent<host::BackKeyReceiver>([&] {
        answers.push_back("prompt");
        host::Object::Destroy(prompt);
    });
    const auto back = [&] {
        world.app().PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
        world.Tick();
        return host::Input::GetKeyDown(host::KeyCode::Escape);
    };
    // The first press goes to the prompt, which destroys itself; the second falls to the sheet.
    // With the sheet inactive as well, the third reaches Input and adds no answer.
    EXPECT_FALSE(back());
    EXPECT_FALSE(back());
    sheet->SetActive(false);
    EXPECT_TRUE(back());
    EXPECT_EQ(answers, (std::vector<std::string>{"prompt", "sheet"}));
}

TEST_F(ApplicationTest, QuitRequestAndPlatformFacts) {
    EXPECT_EQ(world.app().platform(), host::RuntimePlatform::Other);
    world.app().SetPlatform(host::RuntimePlatform::Android);
    EXPECT_EQ(world.app().platform(), host::RuntimePlatform::Android);
    EXPECT_EQ(host::Application::isDevelopmentBuild(), DUPLORA_DEV_BUILD != 0);
    world.app().PostEvent(host::PlatformEvent::Of(host::PlatformEvent::Type::QuitRequested));
    world.Tick();
    EXPECT_TRUE(world.app().quitRequested());
}

} // namespace
