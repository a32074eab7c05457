/*
 * Moves progress between the live record and the managers that run the game. InstallLiveState
 * pushes the record and the mode being played into them, and CollectLiveState reads the managers
 * back into that record before a save. Installing replays purchases in a fixed order, where later
 * steps use what earlier ones filled in, and RecordInstaller wraps it in a Replay so that nothing
 * is spent, logged or saved meanwhile. CheckPlayable runs before the live record is replaced, so a
 * refused record leaves the old one in place.
 */
#include "core/saving/LiveState.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "core/Require.h"
#include "core/moves/Restarts.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/businesses/LevelUpSetsHandler.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "engine/Log.h"
#include "profile/StyleController.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/cards/CardBoostButtonHandler.h"
#include "rewards/cards/CardsAdButtonHandler.h"
#include "rewards/cards/CardsAdManager.h"
#include "rewards/cards/CardsBoostWindowManager.h"
#include "rewards/cards/CardsManager.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/content/GameDataHandler.h"
#include "store/ShopManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "store/offers/StarterPackManager.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/GameManagerSoundHandler.h"
#include "ui/tutorial/TutorialCondition.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {
namespace {

using Mode = EventModeProgressData;

/// Sums and differences of these cannot overflow.
bool isTime(engine::Ticks ticks) {
    return ticks >= -wire::MAX_DATE_TICKS / 2 && ticks <= wire::MAX_DATE_TICKS;
}

// Covers the times of the record as a whole and of the one mode passed in; other modes in the
// record are not looked at. An empty list of cycle ends passes, because all_of is true for
// nothing.
bool timesAreSound(const ProgressDataHandler& record, const Mode& mode) {
    const std::array times{record.InstalledDate,
                           record.lastSaveTs,
                           record.EndPackOfferTs,
                           record.CardsClaimedTimestamp,
                           record.CardAdsTimestamp,
                           record.dailyRewardsLastLogIn,
                           record.dailyGameLaunchLastLogIn,
                           record.adToGoldCooldownTS,
                           record.noAdSubscriptionExpirationTS,
                           mode.AdsData.AdExpirationTs,
                           mode.AdsData.BonusExpirationTs,
                           mode.ProfitBooster.LastProfitSurgeTs,
                           mode.ProfitBooster.BoosterDurationInTicks,
                           record.weeklyEndTs};
    return std::ranges::all_of(times, isTime) && std::ranges::all_of(mode.businessesCollectTimestamps, isTime);
}

// One past the highest town index a record may hold. The main game's constant is itself a valid
// index, hence the added one.
int townCount(bool mainGame) {
    return mainGame ? GameProgressStatics::LAST_CITY_INDEX + 1 : MilestoneCount();
}

// Each flag becomes 1 or 0, so {true, false, true} is stored as {1, 0, 1}. The braces pick the
// range constructor, since these iterators do not convert to int.
std::vector<int> toFlags(const std::vector<bool>& bought) {
    return {bought.begin(), bought.end()};
}

// Takes the mode by reference because it may fill in the targets. installTown later passes the
// pioneer target to SetCityData, so this has to run first.
void installPioneers(Mode& mode) {
    PioneersManager& manager = PioneersManager::Instance();
    manager.Init();
    // Zero in the first town stands for a target that has yet to be worked out. In a later town a
    // zero is left as it is.
    if (mode.pioneersTarget == 0 && mode.cityIndex == 0) {
        const TownTargets targets = FirstTownTargets();
        mode.pioneersTarget = targets.pioneers;
        mode.cashTarget = targets.cash;
    }
    PioneerData& pioneers = manager.currentData;
    pioneers.CurrentPioneers.SetAmount(mode.pioneers);
    pioneers.ClaimPioneers.SetAmount(mode.pioneersClaim);
    pioneers.SacrificedPioneers.SetAmount(mode.pioneersSacrificed);
    pioneers.CurrentSacrificedPioneers.SetAmount(mode.pioneersCurrentSacrificed);
    pioneers.TargetCash.SetAmount(mode.cashTarget);
    pioneers.currentResetPioneersGained.SetAmount(mode.currentResetPioneersGained);
    pioneers.CurrentTargetPopulation.SetAmount(mode.currentTargetPopulation);
    manager.AreaPioneersFromResets = mode.pioneersAfterReset;
}

// Also reads back the town, its target and the supporters, which installTown hands over through
// SetCityData. The install works on a copy of the mode, so it is here that a cash target filled in
// by installPioneers reaches the record.
void collectPioneers(Mode& mode) {
    const PioneersManager& manager = PioneersManager::Instance();
    const PioneerData& pioneers = manager.currentData;
    mode.pioneersAfterReset = manager.AreaPioneersFromResets;
    mode.pioneers = pioneers.CurrentPioneers.Amount();
    mode.pioneersSacrificed = pioneers.SacrificedPioneers.Amount();
    mode.pioneersCurrentSacrificed = pioneers.CurrentSacrificedPioneers.Amount();
    mode.cityIndex = pioneers.CityIndex;
    mode.pioneersTarget = pioneers.TargetPioneers.Amount();
    mode.cashTarget = pioneers.TargetCash.Amount();
    mode.currentTargetPopulation = pioneers.CurrentTargetPopulation.Amount();
    mode.currentResetPioneersGained = pioneers.currentResetPioneersGained.Amount();
    mode.areaTotalEarningsOnReset = pioneers.AreaTotalEarningsOnReset.Amount();
    mode.supporters = pioneers.Settlers.Amount();
    mode.citiesSupporters = pioneers.CitiesSettlers;
}

// The amounts are set outright, before levels, upgrades and hires are replayed. They stay right
// because the caller has turned CanSpend off; otherwise the replay would charge for old purchases
// again.
void installLedger(const Mode& mode) {
    MoneyHandler& money = MoneyHandler::Instance();
    money.TotalCashLastReset.SetAmount(mode.totalCashLastReset);
    money.TotalCashLastGoWest.SetAmount(mode.totalCashLastGoWest);
    money.SetCash(mode.cash);
    money.SetCityProfits(mode.cityProfits);
    money.SetAreaProfits(mode.areaProfits);
    money.CityProfitsFromResets = mode.CityProfitsFromResets;
    money.SetPioneersLimitedAreaProfits(mode.pioneerLimitedAreaProfits);
    money.SetLifeTimeEarnings(mode.lifetimeProfits);
}

// CollectLiveState needs the lifetime profits refreshed here before it compares them with the
// event's best.
void collectLedger(Mode& mode) {
    const MoneyHandler& money = MoneyHandler::Instance();
    mode.totalCashLastReset = money.TotalCashLastReset.Amount();
    mode.totalCashLastGoWest = money.TotalCashLastGoWest.Amount();
    mode.cash = money.Cash.Amount();
    mode.cityProfits = money.CityProfits;
    mode.areaProfits = money.AreaProfits;
    mode.CityProfitsFromResets = money.CityProfitsFromResets;
    mode.pioneerLimitedAreaProfits = money.PioneersLimitedAreaProfits;
    mode.lifetimeProfits = money.LifetimeProfits.Amount();
}

void installTown(const Mode& mode) {
    PioneersManager::Instance().SetCityData(mode.cityIndex, mode.pioneersTarget, mode.supporters,
                                            mode.citiesSupporters);
    // The mode holds only the town, so the area is worked out from it at each install.
    ChangeArea(GameProgressStatics::GetAreaIndex(mode.cityIndex));
    BusinessesManager& businesses = BusinessesManager::Instance();
    // Has to come before the levels, or the reset would fall on those just put in.
    businesses.Reset(false);
    businesses.SetBusinessesLevels(mode.businessesLevels);
    AdsPanelHandler::Instance().SetData(mode.AdsData);
    ProfitBoosterHandler::Instance().SetData(mode.ProfitBooster);
}

// Starts from the initial bonus so that installing twice does not stack. If that were 2 and the
// bought upgrades added 1, a second install without this step would end at 4 instead of 3.
void installPurchases(const Mode& mode) {
    // The pioneer upgrades add to this as they are replayed.
    PioneerData& pioneers = PioneersManager::Instance().currentData;
    pioneers.BonusPerPioneer = pioneers.InitialBonusPerPioneer;
    UpgradesManager::Instance().SetBoughtUpgrades(UpgradesManager::Cash, mode.cashUpgrades);
    UpgradesManager::Instance().SetBoughtUpgrades(UpgradesManager::Investor, mode.investorUpgrades);
    OutlawsManager::Instance().SetManagersBought(mode.managers);
}

// Gathers what installTown and installPurchases replay, along with the cycle ends and the level-up
// set, which InstallLiveState puts in last. The paid levels stored here are what
// SetBusinessesLevels receives at the next install.
void collectTown(Mode& mode) {
    const BusinessesManager& businesses = BusinessesManager::Instance();
    mode.businessesLevels = businesses.GetBusinessesPaidLevels();
    mode.businessesCollectTimestamps = businesses.GetCollectTimestamps();
    mode.levelUpSets = static_cast<int>(LevelUpSetsHandler::Instance().Set());
    mode.managers = toFlags(OutlawsManager::Instance().ListBought());
    mode.cashUpgrades = toFlags(UpgradesManager::Instance().GetListBought(UpgradesManager::Cash));
    mode.investorUpgrades = toFlags(UpgradesManager::Instance().GetListBought(UpgradesManager::Investor));
    mode.AdsData = AdsPanelHandler::Instance().Data();
    mode.ProfitBooster = ProfitBoosterHandler::Instance().Data();
}

// Card adverts, achievements and style belong to the whole record and go in for either kind of
// mode. The two card buttons are set up for the main game alone.
void installRewards(ProgressDataHandler& record, bool mainGame) {
    CardsAdManager::Instance().ChangeBonuses(record.CardAdsKept, record.CardAdsChancesIndex);
    if (mainGame) {
        CardsBoostWindowManager::Instance().UpdateCardsData();
        CardBoostButtonHandler& freePack = CardBoostButtonHandler::Instance();
        freePack.SetLastClaimTimestamp(record.CardsClaimedTimestamp);
        // The record follows a lock that the button moved, or it would begin again at every launch.
        record.CardsClaimedTimestamp = freePack.LastClaimTimestamp();
        CardsAdButtonHandler::Instance().SetLastAdsTs(record.CardAdsTimestamp, record.CardAdsAdsShown);
    }
    AchievementsManager& achievements = AchievementsManager::Instance();
    // A record without achievements yields an empty list here and a default helper below, rather
    // than an error.
    achievements.LoadAchievements(record.AchievementsProgress.value_or(std::vector<AchievementDataDouble>()));
    achievements.AchievementsHelper = record.AchievementsHelper.value_or(AchievementHelperData());
    // Only these two values are cast to the enum. For another number the style in use stays, and
    // the rest of the install goes on.
    if (record.style == 0 || record.style == 1) {
        StyleController::Instance().SetStyle(static_cast<Styles>(record.style));
    } else {
        engine::LogError("Unkown style: {}", record.style);
    }
}

// Both achievement fields hold a value after this, so the defaults in installRewards matter only
// for a record that came without them.
void collectRewards(ProgressDataHandler& record) {
    const AchievementsManager& achievements = AchievementsManager::Instance();
    record.AchievementsProgress = achievements.Achievements();
    record.AchievementsHelper = achievements.AchievementsHelper;
    record.CardAdsChancesIndex = CardsAdManager::Instance().ActiveChancesIndex();
    record.CardAdsKept = CardsAdManager::Instance().CardsKept();
    record.CardAdsTimestamp = CardsAdButtonHandler::Instance().WatchAdsUntilTs();
    record.CardAdsAdsShown = CardsAdButtonHandler::Instance().ClaimedCards();
    record.StarterPackStep = StarterPackManager::Instance().Step();
    record.EndPackOfferTs = StarterPackManager::Instance().EndShowOfferTs();
    record.TutorialsCompleted = TutorialsManager::Instance().GetTutorialsDone();
}

}  // namespace

void CheckPlayable(const ProgressDataHandler& record, const std::string& modeCode) {
    Require(record.eventModeProgressData.contains(DEFAULT_EVENT_MODE), "The record has no main game");
    // A mode that is absent makes at() throw std::out_of_range. replaceGame does not count that as
    // unplayable progress, since it looks for std::invalid_argument.
    const Mode& mode = record.eventModeProgressData.at(modeCode);
    Require(mode.cityIndex >= 0 && mode.cityIndex < townCount(modeCode == DEFAULT_EVENT_MODE),
            "The record's town is not on the map");
    // Spare cycle ends are allowed, but each level needs one: 3 levels with 10 ends pass, while 3
    // levels with 2 ends are refused.
    Require(mode.businessesCollectTimestamps.size() >= mode.businessesLevels.size(),
            "The record has too few cycle ends");
    Require(timesAreSound(record, mode), "The record holds a time that is no date");
}

// Serves both a new game and a record whose first town has no target yet. An event's target is
// returned untruncated, and initialiseGameState truncates it for itself.
TownTargets FirstTownTargets() {
    const GameDataHandler& gameData = GameDataHandler::Instance();
    if (!GameManager::Instance().IsDefaultMode()) {
        const double target = gameData.GetEventCityInfo(0).TargetMultiplier;
        return {target, PioneersManager::Instance().eventCurve.ProfitsForPioneers(target)};
    }
    const double target = std::trunc(gameData.GetCityInfo(0, 0).TargetMultiplier);
    // Asks for the profits at which the pioneer count has grown by the target from where it stands
    // at no profit. If no profit counted as 1 pioneer and the target were 25, this would be the
    // profits for 26.
    return {target, ProfitsForPioneers(PioneersForProfits(0) + target)};
}

// Expects the new record to be in progressData already and a Replay to be in force. A throw part
// way leaves some managers on the old game, which is why loadState locks saving beforehand.
void InstallLiveState(bool resumeCycles) {
    GameManager& game = GameManager::Instance();
    ProgressDataHandler& record = game.progressData;
    const bool mainGame = game.IsDefaultMode();
    // A copy, since some managers write to the record as they are reset.
    Mode mode = game.ModeData();
    GameProgressStatics::Instance().UpgradeTypeIndex = 0;

    installPioneers(mode);
    SetResetsCount(mode.resets);
    installLedger(mode);
    ShopManager::Instance().SetGold(record.gold, record.GoldSpent, record.GoldGained);
    if (mainGame) TutorialCondition::UpdateResetsCount(mode.cityIndex);
    installTown(mode);
    installRewards(record, mainGame);
    installPurchases(mode);
    StarterPackManager::Instance().SetUp(record.StarterPackStep, record.EndPackOfferTs);
    // An event is played without cards, so an empty list replaces the ones from the main game.
    // CollectLiveState likewise clears them from the event's progress.
    CardsManager::Instance().SetAllCardAmounts(mainGame ? mode.CardAmounts : std::vector<int>());
    if (mainGame) CardsManager::Instance().ResetShowcase();
    if (mainGame) TutorialsManager::Instance().SetTutorialsCompleted(record.TutorialsCompleted);

    // Loading a snapshot or a fresh record passes false, and a zero for every slot then stands in
    // for the stored cycle ends.
    BusinessesManager::Instance().SetBusinessesTimestamps(
        resumeCycles ? mode.businessesCollectTimestamps : std::vector<engine::Ticks>(Mode::BUSINESS_SLOTS));
    LevelUpSetsHandler::Instance().SetSet(static_cast<LevelUpSet>(mode.levelUpSets));
    GameManagerSoundHandler::Instance().LoadVolumes(record.MusicVolume, record.SfxVolume);
}

// Reached through RecordInstaller::updateProgress, which first asks CanSave, so a half-installed
// game is not copied over the record. Unlike the install, it works on the mode itself and not on a
// copy.
void CollectLiveState() {
    GameManager& game = GameManager::Instance();
    ProgressDataHandler& record = game.progressData;
    Mode& mode = game.ModeData();

    mode.resets = game.resetsCount;
    collectLedger(mode);
    collectPioneers(mode);
    collectTown(mode);
    collectRewards(record);

    const ShopManager& wallet = ShopManager::Instance();
    record.gold = wallet.CurrentGold();
    record.GoldSpent = wallet.TotalSpentGold();
    record.GoldGained = wallet.TotalBoughtGold();
    record.MusicVolume = AudioController::Instance().MusicVolume();
    record.SfxVolume = AudioController::Instance().SfxVolume();

    if (game.IsDefaultMode()) {
        mode.CardAmounts = CardsManager::Instance().CardAmounts();
    } else {
        mode.CardAmounts.clear();
        // The best is kept across runs of the same event: after 500, a run of 300 leaves it at 500
        // and one of 800 raises it. A first run is compared with the zero that the lookup adds.
        double& best = record.eventsParticipatedProfits[game.currentEventMode];
        best = std::max(best, mode.lifetimeProfits);
    }
}

}  // namespace game
