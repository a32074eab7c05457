/*
 * Keeps the advert bonus as an expiry time and derives the multiplier from the time left.
 * Watching, buying and the free way all end in onAdWatched, which moves the expiry through
 * SetAdExprirationTimestamp, and that refreshes the multiplier, the buttons and the reminder.
 * OnUpdate works the multiplier out again as the time runs down, and changeActiveState switches
 * the stage when the bonus starts or ends. No reminder is scheduled before LateInit has run.
 */
#include "store/dancer/AdsPanelHandler.h"

#include "core/GameManager.h"
#include "core/Relays.h"
#include "engine/Time.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/NotificationHandler.h"
#include "store/ShopManager.h"
#include "store/Subscription.h"
#include "store/ads/AdsManager.h"

namespace game {
namespace {

using engine::Now;
using engine::Ticks;

constexpr Ticks STEP = 2 * engine::TICKS_PER_HOUR;
constexpr Ticks CAP = AdsPanelHandler::MAX_AD_BONUS_DURATION * engine::TICKS_PER_HOUR;

bool CanWatchAd() {
    const AdsManager* ads = AdsManager::TryInstance();
    return ads && ads->CanWatchAd();
}

}  // namespace

// Each full two hours left add one to a base of 2, up to 5: one hour gives 2, five hours give 4,
// and six or more give 5. Exactly zero still gives 2, but changeActiveState does not count that as
// running. The minimum is taken in ticks, so a very long time cannot overflow the int.
int AdsPanelHandler::BonusFor(Ticks timeLeft) {
    return timeLeft < 0 ? 1 : static_cast<int>(std::min<Ticks>(2 + timeLeft / STEP, MAX_AD_BONUS));
}

void AdsPanelHandler::Init() {
    data.BonusExpirationTs = data.AdExpirationTs = Now();
    stage.Init();
    setAdBonus(1);
    popUp.SetCost(GOLD_COST);
}

void AdsPanelHandler::LateInit() {
    // Must be set before the next call, which does nothing without it.
    instanceInitialised = true;
    scheduleNotification();
    stage.SetMultipliers(adBonus, std::min(adBonus + 1, MAX_AD_BONUS));
}

void AdsPanelHandler::SetData(const AdsHandlerData& loaded) {
    data = loaded;
    SetAdExprirationTimestamp(loaded.AdExpirationTs);
    // The multiplier may come out unchanged, and setAdBonus then raises nothing, so the relay is
    // raised here in any case.
    Relays::Instance().onAdBonusChanged();
}

Ticks AdsPanelHandler::timeLeft() const {
    return data.AdExpirationTs - Now();
}

void AdsPanelHandler::CalculateAdBonus() {
    setAdBonus(BonusFor(timeLeft()));
}

void AdsPanelHandler::setAdBonus(int value) {
    // OnUpdate comes through here, so an unchanged value must not touch the stage or raise the
    // relay.
    if (value == adBonus) return;
    // An absence can take the bonus from the top straight past the level below it.
    const bool leftTheTop = std::exchange(adBonus, value) == MAX_AD_BONUS;
    if (leftTheTop) stage.ShowAdButton(isBonusActive);
    stage.SetMultipliers(adBonus, std::min(adBonus + 1, MAX_AD_BONUS));
    popUp.Describe(adBonus, CanWatchAd());
    Relays::Instance().onAdBonusChanged();
}

void AdsPanelHandler::SetAdExprirationTimestamp(Ticks ticks) {
    data.AdExpirationTs = std::clamp<Ticks>(ticks, 0, wire::MAX_DATE_TICKS);
    CalculateAdBonus();
    updateButtons();
    scheduleNotification();
}

void AdsPanelHandler::AddBonusTicks(Ticks ticks) {
    // The gift is timed from now, but the bonus grows from its present end. With three hours left,
    // a gift of two hours runs for two and the bonus for five. While the gift runs, onAdWatched
    // ignores the cap.
    data.BonusExpirationTs = Now() + ticks;
    SetAdExprirationTimestamp(std::max(data.AdExpirationTs, Now()) + ticks);
}

void AdsPanelHandler::ShowPopUp() {
    popUp.Describe(adBonus, CanWatchAd());
    popUp.Show();
}

void AdsPanelHandler::ShowAd() {
    AdsManager::Instance().ShowVideoAd(Guard([this] { onAdWatched(); }), nullptr);
}

void AdsPanelHandler::BuyBonus() {
    ShopManager& wallet = ShopManager::Instance();
    // Too little gold opens the shop offer, with nothing spent and no step taken.
    if (wallet.CurrentGold() < GOLD_COST) return wallet.OfferShop([this] { popUp.Hide(); });
    AnalyticsManager::Instance().LogEvent(GameManager::Instance().WithModePrefix("gold_spend_for_boosters"),
                                          "goldSpent", GOLD_COST);
    wallet.UseUpGold(GOLD_COST);
    onAdWatched();
}

void AdsPanelHandler::onAdWatched() {
    const Ticks now = Now();
    // A bonus that has run out counts from now, so the time since then is not taken off the new
    // step.
    const Ticks held = std::max(data.AdExpirationTs, now);
    // Without a gift, seven hours held become eight rather than nine, and ten hours left over from
    // an earlier gift stay ten. During a gift, seven become nine.
    const bool giftIsRunning = data.BonusExpirationTs >= now;
    // The cap limits what a step adds. It never takes away what the player holds.
    SetAdExprirationTimestamp(giftIsRunning ? held + STEP : std::max(held, std::min(held + STEP, now + CAP)));
    AnalyticsManager::Instance().LogEvent(GameManager::Instance().WithModePrefix("lulu_x" + std::to_string(adBonus)));
    // Forced, because a step from 4 to 5 leaves the bonus running as before, and without force the
    // button at the top level would not be hidden.
    changeActiveState(true);
}

void AdsPanelHandler::OnUpdate() {
    // The multiplier comes first, since changeActiveState decides by it whether the button is
    // hidden.
    CalculateAdBonus();
    changeActiveState(false);
}

void AdsPanelHandler::changeActiveState(bool force) {
    const bool running = timeLeft() > 0;
    if (running != isBonusActive || force) {
        isBonusActive = running;
        if (running && adBonus == MAX_AD_BONUS) {
            stage.HideAdButton(running);
        } else {
            stage.ShowAdButton(running);
        }
        Relays::Instance().onAdBonusChanged();
    }
    showTimeLeft();
    updateButtons();
}

void AdsPanelHandler::showTimeLeft() {
    const Ticks left = std::max<Ticks>(timeLeft(), 0);
    const std::string text = engine::FormatCountdown(left);
    // The share is of the eight-hour cap: six hours give 0.75, and gifts can take it above 1.
    const auto share = static_cast<float>(static_cast<double>(left) / CAP);
    stage.SetTimeLeft(text, share);
    popUp.SetTimeLeft(text, share);
}

void AdsPanelHandler::updateButtons() {
    using Way = PopUpDancerHandler::Way;
    // A subscriber can take the step free of charge, even with more than the cap left.
    if (Subscription::IsRunning()) return popUp.Offer(Way::Free, true);
    // With no advert to watch, the first step is free and later ones cost gold.
    const Way withoutAdverts = adBonus == 1 ? Way::Free : Way::Buy;
    // Ten hours left after a gift disable the button until the time falls back to eight.
    popUp.Offer(CanWatchAd() ? Way::Watch : withoutAdverts, timeLeft() <= CAP);
}

void AdsPanelHandler::scheduleNotification() const {
    if (!instanceInitialised) return;
    const GameManager& game = GameManager::Instance();
    if (!game.IsDefaultMode() || !game.progressData.notificationsEnabled[ProgressDataHandler::AdBonusSwitch]) return;
    // The reminder may be of a game that has since been erased or replaced.
    if (timeLeft() <= 0) return NotificationHandler::CancelNotification(NotificationHandler::ADVERT_BONUS_ID);
    NotificationHandler::ScheduleNotification(
        engine::Saturate<int>(engine::ToSeconds(timeLeft())), NotificationHandler::Title("Dustvale "),
        NotificationHandler::Text("notifications_lulu"), NotificationHandler::ADVERT_BONUS_ID);
}

}  // namespace game
