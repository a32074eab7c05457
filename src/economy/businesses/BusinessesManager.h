#pragma once

#include "core/ManagerBase.h"
#include "economy/businesses/BusinessHandler.h"
#include "engine/Widgets.h"

#include <deque>
#include <map>
#include <ranges>

namespace game {

class BusinessLevelUpAnimHandler;
class CollectorLevelBonusBeltHandler;
class PopUpBusinessLevelsBeltHandler;
class PopUpBusinessLevelsHandler;
struct CashUpgrade;
struct InvestorUpgrade;
struct TimestampBonus;

/// Runs the rows of the current area: places its businesses in them, gives them their frames,
/// hands out upgrades and level bonuses, and tells the rest of the game what they earn and spend.
///
/// A slot is a row's position. Wherever a change takes one, a slot past the last row means every row.
class BusinessesManager : public ManagerBase, public engine::Singleton<BusinessesManager> {
public:
    static constexpr int MAX_TAPS_PER_SECOND = 6;

    BusinessesManager();

    /// Sets up area 0 of the installed economy, with every row as new. LateInit opens the first.
    void Init();
    void LateInit();
    /// Levels and cycles are left alone. Throws when there is no such area.
    void SetCollectorAreas(int area);
    void Reset(bool withGold) override;

    int ActiveRowCount() const { return activeRowCount; }
    auto ActiveRows() { return businesses | std::views::take(activeRowCount); }
    auto ActiveRows() const { return businesses | std::views::take(activeRowCount); }
    BusinessHandler& Row(int slot) { return businesses.at(slot); }
    /// The name and pictures of the business in a slot.
    const BusinessDesign& DesignAt(int slot) const;
    /// The same for an upgrade's or a bonus's target, which may be every row.
    const engine::Sprite& SmallIconAt(int slot) const;

    const std::vector<int>& GetAreaBusinessIds(int area) const;
    std::vector<std::vector<int>> GetBusinessToAllAreas() const;

    std::vector<int> GetBusinessesTotalLevels() const;
    std::vector<int> GetBusinessesPaidLevels() const;
    std::vector<engine::Ticks> GetCollectTimestamps() const;
    /// These two throw on a saved array that does not fit the rows.
    void SetBusinessesLevels(const std::vector<int>& levels);
    void SetBusinessesTimestamps(const std::vector<engine::Ticks>& timestamps);

    bool HasAnyManager() const;
    BusinessLevelBonusInfo GetAllBusinessLevelBonusInfo() const;
    LevelBonusCount GetLevelBonusesCount() const;
    double GetProfitsPerSecondForRunningBusinesses() const;
    /// `offlineIncome` counts only the rows on autopilot.
    double GetProfitAmountForDuration(bool offlineIncome, double seconds) const;
    /// What the rows earned in `duration` from the save at `lastTimestamp`, whose cycle ends were
    /// `timestamps`. `activeBonuses` are the multipliers that their profit includes now, by source.
    double CalculateOfflineProfits(engine::Ticks duration, engine::Ticks lastTimestamp,
                                   const std::vector<engine::Ticks>& timestamps, std::vector<TimestampBonus> bonuses,
                                   const std::map<std::string, float>& activeBonuses) const;

    void SetAdsMultiplier(int multiplier);
    void SetProfitBoosterMultiplier(int multiplier);
    void SetRandomBonusMultiplier(int multiplier);
    void SetPioneersEffectiveness(double effectiveness);
    void onLevelUpSetChanged(LevelUpSet newSet);
    void CalculateCostsAndProfits();

    void AddCashUpgrade(const CashUpgrade& upgrade);
    void AddPioneerUpgrade(const InvestorUpgrade& upgrade);
    void ManagerUnlocked(int slot) { Row(slot).ManagerUnlocked(); }
    void ManagerFired(int slot) { Row(slot).ManagerFired(); }
    void AccountantUnlocked(int slot) { Row(slot).AccountantUnlocked(); }
    void AccountantFired(int slot) { Row(slot).AccountantFired(); }
    void DiscountUnlocked(int slot) { Row(slot).DiscountUnlocked(); }
    void DiscountFired(int slot) { Row(slot).DiscountFired(); }

    /// Redraws the mass-bonus belt.
    void updateBeltUI(bool playBulletAnimation);
    void ShowBeltPopUp();

    /// While it is off, as during a load, level bonuses are earned without their animation.
    bool IsBonusPopUpActive = true;

    engine::Event<BusinessHandler&, double> CollectedEvent;
    /// A row gained levels at that price, which is 0 for free and loaded ones. Its bonuses come after.
    engine::Event<BusinessHandler&, double> LevelUpPreEvent;
    engine::Event<> UpdatedLevelBonusesEvent;

    engine::ScrollList<BusinessRow>& businessList;
    LevelUpSetsHandler& levelUpSetsHandler;

protected:
    void OnCreate() override { Init(); }
    void OnStart() override { LateInit(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void addRow();
    void resetRows();
    template <class Change>
    void changeRows(int slot, Change change);
    void grantProfitMultiplier(int slot, double value);
    void grantFreeLevels(int slot, double levels);

    void onBusinessTapped(BusinessHandler& row);
    void onLeveledUp(BusinessHandler& row, int totalLevels, double price);
    void publishLevels() const;
    void refreshOffers() const;

    void grantLevelBonus(const CollectorLevelBonus& bonus);
    void checkForMassLevelUpBonuses();
    void showBonusPopUpUnlocked(int slot, const CollectorLevelBonus& bonus);

    CollectorLevelBonusBeltHandler& beltHandler;
    BusinessLevelUpAnimHandler& bonusAnimHandler;
    PopUpBusinessLevelsHandler& popUpLevelBonuses;
    PopUpBusinessLevelsBeltHandler& popUpLevelBeltBonuses;

    SharedRowValues shared;
    std::deque<BusinessHandler> businesses;
    int activeRowCount = 0;
    /// The mass list, and how many of its entries have been given.
    CollectorLevelBonuses levelBonusesList;
    int lastLevelIndex = 0;
    engine::Ticks nextTapTs = 0;
};

}  // namespace game
