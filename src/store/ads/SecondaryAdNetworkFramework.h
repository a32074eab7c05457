/*
 * Puts an AdMediation behind the same interface as the other mediator, and listens to its events
 * through a private base. Requests go down to the network, and its events come back to the
 * overrides below, with owesReport linking a showing to its outcome.
 */
#pragma once

#include "engine/Component.h"
#include "store/ads/AdNetworks.h"
#include "store/ads/IAds.h"

namespace game {

/// The mediator that steps in when the first has nothing. Its network is also told of purchases.
class SecondaryAdNetworkFramework : public engine::Component,
                                    public IAds,
                                    public engine::Singleton<SecondaryAdNetworkFramework>,
                                    private AdMediation::Listener {
public:
    explicit SecondaryAdNetworkFramework(std::unique_ptr<AdMediation> network) : network(std::move(network)) {}

    void Init() override;
    // Loading is not requested from here; HasCached simply asks the network what it has.
    void LoadAd() override {}
    bool HasCached() const override { return network->IsLoaded(); }
    void ShowRewardedVideo() override;
    std::string MediatorName() const override { return "Secondary"; }
    int Priority() const override { return 1; }

    void TrackPurchase(double amount, const std::string& currency) { network->TrackPurchase(amount, currency); }

protected:
    void OnStart() override;

private:
    void OnLoadFailed() override;
    // A showing that fails counts as one closed early, so a report still owed becomes an error.
    void OnShowFailed() override { OnClosed(); }
    void OnFinished() override;
    void OnClosed() override;

    std::unique_ptr<AdMediation> network;
    // True from the call to show until the outcome is reported.
    bool owesReport = false;
};

}  // namespace game
