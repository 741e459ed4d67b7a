/*
 * Drives an InGameTimer frame by frame in a test world and checks its remaining time, its three
 * gauge bars, its events and its sounds. The fixture builds the timer, counts its callbacks and
 * swaps in an audio device that writes down clip names, so each test starts from a fresh timer and
 * empty counters. A test first calls Initialize, which leaves the countdown paused, then Resume if
 * time should run, and then ticks. Frame counts in the expectations rest on 60 frames to the
 * second. Changes to the remaining time apply at once, while the bars catch up over later frames.
 */
#include "ingame/InGameTimer.hpp"
#include "InGameTestScene.hpp"
#include "host/AudioClip.hpp"
#include "host/AudioDevice.hpp"
#include "host/AudioSource.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "host/Text.hpp"
#include "host/Time.hpp"
#include "ingame/CountdownSeconds.hpp"
#include "ingame/InGameWidgets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using test::TestWorld;

// Notes the name of every clip started, so that a test hears what the timer played.
class RecordingAudioDevice : public host::AudioDevice {
public:
    // Writes through a reference to the fixture's list, so the test can still read the names after
    // the device itself has been moved into the app.
    explicit RecordingAudioDevice(std::vector<std::string>& played) : _played(played) {}
    void Play(const host::AudioSource& source) override {
        // A source may have no clip set, and asking a null clip for its name would crash.
        if (source.clip() != nullptr) {
            _played.push_back(source.clip()->Name());
        }
    }
    void Stop(const host::AudioSource&) override {}
    void Changed(const host::AudioSource&) override {}
    void Release(const host::AudioSource&) override {}

private:
    std::vector<std::string>& _played;
};

class InGameTimerTest : public ::testing::Test {
protected:
    // The three counters are raised from inside the timer's own callbacks, so a test can tell an
    // event sent during a call from one sent in a later frame. The bars are looked up by child
    // name, which must match what BuildTimer creates.
    void SetUp() override {
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        scene.world.app().SetAudioDevice(std::make_unique<RecordingAudioDevice>(played));
        timer = InGameWidgets::BuildTimer(scene.canvas(), {0.0f, 500.0f});
        timer->onTimeOver.push_back([this] { ++timeOvers; });
        timer->onTimeWarning.push_back([this] { ++warnings; });
        timer->onTimeWarningReleased.push_back([this] { ++releases; });
        main = timer->gameObject()->Find("MainGauge")->GetComponent<host::Image>();
        increase = timer->gameObject()->Find("IncreaseGauge")->GetComponent<host::Image>();
        decrease = timer->gameObject()->Find("DecreaseGauge")->GetComponent<host::Image>();
    }

    // The time scale is static and outlives the fixture, so a test that slows or stops time would
    // otherwise change the speed of the next one.
    void TearDown() override { host::Time::SetTimeScale(1.0f); }

    int Played(const std::string& key) const { return static_cast<int>(std::ranges::count(played, key)); }
    // Returns the number of frames ticked until the running gauge animation ends, so tests can
    // compare it with delay plus travel time.
    int TicksWhileChanging() {
        return scene.world.TickUntil([this] { return !timer->nowChanging(); });
    }

    test::InGameTestScene scene;
    std::vector<std::string> played;
    InGameTimer* timer = nullptr;
    host::Image* main = nullptr;
    host::Image* increase = nullptr;
    host::Image* decrease = nullptr;
    int timeOvers = 0;
    int warnings = 0;
    int releases = 0;
};

// A screen is drawn for a few frames before its round initialises the timer: the gauge shows the
// timer's state (nothing left) from the first one, not a full bar.
TEST_F(InGameTimerTest, BeforeInitializeTheGaugeShowsAnEmptyCountdown) {
    scene.world.TickFrames(2);
    for (const host::Image* bar : {main, increase, decrease}) {
        EXPECT_EQ(bar->fillAmount(), 0.0f) << bar->gameObject()->name();
    }
}

TEST_F(InGameTimerTest, InitializeResetsPausedWithTheBeginShare) {
    timer->Initialize(60.0f, 15.0f, false);
    EXPECT_TRUE(timer->isPaused());
    // 15 of 60 seconds is a quarter of the bar.
    EXPECT_FLOAT_EQ(main->fillAmount(), 0.25f);
    EXPECT_EQ(main->color(), InGameTimer::DEFAULT_GAUGE_COLOR);
    EXPECT_EQ(increase->fillAmount(), 0.0f);
    EXPECT_EQ(decrease->fillAmount(), 0.0f);
    // Half a second passes without Resume, so a countdown that was not paused would show 14.5
    // here.
    scene.world.TickFrames(30);
    EXPECT_FLOAT_EQ(timer->remainingTime(), 15.0f);
}

TEST_F(InGameTimerTest, RefillOfTheLastTwelfthTakesItsShareOfASecondAfterTheDelay) {
    timer->Initialize(60.0f, 55.0f, false);
    // 55 + 10 is capped at 60, so only 5 of 60 seconds are gained: 1/12 of the bar, at one second
    // for a full bar. The returned duration leaves out the 0.1 s delay.
    const float duration = timer->IncreaseTime(10.0f);
    EXPECT_NEAR(duration, 1.0f / 12.0f, 1e-5f);
    EXPECT_FLOAT_EQ(timer->remainingTime(), 60.0f);
    // The increase bar jumps to the target at once, and the main bar rises to meet it later.
    EXPECT_FLOAT_EQ(increase->fillAmount(), 1.0f);
    EXPECT_TRUE(timer->nowChanging());
    EXPECT_EQ(Played(InGameTimer::FX_INCREASE), 0);

    // Still at 55/60 through the 0.1 s delay, then the sound and the rise.
    scene.world.TickFrames(6);
    EXPECT_NEAR(main->fillAmount(), 55.0f / 60.0f, 1e-5f);
    scene.world.Tick();
    EXPECT_EQ(Played(InGameTimer::FX_INCREASE), 1);
    EXPECT_GT(main->fillAmount(), 55.0f / 60.0f);
    // 0.1 + 0.083 s = 11 frames in all.
    EXPECT_EQ(TicksWhileChanging(), 4);
    EXPECT_FLOAT_EQ(main->fillAmount(), 1.0f);
    EXPECT_EQ(increase->fillAmount(), 0.0f);
}

TEST_F(InGameTimerTest, IncreaseByNothingOrLessRefillsToTheMaximum) {
    for (const float amount : {0.0f, -1.0f}) {
        SCOPED_TRACE(amount);
        timer->Initialize(60.0f, 12.0f, false);
        // From 12 to 60 is 48/60 of the bar, hence 0.8 s. No frame runs between the two passes, so
        // the second Initialize also has to replace a refill still under way.
        EXPECT_NEAR(timer->IncreaseTime(amount), 0.8f, 1e-5f);
        EXPECT_FLOAT_EQ(timer->remainingTime(), 60.0f);
    }
}

TEST_F(InGameTimerTest, ALossThatEmptiesTheCountdownReportsTimeOverOnce) {
    timer->Initialize(60.0f, 3.0f, false);
    timer->Resume();
    timer->DecreaseTime(5.0f);
    // No frame has run since the loss, so both the clamp at zero and the event must happen inside
    // DecreaseTime.
    EXPECT_EQ(timer->remainingTime(), 0.0f);
    EXPECT_EQ(timeOvers, 1);
    scene.world.TickFrames(120);
    timer->DecreaseTime(5.0f);
    scene.world.TickFrames(60);
    EXPECT_EQ(timeOvers, 1);
    EXPECT_EQ(main->fillAmount(), 0.0f);
}

TEST_F(InGameTimerTest, TheCountdownStandsStillWhileALossIsShown) {
    timer->Initialize(60.0f, 30.0f, false);
    timer->Resume();
    timer->DecreaseTime(6.0f);
    // The main bar drops straight to 24/60, while the decrease bar starts at the old 30/60 and
    // shrinks down to it.
    EXPECT_FLOAT_EQ(main->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(decrease->fillAmount(), 0.5f);
    // 0.1 s delay and a tenth of the bar at 1 s per bar.
    EXPECT_EQ(TicksWhileChanging(), 12);
    EXPECT_FLOAT_EQ(timer->remainingTime(), 24.0f);
    EXPECT_EQ(decrease->fillAmount(), 0.0f);
    EXPECT_EQ(Played(InGameTimer::FX_DECREASE), 1);
    scene.world.TickFrames(60);
    EXPECT_NEAR(timer->remainingTime(), 23.0f, 1e-3f);
}

TEST_F(InGameTimerTest, ALossDuringARefillShowsTheLossFromTheRefillTarget) {
    timer->Initialize(100.0f, 20.0f, false);
    timer->IncreaseTime(50.0f);
    scene.world.TickFrames(10);
    // Ten frames are about 0.167 s; less the 0.1 s delay, the bar has risen by roughly 0.067 from
    // 0.2.
    const float risen = main->fillAmount();
    EXPECT_GT(risen, 0.2f);
    EXPECT_LT(risen, 0.7f);

    timer->DecreaseTime(10.0f);
    // The loss is taken from the refilled 70, not from the height the bar had reached, so the main
    // bar jumps up to 0.6 and the rest of the refill is dropped.
    EXPECT_FLOAT_EQ(timer->remainingTime(), 60.0f);
    EXPECT_FLOAT_EQ(main->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(decrease->fillAmount(), 0.7f);
    EXPECT_EQ(increase->fillAmount(), 0.0f);
    EXPECT_EQ(TicksWhileChanging(), 12);
    EXPECT_FLOAT_EQ(main->fillAmount(), 0.6f);
    EXPECT_EQ(decrease->fillAmount(), 0.0f);
}

TEST_F(InGameTimerTest, WarningFiresOnceAtTheThresholdAndARefillAboveItReleasesIt) {
    timer->Initialize(100.0f, 10.5f, false);
    timer->Resume();
    float remainingAtWarning = -1.0f;
    timer->onTimeWarning.push_back(
        [this, &remainingAtWarning] { remainingAtWarning = timer->remainingTime(); });
    scene.world.TickUntil([this] { return warnings > 0; }, 60);
    EXPECT_EQ(warnings, 1);
    // The frame in which the remaining time reaches 10 s or less.
    EXPECT_LE(remainingAtWarning, 10.0f);
    // One frame earlier the time was still above 10 s, which proves the warning was not late.
    EXPECT_GT(remainingAtWarning + static_cast<float>(TestWorld::FRAME), 10.0f);
    scene.world.TickFrames(12);
    EXPECT_EQ(main->color(), InGameTimer::WARNING_GAUGE_COLOR);
    scene.world.TickFrames(120);
    EXPECT_EQ(warnings, 1);

    // About 7.8 s are left: 2 more stay under the threshold, 5 more lift it.
    timer->IncreaseTime(2.0f);
    EXPECT_EQ(releases, 0);
    // Lets the first refill finish, so the second starts from a settled gauge.
    TicksWhileChanging();
    timer->IncreaseTime(5.0f);
    EXPECT_EQ(releases, 1);
    scene.world.TickFrames(12);
    EXPECT_EQ(main->color(), InGameTimer::DEFAULT_GAUGE_COLOR);
}

TEST_F(InGameTimerTest, ALossRightAfterTheWarningDoesNotStopTheTintHalfway) {
    // One frame leaves about 10.003 s and the second about 9.987 s, so the warning comes on
    // exactly the second tick and the loss arrives while the tint is still changing.
    timer->Initialize(100.0f, 10.02f, false);
    timer->Resume();
    scene.world.Tick();
    scene.world.Tick();
    ASSERT_EQ(warnings, 1);
    timer->DecreaseTime(1.0f);
    scene.world.TickFrames(13);
    EXPECT_EQ(main->color(), InGameTimer::WARNING_GAUGE_COLOR);
}

TEST_F(InGameTimerTest, PausedTimeStandsButStartedAnimationsFinish) {
    timer->Initialize(60.0f, 30.0f, false);
    timer->IncreaseTime(6.0f);
    timer->Pause();
    host::Time::SetTimeScale(0.0f);
    // 0.1 s of delay plus 6/60 of the bar makes 12 frames, even at time scale 0: the gauge
    // animations do not run on game time.
    EXPECT_EQ(TicksWhileChanging(), 12);
    EXPECT_FLOAT_EQ(main->fillAmount(), 0.6f);
    scene.world.TickFrames(60);
    EXPECT_FLOAT_EQ(timer->remainingTime(), 36.0f);
}

TEST_F(InGameTimerTest, CountsOnTheGameTimeUnlessToldToIgnoreIt) {
    host::Time::SetTimeScale(0.5f);
    for (const bool ignoreTimeScale : {false, true}) {
        SCOPED_TRACE(ignoreTimeScale);
        timer->Initialize(60.0f, 30.0f, ignoreTimeScale);
        timer->Resume();
        scene.world.TickFrames(60);
        // Sixty frames at half speed are 0.5 s of game time but a full second of unscaled time.
        EXPECT_NEAR(timer->remainingTime(), ignoreTimeScale ? 29.0f : 29.5f, 1e-3f);
    }
}

TEST_F(InGameTimerTest, ANonPositiveMaximumIsRefused) {
    timer->Initialize(60.0f, 30.0f, false);
    // The refused call must leave the earlier valid countdown as it was, which the last two checks
    // confirm.
    host::HostLogCapture log;
    timer->Initialize(0.0f, 0.0f, false);
    EXPECT_EQ(log.Count("InGameTimer: refused a maximum time"), 1u);
    EXPECT_FLOAT_EQ(timer->maxTime(), 60.0f);
    EXPECT_FLOAT_EQ(timer->remainingTime(), 30.0f);
}

} // namespace

namespace {

// The seconds beside the gauge: whole seconds, rounded up, and in the warning tint for the last share.
TEST_F(InGameTimerTest, TheSecondsBesideTheGaugeCountWholeSecondsAndWarnAtTheEnd) {
    host::Text* text = host::Object::Create("Seconds", scene.canvas())->AddComponent<host::Text>();
    auto* seconds = text->gameObject()->AddComponent<CountdownSeconds>();
    seconds->SetParts(timer, text, host::Color::white, host::Color::red);
    timer->Initialize(60.0f, 12.5f, false);
    timer->Resume();
    // 12.48 s rounds up to 13; thirty frames later about 11.98 s rounds up to 12.
    scene.world.Tick();
    EXPECT_EQ(text->text(), "13");
    scene.world.TickFrames(30);
    EXPECT_EQ(text->text(), "12");
    EXPECT_EQ(text->color(), host::Color::white);
    // At 6 s, the 10 % warning share of a 60 s countdown.
    scene.world.TickUntil([this] { return timer->remainingTime() <= 6.0f; });
    // One more frame gives the text time to follow, whichever of the two components updates first.
    scene.world.Tick();
    EXPECT_EQ(text->text(), "6");
    EXPECT_EQ(text->color(), host::Color::red);
    scene.world.TickUntil([this] { return timer->remainingTime() <= 0.0f; }, 1000);
    scene.world.Tick();
    EXPECT_EQ(text->text(), "0");
}

} // namespace
