/*
 * Counts mystery-card claims and disables the town button once three are made within a six-hour
 * stretch. CardsAdManager reports a claim through its event, and a timer set for the end of the
 * stretch clears the count.
 */
#include "rewards/cards/CardsAdButtonHandler.h"

#include "rewards/cards/CardsAdManager.h"

namespace game {
namespace {

constexpr const char* NEXT_CHECK = "CheckToUpdateAds";

}  // namespace

CardsAdButtonHandler::CardsAdButtonHandler() {
    SetLayout("rewards/cards/MysteryButton");
    adCardsBtn.SetAction([] { CardsAdManager::Instance().Show(); });
}

void CardsAdButtonHandler::OnCreate() {
    CardsAdManager::Instance().ClaimedCard.Subscribe(*this, [this] { setClaimedCards(claimedCards + 1); });
    CheckToUpdateAds();
}

void CardsAdButtonHandler::SetLastAdsTs(engine::Ticks newTs, int newAdsShown) {
    // A stretch begun while the clock was set ahead ends no later than one begun now.
    watchAdsUntilTs = std::min(newTs, engine::Now() + HOURS_INTERVAL * engine::TICKS_PER_HOUR);
    // The count is set before the check, which clears it again if the restored stretch is already
    // over.
    setClaimedCards(newAdsShown);
    CheckToUpdateAds();
}

void CardsAdButtonHandler::CheckToUpdateAds() {
    const engine::Ticks now = engine::Now();
    // The initial 0 counts as ended, so the first check opens a stretch. A new one runs from now,
    // not from the end of the last.
    if (watchAdsUntilTs <= now) {
        watchAdsUntilTs = now + HOURS_INTERVAL * engine::TICKS_PER_HOUR;
        setClaimedCards(0);
    }
    // Without this, a call from SetLastAdsTs would leave the earlier timer running beside the new
    // one.
    CancelInvoke(NEXT_CHECK);
    Invoke(NEXT_CHECK, static_cast<float>(engine::ToSeconds(watchAdsUntilTs - now)), [this] { CheckToUpdateAds(); });
}

void CardsAdButtonHandler::setClaimedCards(int claims) {
    claimedCards = std::clamp(claims, 0, MAX_CLAIMS);
    adCardsBtn.SetInteractable(claimedCards < MAX_CLAIMS);
}

}  // namespace game
