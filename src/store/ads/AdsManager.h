#pragma once

#include "engine/Component.h"

namespace game {

class IAds;
class LoadingOverlay;

/// Every rewarded advert is played through here, by the first mediator that has one loaded. When
/// none has, the player gets the reward all the same. It lives across scenes.
class AdsManager : public engine::Component, public engine::Singleton<AdsManager> {
public:
    /// The mediator must live as long as this does.
    void SetMediatorToList(IAds& mediator) { mediatorList.push_back(&mediator); }
    /// Puts the mediators in order of priority, and starts them.
    void Initialize();
    void SetOverlay(LoadingOverlay* overlay);

    bool CanWatchAd() const { return true; }
    bool IsShowingAds() const { return isShowingAds; }
    /// One of the callbacks runs, once: the second if the advert failed or was closed early. Either may be
    /// empty. As they may outlast the scene, wrap them in Guard.
    void ShowVideoAd(engine::Action watchedCallback, engine::Action errorCallback);

    /// What the mediators report.
    void onWatchedAd(IAds& mediator);
    void onErrorWatchedAd();

    engine::Event<> AdWatchedEvent;
    engine::Event<> AdWatchErrorEvent;
    /// Forgets its handlers each time that it has been raised.
    engine::Event<> ShowingAd;

private:
    struct Callbacks {
        engine::Action watched;
        engine::Action error;
    };

    void showOverlay();
    void hideOverlay();
    void finish(const engine::Event<>& event, engine::Action Callbacks::*outcome);

    std::vector<IAds*> mediatorList;
    engine::Handle<LoadingOverlay> adLoadingOverlay;
    Callbacks callbacks;
    bool isShowingAds = false;
};

/// Makes the AdsManager with this build's mediators among the persistent components, unless it is there already.
void StartAdverts();

}  // namespace game
