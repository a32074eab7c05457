#pragma once

#include "core/InfiniteNumber.h"
#include "economy/businesses/BusinessTables.h"
#include "economy/businesses/LevelPrices.h"
#include "economy/businesses/LevelUpSetsHandler.h"
#include "engine/Time.h"

namespace game {

class BusinessRow;

/// What holds for every row alike. Only the manager writes it.
struct SharedRowValues {
    int adProfitMultiplier = 1;
    int profitBoosterMultiplier = 1;
    int randomBonusMultiplier = 1;
    double pioneerEffectiveness = 1;
    std::int64_t areaCostMultiplier = 1;
    LevelUpSet activeLevelUpSet = LevelUpSet::one;
};

/// The rules of one row of the town: its levels, its cycle, and what it costs and earns. Its
/// manager gives it its frames, and its BusinessRow shows it.
///
/// A change only marks the row, and price, profit and cycle time are worked out once, after the
/// frame's updates. Only a purchase prices the next at once, for taps come between frames.
class BusinessHandler : public engine::Object {
public:
    BusinessHandler(int slot, BusinessRow& display, const SharedRowValues& shared);

    int Slot() const { return businessSlot; }
    int BusinessId() const { return businessId; }
    BusinessRow& Display() const { return display; }
    bool Unlocked() const { return unlocked; }
    bool IsWorking() const { return isWorking; }
    bool Autopilot() const { return run.autopilot; }
    bool ShowProfitPerSec() const { return run.showProfitPerSec; }
    /// The paid levels, which are those that are saved.
    int LevelCount() const { return run.levelCount; }
    int TotalLevels() const { return run.levelCount + run.levelCountFree; }
    /// The next purchase, in the chosen buy set.
    const InfiniteNumber& Cost() const { return cost; }
    int LevelsEarnedBySet() const { return levelsEarnedBySet; }
    double GetProfitPerCycle() const { return profit; }
    double ProfitPerSec() const { return profitPerSec; }
    float TimeToCollect() const { return timeToCollect; }
    /// When the running cycle ends; 0 when none runs.
    engine::Ticks GetCollectTimestamp() const;
    /// In an absence that began `secondsLeft` before a cycle's end. On autopilot a part of a cycle counts.
    double GetCyclesCompleted(double secondsLeft, engine::Ticks duration) const;
    BusinessLevelBonusInfo GetBusinessLevelBonusInfo() const;
    LevelBonusCount GetLevelBonusCount() const;

    /// Levels and the cycle are left as they are.
    void SetBusiness(int id, const BusinessDesign& design, CollectorLevelBonuses levelBonuses);
    void Reset();
    void ResetToStartingLevel();
    /// For a saved game: the levels cost nothing, and their bonuses are earned again.
    void SetToLevel(int paidLevels);
    void SetCollectTS(engine::Ticks cycleEnd);

    bool CheckBuyAvailability(double money);
    void checkWork(engine::Ticks now);
    bool NeedsRecalculation() const { return updateCostProfit; }
    void CalculateCostAndProfit();

    /// Starts a cycle, or hurries the one that runs.
    void StartWork();
    void UpgradeClicked();

    void UpgradeIncreaseProfitMultiplier(double value);
    void UpgradeReduceTimeMultiplier(float value);
    void UpgradeFreeUpgrades(int levels);
    void addLevelBonus(const CollectorLevelBonus& bonus, bool dispatch);
    void ManagerUnlocked();
    void ManagerFired() { run.autopilot = false; }
    void AccountantUnlocked();
    void AccountantFired();
    void DiscountUnlocked();
    void DiscountFired();

    engine::Event<BusinessHandler&, double> CollectedEvent;
    /// With the total levels and the price, which is 0 for free and loaded levels.
    engine::Event<BusinessHandler&, int, double> LevelUpEvent;
    engine::Event<> CheckMassBonusesEvent;
    /// With the slot. The first is for a bonus that this row received, the second for one that it earned for others.
    engine::Event<int, const CollectorLevelBonus&> LevelBonusEarnedEvent;
    engine::Event<int, const CollectorLevelBonus&> OnCrossLevelBonus;
    std::function<bool(double price)> CheckEnoughToSpendEvent;

private:
    enum class LevelChange { Start, Loaded, Granted, Bought };

    /// All that a reset takes away.
    struct Run {
        int levelCount = 0;
        int levelCountFree = 0;
        int levelBonusAcquired = 0;
        double levelBonusCollect = 1;
        double profitUpgradeMultiplier = 1;
        float levelBonusTime = 1;
        float timeMultiplier_Upgrade = 1;
        float timeMultiplier_Outlaw = 1;
        float managerCostReduce = 1;
        bool autopilot = false;
        bool showProfitPerSec = false;
    };

    double timeToCollectTicks() const;
    double calculateProfit() const;
    void calculateCycleTime();
    void collectProfit(double now);
    void setWorking(bool working);
    void setUnlock(bool value);

    LevelPrices& currentPrices();
    void offerLevels(int levels);
    int levelsOnOffer(int levels) const;
    bool priceFixedSet();
    bool updateMaximumLevelUpSet(double cash);
    bool updateOcdLevelUpSet(double cash);
    void setCurrentCost(int levels, double price);

    void checkLevelChanged(LevelChange change);
    void takeReachedBonuses(bool animate);
    int bonusesReached() const;
    void showLevels();

    const int businessSlot;
    BusinessRow& display;
    const SharedRowValues& shared;

    int businessId = 0;
    CollectorBaseValues baseValues;
    CollectorLevelBonuses levelBonusesList;

    Run run;
    bool unlocked = false;
    bool isWorking = false;
    /// In ticks.
    double nextCollectTs = 0;

    bool updateCostProfit = true;
    /// A purchase was made since max or ocd were last priced.
    bool awaitsPrice = false;
    LevelPrices prices;
    InfiniteNumber cost;
    int levelsEarnedBySet = 1;
    double profit = 0;
    double profitPerSec = 0;
    float timeToCollect = 0;
};

}  // namespace game
