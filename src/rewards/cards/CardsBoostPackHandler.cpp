/*
 * Shows a card pack with its chances and its current price, and turns a tap into a BuyEvent.
 * UpdateCost decides whether the pack is free, and attemptToBuy follows that cost, not the one in
 * the pack's design. No gold is taken here; the event hands the cost and the pack to its
 * subscribers.
 */
#include "rewards/cards/CardsBoostPackHandler.h"

#include "services/analytics/AnalyticsManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/RightToLeft.h"

namespace game {

CardsBoostChancesHandler::CardsBoostChancesHandler(const CardChances& chances) {
    for (int category = 0; category < std::ssize(chances); ++category) {
        Node& chance = Add("");
        chance.Add<Label>("Name", CategoryNameKey(static_cast<CardCategory>(category)));
        chance.Add<Label>("Percent").SetText(std::to_string(chances[category]) + "%");
        chance.Add<engine::Animator>("Look").SetNumber("Category", category);
        // A category with no chance still gets its node but stays hidden.
        chance.SetActive(chances[category] > 0);
    }
}

// The pack is kept by reference, so it must outlive this handler.
CardsBoostPackHandler::CardsBoostPackHandler(const CardPack& pack) : pack(pack) {
    Add<engine::Image>("Picture", pack.picture);
    Add<Label>("Name", pack.nameKey);
    Add<CardsBoostChancesHandler>("Chances", pack.chances);
}

// Call this before the pack is offered: the cost starts at 0, which a tap would treat as free.
void CardsBoostPackHandler::UpdateCost(int newCost) {
    cost = newCost;
    freeStamp.SetActive(cost <= 0);
    if (cost > 0) {
        buyBtn.label.SetText(LocaliseText(std::to_string(cost)));
    } else {
        buyBtn.label.SetKey("cardpacks_free");
    }
}

void CardsBoostPackHandler::attemptToBuy() {
    if (cost <= 0) {
        AnalyticsManager::Instance().LogEvent("patent_cards_free_card");
        return buy();
    }
    const std::string name = TranslationManager::Instance().GetTextWithoutArabicFixing(pack.nameKey);
    PopUpManager::Instance().ShowPopUp(Guard([this] { buy(); }), GetText("iap_newcardpack_title"),
                                       GetText("iap_newcardpack_description", {name, std::to_string(cost)}));
}

void CardsBoostPackHandler::buy() {
    PopUpManager::Instance().ClosePopUp();
    // The cost is read at this moment, so a change made while the popup was open is what
    // subscribers receive.
    BuyEvent.Raise(cost, pack);
}

}  // namespace game
