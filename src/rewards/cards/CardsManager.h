#pragma once

#include "core/ManagerBase.h"
#include "rewards/cards/CardTypes.h"

namespace game {

class CardsShowcaseHandler;

/// The player's patent cards: how many copies of each they own. No reset takes any away.
///
/// Cards belong to the main game. During an event they boost nothing, and a card won there is put
/// straight into the main game's record.
class CardsManager : public ManagerNotificationBase, public engine::Singleton<CardsManager> {
public:
    CardsManager();

    void RecalculateArea() override;
    void Reset(bool /*withGold*/) override {}

    /// Indexed by card id.
    const std::vector<int>& CardAmounts() const { return cardAmounts; }
    /// 0 for an id that is no card's.
    int GetAmount(int id) const { return IsCardId(id) ? cardAmounts[id] : 0; }
    /// Replaces the collection. Cards beyond the end of the list are not owned. An event has no list
    /// of its own, so there the main game's is taken.
    void SetAllCardAmounts(const std::vector<int>& newCardAmounts);
    void AddCard(int id) { AddCards({id}); }
    /// A copy for each entry. Ids that are no card's are skipped.
    void AddCards(const CardIds& ids);
    /// Lays the patents window out afresh, and takes the badge off its button.
    void ResetShowcase();

    /// Never a triple card. These two come back short when the card table lacks a category.
    static CardIds GetRandomCardsOfQuality(CardQualityType quality, int amount);
    static CardIds GetCardsByChances(const CardChances& chances, int amount);

    engine::Event<> CardsChangedEvent;

    CardsShowcaseHandler& window;
    engine::Button& openBtn;

private:
    void setAmount(int id, int amount);
    void applyAmounts();
    void reportMilestones() const;
    void updateAchievements() const;

    std::vector<int> cardAmounts = std::vector<int>(MAX_CARDS);
};

}  // namespace game
