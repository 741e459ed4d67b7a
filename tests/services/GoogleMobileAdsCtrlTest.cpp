/*
 * Puts the ad controller through loads, shows, closes and banner requests against the simulated ad
 * service, and checks the callbacks, log lines and scene objects that result. A typical test
 * starts the facade, loads a placement, runs frames past the load delay, shows the ad and clicks
 * the overlay's close button. Callbacks can come from another thread, so they write to recorders,
 * and Run flushes the notifications before a result is read. Unit ids depend on the build of the
 * host, so two tests skip themselves in the wrong one.
 */
#include "services/GoogleMobileAdsCtrl.hpp"

#include "content/GameConstants.hpp"
#include "host/Application.hpp"
#include "platform/EventRecorder.hpp"
#include "services/ServicesWorld.hpp"

#include <thread>

namespace {

using content::GameConstants;

class GoogleMobileAdsCtrlTest : public ServicesWorld {
protected:
    // The controller exists only after the facade's start-up, so a test calls this before it
    // touches _ads_. Passing false leaves out the catalogue, which makes unit ids empty and loads
    // fail.
    void StartAds(bool withCatalogue = true) { _ads_ = StartFacade(withCatalogue)->GoogleMobileAdsCtrl(); }

    GoogleMobileAdsCtrl::OnClosed RecordClosed() {
        return [this](bool shown) { _closed.Record(shown ? "closed true" : "closed false"); };
    }
    GoogleMobileAdsCtrl::RewardCallback RecordReward() {
        return [this](const platform::AdReward& reward) {
            _rewards.Record(reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
        };
    }

    static bool Showing(const char* overlay) { return host::Object::FindInScene(overlay) != nullptr; }

    GoogleMobileAdsCtrl* _ads_ = nullptr;
    EventRecorder _closed;
    EventRecorder _rewards;
};

TEST_F(GoogleMobileAdsCtrlTest, DevelopmentBuildsResolveEveryPlacementToTheTestUnitOfItsKind) {
    if (!host::Application::isDevelopmentBuild()) {
        GTEST_SKIP() << "a release build of the host";
    }
    StartAds();
    // A known, an unknown and an empty name must give the same id, which shows that the kind alone
    // decides here.
    for (const std::string& name :
         {GameConstants::AD_BANNER_HOME, std::string("no_such_placement"), std::string()}) {
        EXPECT_EQ(_ads_->GetAdUnitId(AdmobAdType::BANNER, name), GoogleMobileAdsCtrl::TEST_UNIT_ID_BANNER);
        EXPECT_EQ(_ads_->GetAdUnitId(AdmobAdType::INTERSTITIAL, name),
                  GoogleMobileAdsCtrl::TEST_UNIT_ID_INTERSTITIAL);
        EXPECT_EQ(_ads_->GetAdUnitId(AdmobAdType::INTERSTITIAL_VIDEO, name),
                  GoogleMobileAdsCtrl::TEST_UNIT_ID_INTERSTITIAL_VIDEO);
        EXPECT_EQ(_ads_->GetAdUnitId(AdmobAdType::REWARD, name),
                  GoogleMobileAdsCtrl::TEST_UNIT_ID_REWARD_VIDEO);
    }
}

TEST_F(GoogleMobileAdsCtrlTest, WithoutACatalogueEveryUnitIsEmpty) {
    StartAds(false);
    // There is no build guard, so the empty id must hold in development builds too: they hand out
    // test units only once a catalogue is set.
    EXPECT_EQ(_ads_->GetAdUnitId(AdmobAdType::REWARD, GameConstants::AD_VIDEO_REWARD_HINT_ITEM), "");
    EXPECT_TRUE(_ads_->GetAdRequest().testDevices.empty());
}

TEST_F(GoogleMobileAdsCtrlTest, RequestsCarryTheCatalogueTestDevices) {
    StartAds();
    EXPECT_EQ(_ads_->GetAdRequest().testDevices,
              std::vector<std::string>{"5A1C0F3E9B7D4A2C8E6F1B3D5A7C9E0F"});
}

TEST_F(GoogleMobileAdsCtrlTest, SecondShowAfterOneLoadAnswersFalseAndWarns) {
    StartAds();
    const std::string name = GameConstants::AD_INTERSTITIAL_CHALLENGE_END;
    _ads_->LoadInterstitialAd(name);
    Run(LOAD_DELAY);
    host::HostLogCapture capture;
    _ads_->ShowInterstitialAd(name, RecordClosed());
    EXPECT_TRUE(Showing("InterstitialAd"));
    // The first show has used up the single load, so this one is refused at once. Its false is
    // recorded while the first ad is still open, which is why it comes before the true of the
    // first.
    _ads_->ShowInterstitialAd(name, RecordClosed());
    EXPECT_EQ(_closed.Events(), std::vector<std::string>{"closed false"});
    EXPECT_EQ(capture.Count("vantu 요청한 광고가 존재하지 않습니다. " + name), 1u);

    ASSERT_TRUE(Click("InterstitialAd/CloseButton"));
    Run(0.1);
    EXPECT_EQ(_closed.Events(), (std::vector<std::string>{"closed false", "closed true"}));
    EXPECT_EQ(capture.Count("vantu HandleAdClosed event received -" + name), 1u);
    Run(0.1);
    // The spent holder is gone; a later load makes a new one.
    EXPECT_EQ(host::Object::FindInScene("interstitialAdsRequest_" + name), nullptr);
}

TEST_F(GoogleMobileAdsCtrlTest, DuplicateLoadOnlyWarns) {
    StartAds();
    const std::string name = GameConstants::AD_INTERSTITIAL_THEME_ROUND_COMPLETE;
    host::HostLogCapture capture;
    _ads_->LoadInterstitialAd(name);
    // The first request is still pending. The second must neither replace it nor start another,
    // which the single loaded line after the delay confirms.
    _ads_->LoadInterstitialAd(name);
    EXPECT_EQ(capture.Count("vantu 이미 요청한 광고가 존재합니다. " + name), 1u);
    Run(LOAD_DELAY);
    EXPECT_EQ(capture.Count("vantu HandleAdLoaded event received " + name), 1u);
}

TEST_F(GoogleMobileAdsCtrlTest, ShowWhileLoadingDisplaysOnceLoaded) {
    StartAds();
    const std::string name = GameConstants::AD_INTERSTITIAL_CHALLENGE_END;
    _ads_->LoadInterstitialAd(name);
    // A show during loading is kept waiting and not answered with false; the ad opens by itself
    // once the load is done.
    _ads_->ShowInterstitialAd(name, RecordClosed());
    EXPECT_FALSE(Showing("InterstitialAd"));
    Run(LOAD_DELAY);
    // Polled every 0.1 s.
    const int frames = _world->TickUntil([] { return Showing("InterstitialAd"); }, 60);
    EXPECT_GE(frames, 0);
    // At 60 frames per second 0.1 s is 6 frames; one more allows for the load and the poll falling
    // on different frames.
    EXPECT_LE(frames, 7);
    EXPECT_TRUE(_closed.Events().empty());
}

TEST_F(GoogleMobileAdsCtrlTest, FailedLoadWhileAShowWaitsClosesWithTrueAndShowsNothing) {
    // Without a catalogue the unit id is empty, which is how this test makes the load fail.
    StartAds(false);
    const std::string name = GameConstants::AD_INTERSTITIAL_CHALLENGE_END;
    host::HostLogCapture capture;
    _ads_->LoadInterstitialAd(name);
    _ads_->ShowInterstitialAd(name, RecordClosed());
    Run(1.0);
    // True is no proof that an ad was seen: a waiting show whose load fails also ends with true,
    // while a show without a usable request ends with false. The callback also runs off the thread
    // that drives the frames.
    EXPECT_EQ(_closed.Events(), std::vector<std::string>{"closed true"});
    EXPECT_TRUE(_closed.AllOffThread(std::this_thread::get_id()));
    EXPECT_FALSE(Showing("InterstitialAd"));
    EXPECT_EQ(
        capture.Count("vantu HandleFailedToReceiveAd event received with message: Invalid request: the ad "
                      "unit id is empty -" +
                      name),
        1u);
}

TEST_F(GoogleMobileAdsCtrlTest, RewardArrivesOnlyWhenTheVideoIsWatchedToTheEnd) {
    struct Case {
        const char* label;
        double watch;
        std::vector<std::string> rewards;
    };
    // Five seconds is 300 frames and earns the reward; two seconds is 120 frames and does not. The
    // close is true in both cases, so only the reward callback tells them apart.
    for (const Case& c : {Case{"watched", 5.0, {"coins 10"}}, Case{"closed early", 2.0, {}}}) {
        _closed.Clear();
        _rewards.Clear();
        // The facade is started once and the second case reuses its controller, so the loop also
        // shows that a placement can be loaded again after its video was closed.
        if (!_ads_) {
            StartAds();
        }
        const std::string name = GameConstants::AD_VIDEO_REWARD_HINT_ITEM;
        host::HostLogCapture capture;
        _ads_->LoadRewardVideoAd(name);
        Run(LOAD_DELAY);
        _ads_->ShowRewardVideoAd(name, RecordReward(), RecordClosed());
        Run(c.watch);
        ASSERT_TRUE(Click("RewardedVideoAd/CloseButton")) << c.label;
        // The close comes from another thread, so the test waits for it before reading the
        // recorders. The frames that follow give a late reward time to show up.
        ASSERT_TRUE(_closed.WaitForCount(1)) << c.label;
        Run(0.1);
        EXPECT_EQ(_rewards.Events(), c.rewards) << c.label;
        EXPECT_EQ(_closed.Events(), std::vector<std::string>{"closed true"}) << c.label;
        EXPECT_TRUE(_closed.AllOffThread(std::this_thread::get_id())) << c.label;
        EXPECT_EQ(capture.Count("vantu HandleRewardBasedVideoRewarded event received for 10 coins " + name),
                  c.rewards.size())
            << c.label;
        EXPECT_EQ(capture.Count("vantu HandleRewardBasedVideoClosed event received " + name), 1u) << c.label;
    }
}

TEST_F(GoogleMobileAdsCtrlTest, ClosingOneVideoClosesTheIdleRequestOnTheSharedSlot) {
    StartAds();
    const std::string extraTime = GameConstants::AD_VIDEO_REWARD_EXTRA_TIME;
    const std::string hint = GameConstants::AD_VIDEO_REWARD_HINT_ITEM;
    _ads_->LoadRewardVideoAd(extraTime);
    _ads_->LoadRewardVideoAd(hint);
    Run(LOAD_DELAY);
    _ads_->ShowRewardVideoAd(extraTime, RecordReward(), RecordClosed());
    // 60 frames, well short of the 300 that earn the reward, so the reward recorder must stay
    // empty to the end.
    Run(1.0);
    ASSERT_TRUE(Click("RewardedVideoAd/CloseButton"));
    ASSERT_TRUE(_closed.WaitForCount(1));
    Run(0.1);

    host::HostLogCapture capture;
    // The idle request is still registered, so a load is refused...
    _ads_->LoadRewardVideoAd(hint);
    EXPECT_EQ(capture.Count("vantu 이미 요청한 광고가 존재합니다. " + hint), 1u);
    // ...and its show answers at once that nothing could be shown.
    _ads_->ShowRewardVideoAd(hint, RecordReward(), RecordClosed());
    EXPECT_EQ(_closed.Events(), (std::vector<std::string>{"closed true", "closed false"}));
    Run(LOAD_DELAY);
    EXPECT_FALSE(Showing("RewardedVideoAd"));
    EXPECT_TRUE(_rewards.Events().empty());
    // With the registration gone, the placement loads again.
    _ads_->LoadRewardVideoAd(hint);
    // Checks only that a new request is registered; no frames have run, so nothing is said about
    // it being loaded.
    EXPECT_TRUE(_ads_->interstitialAdFactory()->HasRewardRequest(hint));
}

TEST_F(GoogleMobileAdsCtrlTest, RemovedBannerShowsNothingUntilRequestedAgain) {
    StartAds();
    const std::string name = GameConstants::AD_BANNER_HOME;
    _ads_->ShowBanner(name);
    _ads_->RequestBanner(name, platform::AdSize::Banner(), platform::AdPosition::BOTTOM_LEFT);
    Run(LOAD_DELAY);
    EXPECT_TRUE(Showing("AdBanner_BottomLeft"));
    EXPECT_NE(host::Object::FindInScene("BannerAdsObject_" + name), nullptr);

    _ads_->HideBanner(name);
    _ads_->RemoveBanner(name);
    // After the removal a show finds nothing to display and does not request the banner again;
    // that takes a new RequestBanner.
    _ads_->ShowBanner(name);
    Run(0.1);
    EXPECT_FALSE(Showing("AdBanner_BottomLeft"));

    _ads_->RequestBanner(name, platform::AdSize::Banner(), platform::AdPosition::BOTTOM_LEFT);
    Run(LOAD_DELAY);
    EXPECT_TRUE(Showing("AdBanner_BottomLeft"));
}

} // namespace

namespace {

TEST_F(GoogleMobileAdsCtrlTest, ReleaseBuildsTakeThePlacementsUnitFromTheCatalogue) {
    if (host::Application::isDevelopmentBuild()) {
        GTEST_SKIP() << "a development build of the host uses test units";
    }
    StartAds();
    EXPECT_EQ(_ads_->GetAdUnitId(AdmobAdType::REWARD, GameConstants::AD_VIDEO_REWARD_HINT_ITEM),
              "ca-app-pub-7362915840261937/3706159428");
    // Exact and case-sensitive; a placement of another kind is not found either.
    EXPECT_EQ(_ads_->GetAdUnitId(AdmobAdType::REWARD, "REWARD_THEMEMODE_HINT"), "");
    EXPECT_EQ(_ads_->GetAdUnitId(AdmobAdType::BANNER, GameConstants::AD_VIDEO_REWARD_HINT_ITEM), "");
}

} // namespace
