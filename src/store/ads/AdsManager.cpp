/*
 * Plays rewarded adverts through whichever mediator has one ready, and brings the result back to
 * the caller. Mediators must be registered before Initialize sorts and starts them. ShowVideoAd
 * stores the caller's callbacks and starts the advert; the mediator then reports through
 * onWatchedAd or onErrorWatchedAd, and both end in `finish`.
 */
#include "store/ads/AdsManager.h"

#include "engine/Log.h"
#include "engine/Scenes.h"
#include "rewards/deeds/AchievementsManager.h"
#include "store/ads/PlaceholderAdverts.h"
#include "store/ads/PrimaryAdNetworkFramework.h"
#include "store/ads/SecondaryAdNetworkFramework.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/LoadingOverlay.h"

#include <algorithm>

namespace game {
namespace {

constexpr float OVERLAY_SECONDS = 8;

}  // namespace

void AdsManager::Initialize() {
    // The lowest Priority value comes first and equals keep their order of registration.
    // ShowVideoAd relies on this, as it takes the first mediator with an advert.
    std::ranges::stable_sort(mediatorList, {}, &IAds::Priority);
    for (IAds* mediator : mediatorList) {
        engine::LogInfo("mediator name : {}", mediator->MediatorName());
        mediator->Init();
    }
}

void AdsManager::SetOverlay(LoadingOverlay* overlay) {
    // Null is ignored, so the overlay set before stays in use.
    if (overlay) adLoadingOverlay = overlay;
}

void AdsManager::ShowVideoAd(engine::Action watchedCallback, engine::Action errorCallback) {
    showOverlay();
    GetAchievement(AchievementIds::Advertising).IncrementByOne();

    const auto ready = std::ranges::find_if(mediatorList, &IAds::HasCached);
    // With no advert to play, the reward is given at once, and neither ShowingAd nor
    // AdWatchedEvent is raised.
    if (ready == mediatorList.end()) {
        if (watchedCallback) watchedCallback();
        return;
    }

    IAds& mediator = **ready;
    callbacks = {std::move(watchedCallback), std::move(errorCallback)};
    hideOverlay();
    isShowingAds = true;
    ShowingAd.Raise();
    ShowingAd.Clear();
    engine::LogInfo("AD PLAYED! : {}", mediator.MediatorName());
    mediator.ShowRewardedVideo();
}

void AdsManager::onWatchedAd(IAds& mediator) {
    engine::LogInfo("You earned a reward from : {}", mediator.MediatorName());
    finish(AdWatchedEvent, &Callbacks::watched);
    // The advert has been used up, so the next is loaded, after the reward has been handled.
    mediator.LoadAd();
}

void AdsManager::onErrorWatchedAd() {
    finish(AdWatchErrorEvent, &Callbacks::error);
}

void AdsManager::finish(const engine::Event<>& event, engine::Action Callbacks::*outcome) {
    isShowingAds = false;
    // The callbacks are taken out before anything else runs. A handler that starts another advert
    // can then store its own pair, and a repeated report finds nothing to run.
    const Callbacks due = std::exchange(callbacks, {});
    event.Raise();
    if (due.*outcome) (due.*outcome)();
    if (AudioController* audio = AudioController::TryInstance()) audio->TemporaryUnmute();
}

void AdsManager::showOverlay() {
    if (!adLoadingOverlay || adLoadingOverlay->IsShown()) return;
    adLoadingOverlay->StartLoading();
    // A time limit for the overlay; if it has been hidden by then, hideOverlay does nothing.
    Invoke(OVERLAY_SECONDS, [this] { hideOverlay(); });
}

void AdsManager::hideOverlay() {
    if (adLoadingOverlay && adLoadingOverlay->IsShown()) adLoadingOverlay->StopLoading(true);
}

void StartAdverts() {
    if (AdsManager::TryInstance()) return;
    auto& ads = engine::PersistentRoot().Add<AdsManager>("Ads");
    // Made first because both networks below play their adverts through it.
    auto& placeholder = ads.Add<PlaceholderAdvert>("Placeholder");
    ads.Add<PrimaryAdNetworkFramework>("Primary", std::make_unique<PlaceholderAdNetwork>(placeholder));
    ads.Add<SecondaryAdNetworkFramework>("Secondary", std::make_unique<PlaceholderAdMediation>(placeholder));
}

}  // namespace game
