/*
 * Keeps the rows of businesses and joins them to the cash, the tables, the upgrades and the
 * displays. The rows are built once and an area decides how many are active, so an area has to be
 * set before anything walks the active rows. Factors common to the rows lie in `shared`, and the
 * setters for them recalculate every active row at once. A purchase goes from a button to its row,
 * whose events come back here so that bonuses can reach other rows. Mass bonuses depend on the
 * lowest active row and are given in list order.
 */
#include "economy/businesses/BusinessesManager.h"

#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "economy/EconomyData.h"
#include "economy/businesses/BusinessLevelUpAnimHandler.h"
#include "economy/businesses/BusinessRow.h"
#include "economy/businesses/BusinessSurroundings.h"
#include "economy/businesses/CollectorLevelBonusBeltHandler.h"
#include "economy/businesses/LevelBonusPopUps.h"
#include "economy/businesses/OfflineEarnings.h"
#include "economy/upgrades/Upgrades.h"
#include "engine/Log.h"
#include "rewards/boosters/MakeItRainBoosterManager.h"
#include "ui/tutorial/TutorialCondition.h"

namespace game {
namespace {

using engine::Finite;
using engine::Ticks;

const BusinessTables& tables() {
    return Economy::Data().businesses;
}

// Calls one getter on each row and keeps the row order, so an index in the result is a slot.
template <class Rows, class Value>
auto gather(const Rows& rows, Value (BusinessHandler::*value)() const) {
    std::vector<Value> values;
    for (const BusinessHandler& row : rows) values.push_back((row.*value)());
    return values;
}

}  // namespace

BusinessesManager::BusinessesManager()
    : businessList(Add<engine::ScrollList<BusinessRow>>("Rows")),
      levelUpSetsHandler(Add<LevelUpSetsHandler>("BuySet")),
      beltHandler(Add<CollectorLevelBonusBeltHandler>("Belt", [this] { ShowBeltPopUp(); })),
      bonusAnimHandler(AddHidden<BusinessLevelUpAnimHandler>("BonusEarned")),
      popUpLevelBonuses(Add<PopUpBusinessLevelsHandler>("LevelsPopUp")),
      popUpLevelBeltBonuses(Add<PopUpBusinessLevelsBeltHandler>("BeltPopUp")) {
    for (int slot = 0; slot < MAX_BUSINESS_ROWS; ++slot) addRow();
}

void BusinessesManager::addRow() {
    BusinessRow& display = businessList.Append();
    // The callbacks below hold a reference to this row. A deque leaves its elements in place when
    // more are added at the end, where a vector could move them.
    BusinessHandler& row = businesses.emplace_back(display.SiblingIndex(), display, shared);

    display.tapBtn.SetAction([this, &row] { onBusinessTapped(row); });
    display.levelsBtn.SetAction([this, &row] {
        // One pop-up serves all rows, so it is filled for the chosen row before it is shown.
        popUpLevelBonuses.UpdateInfo(row, *this);
        popUpLevelBonuses.Show();
    });
    // Unlocking and levelling up share this action. The belt is redrawn after the row has handled
    // the click, so that it is drawn from the levels as the click left them.
    const auto buy = [this, &row] {
        row.UpgradeClicked();
        updateBeltUI(true);
    };
    display.levelUpBtn.SetAction(buy);
    display.unlockBtn.SetAction(buy);

    row.CheckEnoughToSpendEvent = [](double price) { return MoneyHandler::Instance().HasEnoughCash(price); };
    row.CollectedEvent.Subscribe(*this,
                                 [this](BusinessHandler& from, double amount) { CollectedEvent.Raise(from, amount); });
    row.LevelUpEvent.Subscribe(*this, &BusinessesManager::onLeveledUp);
    row.LevelBonusEarnedEvent.Subscribe(*this, &BusinessesManager::showBonusPopUpUnlocked);
    // The receiver of a bonus may be another row, so the row only reports the crossing and the
    // manager looks up who gets it.
    row.OnCrossLevelBonus.Subscribe(*this, [this](int, const CollectorLevelBonus& bonus) { grantLevelBonus(bonus); });
    row.CheckMassBonusesEvent.Subscribe(*this, [this] {
        checkForMassLevelUpBonuses();
        UpdatedLevelBonusesEvent.Raise();
    });
}

// Areas and resets

void BusinessesManager::Init() {
    GameProgressStatics::Instance().ChangeAreaData(0, GetAreaBusinessIds(0));
    // The area comes before the reset: until it is set no row is active, and resetRows would have
    // nothing to walk.
    SetCollectorAreas(0);
    resetRows();
    nextTapTs = engine::Now();
}

void BusinessesManager::LateInit() {
    Row(0).ResetToStartingLevel();
    publishLevels();
    updateBeltUI(false);
}

void BusinessesManager::SetCollectorAreas(int area) {
    // An unknown area throws here, before anything has changed.
    const AreaDesign& design = tables().areas.at(area);
    shared.areaCostMultiplier = design.costMultiplier;
    // ActiveRows takes this many rows from the front, so the count must be set before the loops.
    // With 6 rows in the design, slots 0 to 5 are shown and 6 to 9 are hidden.
    activeRowCount = design.RowCount();
    for (BusinessHandler& row : businesses) row.Display().SetActive(row.Slot() < activeRowCount);
    for (BusinessHandler& row : ActiveRows()) {
        const int id = design.BusinessesIds[row.Slot()];
        row.SetBusiness(id, tables().designs[id], tables().LevelBonuses(design, row.Slot()));
        row.Display().sliderToCollect.ChangeEra(design);
    }
    // The slot just past the last row is where the area names its mass list.
    levelBonusesList = tables().LevelBonuses(design, activeRowCount);
}

void BusinessesManager::Reset(bool withGold) {
    // A reset with gold leaves the rows, their levels and the scroll position as they are.
    if (withGold) return;
    resetRows();
    Row(0).ResetToStartingLevel();
    businessList.ScrollTo(0);
}

void BusinessesManager::resetRows() {
    for (BusinessHandler& row : ActiveRows()) row.Reset();
    // The mass list is counted from its start again, so that its bonuses can be earned anew.
    lastLevelIndex = 0;
}

const BusinessDesign& BusinessesManager::DesignAt(int slot) const {
    return tables().designs.at(businesses.at(slot).BusinessId());
}

const engine::Sprite& BusinessesManager::SmallIconAt(int slot) const {
    // MASS_COLLECTOR_INDEX is far past the last row and so gets the icon for all businesses. With
    // 6 active rows slot 7 gets it too, in line with changeRows.
    return slot < activeRowCount ? DesignAt(slot).smallIcon : tables().allBusinessesIcon;
}

const std::vector<int>& BusinessesManager::GetAreaBusinessIds(int area) const {
    return tables().areas.at(area).BusinessesIds;
}

std::vector<std::vector<int>> BusinessesManager::GetBusinessToAllAreas() const {
    std::vector<std::vector<int>> ids;
    for (const AreaDesign& area : tables().areas) ids.push_back(area.BusinessesIds);
    return ids;
}

// Frames and taps

void BusinessesManager::OnUpdate() {
    // Cash and time are each read once, so that all rows of a frame are judged by the same
    // figures.
    const double cash = MoneyHandler::Instance().Cash.Amount();
    for (BusinessHandler& row : ActiveRows()) row.CheckBuyAvailability(cash);
    const Ticks now = engine::Now();
    for (BusinessHandler& row : ActiveRows()) {
        row.checkWork(now);
        row.Display().checkIdleAnimation();
    }
}

void BusinessesManager::OnLateUpdate() {
    // However many rows ask for new figures, the offers are refreshed once, after the last row has
    // been calculated.
    bool changed = false;
    for (BusinessHandler& row : ActiveRows()) {
        if (!row.NeedsRecalculation()) continue;
        row.CalculateCostAndProfit();
        changed = true;
    }
    if (changed) refreshOffers();
}

void BusinessesManager::onBusinessTapped(BusinessHandler& row) {
    // The gap is shared by all rows, so tapping several in turn is no faster. If a second had 600
    // ticks, the gap would be 100: after a tap at 1000, taps up to and including 1100 are dropped
    // and one at 1101 counts. With the clock set back to 500, 600 ticks would remain, more than
    // the gap, so the tap counts.
    constexpr Ticks GAP = engine::TICKS_PER_SECOND / MAX_TAPS_PER_SECOND;
    const Ticks now = engine::Now();
    // More than a gap to go means that the clock was set back, which must not lock the rows.
    if (nextTapTs >= now && nextTapTs - now <= GAP) return;
    row.StartWork();
    nextTapTs = now + GAP;
    surroundings::ReportTap();
}

void BusinessesManager::onLeveledUp(BusinessHandler& row, int totalLevels, double price) {
    if (totalLevels > 0) surroundings::ReportUnlocked(row.BusinessId());
    LevelUpPreEvent.Raise(row, price);
    publishLevels();
}

void BusinessesManager::publishLevels() const {
    TutorialCondition::UpdateBusinessLevels(GetBusinessesTotalLevels());
}

void BusinessesManager::refreshOffers() const {
    MakeItRainBoosterManager::Instance().UpdateHandlersProfitUI();
}

// Saving and loading

std::vector<int> BusinessesManager::GetBusinessesTotalLevels() const {
    return gather(ActiveRows(), &BusinessHandler::TotalLevels);
}

std::vector<int> BusinessesManager::GetBusinessesPaidLevels() const {
    return gather(ActiveRows(), &BusinessHandler::LevelCount);
}

std::vector<Ticks> BusinessesManager::GetCollectTimestamps() const {
    return gather(ActiveRows(), &BusinessHandler::GetCollectTimestamp);
}

void BusinessesManager::SetBusinessesLevels(const std::vector<int>& levels) {
    const auto impossible = [](int level) { return level < 0 || level > MAX_BUSINESS_LEVEL; };
    // Everything is checked before the first row changes, so a bad array leaves the rows as they
    // were.
    if (levels.size() > businesses.size() || std::ranges::any_of(levels, impossible)) {
        throw std::invalid_argument("The saved business levels do not fit the town");
    }
    // A short array leaves the rows past its end alone, and entries past the active rows are
    // ignored.
    const int count = std::min(activeRowCount, static_cast<int>(levels.size()));
    // The locked rows are cleared first, or they would lose the bonuses that other rows earn for
    // them. The first row keeps its starting level, without which there is no way to earn.
    for (int slot = 1; slot < count; ++slot) {
        if (levels[slot] == 0) Row(slot).Reset();
    }
    // For levels 30, 0 and 5, row 1 has been cleared by now, so what row 0 earns for it on the way
    // to 30 is not wiped. A 0 for the first row is passed over by both loops.
    for (int slot = 0; slot < count; ++slot) {
        if (levels[slot] > 0) Row(slot).SetToLevel(levels[slot]);
    }
    // Mass bonuses depend on the lowest level of all active rows, which is settled only after both
    // loops.
    checkForMassLevelUpBonuses();
}

void BusinessesManager::SetBusinessesTimestamps(const std::vector<Ticks>& timestamps) {
    // Unlike the levels, a short array is refused, because each active row reads its own entry
    // below. Surplus entries are ignored.
    if (std::ssize(timestamps) < activeRowCount) throw std::invalid_argument("The saved cycles do not fit the town");
    for (BusinessHandler& row : ActiveRows()) row.SetCollectTS(timestamps[row.Slot()]);
}

// Sums

bool BusinessesManager::HasAnyManager() const {
    return std::ranges::any_of(ActiveRows(), &BusinessHandler::Autopilot);
}

double BusinessesManager::GetProfitsPerSecondForRunningBusinesses() const {
    double sum = 0;
    for (const BusinessHandler& row : ActiveRows()) {
        if (row.IsWorking()) sum += row.ProfitPerSec();
    }
    // Large profits can add up to infinity in a double, so the sums here pass through Finite
    // before they are returned.
    return Finite(sum);
}

double BusinessesManager::GetProfitAmountForDuration(bool offlineIncome, double seconds) const {
    double sum = 0;
    for (const BusinessHandler& row : ActiveRows()) {
        // Without `offlineIncome` each active row counts, whether it is working or not. A row that
        // makes 5 a second adds 300 for 60 seconds.
        if (row.Autopilot() || !offlineIncome) sum += row.ProfitPerSec() * seconds;
    }
    return Finite(sum);
}

double BusinessesManager::CalculateOfflineProfits(Ticks duration, Ticks lastTimestamp,
                                                  const std::vector<Ticks>& timestamps,
                                                  std::vector<TimestampBonus> bonuses,
                                                  const std::map<std::string, float>& activeBonuses) const {
    // One calculator serves all rows: the time span and the bonuses are common to them, and only
    // the row and its cycle end differ.
    const OfflineEarnings earnings(duration, lastTimestamp, std::move(bonuses), activeBonuses);
    double sum = 0;
    for (const BusinessHandler& row : ActiveRows()) {
        // A row with no saved cycle end adds nothing instead of throwing: with 8 timestamps and 10
        // active rows, slots 8 and 9 are left out.
        if (engine::HasIndex(timestamps, row.Slot())) sum += earnings.Of(row, timestamps[row.Slot()]);
    }
    return Finite(sum);
}

// What all rows share

void BusinessesManager::SetAdsMultiplier(int multiplier) {
    // Here and in the setters below the value is stored first, so that the recalculation can work
    // with it. It runs at once and does not wait for OnLateUpdate.
    shared.adProfitMultiplier = multiplier;
    CalculateCostsAndProfits();
}

void BusinessesManager::SetProfitBoosterMultiplier(int multiplier) {
    shared.profitBoosterMultiplier = multiplier;
    CalculateCostsAndProfits();
}

void BusinessesManager::SetRandomBonusMultiplier(int multiplier) {
    shared.randomBonusMultiplier = multiplier;
    CalculateCostsAndProfits();
}

void BusinessesManager::SetPioneersEffectiveness(double effectiveness) {
    shared.pioneerEffectiveness = effectiveness;
    CalculateCostsAndProfits();
}

void BusinessesManager::onLevelUpSetChanged(LevelUpSet newSet) {
    shared.activeLevelUpSet = newSet;
    CalculateCostsAndProfits();
}

void BusinessesManager::CalculateCostsAndProfits() {
    for (BusinessHandler& row : ActiveRows()) row.CalculateCostAndProfit();
    refreshOffers();
}

// Upgrades

template <class Change>
void BusinessesManager::changeRows(int slot, Change change) {
    // With 6 active rows, slot 2 changes one row, while 6 and 20000 both change all six. A
    // negative slot takes the first branch and makes `at` throw.
    if (slot < activeRowCount) return change(Row(slot));
    for (BusinessHandler& row : ActiveRows()) change(row);
}

void BusinessesManager::AddCashUpgrade(const CashUpgrade& upgrade) {
    switch (upgrade.UType) {
        case UpgradeType::Levels_Increase: return grantFreeLevels(upgrade.Index, upgrade.Value);
        case UpgradeType::Profit_Increase: return grantProfitMultiplier(upgrade.Index, upgrade.Value);
        case UpgradeType::Time_Reduce:
            return changeRows(upgrade.Index,
                              [&](BusinessHandler& row) { row.UpgradeReduceTimeMultiplier(upgrade.Value); });
        // A type that is not handled above ends in the log and changes no row.
        default: engine::LogWarning("Unused cash upgrade type: {}", static_cast<int>(upgrade.UType));
    }
}

void BusinessesManager::AddPioneerUpgrade(const InvestorUpgrade& upgrade) {
    switch (upgrade.IUType) {
        case InvestorUpgradeType::Profit_Multiplier: return grantProfitMultiplier(upgrade.Business, upgrade.Value);
        case InvestorUpgradeType::Extra_Shops: return grantFreeLevels(upgrade.Business, upgrade.Value);
        default: engine::LogError("Uknown investor upgrade type: {}", static_cast<int>(upgrade.IUType));
    }
}

void BusinessesManager::grantProfitMultiplier(int slot, double value) {
    changeRows(slot, [value](BusinessHandler& row) { row.UpgradeIncreaseProfitMultiplier(value); });
}

void BusinessesManager::grantFreeLevels(int slot, double levels) {
    // Upgrade values are doubles, and a plain cast of one beyond the range of int is undefined, so
    // the count goes through Saturate.
    changeRows(slot, [levels](BusinessHandler& row) { row.UpgradeFreeUpgrades(engine::Saturate<int>(levels)); });
}

// Level bonuses

void BusinessesManager::grantLevelBonus(const CollectorLevelBonus& bonus) {
    // A mass bonus goes to each active row and is then announced once from here. The flag passed
    // to a row is false for a mass bonus and true for one that names a slot.
    const bool forAll = bonus.ReferencesBusiness == MASS_COLLECTOR_INDEX;
    changeRows(bonus.ReferencesBusiness, [&](BusinessHandler& row) { row.addLevelBonus(bonus, !forAll); });
    if (forAll) showBonusPopUpUnlocked(MASS_COLLECTOR_INDEX, bonus);
}

void BusinessesManager::checkForMassLevelUpBonuses() {
    // The lowest level is one that every active row has reached. The minimum of an empty range is
    // undefined, so an area must be set by now; checkArea sees to it that an area has a row.
    const int lowest = std::ranges::min(GetBusinessesTotalLevels());
    while (engine::HasIndex(levelBonusesList, lastLevelIndex) && lowest >= levelBonusesList[lastLevelIndex].Level) {
        // The index moves on before the bonus is granted, so an entry is not given twice even if
        // granting leads back here. With entries at 25, 50 and 100 and a lowest level of 60, two
        // are given and the index stops at 2.
        grantLevelBonus(levelBonusesList[lastLevelIndex++]);
    }
}

void BusinessesManager::showBonusPopUpUnlocked(int slot, const CollectorLevelBonus& bonus) {
    if (IsBonusPopUpActive) bonusAnimHandler.PlayAnimation(SmallIconAt(slot), bonus.GetDescription());
}

BusinessLevelBonusInfo BusinessesManager::GetAllBusinessLevelBonusInfo() const {
    BusinessLevelBonusInfo info = LevelBonusInfoAfter(levelBonusesList, lastLevelIndex);
    // Each comparison adds 0 or 1: levels 30, 20 and 25 against a next level of 25 give 2. The
    // count can start here because LevelBonusInfoAfter leaves curLvl at 0.
    for (const BusinessHandler& row : ActiveRows()) info.curLvl += row.TotalLevels() >= info.nextLvl;
    return info;
}

LevelBonusCount BusinessesManager::GetLevelBonusesCount() const {
    // The mass list is the starting value and each row's own list is added to it: 2 of 5 here and
    // 3 of 10 in a single row make 5 of 15.
    LevelBonusCount sum{lastLevelIndex, static_cast<int>(levelBonusesList.size())};
    for (const BusinessHandler& row : ActiveRows()) {
        const auto [reached, total] = row.GetLevelBonusCount();
        sum.reached += reached;
        sum.total += total;
    }
    return sum;
}

void BusinessesManager::updateBeltUI(bool playBulletAnimation) {
    beltHandler.updateBeltUI(GetAllBusinessLevelBonusInfo(), GetBusinessesTotalLevels(), playBulletAnimation);
}

void BusinessesManager::ShowBeltPopUp() {
    popUpLevelBeltBonuses.UpdateInfo(*this);
    popUpLevelBeltBonuses.Show();
}

}  // namespace game
