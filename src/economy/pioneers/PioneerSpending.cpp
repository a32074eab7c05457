/*
 * Decides whether a cost in pioneers is paid at once, after a question, or not at all. An event
 * first applies its own rule about how many must remain, and a cost that passes it still goes
 * through the common rule on the share spent.
 */
#include "economy/pioneers/PioneerSpending.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "economy/EconomyData.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Log.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

/// In percent: how much of the pioneers may be spent unasked, and in an event how much must remain.
constexpr double investorsPercentageSpendWarning = 10;
constexpr double investorsPercentageSpendWarningEvent = 10;

}  // namespace

bool IsSafeToSpend(double cost) {
    const double available = PioneersManager::Instance().GetPioneersAvailable().Amount();
    if (cost > available) engine::LogError("Cost is more than the available amount");
    // Spending 9 of 100 passes, while 10 of 100 does not. With none in hand the division gives
    // infinity or NaN, and both compare as false.
    return cost * 100 / available < investorsPercentageSpendWarning;
}

bool IsSafeToSpendEvent(double cost) {
    const PioneersManager& manager = PioneersManager::Instance();
    const PioneerData& data = manager.currentData;
    const double reached = manager.eventCurve.PioneersForProfits(MoneyHandler::Instance().TotalCashLastGoWest.Amount());
    const double leftBehind = data.Settlers.Amount() - data.CitiesSettlers.at(data.CityIndex);
    // If the curve gave 500 at the last move, 100 settled in other towns and 50 were spent there,
    // 350 arrived. A cost that leaves 35 of them is refused, since exactly 10 percent is not
    // enough. The floor of 1 keeps the division valid.
    const double arrivedWith = std::max(std::trunc(reached - leftBehind - data.SacrificedPioneers.Amount()), 1.0);
    return (data.CurrentPioneers.Amount() - cost) * 100 / arrivedWith > investorsPercentageSpendWarningEvent;
}

void CheckSafetyToSpendInvestors(double cost, engine::Action confirmAction) {
    PopUpManager& popUps = PopUpManager::Instance();
    const bool inEvent = !GameManager::Instance().IsDefaultMode();
    const std::string word =
        TranslationManager::Instance().GetTextWithoutArabicFixing(Economy::Data().pioneers.PioneersCamelcasePlural);
    if (inEvent && !IsSafeToSpendEvent(cost)) {
        popUps.ShowPopUp(GetText("cannot_upgrade_right_now", {word, word}));
        popUps.MakeOkBox();
    } else if (IsSafeToSpend(cost)) {
        confirmAction();
    } else {
        const auto confirm = [&popUps, confirmAction] {
            // The question is closed first, so that a pop-up opened by the action is not closed in
            // its place.
            popUps.ClosePopUp();
            confirmAction();
        };
        const std::string price = InfiniteNumber(cost).ToStringMinimal("");
        popUps.ShowPopUp(confirm, GetText(inEvent ? "you_sure_spend" : "you_sure_spend_pioneers", {price, word}));
    }
}

}  // namespace game
