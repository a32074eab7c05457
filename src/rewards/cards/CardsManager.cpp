/*
 * Keeps the number of copies of each card and passes changes on to the rest of the game. Both
 * SetAllCardAmounts and AddCards change counts through setAmount, which mirrors them into
 * CardsBoostManager, and then call applyAmounts to settle the bonuses, redraw the window and
 * report totals. CardsChangedEvent is raised last, so listeners find the new state complete.
 */
#include "rewards/cards/CardsManager.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "rewards/cards/CardDeck.h"
#include "rewards/cards/CardsBoostManager.h"
#include "rewards/cards/CardsShowcaseHandler.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/analytics/AnalyticsController.h"

#include <map>
#include <numeric>

namespace game {
namespace {

/// Far beyond any real collection, and low enough that the copies of all cards add up within an int.
constexpr int MAX_COPIES = 5'000'000;

// Returned by reference because AddCards assigns through it. The at() call throws if the record
// has no entry for the main game.
std::vector<int>& mainGameAmounts() {
    return GameManager::Instance().progressData.eventModeProgressData.at(DEFAULT_EVENT_MODE).CardAmounts;
}

}  // namespace

CardsManager::CardsManager()
    : window(Add<CardsShowcaseHandler>("Window")), openBtn(Add<engine::Button>("Open", [this] { window.Show(); })) {
    openBtn.Add<Label>("Label", "patents_title");
    openBtn.SetLayout("rewards/cards/PatentsButton");
    notificationGo = openBtn.AddHidden("Badge");
    window.ShowWindowEvent.Subscribe(*this, [this] { SetHasUnlocked(false); });
}

void CardsManager::SetAllCardAmounts(const std::vector<int>& newCardAmounts) {
    const std::vector<int>& amounts = GameManager::Instance().IsDefaultMode() ? newCardAmounts : mainGameAmounts();
    for (int id = 1; id < MAX_CARDS; ++id) setAmount(id, engine::HasIndex(amounts, id) ? amounts[id] : 0);
    applyAmounts();
    CardsChangedEvent.Raise();
}

void CardsManager::AddCards(const CardIds& ids) {
    for (const int id : ids) {
        if (!IsCardId(id)) {
            engine::LogWarning("Skipped an unknown card: {}", id);
            continue;
        }
        // Must be tested before the copy is added, while 0 still means a new card. For {7, 7} with
        // card 7 not owned, the first entry sets the badge and the second already finds 1. With
        // the window open no badge is needed.
        if (cardAmounts[id] == 0 && !window.IsVisible()) SetHasUnlocked(true);
        setAmount(id, cardAmounts[id] + 1);
    }
    // Overwrites the main game's whole list, even during an event. This is right only because
    // SetAllCardAmounts loads that same list in an event, so cardAmounts always starts from the
    // main game's counts.
    mainGameAmounts() = cardAmounts;
    applyAmounts();
    if (GameManager::Instance().IsDefaultMode()) updateAchievements();
    CardsChangedEvent.Raise();
}

void CardsManager::RecalculateArea() {
    window.Redraw();
}

void CardsManager::ResetShowcase() {
    window.Redraw();
    SetHasUnlocked(false);
}

CardIds CardsManager::GetRandomCardsOfQuality(CardQualityType quality, int amount) {
    // The cast below needs CardQualityType and CardCategory to number these qualities alike. The
    // range check keeps other values from being turned into a category.
    if (quality < CardQualityType::Master || quality > CardQualityType::Unique) {
        engine::LogError("Uknown card quality: {}", static_cast<int>(quality));
        return {};
    }
    return CardDeck().Draw(static_cast<CardCategory>(quality), amount);
}

CardIds CardsManager::GetCardsByChances(const CardChances& chances, int amount) {
    return CardDeck().Draw(chances, amount);
}

void CardsManager::setAmount(int id, int amount) {
    // The boost table gets the limited count, not the requested one, so the two stay in step.
    cardAmounts[id] = std::clamp(amount, 0, MAX_COPIES);
    CardsBoostManager::Instance().SetCard(id, cardAmounts[id]);
}

void CardsManager::applyAmounts() {
    CardsBoostManager& table = CardsBoostManager::Instance();
    // setAmount has filled the table in either mode, so an event needs the boosters reset here, or
    // the main game's cards would boost it.
    if (GameManager::Instance().IsDefaultMode()) {
        table.CalculateAllBonuses();
    } else {
        table.ResetAllBoosters();
    }
    window.Redraw();
    reportMilestones();
}

void CardsManager::reportMilestones() const {
    std::map<CardCategory, int> copies;
    for (int id = 1; id < MAX_CARDS; ++id) copies[CardDeck::CategoryOf(id)] += cardAmounts[id];
    const AnalyticsController& analytics = AnalyticsController::Instance();
    analytics.LowCards(copies[CardCategory::Plain]);
    analytics.MediumCards(copies[CardCategory::Special]);
    analytics.HighCards(copies[CardCategory::Unique]);
    analytics.LeaderCards(copies[CardCategory::Master]);
    analytics.TripleCards(copies[CardCategory::Triple]);
}

void CardsManager::updateAchievements() const {
    // Counts of 3, 0 and 2 give 2 different cards and 5 collected.
    const auto different = std::ranges::count_if(cardAmounts, [](int amount) { return amount > 0; });
    GetAchievement(AchievementIds::Cards_Collected).SetProgress(std::reduce(cardAmounts.begin(), cardAmounts.end()));
    GetAchievement(AchievementIds::Unique_Cards_Collected).SetProgress(static_cast<double>(different));
}

}  // namespace game
