#include "platform/SimulatedAdService.hpp"

#include "host/Button.hpp"
#include "host/Object.hpp"
#include "platform/BannerView.hpp"
#include "platform/EventRecorder.hpp"
#include "platform/InterstitialAd.hpp"
#include "platform/RewardedVideoSlot.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr const char* UNIT = "ca-app-pub-3940256099942544/1033173712";

// False when the path finds no object, the object has no Button, or the button refuses the click,
// so one assertion covers all three.
bool Click(std::string_view path) {
    host::Object* object = host::Object::FindInScene(path);
    auto* button = object ? object->GetComponent<host::Button>() : nullptr;
    return button && button->Click();
}

// The callbacks hold the recorder by reference, so it must still exist whenever a notification is
// delivered.
AdEvents Recording(EventRecorder& recorder) {
    AdEvents events;
    events.onLoaded = [&recorder] { recorder.Record("loaded"); };
    events.onFailedToLoad = [&recorder](const std::string& message) {
        recorder.Record("failed: " + message);
    };
    events.onOpening = [&recorder] { recorder.Record("opening"); };
    events.onClosed = [&recorder] { recorder.Record("closed"); };
    events.onLeavingApplication = [&recorder] { recorder.Record("leaving"); };
    return events;
}

RewardedVideoEvents RecordingVideo(EventRecorder& recorder) {
    RewardedVideoEvents events;
    events.onLoaded = [&recorder] { recorder.Record("loaded"); };
    events.onFailedToLoad = [&recorder](const std::string& message) {
        recorder.Record("failed: " + message);
    };
    events.onOpening = [&recorder] { recorder.Record("opening"); };
    events.onStarted = [&recorder] { recorder.Record("started"); };
    events.onRewarded = [&recorder](const AdReward& reward) {
        // The cast drops the six decimals std::to_string would give a floating-point amount: 10.0
        // coins is recorded as "rewarded coins 10".
        recorder.Record("rewarded " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
    };
    events.onClosed = [&recorder] { recorder.Record("closed"); };
    events.onLeavingApplication = [&recorder] { recorder.Record("leaving"); };
    return events;
}

class SimulatedAdServiceTest : public ::testing::Test {
protected:
    // Runs `seconds` of frames and lets the notification thread catch up.
    void Run(double seconds) {
        // At 60 frames a second, adding 0.5 rounds to the nearest frame, so a product a hair under
        // a whole number loses none: 0.4 s gives 24 frames and 0.1 s gives 6.
        _world.TickFrames(static_cast<int>(seconds * 60.0 + 0.5));
        ASSERT_TRUE(_service.notifications().Flush(std::chrono::seconds(5)));
    }

    test::TestWorld _world;
    // A load takes 0.5 s, or 30 frames, which the waits below are cut to; the last pair is the
    // reward the video test expects.
    SimulatedAdService _service{SimulatedAdService::Settings{0.5, 5.0, 5.0, {"coins", 10.0}}};
    EventRecorder _recorder;
};

TEST_F(SimulatedAdServiceTest, InterstitialLoadsAfterTheDelayShowsAndClosesWithNotificationsOffTheMainLoop) {
    std::unique_ptr<InterstitialAd> ad = _service.CreateInterstitial(UNIT);
    ad->SetEvents(Recording(_recorder));
    ad->LoadAd({});
    Run(0.4);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(_recorder.Events().empty());
    Run(0.1);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(_recorder.Events(), std::vector<std::string>{"loaded"});

    ad->Show();
    EXPECT_NE(host::Object::FindInScene("InterstitialAd/Countdown"), nullptr);
    Run(1.0);
    ASSERT_TRUE(Click("InterstitialAd/CloseButton"));
    Run(0.1);
    EXPECT_EQ(host::Object::FindInScene("InterstitialAd"), nullptr);
    EXPECT_EQ(_recorder.Events(), (std::vector<std::string>{"loaded", "opening", "closed"}));
    // The test ticks the loop on its own thread, so no callback may have run on this thread.
    EXPECT_TRUE(_recorder.AllOffThread(std::this_thread::get_id()));
    // One load serves one show.
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(SimulatedAdServiceTest, EmptyOrUnknownUnitsFailToLoadWithAMessage) {
    // The last two are near misses: one has nine digits after the slash where UNIT has ten, the
    // other an x among the digits before it.
    for (const std::string unit : {"", "not-a-unit", "ca-app-pub-3940256099942544/103317371",
                                   "ca-app-pub-39402560999425x4/1033173712"}) {
        _recorder.Clear();
        std::unique_ptr<InterstitialAd> ad = _service.CreateInterstitial(unit);
        ad->SetEvents(Recording(_recorder));
        ad->LoadAd({});
        Run(1.0);
        const std::vector<std::string> events = _recorder.Events();
        ASSERT_EQ(events.size(), 1u) << unit;
        // With position 0, rfind can match only at the start, so this checks the prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(events[0].rfind("failed: Invalid request", 0), 0u) << unit;
        EXPECT_FALSE(ad->IsLoaded());
    }
}

TEST_F(SimulatedAdServiceTest, WithNoFillEveryLoadFailsUntilItIsSwitchedOff) {
    SimulatedAdService::NO_FILL.SetValue(true);
    std::unique_ptr<InterstitialAd> ad = _service.CreateInterstitial(UNIT);
    ad->SetEvents(Recording(_recorder));
    ad->LoadAd({});
    RewardedVideoSlot& slot = _service.RewardedVideo();
    EventRecorder video;
    const int id = slot.Attach(RecordingVideo(video));
    slot.LoadAd({}, UNIT);
    Run(1.0);
    // The switch is static and would stay on for later tests, so it goes off before the results
    // are compared.
    SimulatedAdService::NO_FILL.SetValue(false);
    EXPECT_EQ(_recorder.Events(), std::vector<std::string>{
                                      std::string("failed: No fill: no advertisement to serve for ") + UNIT});
    EXPECT_EQ(video.Events().size(), 1u);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_FALSE(slot.IsLoaded());

    ad->LoadAd({});
    Run(1.0);
    EXPECT_TRUE(ad->IsLoaded());
    slot.Detach(id);
}

TEST_F(SimulatedAdServiceTest, RewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* label;
        double watchSeconds;
        std::vector<std::string> events;
    };
    // The reward hangs on the last tenth of a second: 5.0 s is 300 frames and pays, 4.9 s is 294
    // and closes without it.
    for (const Case& c :
         {Case{"watched", 5.0, {"loaded", "opening", "started", "rewarded coins 10", "closed"}},
          Case{"closed early", 4.9, {"loaded", "opening", "started", "closed"}}}) {
        _recorder.Clear();
        RewardedVideoSlot& slot = _service.RewardedVideo();
        const int id = slot.Attach(RecordingVideo(_recorder));
        slot.LoadAd({}, "ca-app-pub-3940256099942544/5224354917");
        Run(0.5);
        ASSERT_TRUE(slot.IsLoaded()) << c.label;
        slot.Show();
        Run(c.watchSeconds);
        ASSERT_TRUE(Click("RewardedVideoAd/CloseButton")) << c.label;
        Run(0.1);
        EXPECT_EQ(_recorder.Events(), c.events) << c.label;
        // Both cases write to the same recorder, so a listener left attached would record the
        // second case's events twice.
        slot.Detach(id);
    }
}

TEST_F(SimulatedAdServiceTest, EveryAttachedListenerHearsTheSlot) {
    EventRecorder other;
    RewardedVideoSlot& slot = _service.RewardedVideo();
    slot.Attach(RecordingVideo(_recorder));
    const int second = slot.Attach(RecordingVideo(other));
    slot.LoadAd({}, "ca-app-pub-3940256099942544/5224354917");
    Run(0.5);
    EXPECT_EQ(other.Events(), std::vector<std::string>{"loaded"});
    slot.Detach(second);
    slot.Show();
    Run(0.1);
    EXPECT_EQ(other.Events(), std::vector<std::string>{"loaded"});
    EXPECT_EQ(_recorder.Events(), (std::vector<std::string>{"loaded", "opening", "started"}));
}

TEST_F(SimulatedAdServiceTest, BannerIsDrawnAtItsAnchorInsideTheSafeAreaUntilHiddenOrDestroyed) {
    _world.app().SetScreenSize({1920.0f, 1080.0f});
    std::unique_ptr<BannerView> banner = _service.CreateBanner("ca-app-pub-3940256099942544/6300978111",
                                                               AdSize::Banner(), AdPosition::BOTTOM_LEFT);
    banner->SetEvents(Recording(_recorder));
    banner->LoadAd({});
    Run(0.5);
    host::Object* strip = host::Object::FindInScene("AdBanner_BottomLeft/Strip");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->size(), (host::Vector2{320.0f, 50.0f}));
    EXPECT_EQ(strip->localPosition().x, -960.0f + 160.0f);
    EXPECT_EQ(strip->localPosition().y, -540.0f + 25.0f);
    // A notch and rounded corners push it inside the safe area, following the window.
    _world.app().SetSafeAreaInsets(90.0f, 0.0f, 0.0f, 40.0f);
    Run(0.1);
    EXPECT_EQ(strip->localPosition().x, -960.0f + 90.0f + 160.0f);
    EXPECT_EQ(strip->localPosition().y, -540.0f + 40.0f + 25.0f);

    banner->Hide();
    EXPECT_FALSE(host::Object::FindInScene("AdBanner_BottomLeft")->activeSelf());
    banner->Show();
    EXPECT_TRUE(host::Object::FindInScene("AdBanner_BottomLeft")->activeSelf());

    banner->Destroy();
    banner->Show();
    Run(0.1);
    EXPECT_EQ(host::Object::FindInScene("AdBanner_BottomLeft"), nullptr);
    EXPECT_EQ(_recorder.Events(), std::vector<std::string>{"loaded"});
}

} // namespace
} // namespace platform
