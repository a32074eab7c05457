#pragma once

#include "engine/Component.h"
#include "store/ads/AdNetworks.h"
#include "store/ads/IAds.h"

namespace game {

/// The mediator that is asked first. It holds one advert, and loads the next when that is used up.
class PrimaryAdNetworkFramework : public engine::Component, public IAds {
public:
    explicit PrimaryAdNetworkFramework(std::unique_ptr<AdNetwork> network) : network(std::move(network)) {}

    void Init() override;
    void LoadAd() override;
    bool HasCached() const override { return advert && advert->CanShow(); }
    void ShowRewardedVideo() override;
    std::string MediatorName() const override { return "Primary"; }
    int Priority() const override { return 0; }

protected:
    void OnStart() override;

private:
    void onConsentUpdated(const std::string& error);
    void onConsentFormDismissed(const std::string& error);
    void startNetwork();
    void load();
    void onClosed(bool rewarded);

    std::unique_ptr<AdNetwork> network;
    std::unique_ptr<RewardedAd> advert;
};

}  // namespace game
