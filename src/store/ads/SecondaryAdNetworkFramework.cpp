/*
 * Passes adverts from an AdMediation to the AdsManager and reports at most one outcome for each
 * showing. ShowRewardedVideo notes that a report is owed, and the first of OnFinished and OnClosed
 * takes that note and reports success or failure. The close that follows a finished advert
 * therefore finds nothing owed and stays silent.
 */
#include "store/ads/SecondaryAdNetworkFramework.h"

#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "store/ads/AdsManager.h"

namespace game {

void SecondaryAdNetworkFramework::OnStart() {
    AdsManager::Instance().SetMediatorToList(*this);
    Init();
}

void SecondaryAdNetworkFramework::Init() {
    network->Start(engine::Setting("advertAppKey"), [this](const std::vector<std::string>& errors) {
        if (!errors.empty()) engine::LogInfo("The second advert network initialised with errors");
        for (const std::string& error : errors) engine::LogInfo("{}", error);
        // Start-up errors are only logged; the listener is attached all the same.
        network->SetListener(*this);
    });
}

void SecondaryAdNetworkFramework::ShowRewardedVideo() {
    // Set before Show, because the network may answer from within that call.
    owesReport = true;
    network->Show();
}

void SecondaryAdNetworkFramework::OnLoadFailed() {
    // A fetch in the background must not cost the player the advert that they are watching.
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsShowingAds()) ads.onErrorWatchedAd();
}

void SecondaryAdNetworkFramework::OnFinished() {
    if (std::exchange(owesReport, false)) AdsManager::Instance().onWatchedAd(*this);
}

void SecondaryAdNetworkFramework::OnClosed() {
    if (std::exchange(owesReport, false)) AdsManager::Instance().onErrorWatchedAd();
}

}  // namespace game
