#include "rewards/cards/CardsManager.h"

#include "engine/Log.h"
#include "rewards/cards/CardDeck.h"
#include "rewards/cards/CardsBoostManager.h"
#include "rewards/cards/CardsShowcaseHandler.h"

namespace game {
namespace {

/// Far beyond any real collection, and low enough that the copies of all cards add up within an int.
constexpr int MAX_COPIES = 5'000'000;

}  // namespace

CardsManager::CardsManager() : window(Add<CardsShowcaseHandler>("Window")) {
    auto& button = Add<engine::Button>("Open", [this] { window.Show(); });
    button.Add<Label>("Label", "patents_title");
    button.SetLayout("rewards/cards/PatentsButton");
    notificationGo = button.AddHidden("Badge");
    window.ShowWindowEvent.Subscribe(*this, [this] { SetHasUnlocked(false); });
}

void CardsManager::SetAllCardAmounts(const std::vector<int>& newCardAmounts) {
    for (int id = 1; id < MAX_CARDS; ++id) setAmount(id, engine::HasIndex(newCardAmounts, id) ? newCardAmounts[id] : 0);
    applyAmounts();
    CardsChangedEvent.Raise();
}

void CardsManager::AddCards(const CardIds& ids) {
    for (const int id : ids) {
        if (!IsCardId(id)) {
            engine::LogWarning("Skipped an unknown card: {}", id);
            continue;
        }
        if (cardAmounts[id] == 0 && !window.IsVisible()) SetHasUnlocked(true);
        setAmount(id, cardAmounts[id] + 1);
    }
    applyAmounts();
    updateAchievements();
    CardsChangedEvent.Raise();
}

void CardsManager::ResetShowcase() {
    window.Redraw();
    SetHasUnlocked(false);
}

CardIds CardsManager::GetRandomCardsOfQuality(CardQualityType quality, int amount) {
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
    cardAmounts[id] = std::clamp(amount, 0, MAX_COPIES);
    CardsBoostManager::Instance().SetCard(id, cardAmounts[id]);
}

void CardsManager::applyAmounts() {
    CardsBoostManager::Instance().CalculateAllBonuses();
    window.Redraw();
    reportMilestones();
}

void CardsManager::reportMilestones() const {
    // WIRE(AnalyticsController): LowCards, MediumCards, HighCards, LeaderCards, TripleCards
}

void CardsManager::updateAchievements() const {
    // WIRE(AchievementsManager): Cards_Collected, Unique_Cards_Collected
}

}  // namespace game
