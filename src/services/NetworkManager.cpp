/*
 * Guards the outside services and forwards calls to the two controllers that `Init` attaches. The
 * forwarding methods first ask `HasGames` or `HasAds`, which test the controller pointers; while a
 * pointer is null the call is dropped, not queued. Sharing uses no controller and so works before
 * `Init` as well. Through `Awake` and `OnDestroy` the facade also registers and withdraws itself
 * as the player account of `content::UserData`.
 */
#include "services/NetworkManager.hpp"

#include "content/CommonConstants.hpp"
#include "content/UserData.hpp"
#include "host/Console.hpp"
#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/Wait.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/ShareSheet.hpp"
#include "services/AdmobData.hpp"
#include "services/AnalyticsManager.hpp"

void NetworkManager::Awake() {
    // Registration comes before `Init`, so the account's methods can be called while no controller
    // exists; their own checks cover that time.
    content::UserData::SetPlayerAccount(this);
}

void NetworkManager::OnDestroy() {
    ServiceSingleton::OnDestroy();
    // Cleared only if this facade is still the registered one; otherwise the end of an old facade
    // would wipe out the registration of its successor.
    if (content::UserData::playerAccount() == this) {
        content::UserData::SetPlayerAccount(nullptr);
    }
}

host::Routine NetworkManager::Init() {
    AnalyticsManager::Instance();
    // The null checks here and below let `Init` run again without attaching a second controller or
    // registering the console action twice.
    if (_googlePlayServiceCtrl == nullptr) {
        _googlePlayServiceCtrl = gameObject()->AddComponent<::GooglePlayServiceCtrl>();
        _googlePlayServiceCtrl->Init();
        // In every build: a tester signs out from the console without finding the settings.
        host::Console::Instance().RegisterAction(ACTION_SIGN_OUT, [this] { SignOut(); });
    }
    if (_googleMobileAdsCtrl == nullptr) {
        // A facade made at run time has no catalogue set on it; the content pack has the same one.
        if (!_admobData) {
            _admobData = AdmobData::Load(::GoogleMobileAdsCtrl::DATA_PATH);
        }
        _googleMobileAdsCtrl = gameObject()->AddComponent<::GoogleMobileAdsCtrl>();
        _googleMobileAdsCtrl->Init(_admobData);
    }
    // Both controllers are attached and initialised before this wait, so calls are already
    // accepted during the frame it takes.
    co_await host::WaitForNextFrame();
}

// The flag is shared by both checks: after an early `LoadInterstitialAd` has been logged, an early
// `SignIn` is refused silently. It is mutable because the checks are const.
void NetworkManager::ReportEarlyCall(const char* operation) const {
    // Said once: a caller polling before start-up would otherwise fill the log.
    if (!_earlyCallReported) {
        _earlyCallReported = true;
        host::Debug::LogError(std::string("vantu NetworkManager.") + operation +
                              " was called before Init; refused");
    }
}

bool NetworkManager::HasGames(const char* operation) const {
    if (_googlePlayServiceCtrl == nullptr) {
        ReportEarlyCall(operation);
    }
    return _googlePlayServiceCtrl != nullptr;
}

bool NetworkManager::HasAds(const char* operation) const {
    if (_googleMobileAdsCtrl == nullptr) {
        ReportEarlyCall(operation);
    }
    return _googleMobileAdsCtrl != nullptr;
}

std::string NetworkManager::ShareText() {
    // No separator is added, so the message must end exactly where the package name is to follow.
    return content::CommonConstants::SHARE_APPLINK_MSG + content::CommonConstants::ANDROID_PACKAGE_NAME;
}

void NetworkManager::AppShare() {
    platform::PlatformServices::Share().Share(content::CommonConstants::SHARE_APPLINK_TITLE, ShareText(), "");
}

void NetworkManager::SetScoreToLeaderBorad(std::int64_t score) {
    // A score can be dropped at two points, here before `Init` and in the controller while signed
    // out; neither keeps it for later.
    if (HasGames("SetScoreToLeaderBorad")) {
        _googlePlayServiceCtrl->AddScoreToLeaderBorad(score);
    }
}

void NetworkManager::ShowLeaderBoard() {
    if (!HasGames("ShowLeaderBoard")) {
        return;
    }
    if (IsLoggedIn()) {
        _googlePlayServiceCtrl->ShowLeaderBoard();
        return;
    }
    // The facade may be gone by the time the sign-in completes (a test's world ending); ask afresh.
    SignIn([](bool success) {
        // `Instance()` could make a new facade here, so only an existing one is looked up. That
        // one may be a replacement whose `Init` has not run, hence the check of its controller.
        if (NetworkManager* facade = ExistingInstance();
            success && facade && facade->_googlePlayServiceCtrl) {
            facade->_googlePlayServiceCtrl->ShowLeaderBoard();
        }
    });
}

bool NetworkManager::IsLoggedIn() const {
    // Tests the pointer directly instead of through `HasGames`, so polling before `Init` does not
    // use up the single early-call log line.
    return _googlePlayServiceCtrl != nullptr && _googlePlayServiceCtrl->IsLoggedIn();
}

void NetworkManager::SignIn(ActionBool onLogIn) {
    // When the call is refused, `onLogIn` is never called, so a caller must not wait on it before
    // `Init`.
    if (HasGames("SignIn")) {
        _googlePlayServiceCtrl->LogIn(std::move(onLogIn));
    }
}

void NetworkManager::SignOut() {
    if (HasGames("SignOut")) {
        _googlePlayServiceCtrl->LogOut();
    }
}

std::string NetworkManager::GetUserId() const {
    // An empty result means either that `Init` has not run or that nobody is signed in; only the
    // first case is reported as an early call.
    return HasGames("GetUserId") ? _googlePlayServiceCtrl->GetUserId() : std::string();
}

void NetworkManager::RequestBanner(const std::string& adName, platform::AdSize adSize,
                                   platform::AdPosition adPosition) {
    if (HasAds("RequestBanner")) {
        _googleMobileAdsCtrl->RequestBanner(adName, adSize, adPosition);
    }
}

void NetworkManager::RemoveBanner(const std::string& adName) {
    if (HasAds("RemoveBanner")) {
        _googleMobileAdsCtrl->RemoveBanner(adName);
    }
}

void NetworkManager::HideBanner(const std::string& adName) {
    if (HasAds("HideBanner")) {
        _googleMobileAdsCtrl->HideBanner(adName);
    }
}

void NetworkManager::ShowBanner(const std::string& adName) {
    if (HasAds("ShowBanner")) {
        _googleMobileAdsCtrl->ShowBanner(adName);
    }
}

void NetworkManager::LoadInterstitialAd(const std::string& adName) {
    // A load refused here has to be asked for again after `Init`, or the later show finds no
    // request for the placement.
    if (HasAds("LoadInterstitialAd")) {
        _googleMobileAdsCtrl->LoadInterstitialAd(adName);
    }
}

void NetworkManager::ShowInterstitialAd(const std::string& adName, ::GoogleMobileAdsCtrl::OnClosed onClosed) {
    // A refusal drops `onClosed` uncalled, without even a false, so a caller that pauses the game
    // until it arrives must not show before `Init`.
    if (HasAds("ShowInterstitialAd")) {
        _googleMobileAdsCtrl->ShowInterstitialAd(adName, std::move(onClosed));
    }
}

void NetworkManager::LoadRewardVideoAd(const std::string& adName) {
    if (HasAds("LoadRewardVideoAd")) {
        _googleMobileAdsCtrl->LoadRewardVideoAd(adName);
    }
}

void NetworkManager::ShowRewardVideoAd(const std::string& adName,
                                       ::GoogleMobileAdsCtrl::RewardCallback rewardCallback,
                                       ::GoogleMobileAdsCtrl::OnClosed onClosed) {
    // Both callbacks are dropped on a refusal. Otherwise they are moved on, and each show needs
    // its own `LoadRewardVideoAd` beforehand because showing takes the pending request out of the
    // factory.
    if (HasAds("ShowRewardVideoAd")) {
        _googleMobileAdsCtrl->ShowRewardVideoAd(adName, std::move(rewardCallback), std::move(onClosed));
    }
}
