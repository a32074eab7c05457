#pragma once

#include "store/offers/OfferBadge.h"
#include "ui/popups/SimplePopUpHandler.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The starter pack. It is offered for a day once the town has come some way, returns for good
/// after the next move west, and can be bought three times, each pack larger than the last.
class StarterPackManager : public engine::Component, public engine::Singleton<StarterPackManager> {
public:
    /// The record holds these numbers.
    enum Steps {
        NOT_SHOWN,
        SHOWN_WITH_TIMER,
        TIMER_EXPIRED,
        PERMANENTLY_SHOWING,
        BOUGHT_ONCE,
        BOUGHT_TWICE,
        BOUGHT_THRICE
    };
    static constexpr int OFFER_DURATION_HOURS = 24;
    /// The business whose first levels start the offer.
    static constexpr int TRIGGER_BUSINESS = 8;

    int Step() const { return step; }
    engine::Ticks EndShowOfferTs() const { return endShowOfferTs; }
    /// The product id of the pack that the shop shows; empty for none.
    std::string_view PackOnOffer() const;
    bool IsBadgeShown() const { return starterPackHandler.IsActive(); }

    /// Installs a record's values.
    void SetUp(int newStep, engine::Ticks newEndShowOfferTs);
    void SetStep(int newStep);
    void OnPackBought();
    void BuyOffer();

    engine::Event<int> ChangedStepEvent;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void checkSteps();
    void startOffer();

    SimplePopUpHandler& offerPopUp = Add<SimplePopUpHandler>("PopUp", "store/StarterOffer");
    Label& title = offerPopUp.Add<Label>("Title", "iap_starteroffer_title");
    Label& description = offerPopUp.Add<Label>("Description", "iap_starteroffer_description");
    Label& goldText = offerPopUp.Add<Label>("Gold");
    Label& cardsText = offerPopUp.Add<Label>("Cards");
    TextButton& buyBtn = offerPopUp.Add<TextButton>("Buy", "", [this] { BuyOffer(); });
    OfferBadge& starterPackHandler = Add<OfferBadge>("Badge", "shop/starter-1", [this] { offerPopUp.Show(); });

    int step = NOT_SHOWN;
    engine::Ticks endShowOfferTs = 0;
};

}  // namespace game
