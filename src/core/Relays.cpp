/*
 * Joins the features' events to the managers that must react, and saves after most of the changes.
 * No event is relayed until addListeners has run. The free functions are the reactions that need
 * nothing from Relays itself, while its public methods can also be called directly by other code.
 * A bought upgrade is first given to the manager whose figures it changes, and then reaches
 * finishUpgrade, which decides whether to save now or leave it until a batch is over.
 */
#include "core/Relays.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "core/offline/OfflineProfitHandler.h"
#include "core/saving/LocalSaves.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/EZUpgradeHandler.h"
#include "economy/upgrades/UpgradesManager.h"
#include "engine/Log.h"
#include "profile/ProfileManager.h"
#include "profile/StyleController.h"
#include "profile/ranks/ScoreHandler.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/boosters/SackBonusHandler.h"
#include "rewards/cards/CardsManager.h"
#include "rewards/deeds/AchievementTable.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/accounts/SocialManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/NotificationHandler.h"
#include "store/ShopManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "ui/audio/MusicControl.h"

namespace game {
namespace {

void save() {
    GameManager::Instance().saveCurrentState();
}

void onCardsChanged() {
    BusinessesManager::Instance().CalculateCostsAndProfits();
    save();
    ScoreHandler::Instance().ShowNewScore();
}

/// A quick buy and a load bring hundreds of upgrades at once, and finish only after the last.
void finishUpgrade() {
    // Each upgrade of a batch calls this, and so does QuickBoughtEvent at the end. IsQuickBuying
    // must therefore be false by the time that event is raised, or the batch would end without its
    // save. During a load CanSpend is false, and nothing is saved from here.
    if (UpgradesManager::Instance().IsQuickBuying() || !MoneyHandler::Instance().CanSpend) return;
    save();
    BusinessesManager::Instance().updateBeltUI(true);
}

// Applies the effect only; MoneyHandler takes the price from the same event. The three kinds that
// alter a business share one call, and effectiveness goes to the pioneers. An unknown kind is
// logged but still runs on to finishUpgrade, since its price is charged whatever its type.
void onCashUpgradeBought(const CashUpgrade& upgrade) {
    switch (upgrade.UType) {
        case UpgradeType::Profit_Increase:
        case UpgradeType::Time_Reduce:
        case UpgradeType::Levels_Increase: BusinessesManager::Instance().AddCashUpgrade(upgrade); break;
        case UpgradeType::Investor_Effectiveness:
            PioneersManager::Instance().ImproveInvestorEffectiveness(upgrade.Value);
            break;
        case UpgradeType::Nothing: break;
        default: engine::LogError("Uknown cash upgrade type: {}", static_cast<int>(upgrade.UType));
    }
    if (LocalSaves::Instance().isSaveFileUnlocked) {
        AnalyticsController::Instance().LifetimeCash(MoneyHandler::Instance().AreaProfits,
                                                     GameProgressStatics::Instance().CurrentArea);
    }
    finishUpgrade();
}

// Every type other than effectiveness is handed to the businesses without a check here, so a new
// type that is not theirs needs its own branch. The price is paid in MoneyHandler, in pioneers.
void onPioneerUpgradeBought(const InvestorUpgrade& upgrade) {
    if (upgrade.IUType == InvestorUpgradeType::Investor_Effectiveness) {
        PioneersManager::Instance().ImproveInvestorEffectiveness(upgrade.Value);
    } else {
        BusinessesManager::Instance().AddPioneerUpgrade(upgrade);
    }
    finishUpgrade();
}

// The other roles take effect in MoneyHandler's setEmployed, which passes this one over.
// FinishReset hides the upgrader again when a reset is made without gold.
void onEZUpgraderBought(const OutlawHandler& outlaw) {
    if (outlaw.Role == OutlawHandler::ManagerRole::EZ_Upgrader) EZUpgradeHandler::Instance().ShowHide(true);
}

void onManagerBought() {
    save();
    BusinessesManager::Instance().CalculateCostsAndProfits();
}

// A type that is not in TROPHY_TYPES is dropped silently. The service's id joins the design's key
// and the type, so the key "k" with the type "t" is reported as "k_t".
void reportTrophy(AchievementIds id, const std::string& type) {
    if (std::ranges::count(TROPHY_TYPES, type) == 0) return;
    SocialManager::Instance().ReportProgress(GetAchievementDesign(id).key + "_" + type, 100);
}

}  // namespace

void Relays::addListeners() {
    CardsManager::Instance().CardsChangedEvent.Subscribe(*this, onCardsChanged);
    // The profile's count follows every change, even within a quick buy. The save waits in that
    // case, because QuickBoughtEvent brings one for the whole batch.
    BusinessesManager::Instance().UpdatedLevelBonusesEvent.Subscribe(*this, [this] {
        updateUnlockables();
        if (!UpgradesManager::Instance().IsQuickBuying()) save();
    });
    PioneersManager::Instance().OnPioneersChanged.Subscribe(*this, &Relays::onInvestorEffectivenessChanged);

    UpgradesManager& upgrades = UpgradesManager::Instance();
    upgrades.CashUpgradeBoughtEvent.Subscribe(*this, onCashUpgradeBought);
    upgrades.InvestorUpgradeBoughtEvent.Subscribe(*this, onPioneerUpgradeBought);
    upgrades.QuickBoughtEvent.Subscribe(*this, finishUpgrade);
    OutlawsManager::Instance().BoughtOutlawEvent.Subscribe(*this, onEZUpgraderBought);
    OutlawsManager::Instance().BoughtEvent.Subscribe(*this, onManagerBought);

    StyleController::Instance().ChangedStyleEvent.Subscribe(
        *this, [this](Styles style) { onChangedStyle(static_cast<int>(style)); });
    ShopManager::Instance().GoldBoughtEvent.Subscribe(*this, &Relays::onIAPBought);
    ProfitBoosterHandler::Instance().ChangedEvent.Subscribe(*this, &Relays::onProfitBoosterChanged);
    SackBonusHandler::Instance().BonusChangedEvent.Subscribe(*this, &Relays::onBonusChanged);
    AchievementsManager::Instance().EarnedTrophyEvent.Subscribe(
        *this, [](AchievementIds id, const std::string& type, double) { reportTrophy(id, type); });
    // Going through AddCash raises the profit totals as well as the cash. The save comes second so
    // that it is made with the amount already credited.
    OfflineProfitHandler::Instance().DoubleProfits.Subscribe(*this, [](InfiniteNumber profit) {
        MoneyHandler::Instance().AddCash(profit.Amount());
        save();
    });
}

// The businesses are handed the value and do not fetch it here, so it must be sent again after
// anything that alters it. FinishReset does so for resets.
void Relays::onInvestorEffectivenessChanged() {
    BusinessesManager::Instance().SetPioneersEffectiveness(PioneersManager::Instance().GetPioneersEffectiveness());
}

void Relays::updateUnlockables() {
    ProfileManager::Instance().UpdateUnlocksEarned(BusinessesManager::Instance().GetLevelBonusesCount().reached);
}

void Relays::reportEarnedTrophies() {
    for (const TrophyInfo& trophy : AchievementsManager::Instance().GetTrophiesEarned()) {
        reportTrophy(trophy.Id, trophy.type);
    }
}

// The modifier is read differently for each type. At 3, Boost gives the businesses a multiplier of
// 3, Gold grants 3 gold, and Profits adds whatever SackCash works out from 3. This method does not
// call save itself, unlike the two below.
void Relays::onBonusChanged() {
    const SackBonusHandler& sack = SackBonusHandler::Instance();
    const int modifier = sack.BonusModifier();
    switch (sack.BonusType()) {
        case RandomBonusType::Boost: BusinessesManager::Instance().SetRandomBonusMultiplier(modifier); break;
        case RandomBonusType::Gold:
            AnalyticsManager::Instance().LogEvent(GameManager::Instance().WithModePrefix("gold_from_other_source"),
                                                  "goldEarned", modifier);
            ShopManager::Instance().GrantFreeGold(modifier);
            break;
        case RandomBonusType::Profits: MoneyHandler::Instance().AddCash(SackCash(modifier)); break;
    }
}

// addListeners subscribes this to nothing, so the code that changes the dancer's bonus has to call
// it.
void Relays::onAdBonusChanged() {
    BusinessesManager::Instance().SetAdsMultiplier(getAdsBoost());
    save();
}

// Serves both the start and the end of the booster: the multiplier is 1 while the piano is off, so
// one call sets or clears it, and the music follows the same handler.
void Relays::onProfitBoosterChanged() {
    BusinessesManager::Instance().SetProfitBoosterMultiplier(getPianoBoost());
    MusicControl::Instance().SetPianoActive(ProfitBoosterHandler::Instance().IsBoosterActive());
    save();
}

void Relays::onChangedStyle(int newStyle) {
    GameManager::Instance().progressData.SetStyle(newStyle);
    save();
}

// The snapshot is written before the upload is requested, so keeping the purchase on the device
// does not wait for the server.
void Relays::onIAPBought() {
    LocalSaves::Instance().saveLastReset();
    GameManager::Instance().saveToCloud(true);
}

void Relays::UpdateAllNotificationSettings() {
    using Ids = NotificationHandler;
    // The rows are matched to notificationsEnabled by position, so both must keep the same order,
    // and there may be no more switches than the four rows here. With switch 2 off, FREE_PACK_ID
    // is cancelled; with switch 3 off, every id in COME_BACK_IDS is. A switch that is on is passed
    // over, and nothing is scheduled for it here.
    const std::vector<int> idsBySwitch[] = {{Ids::DAILY_REWARD_ID},
                                            {Ids::ADVERT_BONUS_ID},
                                            {Ids::FREE_PACK_ID},
                                            {std::begin(Ids::COME_BACK_IDS), std::end(Ids::COME_BACK_IDS)}};
    const auto& switches = GameManager::Instance().progressData.notificationsEnabled;
    for (std::size_t kind = 0; kind < switches.size(); ++kind) {
        if (switches[kind]) continue;
        for (const int id : idsBySwitch[kind]) NotificationHandler::CancelNotification(id);
    }
}

int Relays::getAdsBoost() const {
    return AdsPanelHandler::Instance().Boost();
}

int Relays::getPianoBoost() const {
    return ProfitBoosterHandler::Instance().BoosterMultiplier();
}

}  // namespace game
