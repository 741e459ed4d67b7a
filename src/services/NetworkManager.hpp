#pragma once

#include "content/PlayerAccount.hpp"
#include "host/Component.hpp"
#include "host/Routine.hpp"
#include "platform/AdTypes.hpp"
#include "services/GoogleMobileAdsCtrl.hpp"
#include "services/GooglePlayServiceCtrl.hpp"
#include "util/ServiceSingleton.hpp"

#include <cstdint>
#include <memory>
#include <string>

class AdmobData;

// The one door through which screens reach the outside services: the games service (sign-in, the
// leaderboard), advertising and the share sheet. Each call is forwarded to its controller.
//
// Lifecycle contract: made on first use of `Instance()` (the facade placed in the scene, else a new
// object "NetworkManager"), surviving scene changes, for the whole process. `Init` runs once, as the
// last service initialiser of the start-up, and attaches the two controllers to the facade's object.
// Until then `IsLoggedIn` answers false, `GetUserId` the empty string, and every other call is refused
// (the first one with a log line). Once made it is the progress record's player account, until it
// is destroyed. Main loop only.
class NetworkManager : public ServiceSingleton<NetworkManager, "NetworkManager">,
                       public content::PlayerAccount {
public:
    // The debug-console action that signs the player out.
    static constexpr const char* ACTION_SIGN_OUT = "Sign Out";

    // The advertising catalogue, as the scene's authors set it on the placed facade. When none was
    // set, `Init` loads it from the content pack.
    void SetAdmobData(std::shared_ptr<const AdmobData> admobData) { _admobData = std::move(admobData); }

    host::Routine Init();

    ::GooglePlayServiceCtrl* GooglePlayServiceCtrl() const { return _googlePlayServiceCtrl; }
    ::GoogleMobileAdsCtrl* GoogleMobileAdsCtrl() const { return _googleMobileAdsCtrl; }

    // Opens the share sheet with the game's share text.
    void AppShare();
    // The share text: the message with the store link, ending in the package name.
    static std::string ShareText();

    void SetScoreToLeaderBorad(std::int64_t score) override;
    // Shows the leaderboard, signing in first when needed; after a failed sign-in nothing happens.
    void ShowLeaderBoard();
    bool IsLoggedIn() const;
    void SignIn(ActionBool onLogIn);
    void SignOut();
    std::string GetUserId() const override;

    void RequestBanner(const std::string& adName, platform::AdSize adSize, platform::AdPosition adPosition);
    void RemoveBanner(const std::string& adName);
    void HideBanner(const std::string& adName);
    void ShowBanner(const std::string& adName);
    void LoadInterstitialAd(const std::string& adName);
    void ShowInterstitialAd(const std::string& adName, ::GoogleMobileAdsCtrl::OnClosed onClosed);
    void LoadRewardVideoAd(const std::string& adName);
    void ShowRewardVideoAd(const std::string& adName, ::GoogleMobileAdsCtrl::RewardCallback rewardCallback,
                           ::GoogleMobileAdsCtrl::OnClosed onClosed);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasGames(const char* operation) const;
    bool HasAds(const char* operation) const;
    void ReportEarlyCall(const char* operation) const;

    ::GooglePlayServiceCtrl* _googlePlayServiceCtrl = nullptr;
    ::GoogleMobileAdsCtrl* _googleMobileAdsCtrl = nullptr;
    std::shared_ptr<const AdmobData> _admobData;
    mutable bool _earlyCallReported = false;
};
