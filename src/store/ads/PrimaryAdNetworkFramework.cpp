/*
 * Holds one rewarded advert at a time, shows it on request and tells the AdsManager how it ended.
 * Starting registers the mediator and runs Init, which sets off the consent questions, the network
 * start and a first load. A load fills the advert through a callback, and after each showing
 * onClosed reports the outcome and asks for the next one.
 */
#include "store/ads/PrimaryAdNetworkFramework.h"

#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "store/ads/AdsManager.h"

namespace game {
namespace {

constexpr const char* KEYWORD = "idle-game";
constexpr float RELOAD_SECONDS = 1;

}  // namespace

void PrimaryAdNetworkFramework::OnStart() {
    AdsManager::Instance().SetMediatorToList(*this);
    Init();
}

void PrimaryAdNetworkFramework::Init() {
    network->UpdateConsent(false, [this](const std::string& error) { onConsentUpdated(error); });
    startNetwork();
    load();
}

void PrimaryAdNetworkFramework::onConsentUpdated(const std::string& error) {
    if (!error.empty()) return engine::LogError("{}", error);
    network->ShowConsentFormIfRequired([this](const std::string& formError) { onConsentFormDismissed(formError); });
}

void PrimaryAdNetworkFramework::onConsentFormDismissed(const std::string& error) {
    if (!error.empty()) return engine::LogError("{}", error);
    // This may be a second start, after the one in Init; its callback loads again.
    if (network->CanRequestAds()) startNetwork();
}

void PrimaryAdNetworkFramework::startNetwork() {
    network->Start([this] { load(); });
}

void PrimaryAdNetworkFramework::LoadAd() {
    // An advert that can still be shown is kept. The check is made now, not after the delay.
    if (!HasCached()) Invoke(RELOAD_SECONDS, [this] { load(); });
}

void PrimaryAdNetworkFramework::load() {
    // The old advert goes before the request is made, so HasCached stays false until a load
    // succeeds. A failed load leaves it empty.
    advert.reset();
    network->Load(engine::Setting("advertUnit"), KEYWORD,
                  [this](std::unique_ptr<RewardedAd> loaded, const std::string& error) {
                      if (!loaded || !error.empty())
                          return engine::LogError("Rewarded ad failed to load an ad with error : {}", error);
                      advert = std::move(loaded);
                  });
}

void PrimaryAdNetworkFramework::ShowRewardedVideo() {
    if (HasCached()) advert->Show([this](bool rewarded) { onClosed(rewarded); });
}

void PrimaryAdNetworkFramework::onClosed(bool rewarded) {
    if (rewarded) {
        AdsManager::Instance().onWatchedAd(*this);
    } else {
        AdsManager::Instance().onErrorWatchedAd();
    }
    LoadAd();
}

}  // namespace game
