/*
 * Turns profits into a claim of pioneers and, at a reset, divides that claim between pioneers and
 * settlers in currentData. OnUpdate refreshes the claim at intervals through setClaim, which also
 * moves the progress bar and can change the badge. Resets refresh the claim, add it to the record,
 * move the profit marks in MoneyHandler and end in finishReset. The main game measures from
 * everybody held plus the town's profits, while an event compares two points on its own curve. A
 * reset within a town lowers its target, and a move sets a new one.
 */
#include "economy/pioneers/PioneersManager.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "economy/EconomyData.h"
#include "economy/pioneers/PioneersWindow.h"
#include "economy/pioneers/PopUpResetHandler.h"
#include "economy/pioneers/ResetCounterHandler.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "profile/map/MapScrollViewHandler.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/content/GameDataHandler.h"
#include "ui/tutorial/TutorialCondition.h"
#include "ui/widgets/MenuButton.h"

namespace game {
namespace {

constexpr double RECALCULATE_DURATION = 0.5;
/// A town's profits count up to this many times its target's.
constexpr double MOST_OVERSHOOT = 100;

bool inEvent() {
    return !GameManager::Instance().IsDefaultMode();
}

CityInfo townAt(int cityIndex) {
    return GameDataHandler::Instance().GetCityInfo(GameProgressStatics::GetMapIndex(cityIndex),
                                                   GameProgressStatics::GetCityIndexInMap(cityIndex));
}

// A multiplier of 2.9 counts as 2. ResetCityProgress does not use this, because it multiplies the
// fractions first and cuts only the product.
double wholeMultiplier(const CityInfo& town) {
    return std::trunc(double{town.TargetMultiplier});
}

void add(InfiniteNumber& number, double amount) {
    number.AddAmount(amount);
    number.HandleInfinity();
}

void advanceDeed(AchievementIds id, double amount) {
    if (!inEvent()) GetAchievement(id).AddToProgress(amount);
}

}  // namespace

// The references are bound in the order of their declaration in the header, so the window exists
// before the counter and the figures are given parts of it.
PioneersManager::PioneersManager()
    : window(Add<PioneersWindow>("Window")),
      resetPopUp(Add<PopUpResetHandler>("ResetPopUp")),
      openBtn(Add<MenuButton>("Open", "map_gowest", "icons/go-west", [this] { window.Show(); })) {
    Add<ResetCounterHandler>("Counter", window);
    notificationGo = openBtn.badge;
    figures = {window.totalPioneersTxt, window.totalSupportersTxt, window.claimPioneersTxt, window.targetPioneersTxt};
}

void PioneersManager::OnCreate() {
    Init();
    window.ShowWindowEvent.Subscribe(*this, &PioneersManager::onWindowShown);
    window.goWestBtn.SetAction([this] { resetPopUp.Show(); });
    window.endingBtn.SetAction([this] { resetPopUp.Show(); });
    TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, &PioneersManager::updateTexts);
}

void PioneersManager::OnStart() {
    updateClaim();
    updateTexts();
}

void PioneersManager::OnUpdate() {
    if (engine::GameTime() <= nextCalculationTS) return;
    nextCalculationTS = engine::GameTime() + RECALCULATE_DURATION;
    updateClaim();
}

void PioneersManager::Init() {
    // This comes first because the town list and the initial bonus, both used below, are filled by
    // it.
    TakeUpTables();
    GameDataHandler& gameData = GameDataHandler::Instance();
    if (inEvent()) {
        gameData.InitialiseFromEventCityPioneersList(cityPioneerData.Cities);
    } else {
        gameData.InitialiseFromCityPioneersList(cityPioneerData.Cities);
    }
    // The town list must be with GameDataHandler before a town is looked up here. Initialise
    // leaves the town and the bonus alone, so they are set next.
    currentData.Initialise(wholeMultiplier(inEvent() ? gameData.GetEventCityInfo(0) : townAt(0)));
    currentData.CityIndex = 0;
    currentData.BonusPerPioneer = currentData.InitialBonusPerPioneer;
    nextCalculationTS = engine::GameTime();
    figures.ShowSettlers(currentData);
}

void PioneersManager::TakeUpTables() {
    const PioneerTables& tables = Economy::Data().pioneers;
    cityPioneerData = tables.towns;
    eventCurve = tables.eventCurve;
    currentData.InitialBonusPerPioneer = tables.InitialBonusPerPioneer;
    currentData.BonusPerSettler = tables.BonusPerSettler;
}

void PioneersManager::SetCityData(int newCityIndex, double newPioneersTarget, double newSupporters,
                                  std::vector<double> citiesSupporters) {
    currentData.CityIndex = newCityIndex;
    setTarget(newPioneersTarget);
    currentData.Settlers.SetAmount(newSupporters);
    currentData.CitiesSettlers = std::move(citiesSupporters);
    // A list shorter than the town index is filled up with zeros, since lookups by CityIndex throw
    // when the entry is missing. Town 3 needs four entries.
    CreateCitiesSupporters(newCityIndex + 1);
    if (!inEvent()) showCurrentPage();
}

void PioneersManager::CreateCitiesSupporters(int newLength) {
    if (newLength > std::ssize(currentData.CitiesSettlers)) currentData.CitiesSettlers.resize(newLength);
}

// This can light the badge but does not put it out, whereas ForceCheckOnLoad sets it either way
// and raises no event.
void PioneersManager::ForceCheck() {
    updateTexts();
    if (CanReset()) SetHasUnlocked(true);
    OnPioneersChanged.Raise();
}

void PioneersManager::ForceCheckOnLoad() {
    updateTexts();
    SetHasUnlocked(CanReset());
}

void PioneersManager::HideMap() {
    window.Hide();
}

// The claim.

void PioneersManager::updateClaim() {
    inEvent() ? UpdateClaimPioneersEvent() : UpdateClaimPioneers();
}

void PioneersManager::UpdateClaimPioneers() {
    // The curve is not a straight line, so new profits cannot simply be turned into pioneers and
    // added. Those held are turned back into profits, the town's profits are added, and the sum
    // goes through the curve again. The inverse is only near, so a negative result is raised to 0.
    const double profitsOfThoseHeld = std::max(ProfitsForPioneers(currentData.Held()), 0.0);
    AreaPioneers = PioneersForProfits(profitsOfThoseHeld + countedCityProfits());
    // GetRawClaim reads AreaPioneers, which must be set by now.
    setClaim(GetRawClaim());
    TutorialCondition::UpdateClaimablePioneers(currentData.ClaimPioneers.Amount());
}

void PioneersManager::UpdateClaimPioneersEvent() {
    const MoneyHandler& money = MoneyHandler::Instance();
    AreaPioneers = eventCurve.PioneersForProfits(money.AreaProfits);
    // The claim is the rise of the curve since the last reset. Those held play no part, and
    // AreaPioneers is not used for it.
    setClaim(eventCurve.PioneersForProfits(money.LifetimeProfits.Amount()) -
             eventCurve.PioneersForProfits(money.TotalCashLastReset.Amount()));
}

void PioneersManager::setClaim(double rawClaim) {
    // Taken before the claim is overwritten. Once the map has been opened, the badge lights only
    // if the previous claim was already above the target. With a target of 50, going from 49 to 51
    // leaves it dark and the next calculation lights it.
    const bool wasPastTarget = currentData.TargetPioneers < currentData.ClaimPioneers;
    // 12.9 becomes 12, while 0.7, a negative number or NaN becomes 0.
    currentData.ClaimPioneers.SetAmount(rawClaim >= 1 ? Capped(std::trunc(rawClaim)) : 0);
    updateClaimText();
    if (CanReset()) SetHasUnlocked(wasPastTarget || firstForceCheck);
}

double PioneersManager::GetRawClaim() const {
    return AreaPioneers - currentData.Held() - claimedInCity();
}

double PioneersManager::countedCityProfits() const {
    const double profits = MoneyHandler::Instance().CityProfits;
    const double targetCash = currentData.TargetCash.Amount();
    // With a target cash of 1000, profits above 100000 do not count. A target cash of 0, as
    // Initialise leaves it, means no cap.
    return targetCash > 0 ? std::min(profits, MOST_OVERSHOOT * targetCash) : profits;
}

/// Each earlier claim in this town left its share behind as settlers.
double PioneersManager::claimedInCity() const {
    // With a share of 0.25, 30 settlers stand for 120 claimed. A share of 0 reads as 1, so the
    // division is always possible.
    return currentData.CitiesSettlers.at(currentData.CityIndex) / GetSettlersPercentageOfCurrentCity();
}

float PioneersManager::GetSettlersPercentageOfCurrentCity() const {
    const float share = townAt(currentData.CityIndex).SettlerPercent;
    return share == 0 ? 1 : share;
}

// Unlike the main game's version, this passes a share of 0 on unchanged.
float PioneersManager::GetSettlersPercentageOfCurrentCityEvent() const {
    return GameDataHandler::Instance().GetEventCityInfo(currentData.CityIndex).SettlerPercent;
}

double PioneersManager::GetPioneersOnReset() const {
    return PioneersOfClaim(currentData.ClaimPioneers.Amount(), GetSettlersPercentageOfCurrentCity());
}

double PioneersManager::GetSettlersOnReset() const {
    return SettlersOfClaim(currentData.ClaimPioneers.Amount(), GetSettlersPercentageOfCurrentCity());
}

double PioneersManager::GetPioneersOnResetEvent() const {
    return PioneersOfClaim(currentData.ClaimPioneers.Amount(), GetSettlersPercentageOfCurrentCityEvent());
}

double PioneersManager::GetSettlersOnResetEvent() const {
    return SettlersOfClaim(currentData.ClaimPioneers.Amount(), GetSettlersPercentageOfCurrentCityEvent());
}

int PioneersManager::CalculateCardsEarnedForReset() const {
    const double claimed = claimedInCity();
    // Each claim in the town has lowered the target, so adding the claimed to both sides restores
    // the full figures. If 20 of a target of 40 were claimed, a claim of 60 now gives 80 / 40, a
    // ratio of 2.
    return CardsForOvershoot((claimed + currentData.ClaimPioneers.Amount()) /
                             (claimed + currentData.TargetPioneers.Amount()));
}

// Resets and moves.

void PioneersManager::SoftReset(bool withGold) {
    UpdateClaimPioneers();
    resetInTown(withGold);
}

void PioneersManager::SoftRestart() {
    UpdateClaimPioneers();
    // Emptied after the update, which would otherwise fill it again. The town's profits are still
    // added to the resets' total, but the target stays as it is and the bonus falls back.
    currentData.ClaimPioneers = {};
    resetInTown(false);
}

void PioneersManager::resetInTown(bool keepBonus) {
    claim();
    MoneyHandler& money = MoneyHandler::Instance();
    money.TotalCashLastReset.SetAmount(money.AreaProfits);
    add(currentData.currentResetPioneersGained, currentData.ClaimPioneers.Amount());
    engine::LogInfo("Target Pop: {} \n Claim Pions: {}", currentData.CurrentTargetPopulation.Amount(),
                    currentData.ClaimPioneers.Amount());
    // The claim must keep its value until here. The next update works it out anew.
    lowerTargetByClaim();
    finishReset(keepBonus);
}

void PioneersManager::Reset(bool withGold) {
    UpdateClaimPioneers();
    // The claim belongs to the town being left, so it comes before leaveTown moves the index. The
    // two totals are cleared afterwards because claim adds to them.
    claim();
    AreaPioneersFromResets = 0;
    MoneyHandler::Instance().CityProfitsFromResets = 0;
    leaveTown();
    currentData.currentResetPioneersGained = {};

    const double multiplier = wholeMultiplier(townAt(currentData.CityIndex));
    // The index now points at the new town. Arriving with 120 pioneers, those just claimed
    // included, and a multiplier of 3 gives a target of 360.
    setTarget(currentData.CurrentPioneers.Amount() * multiplier);
    if (GameProgressStatics::GetCityIndexInArea(currentData.CityIndex) == 0) {
        setTargetCash(multiplier + PioneersForProfits(0));
    } else {
        // AreaPioneers less the claim is the point from which the claim was measured. TargetCash
        // still holds the old town's value while countedCityProfits runs, so that town's cap
        // applies.
        const double earned = ProfitsForPioneers(AreaPioneers - currentData.ClaimPioneers.Amount());
        setTargetCash(currentData.TargetPioneers.Amount() + PioneersForProfits(earned + countedCityProfits()));
    }
    showCurrentPage();
    finishReset(withGold);
    advanceDeed(AchievementIds::Great_Founder, 1);
    reportMilestones();
}

void PioneersManager::ResetArea() {
    // Reset has already moved the index and emptied CurrentSacrificedPioneers, so after this
    // nobody is held.
    currentData.Settlers = currentData.CurrentPioneers = currentData.SacrificedPioneers = {};
    setTarget(wholeMultiplier(townAt(firstTownOfArea())));
    setTargetCash(currentData.TargetPioneers.Amount() + PioneersForProfits(0));
    reportMilestones();
    updateTexts();
    OnPioneersChanged.Raise();
}

void PioneersManager::ResetCityProgress() {
    currentData.SacrificedPioneers = {};
    double product = 1;
    for (int town = firstTownOfArea(); town <= currentData.CityIndex; ++town) product *= townAt(town).TargetMultiplier;
    // Multipliers of 1.5, 2.5 and 2 give 7.5 and so a target of 7. The profits below are worked
    // out from the uncut product.
    setTarget(std::trunc(product));
    // Without those held, the cap on the town's profits could lie below what the target takes.
    setTargetCash(product + currentData.Held());
    // The new target and its cash must be set first, because the update caps the profits by one
    // and compares the claim with the other.
    UpdateClaimPioneers();
    reportMilestones();
    updateTexts();
}

void PioneersManager::ResetEvent(bool withGold) {
    claimEvent();
    MoneyHandler& money = MoneyHandler::Instance();
    // Moved only after the claim, which is measured from the old mark.
    money.TotalCashLastReset = money.LifetimeProfits;
    lowerTargetByClaim();
    finishReset(withGold);
}

void PioneersManager::GoWestEvent(bool withGold) {
    claimEvent();
    leaveTown();
    setTarget(eventCurve.Target(currentData.CityIndex, static_cast<int>(cityPioneerData.Cities.size())));
    // leaveTown has just moved this mark to the present profits, so the new target is counted from
    // where the player stands now.
    const double reached = eventCurve.PioneersForProfits(MoneyHandler::Instance().TotalCashLastGoWest.Amount());
    currentData.TargetCash.SetAmount(eventCurve.ProfitsForPioneers(reached + currentData.TargetPioneers.Amount()));
    finishReset(withGold);
}

void PioneersManager::claim() {
    // Callers must refresh the claim first. It is not done here, because SoftRestart empties the
    // claim in between.
    const double pioneers = GetPioneersOnReset();
    const double settlers = GetSettlersOnReset();
    MoneyHandler& money = MoneyHandler::Instance();
    AreaPioneersFromResets = Capped(AreaPioneersFromResets + pioneers);
    money.CityProfitsFromResets = Capped(money.CityProfitsFromResets + money.CityProfits);
    advanceDeed(AchievementIds::Great_Leader, currentData.ClaimPioneers.Amount());
    advanceDeed(AchievementIds::Mayor, settlers);
    welcome(pioneers, settlers);
}

void PioneersManager::claimEvent() {
    UpdateClaimPioneersEvent();
    welcome(GetPioneersOnResetEvent(), GetSettlersOnResetEvent());
}

void PioneersManager::welcome(double pioneers, double settlers) {
    add(currentData.CurrentPioneers, pioneers);
    add(currentData.Settlers, settlers);
    double& citySettlers = currentData.CitiesSettlers.at(currentData.CityIndex);
    // The town's entry grows by the same number as the total, which lets claimedInCity work back
    // to the claims made here.
    citySettlers = Capped(citySettlers + settlers);
    updateTexts();
    OnPioneersChanged.Raise();
}

void PioneersManager::leaveTown() {
    // Those spent in this town join those of the earlier towns, and the town's own count starts
    // again at 0.
    add(currentData.SacrificedPioneers, std::exchange(currentData.CurrentSacrificedPioneers, {}).Amount());
    MoneyHandler& money = MoneyHandler::Instance();
    money.TotalCashLastReset = money.TotalCashLastGoWest = money.LifetimeProfits;
    resetPopUp.Hide();
    ++currentData.CityIndex;
    // The new town needs its entry before any claim looks it up.
    CreateCitiesSupporters(currentData.CityIndex + 1);
}

int PioneersManager::firstTownOfArea() const {
    // Town 12, if it has index 2 in its area, gives 10.
    return currentData.CityIndex - GameProgressStatics::GetCityIndexInArea(currentData.CityIndex);
}

void PioneersManager::setTarget(double target) {
    currentData.TargetPioneers = currentData.CurrentTargetPopulation = InfiniteNumber(Capped(target));
}

void PioneersManager::setTargetCash(double pioneersToReach) {
    currentData.TargetCash.SetAmount(ProfitsForPioneers(pioneersToReach));
}

void PioneersManager::lowerTargetByClaim() {
    // A claim of 30 lowers a target of 100 to 70, and a larger claim than the target leaves 0.
    // CanReset then holds even for an empty claim.
    setTarget(std::max(currentData.CurrentTargetPopulation.Amount() - currentData.ClaimPioneers.Amount(), 0.0));
}

void PioneersManager::finishReset(bool keepBonus) {
    // The next update recalculates without waiting for the interval to pass.
    nextCalculationTS = engine::GameTime();
    if (!keepBonus) currentData.BonusPerPioneer = currentData.InitialBonusPerPioneer;
    updateTexts();
    SetHasUnlocked(false);
}

void PioneersManager::reportMilestones() const {
    const AnalyticsController& analytics = AnalyticsController::Instance();
    const int area = GameProgressStatics::GetAreaIndex(currentData.CityIndex);
    analytics.LifetimePioneers(currentData.GetLifetimePioneers(), area);
    analytics.SacrificedPioneers(currentData.GetLifetimeSacrificedPioneers(), area);
    analytics.CurrentSettlers(currentData.Settlers.Amount(), area);
    analytics.Cities(currentData.CityIndex);
}

// What pioneers are good for.

double PioneersManager::GetPioneersEffectiveness() const {
    // 200 pioneers at 2 percent and 100 settlers at 1 percent give 1 + 4 + 1, a factor of 6.
    return Capped(1 + currentData.CurrentPioneers.Amount() * currentData.BonusPerPioneer / 100 +
                  currentData.Settlers.Amount() * currentData.BonusPerSettler / 100);
}

void PioneersManager::ImproveInvestorEffectiveness(float modifier) {
    currentData.BonusPerPioneer += modifier;
    figures.ShowPioneers(currentData);
    OnPioneersChanged.Raise();
}

void PioneersManager::SacrificePioneers(double amount) {
    if (!CanSpend) return;
    currentData.CurrentPioneers.RemoveAmount(amount);
    // The spent stay within Held, so spending costs the bonus but does not let the same pioneers
    // be claimed again.
    add(currentData.CurrentSacrificedPioneers, amount);
    advanceDeed(AchievementIds::Collateral_Damage_Specialist, amount);
    AnalyticsController::Instance().SacrificedPioneers(currentData.GetLifetimeSacrificedPioneers(),
                                                       GameProgressStatics::GetAreaIndex(currentData.CityIndex));
    figures.ShowPioneers(currentData);
    OnPioneersChanged.Raise();
}

// The window.

void PioneersManager::onWindowShown() {
    SetHasUnlocked(false);
    firstForceCheck = false;
    showCurrentPage();
}

void PioneersManager::showCurrentPage() {
    MapScrollViewHandler::Instance().ShowCurrentTown();
}

void PioneersManager::updateTexts() {
    figures.ShowPioneers(currentData);
    figures.ShowSettlers(currentData);
    updateClaimText();
    // With five towns this holds from index 4 on.
    const bool atLastMilestone = inEvent() && currentData.CityIndex + 1 >= std::ssize(cityPioneerData.Cities);
    figures.ShowTarget(currentData, atLastMilestone);
    window.ShowTown(currentData.CityIndex);
}

void PioneersManager::updateClaimText() {
    figures.ShowClaim(currentData);
    const double progress = currentData.ClaimPioneers.Amount() / currentData.TargetPioneers.Amount();
    // A target of 0 is covered by CanReset, so the quotient, which may then be infinite or NaN, is
    // not shown. Otherwise a claim of 30 towards 120 fills a quarter.
    window.progressBar.SetValue(CanReset() ? 1 : static_cast<float>(progress));
}

}  // namespace game
