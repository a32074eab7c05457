/*
 * Runs one business: its levels and their price, its profit, and the cycle that earns it. Whatever
 * changes a factor marks updateCostProfit, and CalculateCostAndProfit then works out price, profit
 * and cycle together. CheckBuyAvailability prices the max and ocd sets against the cash, and
 * UpgradeClicked buys what is on offer. Bought, granted, loaded and starting levels all pass
 * through checkLevelChanged, which takes the bonuses they reach. No cash is kept here: payment is
 * asked for, and earnings are announced, through events.
 */
#include "economy/businesses/BusinessHandler.h"

#include "economy/businesses/BusinessRow.h"
#include "economy/businesses/BusinessSurroundings.h"
#include "engine/Log.h"

namespace game {
namespace {

using engine::Finite;
using engine::Ticks;
using engine::TICKS_PER_SECOND;

/// Seconds that a tap takes off a running cycle.
constexpr int REDUCE_COLLECT_TIME = 1;

// These two outlaws make levels cheaper and cycles longer.
constexpr float ACCOUNTANT_TIME = 10;
constexpr float ACCOUNTANT_PRICE = 0.0001f;
constexpr float DISCOUNT_TIME = 33;
constexpr float DISCOUNT_PRICE = 0.000000001f;

double now() {
    return static_cast<double>(engine::Now());
}

int levelsOfFixedSet(LevelUpSet set) {
    return set == LevelUpSet::hundred ? 100 : set == LevelUpSet::ten ? 10 : 1;
}

}  // namespace

BusinessHandler::BusinessHandler(int slot, BusinessRow& display, const SharedRowValues& shared)
    : businessSlot(slot), display(display), shared(shared) {}

// Setting up

void BusinessHandler::SetBusiness(int id, const BusinessDesign& design, CollectorLevelBonuses levelBonuses) {
    display.EndHold();
    businessId = id;
    baseValues = design.baseValues;
    levelBonusesList = std::move(levelBonuses);
    display.ShowBusiness(design);
    showLevels();
    updateCostProfit = true;
}

// Clearing `run` drops levels, bonuses, multipliers and the autopilot at once. Business 0 stays
// unlocked with no levels, so there is always one to begin with. `isWorking` is cleared before
// setUnlock, which uses it for the tap hint.
void BusinessHandler::Reset() {
    display.EndHold();
    run = {};
    isWorking = false;
    setUnlock(businessId == 0);
    setCurrentCost(1, baseValues.Cost);
    profit = profitPerSec = 0;
    showLevels();
    display.ShowProfit(0, std::nullopt);
    display.ShowStripes(false);
    updateCostProfit = true;
}

void BusinessHandler::ResetToStartingLevel() {
    setUnlock(true);
    run.levelCount = 1;
    checkLevelChanged(LevelChange::Start);
}

// Loaded levels raise the level events with a price of 0, but play no animation and report no
// spending.
void BusinessHandler::SetToLevel(int paidLevels) {
    if (paidLevels == 0) return Reset();
    display.EndHold();
    setUnlock(true);
    run.levelCount = paidLevels;
    checkLevelChanged(LevelChange::Loaded);
}

void BusinessHandler::setUnlock(bool value) {
    unlocked = value;
    if (!unlocked) nextCollectTs = 0;
    display.ShowUnlocked(unlocked);
    display.ShowTapHint(unlocked && !isWorking);
}

// Prices

LevelPrices& BusinessHandler::currentPrices() {
    // The terms are set anew on each call, since discounts, outlaws and levels change between
    // calls.
    prices.SetTerms({baseValues.Cost, baseValues.CostMultiplier, surroundings::CardDiscount(businessId),
                     run.managerCostReduce, shared.areaCostMultiplier, run.levelCount});
    return prices;
}

void BusinessHandler::setCurrentCost(int levels, double price) {
    // The price shown and paid is finite and at least 1, however far the discounts push it down.
    const double sound = std::max(Finite(price), 1.0);
    if (levels == levelsEarnedBySet && sound == cost.Amount()) return;
    if (std::isinf(price)) engine::LogError("Incorrect number: {}", engine::FormatNumber(price));
    levelsEarnedBySet = levels;
    cost = InfiniteNumber(sound);
    display.ShowCost(levels, cost);
}

void BusinessHandler::offerLevels(int levels) {
    // A business without levels offers just its first, whatever set is chosen.
    if (TotalLevels() == 0) levels = 1;
    levels = levelsOnOffer(levels);
    setCurrentCost(levels, currentPrices().PriceOf(levels));
}

/// A record with more paid levels than MAX_BUSINESS_LEVEL is not loaded again, so no set offers more than are
/// left. A row at the limit shows one level, which cannot be bought.
int BusinessHandler::levelsOnOffer(int levels) const {
    // With 30 paid levels left, the set of a hundred offers 30. Free levels do not count towards
    // the limit.
    return std::clamp(levels, 1, std::max(MAX_BUSINESS_LEVEL - run.levelCount, 1));
}

bool BusinessHandler::updateMaximumLevelUpSet(double cash) {
    // When the cash buys nothing, levelsOnOffer still gives 1, so the row shows the price of the
    // next level and the comparison below answers false. `prices` can be used directly afterwards,
    // because currentPrices has just set its terms.
    const int levels = levelsOnOffer(currentPrices().MostLevelsFor(cash));
    setCurrentCost(levels, prices.PriceOf(levels));
    return cash >= cost.Amount();
}

bool BusinessHandler::updateOcdLevelUpSet(double cash) {
    const auto next = GetBusinessLevelBonusInfo().LevelBonus;
    // Offers just the levels missing to the next bonus: with 10 levels and a bonus at 25, that is
    // 15. After the last bonus one level is priced for show, but the answer is false.
    offerLevels(next ? next->Level - TotalLevels() : 1);
    return next && cash >= cost.Amount();
}

/// Max and ocd are priced against the cash, in every frame.
bool BusinessHandler::priceFixedSet() {
    // Relies on the order of LevelUpSet: the fixed sets must come before max, and ocd after it.
    if (shared.activeLevelUpSet >= LevelUpSet::max) return false;
    offerLevels(levelsOfFixedSet(shared.activeLevelUpSet));
    awaitsPrice = false;
    return true;
}

bool BusinessHandler::CheckBuyAvailability(double money) {
    // Infinite cash becomes the largest finite double, so that the price calculation has a finite
    // amount to work with.
    const double cash = std::isfinite(money) ? money : std::numeric_limits<double>::max();
    awaitsPrice = false;
    const bool offered = shared.activeLevelUpSet == LevelUpSet::max   ? updateMaximumLevelUpSet(cash)
                         : shared.activeLevelUpSet == LevelUpSet::ocd ? updateOcdLevelUpSet(cash)
                                                                      : cash >= cost.Amount();
    // At the level limit the row still shows one level and its price, so the limit has to be
    // checked apart from the cash.
    const bool affordable = offered && run.levelCount < MAX_BUSINESS_LEVEL;
    display.ShowAffordable(affordable);
    return affordable;
}

// Profit and the cycle

double BusinessHandler::calculateProfit() const {
    // All factors multiply, so with no levels the profit is 0. A base profit of 10 at 3 levels
    // with one doubling gives 60; fractions are cut off.
    return Finite(std::trunc(baseValues.Profit * shared.pioneerEffectiveness * TotalLevels() *
                             shared.adProfitMultiplier * shared.profitBoosterMultiplier * shared.randomBonusMultiplier *
                             run.profitUpgradeMultiplier * run.levelBonusCollect * surroundings::StreakBonus() *
                             surroundings::CardBoost(businessId)));
}

double BusinessHandler::timeToCollectTicks() const {
    return timeToCollect * static_cast<float>(TICKS_PER_SECOND);
}

/// A running cycle keeps its start, so a shorter one may end at once.
void BusinessHandler::calculateCycleTime() {
    const double oldTicks = timeToCollectTicks();
    timeToCollect =
        baseValues.TimeToCollect * run.levelBonusTime * run.timeMultiplier_Upgrade * run.timeMultiplier_Outlaw;
    // Moves the end by the change in length: when 10 seconds become 6, the cycle ends 4 seconds
    // sooner.
    nextCollectTs += timeToCollectTicks() - oldTicks;
}

void BusinessHandler::CalculateCostAndProfit() {
    // Cleared before the work, because checkWork can raise CollectedEvent, and a listener that
    // changes a factor must be able to ask for another pass.
    updateCostProfit = false;
    priceFixedSet();
    profit = calculateProfit();
    calculateCycleTime();
    // Runs after the new profit and cycle time are set, so a cycle that ends here is paid at the
    // new rate.
    checkWork(engine::Now());
    profitPerSec = Finite(profit / timeToCollect);
    display.ShowProfit(profit, run.showProfitPerSec ? std::optional(profitPerSec) : std::nullopt);
    if (run.autopilot && !isWorking) StartWork();
}

void BusinessHandler::setWorking(bool working) {
    isWorking = working;
    display.ShowTapHint(unlocked && !working);
}

void BusinessHandler::StartWork() {
    if (!unlocked) return;
    if (isWorking) {
        // A cycle shorter than a second loses its whole length instead: one of 0.5 seconds loses
        // 0.5, not 1. The profit is not paid here but by the next checkWork that finds the end
        // passed.
        nextCollectTs -=
            timeToCollect < REDUCE_COLLECT_TIME ? timeToCollectTicks() : REDUCE_COLLECT_TIME * TICKS_PER_SECOND;
    } else {
        nextCollectTs = now() + timeToCollectTicks();
        setWorking(true);
    }
    display.Excite();
}

void BusinessHandler::checkWork(Ticks now) {
    const auto time = static_cast<double>(now);
    // Collecting comes before the display, so that what is shown is the cycle now running and not
    // the one just ended.
    if (isWorking && nextCollectTs < time) collectProfit(time);
    if (!unlocked) return;
    display.ShowCycle(timeToCollect, timeToCollectTicks(),
                      isWorking ? std::optional(nextCollectTs - time) : std::nullopt);
    display.ShowStripes(run.autopilot && timeToCollect <= BusinessRow::DURATION_TO_SHOW_STRIPES);
}

void BusinessHandler::collectProfit(double now) {
    double cycles = 1;
    if (run.autopilot) {
        // Counts every cycle that has ended since the last look. With a cycle of 10 seconds and an
        // end 25 seconds ago, that is 2 + 1 = 3, and the end moves 30 seconds on, to 5 seconds
        // from now.
        cycles = std::trunc((now - nextCollectTs) / timeToCollectTicks()) + 1;
        // A cycle time of zero would make the count infinite or not a number, and the next end
        // with it.
        if (!std::isfinite(cycles)) return;
        nextCollectTs += timeToCollectTicks() * cycles;
    } else {
        // Without the autopilot one cycle is paid however late it is, and the next waits for a
        // tap.
        setWorking(false);
    }
    // Cycles that end while the game is paused are used up here, and paid as offline profit.
    if (surroundings::ProfitsAreRegistered()) CollectedEvent.Raise(*this, Finite(profit * cycles));
}

Ticks BusinessHandler::GetCollectTimestamp() const {
    // A far end may have been rounded up as a double, or put off by a longer cycle, and a record whose times are no
    // dates is not loaded again.
    return isWorking ? std::min(engine::TruncateTicks(nextCollectTs), wire::MAX_DATE_TICKS) : 0;
}

void BusinessHandler::SetCollectTS(Ticks cycleEnd) {
    // An end of 0 is what GetCollectTimestamp gives for an idle business, so there is nothing to
    // resume.
    if (cycleEnd <= 0 || !unlocked) return;
    // The saved end belongs to the cycle time with all its bonuses. Were that still to be worked
    // out, it would move the end.
    calculateCycleTime();
    const double time = now();
    const double cycle = timeToCollectTicks();
    nextCollectTs = static_cast<double>(cycleEnd);
    const bool ended = nextCollectTs <= time;
    // Keeps the rhythm of the missed cycles: an end 25 seconds ago with a cycle of 10 leaves a
    // remainder of 5, so the next end is 5 seconds away. The missed cycles themselves are not paid
    // here.
    if (ended && run.autopilot) nextCollectTs = time + cycle - Finite(std::fmod(time - nextCollectTs, cycle));
    setWorking(!ended || run.autopilot);
}

double BusinessHandler::GetCyclesCompleted(double secondsLeft, Ticks duration) const {
    const double seconds = engine::ToSeconds(duration);
    if (seconds < secondsLeft) return 0;
    // The first cycle needs only the seconds it had left. Over 38 seconds with 5 left and a cycle
    // of 10, that is 33 / 10 + 1 = 4.3 cycles; the fraction is kept. Without the autopilot it is
    // one at most.
    return run.autopilot ? Finite((seconds - secondsLeft) / timeToCollect + 1) : 1;
}

// Levels

void BusinessHandler::UpgradeClicked() {
    if (!CheckEnoughToSpendEvent) return engine::LogError("Not assigned event");
    // The limit is tested by subtraction, so the sum of levels cannot overflow. `awaitsPrice`
    // blocks a second tap until max or ocd has been priced against the cash that is left.
    if (awaitsPrice || run.levelCount > MAX_BUSINESS_LEVEL - levelsEarnedBySet) return;
    // Asked before anything changes, so a refusal leaves levels and lock as they were.
    if (!CheckEnoughToSpendEvent(cost.Amount())) return;
    setUnlock(true);
    run.levelCount += levelsEarnedBySet;
    checkLevelChanged(LevelChange::Bought);
    // Another tap may come before the frame is over, and must pay for the levels after these. What
    // max and ocd offer waits for the cash that is left.
    if (!priceFixedSet()) awaitsPrice = true;
}

void BusinessHandler::UpgradeFreeUpgrades(int levels) {
    // Kept apart from the paid levels: they count for profit and bonuses, but neither for the
    // limit nor in the count handed to the prices.
    run.levelCountFree += levels;
    checkLevelChanged(LevelChange::Granted);
}

// Listeners hear of the level before its bonuses are taken, and the mass bonuses are checked after
// them. A starting level raises neither of those two events, though its own bonuses are still
// taken.
void BusinessHandler::checkLevelChanged(LevelChange change) {
    const bool withEvent = change != LevelChange::Start;
    const double price = change == LevelChange::Bought ? cost.Amount() : 0;
    showLevels();
    if (withEvent) LevelUpEvent.Raise(*this, TotalLevels(), price);
    if (change == LevelChange::Bought) surroundings::ReportSpending(price);
    takeReachedBonuses(change == LevelChange::Bought || change == LevelChange::Granted);
    if (withEvent) CheckMassBonusesEvent.Raise();
    surroundings::ReportLevels(businessId, TotalLevels());
    updateCostProfit = true;
}

void BusinessHandler::takeReachedBonuses(bool animate) {
    // The count goes up before any event is raised, so a listener that changes the levels again
    // cannot have the same bonus taken twice. One jump over several thresholds takes all of them,
    // in order.
    while (run.levelBonusAcquired < bonusesReached()) {
        const CollectorLevelBonus& bonus = levelBonusesList[run.levelBonusAcquired++];
        // A bonus can belong to another business. It is then passed on with this slot as its
        // source, and changes nothing here.
        if (bonus.ReferencesBusiness == businessSlot) {
            addLevelBonus(bonus, true);
        } else {
            OnCrossLevelBonus.Raise(businessSlot, bonus);
        }
        if (animate) display.playBulletAnimation();
    }
}

void BusinessHandler::addLevelBonus(const CollectorLevelBonus& bonus, bool dispatch) {
    if (bonus.BonusType == BonusTypeCategory::Time_Reduce) {
        // Multiplies the cycle time, so two bonuses of 0.5 leave a quarter of it. Every other
        // bonus type multiplies the profit.
        run.levelBonusTime *= bonus.Multiplier;
    } else {
        run.levelBonusCollect *= bonus.Multiplier;
    }
    updateCostProfit = true;
    if (dispatch) LevelBonusEarnedEvent.Raise(businessSlot, bonus);
}

int BusinessHandler::bonusesReached() const {
    // Needs the list sorted by level. A bonus counts from its exact level on: with bonuses at 10,
    // 25 and 50, level 25 has reached two.
    const auto next = std::ranges::upper_bound(levelBonusesList, TotalLevels(), {}, &CollectorLevelBonus::Level);
    return static_cast<int>(next - levelBonusesList.begin());
}

BusinessLevelBonusInfo BusinessHandler::GetBusinessLevelBonusInfo() const {
    BusinessLevelBonusInfo info = LevelBonusInfoAfter(levelBonusesList, bonusesReached());
    info.curLvl = TotalLevels();
    return info;
}

LevelBonusCount BusinessHandler::GetLevelBonusCount() const {
    return {bonusesReached(), static_cast<int>(levelBonusesList.size())};
}

void BusinessHandler::showLevels() {
    display.ShowLevels(TotalLevels(), GetBusinessLevelBonusInfo().Progress());
}

// Upgrades and outlaws

void BusinessHandler::UpgradeIncreaseProfitMultiplier(double value) {
    run.profitUpgradeMultiplier *= value;
    updateCostProfit = true;
}

void BusinessHandler::UpgradeReduceTimeMultiplier(float value) {
    run.timeMultiplier_Upgrade *= value;
    updateCostProfit = true;
}

void BusinessHandler::ManagerUnlocked() {
    // Only the first unlocking starts work. A repeated call would otherwise act as a tap and
    // shorten the running cycle.
    if (!std::exchange(run.autopilot, true)) StartWork();
}

// Cycles become ten times longer and prices fall to a ten-thousandth: 60 seconds become 600, and a
// price of 1,000,000 becomes 100. AccountantFired divides by the same factors, so each firing must
// match one unlocking.
void BusinessHandler::AccountantUnlocked() {
    run.timeMultiplier_Outlaw *= ACCOUNTANT_TIME;
    run.managerCostReduce *= ACCOUNTANT_PRICE;
    run.showProfitPerSec = true;
    updateCostProfit = true;
}

void BusinessHandler::AccountantFired() {
    run.timeMultiplier_Outlaw /= ACCOUNTANT_TIME;
    run.managerCostReduce /= ACCOUNTANT_PRICE;
    run.showProfitPerSec = false;
    updateCostProfit = true;
}

// Stacks with the accountant: with both hired a cycle is 10 * 33 = 330 times as long.
void BusinessHandler::DiscountUnlocked() {
    run.timeMultiplier_Outlaw *= DISCOUNT_TIME;
    run.managerCostReduce *= DISCOUNT_PRICE;
    updateCostProfit = true;
}

void BusinessHandler::DiscountFired() {
    run.timeMultiplier_Outlaw /= DISCOUNT_TIME;
    run.managerCostReduce /= DISCOUNT_PRICE;
    updateCostProfit = true;
}

}  // namespace game
