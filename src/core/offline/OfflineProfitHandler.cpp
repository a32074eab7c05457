/*
 * Shows the offline profit and lets the player double it once per showing. UpdateInfo has to come
 * before Show, because it stores the amount that a later doubling uses. An advert, a subscription
 * and gold all end in doubleProfit, which adds no cash itself but raises DoubleProfits for its
 * subscribers. The flag watchedAd is set by each of these ways, gold included, and closes the
 * offer until the next Show.
 */
#include "core/offline/OfflineProfitHandler.h"

#include "core/GameManager.h"
#include "engine/Random.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ShopManager.h"
#include "store/Subscription.h"
#include "store/ads/AdsManager.h"

namespace game {
namespace {

constexpr int DOUBLING_GOLD = 5;
// The preference goes from absent to 1 when the welcome opens and to 2 when the window hides. Even
// at 1 the key exists, so the welcome is not repeated.
constexpr int WELCOME_SHOWN = 1;
constexpr int WELCOME_DONE = 2;
constexpr const char* PLAY_IDLE = "playIdle";

}  // namespace

OfflineProfitHandler::OfflineProfitHandler() : SimplePopUpHandler("core/OfflineProfit") {
    Add<Label>("Title", "offline_newspaper");
    goldBtn.label.SetKey("offline_double_gold", {std::to_string(DOUBLING_GOLD)});
    HideWindowEvent.Subscribe(*this, &OfflineProfitHandler::onHideWindow);
}

void OfflineProfitHandler::UpdateInfo(engine::Ticks duration, InfiniteNumber newProfits) {
    profit = newProfits;
    awayText.SetKey("offline_away", {engine::FormatCountdown(duration)});
    showProfit(profit.Amount());
}

void OfflineProfitHandler::Show() {
    watchedAd = false;
    const bool welcome = !engine::Prefs().HasKey(PREFS_KEY_FIRST_TIMER);
    if (welcome) engine::Prefs().SetInt(PREFS_KEY_FIRST_TIMER, WELCOME_SHOWN);
    showWelcome(welcome);
    refreshOffer();
    SimplePopUpHandler::Show();
    scheduleIdle();
}

// The offer and its buttons sit inside infoPanel, so hiding that panel for the welcome hides them
// too.
void OfflineProfitHandler::showWelcome(bool welcome) {
    headline.SetKey(welcome ? "offline_welcome_title" : "offline_title");
    background.SetSprite(welcome ? "scenery/move-west" : "scenery/offline");
    welcomeText.SetActive(welcome);
    infoPanel.SetActive(!welcome);
    continueBtn.label.SetKey(welcome ? "offline_welcome_button" : "offline_continue");
}

void OfflineProfitHandler::onHideWindow() {
    engine::Preferences& prefs = engine::Prefs();
    if (prefs.GetInt(PREFS_KEY_FIRST_TIMER) == WELCOME_SHOWN) prefs.SetInt(PREFS_KEY_FIRST_TIMER, WELCOME_DONE);
    CancelInvoke(PLAY_IDLE);
}

// Runs again every 3 to 5 seconds until onHideWindow cancels it. Cancelling first keeps a second
// Show from starting another chain.
void OfflineProfitHandler::scheduleIdle() {
    CancelInvoke(PLAY_IDLE);
    Invoke(PLAY_IDLE, engine::Random::Shared().Range(3.0f, 5.0f), [this] {
        if (infoPanel.IsActive()) infoPanel.SetTrigger(PLAY_IDLE);
        scheduleIdle();
    });
}

void OfflineProfitHandler::refreshOffer() {
    const bool isConnected = AdsManager::Instance().CanWatchAd() && engine::Network().IsReachable();
    infoPanel.SetBool("watchedAd", watchedAd);
    watchAdBtn.SetActive(!watchedAd);
    // A subscriber needs no advert, so the button works without a connection.
    watchAdBtn.SetInteractable(isConnected || Subscription::IsRunning());
    goldBtn.SetActive(!watchedAd);
    const char* offer = watchedAd ? "offline_doubled" : "offline_double_offer";
    // This runs on each update, so the text is set only when its key changes.
    if (offerText.Key() != offer) offerText.SetKey(offer);
}

void OfflineProfitHandler::showProfit(double amount) {
    earnedText.SetText("$" + InfiniteNumber(engine::Finite(amount)).ToStringMinimal("") + "!!!");
}

void OfflineProfitHandler::ShowAd() {
    if (watchedAd) return;
    if (Subscription::IsRunning()) {
        onAdWatch();
    } else if (AdsManager::Instance().CanWatchAd()) {
        AdsManager::Instance().ShowVideoAd(Guard([this] { onAdWatch(); }), [] {});
    } else {
        // With no advert to show, the press goes on to the gold payment.
        onGoldPay();
    }
}

void OfflineProfitHandler::onAdWatch() {
    // The advert reports back later, and gold may have doubled the profit by then.
    if (watchedAd) return;
    AnalyticsManager::Instance().LogEvent(GameManager::Instance().WithModePrefix("newspaper_double_profits"));
    doubleProfit();
}

void OfflineProfitHandler::onGoldPay() {
    ShopManager& wallet = ShopManager::Instance();
    if (watchedAd || !wallet.RequireGold(DOUBLING_GOLD)) return;
    wallet.UseUpGold(DOUBLING_GOLD);
    doubleProfit();
}

void OfflineProfitHandler::doubleProfit() {
    watchedAd = true;
    refreshOffer();
    // Subscribers get the plain amount while the paper shows twice that: for a profit of 500, 500
    // is raised and 1000 displayed.
    DoubleProfits.Raise(profit);
    showProfit(2 * profit.Amount());
}

}  // namespace game
