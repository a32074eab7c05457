/*
 * Keeps the balance of gold with its running totals, and shows it on the plate. Spending and
 * loading change the plate at once, whereas a gain goes through addGold, which updates the balance
 * and the record immediately and leaves OnUpdate to count the plate up. The balance is thus ahead
 * of what is shown while a count-up runs, and decisions must rest on CurrentGold. The rest tells
 * the player that gold is short or leads them to the shop.
 */
#include "store/ShopManager.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/Time.h"
#include "engine/io/Settings.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

constexpr engine::Ticks COUNT_UP_DELAY = engine::TICKS_PER_SECOND / 2;
constexpr float COUNT_UP_SHARE = 0.25f;
constexpr float COUNT_UP_SNAP = 2;

/// A fortune stops at the limit and does not wrap round to a debt.
int Sum(int gold, double change) {
    // The sum is made in double, which holds it exactly, so nothing overflows before Saturate cuts
    // it: 2,147,483,000 plus 1,000 gives 2,147,483,647.
    return engine::Saturate<int>(gold + change);
}

}  // namespace

ShopManager::ShopManager() {
    SetLayout("store/GoldPlate");
    showBalance(0);
}

void ShopManager::SetGold(int newAmount, int spent, int gained) {
    currentGold = newAmount;
    totalSpentGold = spent;
    totalBoughtGold = gained;
    showBalance(currentGold);
}

void ShopManager::UseUpGold(int amount) {
    // While a record is being installed the call is dropped whole, with no change to the totals
    // and no analytics.
    if (!CanSpend) return;
    currentGold = Sum(currentGold, -static_cast<double>(amount));
    totalSpentGold = Sum(totalSpentGold, amount);
    // A debt is logged but kept, since the check belongs to RequireGold, before the spending.
    if (currentGold < 0) {
        engine::LogError("Removed {} to the final {} in version {}", amount, currentGold, engine::Setting("version"));
    }
    showBalance(currentGold);
    AnalyticsController::Instance().GoldSpent(totalSpentGold);
    AnalyticsManager::Instance().LogEvent("spend_virtual_currency", "gold", amount);
}

void ShopManager::GrantFreeGold(int amount) {
    addGold(amount);
    GetAchievement(AchievementIds::Treasury_Manager).AddToProgress(amount);
    AnalyticsManager::Instance().LogEvent("earn_virtual_currency", "gold", amount);
}

void ShopManager::BoughtGold(int amount) {
    addGold(amount);
    totalBoughtGold = Sum(totalBoughtGold, amount);
    AnalyticsController::Instance().GoldBought(totalBoughtGold);
    // Raised last, so that handlers find the balance, the record and the total already raised.
    GoldBoughtEvent.Raise();
}

void ShopManager::addGold(int amount) {
    AnalyticsManager::Instance().LogEvent("gold_from_anywhere", "goldEarned", amount);
    newGoldText.SetActive(true);
    newGoldUpdateTs = engine::Now() + COUNT_UP_DELAY;
    // Only a fresh count-up starts from the balance. A gain that arrives during one adds to what
    // is left and restarts the delay, while the plate goes on from where it stands.
    if (newGoldGained <= 0) oldGold = static_cast<float>(currentGold);
    currentGold = Sum(currentGold, amount);
    newGoldGained += static_cast<float>(amount);
    ProgressDataHandler& record = GameManager::Instance().progressData;
    record.gold = currentGold;
    record.goldGainedFromAllSources = Sum(record.goldGainedFromAllSources, amount);
    showGain();
}

// Each update moves a quarter of what is left. With 100 gold and a gain of 40 the plate reads 110,
// then 117, and on the eleventh step less than 2 is left, so it snaps to 140.
void ShopManager::OnUpdate() {
    if (!newGoldText.IsActive() || engine::Now() <= newGoldUpdateTs) return;
    const float step = newGoldGained * COUNT_UP_SHARE;
    newGoldGained -= step;
    oldGold += step;

    // The first test also ends the count when spending has meanwhile brought the balance down to
    // what is shown.
    const bool finished = oldGold >= static_cast<float>(currentGold) || newGoldGained <= COUNT_UP_SNAP;
    if (finished) {
        newGoldGained = 0;
        newGoldText.SetActive(false);
    }
    showGain();
    showBalance(finished ? currentGold : engine::Saturate<int>(oldGold));
}

void ShopManager::showBalance(int gold) {
    shownGold = gold;
    canvasGoldText.SetText(std::to_string(gold));
}

void ShopManager::showGain() {
    newGoldText.SetText("+" + std::to_string(engine::Saturate<int>(newGoldGained)));
}

bool ShopManager::RequireGold(int price) {
    if (currentGold >= price) return true;
    // Subtracting in double keeps a large debt from overflowing the missing amount.
    ShowNotEnoughGoldPopUp(Sum(price, -static_cast<double>(currentGold)));
    return false;
}

void ShopManager::ShowNotEnoughGoldPopUp(int missingGold) {
    PopUpManager& popUps = PopUpManager::Instance();
    popUps.ShowPopUp(GetText("gold_notenoughgold", {std::to_string(missingGold)}));
    popUps.MakeNotice();
}

void ShopManager::OfferShop(engine::Action beforeOpening, const std::string& titleKey,
                            const std::string& descriptionKey) {
    // The question is closed before `beforeOpening` runs, and the shop opens last, so the callback
    // can clear the way for it.
    const auto goToShop = [this, beforeOpening = std::move(beforeOpening)] {
        PopUpManager::Instance().ClosePopUp();
        if (beforeOpening) beforeOpening();
        OpenShop();
    };
    PopUpManager::Instance().ShowPopUp(goToShop, GetText(titleKey), GetText(descriptionKey));
}

void ShopManager::OpenShop() {
    // IAPManager sets the window when it is created; before that, opening the shop does nothing.
    if (shopWindow) shopWindow->Show();
}

void ShopManager::ShowOnlyShopWindow() {
    WindowHandlerBase::HideAll();
    OpenShop();
}

}  // namespace game
