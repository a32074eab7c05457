#pragma once

#include "engine/Time.h"
#include "engine/Widgets.h"

namespace game {

/// The town's button for mystery cards, which allows only so many claims in each stretch of hours.
class CardsAdButtonHandler : public engine::Component, public engine::Singleton<CardsAdButtonHandler> {
public:
    static constexpr int HOURS_INTERVAL = 6;
    static constexpr int MAX_CLAIMS = 3;

    CardsAdButtonHandler();

    /// The end of the current stretch, and the claims made in it.
    engine::Ticks WatchAdsUntilTs() const { return watchAdsUntilTs; }
    int ClaimedCards() const { return claimedCards; }
    void SetLastAdsTs(engine::Ticks newTs, int newAdsShown);
    /// Starts a new stretch if the last has ended, and looks again when the current one does.
    void CheckToUpdateAds();

protected:
    void OnCreate() override;

private:
    void setClaimedCards(int claims);

    engine::Button& adCardsBtn = Add<engine::Button>("Open");
    engine::Ticks watchAdsUntilTs = 0;
    int claimedCards = 0;
};

}  // namespace game
