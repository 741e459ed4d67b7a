#include "host/sdl/ScriptDriver.hpp"

#include "host/Button.hpp"
#include "host/Canvas.hpp"
#include "host/Console.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/sdl/StateQuery.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <set>

namespace host {
namespace {

// Screen states as a test sets them.
class FakeStates final : public StateQuery {
public:
    std::optional<std::string> TopStateName() const override { return top; }
    bool InTransition() const override { return transition; }

    std::optional<std::string> top;
    bool transition = false;
};

// A canvas with a button that counts its clicks and a blocker that can cover it; the driver runs the
// script on the world's frames.
class ScriptDriverTest : public testing::Test {
protected:
    ScriptDriverTest() {
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Object* button = Object::Create("Button", canvas);
        button->SetSize({200.0f, 100.0f});
        button->SetLocalPosition(Vector3(300.0f, 0.0f));
        button->AddComponent<Image>();
        button->AddComponent<Button>()->AddListener([this] { ++_clicks; });
        _label = Object::Create("Label", canvas)->AddComponent<Text>();
        _label->SetText("<color=#FF0000>3</color> left");
        _blocker = Object::Create("Blocker", canvas);
        _blocker->SetSize({1920.0f, 1080.0f});
        _blocker->AddComponent<Image>();
        _blocker->SetActive(false);
    }

    // Runs the script until it ends; the number of frames it took.
    int Run(const std::string& text) {
        auto parsed = Script::Parse(text, "test.script");
        EXPECT_TRUE(parsed) << parsed.Error().message;
        _driver.emplace(std::move(parsed).Value(), _world.app(), nullptr);
        _driver->SetStateQuery(&_states);
        int frames = 0;
        while (_driver->BeforeFrame() == ScriptDriver::Status::RUNNING && frames < 10000) {
            _world.Tick();
            ++frames;
        }
        return frames;
    }

    ScriptDriver::Status status() const { return _driver->status(); }
    const std::string& failure() const { return _driver->failure(); }

    test::TestWorld _world;
    FakeStates _states;
    std::optional<ScriptDriver> _driver;
    Text* _label = nullptr;
    Object* _blocker = nullptr;
    int _clicks = 0;
};

TEST_F(ScriptDriverTest, WaitsCountGameTimeAndFramesAfterTheFirstFrame) {
    // The first frame lays the screen out; then 0.5 s at 60 Hz is 30 frames, and 3 more.
    EXPECT_EQ(Run("wait 0.5\nwait-frames 3\n"), 1 + 30 + 3);
    EXPECT_EQ(status(), ScriptDriver::Status::FINISHED);
    EXPECT_EQ(Run("wait 0\nquit\nwait 5\n"), 0);
    EXPECT_EQ(status(), ScriptDriver::Status::QUIT);
}

TEST_F(ScriptDriverTest, ClicksGoThroughTheHitTestSoABlockerSwallowsThem) {
    Run("click Canvas/Button\nexpect-active Canvas/Button\n");
    EXPECT_EQ(status(), ScriptDriver::Status::FINISHED) << failure();
    EXPECT_EQ(_clicks, 1);

    _blocker->SetActive(true);
    Run("click Canvas/Button\n");
    EXPECT_EQ(status(), ScriptDriver::Status::FINISHED) << failure();
    EXPECT_EQ(_clicks, 1);

    // A tap at the button's centre on the reference canvas, whose centre is (960, 540)...
    _blocker->SetActive(false);
    Run("tap 1260 540\n");
    EXPECT_EQ(_clicks, 2);
    // ...hits it in a 1280x720 window too, where the same point is two thirds as far from the origin.
    _world.app().SetScreenSize({1280.0f, 720.0f});
    Run("tap 1260 540\n");
    EXPECT_EQ(_clicks, 3);
    Run("tap 1000 300\n");
    EXPECT_EQ(_clicks, 3);
}

TEST_F(ScriptDriverTest, FailuresNameTheLineAndWhatWasSeen) {
    const struct {
        std::string script;
        std::string failure;
    } cases[] = {
        {"wait-frames 1\nclick Canvas/Nothing\n", "test.script:2: no object at Canvas/Nothing"},
        {"click Canvas/Blocker\n", "test.script:1: cannot click Canvas/Blocker: it is not active"},
        {"expect-text Canvas/Label \"2 left\"\n",
         "test.script:1: expected Canvas/Label to read \"2 left\", but it reads \"3 left\""},
        {"expect-text Canvas/Button \"x\"\n", "test.script:1: Canvas/Button has no text"},
        {"expect-active Canvas/Blocker\n", "test.script:1: Canvas/Blocker is not active"},
        {"expect-inactive Canvas/Button\n", "test.script:1: Canvas/Button is active"},
        {"console \"No Such Action\"\n", "test.script:1: no console action \"No Such Action\""},
        {"set \"No Such Variable\" 1\n", "test.script:1: cannot set \"No Such Variable\" to \"1\""},
        {"screenshot shot.png\n", "test.script:1: cannot write the screenshot shot.png"},
        {"expect-state Home\n", "test.script:1: expected state \"Home\", but there is no state manager"},
    };
    for (const auto& c : cases) {
        Run(c.script);
        EXPECT_EQ(status(), ScriptDriver::Status::FAILED) << c.script;
        EXPECT_EQ(failure(), c.failure);
    }
    // Both spellings of a text with markup are accepted.
    Run("expect-text Canvas/Label \"3 left\"\nexpect-text Canvas/Label \"<color=#FF0000>3</color> left\"\n");
    EXPECT_EQ(status(), ScriptDriver::Status::FINISHED) << failure();
}

TEST_F(ScriptDriverTest, WaitsForAStateOutsideTransitionsOrTimesOutNamingTheOneSeen) {
    _states.top = "Intro";
    Console::Instance().RegisterAction("Go Home", [this] {
        _states.top = "Home";
        _states.transition = true;
    });
    Console::Instance().RegisterAction("Settle", [this] { _states.transition = false; });

    Run("wait-until-state Home 1\n");
    EXPECT_EQ(status(), ScriptDriver::Status::FAILED);
    EXPECT_EQ(failure(), "test.script:1: state \"Home\" did not come within 1 s; the top state is \"Intro\"");

    Run("console \"Go Home\"\nwait-until-state Home 0.5\n");
    EXPECT_EQ(failure(), "test.script:2: state \"Home\" did not come within 0.5 s; the top state is \"Home\" "
                         "(in a transition)");

    Run("console \"Settle\"\nwait-until-state Home 0.5\nexpect-state Home\n");
    EXPECT_EQ(status(), ScriptDriver::Status::FINISHED) << failure();
    Console::Instance().UnregisterAction("Go Home");
    Console::Instance().UnregisterAction("Settle");
}

TEST_F(ScriptDriverTest, StateTimeoutsCountFromTheCommandToTheFrame) {
    // Timed out after exactly 0.25 s of game time: 15 frames after the first.
    EXPECT_EQ(Run("wait-until-state Home 0.25\n"), 1 + 15);
    EXPECT_EQ(status(), ScriptDriver::Status::FAILED);
}

// A run that draws only what is shot asks, in each frame's render phase, whether a shot comes within
// the next frames: every shot (and the end of the script, when an exit screenshot waits for it) must be
// foreseen for exactly the lead's frames before it, and no other frame drawn.
TEST_F(ScriptDriverTest, ForeseesEachShotExactlyTheLeadsFramesAhead) {
    constexpr int lead = 3;
    struct Case {
        const char* script;
        bool endCounts;
    };
    const Case cases[] = {
        {"wait 0.5\nscreenshot a.png\n", false},
        {"wait 0.1\nscreenshot a.png\nwait 0.05\nscreenshot b.png\nwait 1\nscreenshot c.png\n", false},
        {"wait-frames 10\nexpect-text Canvas/Label \"3 left\"\nconsole \"Shot Test\"\nscreenshot a.png\n",
         false},
        {"wait 0.2\nclick Canvas/Button\nscreenshot a.png\ntap 10 10\nkey back\nscreenshot b.png\n", false},
        {"wait 0.3\nscreenshot a.png\nwait 0.3\n", true},
        {"wait 0.4\nquit\nwait 9\nscreenshot never.png\n", true},
        {"wait 0.4\n", false},
    };
    Console::Instance().RegisterAction("Shot Test", [] {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<std::uint64_t> shotFrames;
        auto parsed = Script::Parse(c.script, "test.script");
        ASSERT_TRUE(parsed);
        ScriptDriver driver(std::move(parsed).Value(), _world.app(), [&](const std::filesystem::path&) {
            shotFrames.push_back(Time::frameCount());
            return true;
        });
        std::set<std::uint64_t> foreseen;
        while (driver.BeforeFrame() == ScriptDriver::Status::RUNNING && Time::frameCount() < 1000) {
            _world.Tick();
            if (driver.ShotWithin(lead, 1.0 / 60.0, c.endCounts)) {
                foreseen.insert(Time::frameCount());
            }
        }
        if (c.endCounts) {
            shotFrames.push_back(Time::frameCount());
        }
        std::set<std::uint64_t> wanted;
        for (const std::uint64_t shot : shotFrames) {
            for (std::uint64_t frame = shot; frame + lead > shot && frame > 0; --frame) {
                wanted.insert(frame);
            }
        }
        EXPECT_EQ(foreseen, wanted);
    }
    Console::Instance().UnregisterAction("Shot Test");
}

} // namespace
} // namespace host
