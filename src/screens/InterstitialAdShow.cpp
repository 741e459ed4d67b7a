#include "screens/InterstitialAdShow.hpp"

#include "host/Wait.hpp"
#include "services/NetworkManager.hpp"

#include <atomic>
#include <memory>

host::Routine InterstitialAdShow::Process(std::string adName) {
    // Shared with the callback, which may run after this routine has been stopped.
    auto closed = std::make_shared<std::atomic<bool>>(false);
    NetworkManager::Instance()->ShowInterstitialAd(adName, [closed](bool) { closed->store(true); });
    while (!closed->load()) {
        co_await host::WaitForEndOfFrame();
    }
}
