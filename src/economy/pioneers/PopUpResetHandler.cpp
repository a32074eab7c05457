/*
 * Fills the popup that offers a move to the next town. Each time the window is shown, the gains
 * are written first and the buttons and descriptions are chosen after, both from PioneersManager's
 * current data. The main game and events take their gains and prices from different functions, and
 * only the main game shows cards and treats a change of area apart. Clicks go to TownMoves as a
 * request for either the free or the gold reset.
 */
#include "economy/pioneers/PopUpResetHandler.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/moves/EventMoves.h"
#include "core/moves/TownMoves.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Log.h"
#include "engine/io/Http.h"
#include "ui/text/RightToLeft.h"

namespace game {

void CardsProgressHandler::UpdateAmount(int newAmount) {
    amountTxt.SetText("+" + std::to_string(newAmount));
}

// The booster is added to the earned cards, not multiplied: 5 earned with a booster of 2 read as
// +7. ResetCounterHandler calls this too, so the map and the popup work out the figure in the same
// way.
void CardsProgressHandler::ShowEarned() {
    UpdateAmount(PioneersManager::Instance().CalculateCardsEarnedForReset() +
                 GameManager::Instance().ModeData().CardsResetEarnedBooster);
}

ProgressHandler::ProgressHandler(engine::Sprite picture, std::string nameKey)
    : icon(Add<engine::Image>("Icon", std::move(picture))), nameTxt(Add<Label>("Name", std::move(nameKey))) {}

void ProgressHandler::UpdateAmount(const InfiniteNumber& currentAmount, const InfiniteNumber& newAmount) {
    currentAmountTxt.SetText(currentAmount.ToStringMinimal());
    nextAmountTxt.SetText(newAmount.ToStringMinimal());
}

PopUpResetHandler::PopUpResetHandler() : SimplePopUpHandler("economy/ResetPopUp") {
    cardsProgress.Add<engine::Image>("Icon", "icons/patents");
    cardsProgress.Add<Label>("Name", "reset_popup_cards");
    resetBtnGo.SetAction([] { TownMoves::Instance().RequestFreeReset(); });
    goldResetBtnGo.SetAction([] { TownMoves::Instance().RequestGoldReset(); });
}

void PopUpResetHandler::OnCreate() {
    ShowWindowEvent.Subscribe(*this, [this] {
        // The order matters: for a move into a new area, checkResetButtons overwrites the next
        // counts written here. The other way round, the carried-over counts would show again.
        updateProgressValues();
        checkResetButtons();
    });
}

void PopUpResetHandler::SetButtonsInteractable(bool interactable) {
    resetBtnGo.SetInteractable(interactable);
    goldResetBtnGo.SetInteractable(interactable);
}

void PopUpResetHandler::updateProgressValues() {
    const PioneersManager& manager = PioneersManager::Instance();
    const PioneerData& data = manager.currentData;
    const bool mainGame = GameManager::Instance().IsDefaultMode();
    const double pioneers = mainGame ? manager.GetPioneersOnReset() : manager.GetPioneersOnResetEvent();
    const double settlers = mainGame ? manager.GetSettlersOnReset() : manager.GetSettlersOnResetEvent();

    cardsProgress.SetActive(mainGame);
    if (mainGame) {
        cardsProgress.ShowEarned();
    } else {
        engine::LogInfo("new pioneers : {} new supporters : {}", pioneers, settlers);
        engine::LogInfo("CurrentPioneers : {} Settlers : {}", data.CurrentPioneers.Amount(), data.Settlers.Amount());
    }
    // The gain comes on top of what is there: 100 pioneers and a gain of 40 read 100 and 140,
    // provided Capped leaves the sum alone.
    pioneersProgress.UpdateAmount(data.CurrentPioneers,
                                  InfiniteNumber(Capped(data.CurrentPioneers.Amount() + pioneers)));
    supportersProgress.UpdateAmount(data.Settlers, InfiniteNumber(Capped(data.Settlers.Amount() + settlers)));
}

void PopUpResetHandler::checkResetButtons() {
    const PioneersManager& manager = PioneersManager::Instance();
    const PioneerData& data = manager.currentData;
    // Three cases follow: ready with a network shows the offer, ready without one shows the
    // connection notice instead, and not ready shows the target whatever the network does.
    const bool ready = manager.CanReset();
    const bool offered = ready && engine::Network().IsReachable();

    // Undoes a SetButtonsInteractable(false) left from an earlier showing; whether the buttons are
    // seen at all is decided below.
    SetButtonsInteractable(true);
    resetBtnGo.SetActive(offered);
    goldResetBtnGo.SetActive(offered);
    descriptionTxt.SetActive(offered);
    NoConnectionGo.SetActive(ready && !offered);
    descriptionWhenNotAvailableGo.SetActive(!ready);
    targetPioneersWhenNotAvailable.SetActive(!ready);

    // Must follow the SetActive calls above, since it may hide the gold button again.
    if (offered) offerMove();
    if (ready) return;
    const bool mainGame = GameManager::Instance().IsDefaultMode();
    targetPioneersWhenNotAvailable.SetText(
        JoinTexts({GetText(mainGame ? "reset_map_populationtarget" : "popup_event_map_targetdescription"), "\n",
                   data.ClaimPioneers.ToStringMinimal("0"), " / ", data.TargetPioneers.ToStringMinimal("0")}));
    if (data.CityIndex >= GameProgressStatics::LAST_CITY_INDEX) TownMoves::Instance().playOutro();
}

void PopUpResetHandler::offerMove() {
    const int town = PioneersManager::Instance().currentData.CityIndex;
    const bool mainGame = GameManager::Instance().IsDefaultMode();
    // The main game looks the price up by the town being moved to, an event by the present one:
    // from town 3 they ask for 4 and 3.
    const int price =
        mainGame ? GameProgressStatics::GetGoldCostOfReset(town + 1) : EventMoves::GetGoldCostOfReset(town);
    goldResetBtnGo.label.SetText(std::to_string(price));
    descriptionTxt.SetKey("map_window_gowest_panel_description_top_notready");
    if (!mainGame) return;
    // From the first offer in town on, the description shrinks with its language like a title.
    descriptionTxt.SetBestFit(true);
    checkChangeArea();
}

/// Nothing can be carried into a new area, not even for gold.
void PopUpResetHandler::checkChangeArea() {
    const PioneerData& data = PioneersManager::Instance().currentData;
    const int nextTown = data.CityIndex + 1;
    // Position 0 marks the first town of an area. For any other next town the move stays within
    // the area, and the offer stands as offerMove left it.
    if (GameProgressStatics::GetCityIndexInArea(nextTown) != 0) return;

    goldResetBtnGo.SetActive(false);
    // Past the last town lies no area, only the ending.
    if (nextTown > GameProgressStatics::LAST_CITY_INDEX) return descriptionTxt.SetKey("map_remainingtime_end");
    // The area index counts from zero, so index 1 is written as 2.
    descriptionTxt.SetKey("map_window_gowest_panel_description_top_ready",
                          {std::to_string(GameProgressStatics::GetAreaIndex(nextTown) + 1)});
    pioneersProgress.UpdateAmount(data.CurrentPioneers, {});
    supportersProgress.UpdateAmount(data.Settlers, {});
}

}  // namespace game
