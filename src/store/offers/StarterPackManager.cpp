/*
 * Moves the starter packs through their steps: waiting for a business to level up, a timed offer,
 * its expiry, and up to three purchases. SetUp installs a step with its end time, and checkSteps
 * brings the level-up subscription, badge, pop-up and shop into line with it. SetStep does the
 * same and also raises ChangedStepEvent. The step numbers must keep their order, since checkSteps
 * tests them as a range and OnPackBought counts upwards.
 */
#include "store/offers/StarterPackManager.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "economy/businesses/BusinessHandler.h"
#include "economy/businesses/BusinessesManager.h"
#include "engine/Log.h"
#include "store/IAPManager.h"
#include "store/ShopCatalogue.h"
#include "store/offers/StarterPacks.h"

namespace game {
namespace {

// The catalogue must hold the first pack, since the result is dereferenced straight away.
const ShopItemData& OfferFirst() {
    return *ShopCatalogue::Instance().FindProduct(STARTER_PACKS[0].id);
}

}  // namespace

void StarterPackManager::OnCreate() {
    goldText.SetText(engine::FormatNumber(OfferFirst().gold, "n0"));
    cardsText.SetKey(OfferFirst().title);
    // Prices can change after creation, so the label is set now and again on each update.
    const auto showPrice = [this] { buyBtn.label.SetText(OfferFirst().cost); };
    showPrice();
    IAPManager::Instance().PricesUpdated.Subscribe(*this, showPrice);

    GameManager::Instance().ResetEvent.Subscribe(*this, [this] {
        // A reset brings an expired offer back without a timer. Going through SetUp, it does not
        // raise ChangedStepEvent.
        if (step == TIMER_EXPIRED) SetUp(PERMANENTLY_SHOWING, endShowOfferTs);
    });
}

std::string_view StarterPackManager::PackOnOffer() const {
    if (step == TIMER_EXPIRED || step == BOUGHT_THRICE) return "";
    // One purchase moves on to the second pack and two to the third; the other steps that reach
    // this line get the first.
    return STARTER_PACKS[step == BOUGHT_ONCE ? 1 : step == BOUGHT_TWICE ? 2 : 0].id;
}

void StarterPackManager::SetUp(int newStep, engine::Ticks newEndShowOfferTs) {
    step = newStep;
    endShowOfferTs = newEndShowOfferTs;
    checkSteps();
}

void StarterPackManager::SetStep(int newStep) {
    SetUp(newStep, endShowOfferTs);
    ChangedStepEvent.Raise(step);
}

void StarterPackManager::checkSteps() {
    auto& levelUps = BusinessesManager::Instance().LevelUpPreEvent;
    // Dropped first, because SetUp can run again in the same step and would otherwise subscribe
    // twice.
    levelUps.Unsubscribe(*this);
    if (step == NOT_SHOWN) {
        levelUps.Subscribe(*this, [this](BusinessHandler& business, double /*price*/) {
            // The levels of a record that is being installed are followed by its own step.
            if (!MoneyHandler::Instance().CanSpend) return;
            if (business.BusinessId() == TRIGGER_BUSINESS && business.TotalLevels() > 0) startOffer();
        });
    }
    if (step < NOT_SHOWN || step > BOUGHT_THRICE) engine::LogError("Uknown step: {}", step);

    // Only the timed step has a badge. Entering another step also closes a pop-up left open.
    if (step == SHOWN_WITH_TIMER) {
        starterPackHandler.SetEndOfferTs(endShowOfferTs);
    } else {
        offerPopUp.Hide();
        starterPackHandler.Show(false);
    }
    IAPManager::Instance().UpdateGoldItemsInShop();
}

void StarterPackManager::startOffer() {
    // The end must be set before SetStep, which passes it on to the badge.
    endShowOfferTs = engine::Now() + OFFER_DURATION_HOURS * engine::TICKS_PER_HOUR;
    offerPopUp.Show();
    SetStep(SHOWN_WITH_TIMER);
}

void StarterPackManager::OnUpdate() {
    if (step == SHOWN_WITH_TIMER && endShowOfferTs < engine::Now()) SetStep(TIMER_EXPIRED);
}

void StarterPackManager::OnPackBought() {
    // Inside this range a purchase adds one, so BOUGHT_TWICE becomes BOUGHT_THRICE. From a step
    // outside it, the count begins at BOUGHT_ONCE.
    SetStep(step >= PERMANENTLY_SHOWING && step <= BOUGHT_TWICE ? step + 1 : BOUGHT_ONCE);
}

void StarterPackManager::BuyOffer() {
    IAPManager::Instance().ProceedBuyingItem(OfferFirst());
}

}  // namespace game
