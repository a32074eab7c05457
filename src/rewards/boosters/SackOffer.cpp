/*
 * Presents the sack's prize, at times with an offer of more, and reports through the Outcome
 * whether the upgrade was taken. The upgrade is free during a subscription, costs an advert if one
 * can be watched, and gold otherwise. The buttons and the closing of the pop-up all pass through
 * answer, where awaitingAnswer lets only the first one act. The paths end in settle, which hides
 * the pop-up and calls the Outcome.
 */
#include "rewards/boosters/SackOffer.h"

#include "core/InfiniteNumber.h"
#include "store/ShopManager.h"
#include "store/Subscription.h"
#include "store/ads/AdsManager.h"
#include "ui/popups/BuyPopUps.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/RightToLeft.h"

namespace game {
namespace {

constexpr int GOLD_COST = 5;
constexpr float UPGRADE_DELAY = 1;

/// The start of each kind's translation keys.
constexpr std::array KEYS{"sack_profits_", "sack_gold_", "sack_cash_"};

// The offer of more gold names what it adds; the others name what they come to.
std::string amountOf(RandomBonusType kind, bool upgraded) {
    const SackPrize& prize = upgraded ? UPGRADED_SACK_PRIZE : BASE_SACK_PRIZE;
    if (kind == RandomBonusType::Boost) return std::to_string(prize.boostSeconds);
    if (kind == RandomBonusType::Gold) return std::to_string(prize.gold - (upgraded ? BASE_SACK_PRIZE.gold : 0));
    return InfiniteNumber(SackCash(prize.profitsDivisor)).ToStringMinimal();
}

std::string textOf(RandomBonusType kind, const std::string& keyEnd, bool upgraded) {
    // The kind's number is the index, so KEYS must keep the order of RandomBonusType. A kind
    // beyond its end makes at() throw.
    return GetText(KEYS.at(static_cast<std::size_t>(kind)) + keyEnd, {amountOf(kind, upgraded)});
}

// The price is part of the translation key: "ad" looks up a text ending in "more_ad".
std::string offerText(RandomBonusType kind, const std::string& price) {
    return JoinTexts({textOf(kind, "desc", false), " ", textOf(kind, "more_" + price, true)});
}

}  // namespace

void SackOffer::Show(RandomBonusType kind, bool offerUpgrade, Outcome newOutcome) {
    outcome = std::move(newOutcome);
    if (offerUpgrade) return showUpgrade(kind);
    PopUpManager& popUps = PopUpManager::Instance();
    // Both answers decline, because without an upgrade each way out grants the base prize.
    awaitAnswer(popUps.ShowPopUp(answer(&SackOffer::decline), answer(&SackOffer::decline), GetText("sack_title"),
                                 textOf(kind, "desc", false)));
    popUps.MakeOkBox();
}

void SackOffer::showUpgrade(RandomBonusType kind) {
    PopUpManager& popUps = PopUpManager::Instance();
    const engine::Action no = answer(&SackOffer::decline);
    const std::string title = GetText("sack_title");
    if (Subscription::IsRunning()) {
        awaitAnswer(popUps.ShowPopUp(answer(&SackOffer::upgradeShortly), no, title, offerText(kind, "free")));
        popUps.ChangeYesButtonText(
            JoinTexts({GetText("popup_generic_yes"), " (", GetText("dancer_window_freebutton"), ")"}));
    } else if (AdsManager::Instance().CanWatchAd()) {
        awaitAnswer(popUps.ShowPopUp(answer(&SackOffer::watchAdvert), no, title, offerText(kind, "ad")));
    } else {
        awaitAnswer(popUps.ShowCostBuyPopUp(answer(&SackOffer::buy), no, title, offerText(kind, "gold"), GOLD_COST));
    }
    shownPopUp->DisableClickOnFade();
}

// Closing the pop-up in any other way, even under another message that took its place, declines.
void SackOffer::awaitAnswer(SimplePopUpHandler& popUp) {
    shownPopUp = popUp;
    awaitingAnswer = true;
    popUp.HideWindowEvent.Subscribe(*this, answer(&SackOffer::decline));
}

// Only the first answer counts.
engine::Action SackOffer::answer(void (SackOffer::*step)()) {
    return Guard([this, step] {
        if (!std::exchange(awaitingAnswer, false)) return;
        // Unsubscribed before the step runs, since the step may hide this pop-up itself or, in
        // buy, wait for a new answer.
        shownPopUp->HideWindowEvent.Unsubscribe(*this);
        (this->*step)();
    });
}

void SackOffer::decline() {
    settle(false);
}

void SackOffer::watchAdvert() {
    // The answer has been used up by now, so closing the pop-up during the advert settles nothing.
    // The advert's own result decides.
    AdsManager::Instance().ShowVideoAd(Guard([this] { upgradeShortly(); }), Guard([this] { decline(); }));
}

void SackOffer::upgradeShortly() {
    Invoke(UPGRADE_DELAY, [this] { settle(true); });
}

void SackOffer::buy() {
    shownPopUp->Hide();
    // Without enough gold the Outcome is kept and the wait begins again on the shared pop-up.
    // Closing that one declines, so the player still gets the base prize.
    if (!ShopManager::Instance().RequireGold(GOLD_COST)) return awaitAnswer(PopUpManager::Instance().popUpHandler);
    ShopManager::Instance().UseUpGold(GOLD_COST);
    settle(true);
}

void SackOffer::settle(bool upgraded) {
    shownPopUp->Hide();
    // The member is emptied before the call, so an Outcome that led to another Show would not have
    // its successor wiped.
    std::exchange(outcome, nullptr)(upgraded);
}

}  // namespace game
