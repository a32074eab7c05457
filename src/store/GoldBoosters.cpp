/*
 * Delivers the items that players buy with gold. A purchase arrives at onBuyBooster through
 * ItemBoughtEvent and is offered first to the town boosters and then to the card upgrades;
 * whichever knows the id applies the item, logs it and returns true. The other methods work out
 * what MakeItRain would pay, turn it down when that is nothing, and describe items for the shop.
 */
#include "store/GoldBoosters.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "economy/businesses/BusinessesManager.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/Strings.h"
#include "rewards/boosters/MakeItRainBoosterManager.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/cards/CardGrants.h"
#include "rewards/cards/CardsAdManager.h"
#include "rewards/cards/CardsBoostWindowManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ShopManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/RightToLeft.h"

namespace game {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;
// Comes to 14400 seconds. The analytics name boosters_non_stop_piano_4 repeats the 4 as text, so
// the two must change together.
constexpr int NON_STOP_PIANO_SECONDS = 4 * SECONDS_PER_HOUR;

bool IsFreePackUpgrade(std::string_view id) {
    return id == CardUpgrades::KEEP_MORE || id == CardUpgrades::SHOW_MORE || id == CardUpgrades::RARER;
}

}  // namespace

void GoldBoosters::OnCreate() {
    MakeItRainBoosterManager::Instance().ItemBoughtEvent.Subscribe(*this, &GoldBoosters::onBuyBooster);
}

// Has to list the same ids as the branches of applyCardUpgrade, because GetBoosterBuyDescription
// uses it to tell known items from unknown ones.
bool GoldBoosters::IsCardUpgrade(std::string_view id) {
    return IsFreePackUpgrade(id) || id == CardUpgrades::SECOND_MYSTERY_CARD || id == CardUpgrades::MYSTERY_CHANCES ||
           id == CardUpgrades::EXTRA_RESET_CARD;
}

void GoldBoosters::onBuyBooster(const ShopItemData& item, int cost) {
    // The card upgrades are tried only if the town boosters refuse the id. An id that both refuse
    // costs no gold and saves nothing.
    if (!applyTownBooster(item, cost) && !applyCardUpgrade(item, cost)) {
        return engine::LogError("Uknown item id for booster: {}", item.id);
    }
    ShopManager::Instance().UseUpGold(cost);
    // Comes last so that the save holds both the booster and the gold spent on it.
    GameManager::Instance().saveCurrentState();
}

bool GoldBoosters::applyTownBooster(const ShopItemData& item, int cost) {
    std::string eventName;
    if (item.id == "MakeItRain") {
        makeItRain(item.AdditionalValue);
        // The additional value is a number of hours here, so a 24-hour item logs
        // boosters_time_is_money_24.
        eventName = "boosters_time_is_money_" + std::to_string(item.AdditionalValue);
    } else if (item.id == "TuneThePiano") {
        ProfitBoosterHandler::Instance().MakeBoosterReady();
        eventName = "boosters_tune_piano";
    } else if (item.id == "Indefatigable") {
        ProfitBoosterHandler::Instance().ActivateBooster(NON_STOP_PIANO_SECONDS, true);
        eventName = "boosters_non_stop_piano_4";
    } else {
        return false;
    }
    const GameManager& game = GameManager::Instance();
    AnalyticsManager::Instance().LogEvent(game.WithModePrefix(eventName));
    AnalyticsManager::Instance().LogEvent(game.WithModePrefix("gold_spend_for_boosters"), "goldSpent", cost);
    return true;
}

bool GoldBoosters::applyCardUpgrade(const ShopItemData& item, int cost) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    CardsAdManager& mystery = CardsAdManager::Instance();
    if (IsFreePackUpgrade(item.id)) {
        CardsBoostWindowManager::Instance().onCardsBoosterBought(item);
    } else if (item.id == CardUpgrades::SECOND_MYSTERY_CARD) {
        // Sets a fixed count, one above the initial one, so applying it again adds no further
        // card. The chances index below instead goes up by one with each purchase.
        mystery.ChangeBonuses(CardsAdManager::INIT_CARDS_KEPT + 1, mystery.ActiveChancesIndex());
        analytics.LogEvent("boosters_keep_more_mystery_cards");
    } else if (item.id == CardUpgrades::MYSTERY_CHANCES) {
        mystery.ChangeBonuses(mystery.CardsKept(), mystery.ActiveChancesIndex() + 1);
        analytics.LogEvent("boosters_mystery_reward", "upgradeLvl", mystery.ActiveChancesIndex());
    } else if (item.id == CardUpgrades::EXTRA_RESET_CARD) {
        GameManager::Instance().ModeData().CardsResetEarnedBooster = 1;
        analytics.LogEvent("boosters_extra_card_on_reset");
    } else {
        return false;
    }
    // Runs after the branches, so that the recalculation finds the new upgrade in place. An
    // unknown id has returned before this.
    CardGrants::Instance().calculateBoughtBoosters();
    analytics.LogEvent("gold_spend_shopboosters", "goldSpent", cost);
    return true;
}

void GoldBoosters::makeItRain(int hours) {
    // An amount fixed earlier by SetMakeItRainProfitTemp wins over a new calculation, so the cash
    // paid is the sum worked out then, even if the businesses' profits have changed since. The
    // hours are counted below in either case.
    MoneyHandler::Instance().AddCash(makeItRainProfitTemp ? makeItRainProfitTemp->Amount()
                                                          : GetMakeItRainProfit(hours));
    engine::AddSaturated(GameManager::Instance().progressData.boostHoursBought, hours);
}

// A rate of 50 per second over 2 hours gives 50 × 2 × 3600 = 360000. The result goes through
// Finite because a huge rate could overflow a double to infinity.
double GoldBoosters::GetMakeItRainProfit(int hours) {
    return engine::Finite(BusinessesManager::Instance().GetProfitsPerSecondForRunningBusinesses() * hours *
                          SECONDS_PER_HOUR);
}

// Wants both a manager and a profit above zero. Otherwise it explains the refusal in a pop-up and
// returns false, so the caller has no message to show.
bool GoldBoosters::RequireProfit(const ShopItemData& item) {
    if (BusinessesManager::Instance().HasAnyManager() && GetMakeItRainProfit(item.AdditionalValue) > 0) return true;
    PopUpManager& popUps = PopUpManager::Instance();
    popUps.ShowPopUp(GetText("iap_makeitrain_noprofit_title"), GetText("iap_makeitrain_noprofit_description"));
    popUps.MakeOkBox();
    return false;
}

void GoldBoosters::SetMakeItRainProfitTemp(const ShopItemData& item) {
    makeItRainProfitTemp = InfiniteNumber(GetMakeItRainProfit(item.AdditionalValue));
}

std::string GoldBoosters::GetBoosterBuyDescription(const ShopItemData& item) {
    if (item.id == "MakeItRain") {
        // The cash goes in before the text is formed for Farsi, so that it is formed with the rest.
        const std::string cash = InfiniteNumber(GetMakeItRainProfit(item.AdditionalValue)).ToStringMinimal("n2");
        return LocaliseText(
            engine::ReplaceAll(TranslationManager::Instance().GetTextRaw(item.DescriptionExtended), "{x}", cash));
    }
    if (IsCardUpgrade(item.id) || item.id == "TuneThePiano" || item.id == "Indefatigable") {
        return GetText(item.DescriptionExtended);
    }
    // An unknown id is logged but still gets a text, the item's plain description, so the shop has
    // something to show.
    engine::LogError("Uknown item id for booster description: {}", item.id);
    return GetText(item.description);
}

}  // namespace game
