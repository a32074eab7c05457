/*
 * Runs the event's map window and the pop-up for moving to the next milestone. The constructor
 * builds the widgets, OnCreate lends the number labels to PioneersManager, and OpenMapWindow and
 * OnUpdate redraw from the current town. Next opens the move pop-up, whose two buttons lead to
 * EventMoves, one directly and one through a price confirmation. The move itself is noticed in
 * OnUpdate, by comparing the current town with the one shown last.
 */
#include "events/maps/EventMapManager.h"

#include "core/GameManager.h"
#include "core/moves/EventMoves.h"
#include "core/moves/Restarts.h"
#include "economy/EconomyData.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/pioneers/PopUpResetHandler.h"
#include "events/EventDataManager.h"
#include "events/maps/EventMap.h"
#include "store/ShopManager.h"
#include "ui/audio/Sounds.h"
#include "ui/popups/PopUpManager.h"

namespace game {

// The drawing is added to the window, so the window must be declared before it in the class:
// members are initialised in that order.
EventMapManager::EventMapManager(const EventData& event)
    : event(event), drawing(EventMap::AddTo(window, event)), popUpResetHandler(Add<PopUpResetHandler>("Move")) {
    window.Add<Label>("PioneersName", event.economy->pioneers.PioneersCamelcasePlural);
    window.Add<Label>("SettlersName", event.economy->pioneers.SettlersCamelcasePlural);
    window.Add<engine::Image>("PioneersIcon", event.Picture("pioneer"));
    window.Add<engine::Image>("SettlersIcon", event.Picture("pioneer-hat"));
    window.Add<Label>("ClaimName", "map_claim");
    window.Add<TextButton>("Next", "event_map_next", [this] { CheckExpand(); });

    // The argument says whether the move is paid for with gold: false here, true in
    // RequestPaidGoWest.
    popUpResetHandler.resetBtnGo.SetAction([] { EventMoves::Instance().CheckGoWestEvent(false); });
    popUpResetHandler.goldResetBtnGo.SetAction([this] { RequestPaidGoWest(); });
}

void EventMapManager::OnCreate() {
    // Nothing in this class writes these four labels; it only hands them over.
    PioneerFigures& figures = PioneersManager::Instance().figures;
    figures.totalPioneersTxt = window.Add<Label>("Pioneers");
    figures.totalSupportersTxt = window.Add<Label>("Settlers");
    figures.claimPioneersTxt = window.Add<Label>("Claim");
    figures.targetPioneersTxt = window.Add<Label>("Target");
    dressMovePopUp();
}

void EventMapManager::dressMovePopUp() {
    const PioneerTables& words = event.economy->pioneers;
    const std::string& code = GameManager::Instance().currentEventMode;
    const EventInfoData* art = EventDataManager::Instance().GetEventInfoData(code);
    // Without art for the running mode, or without a start background in it, the pop-up keeps the
    // picture it has.
    if (art && art->popUpStartBg) popUpResetHandler.picture.SetSprite(art->popUpStartBg);
    popUpResetHandler.title.SetKey("event_map_next");
    popUpResetHandler.pioneersProgress.icon.SetSprite(event.Picture("pioneer"));
    popUpResetHandler.pioneersProgress.nameTxt.SetKey(words.PioneersCamelcasePlural);
    popUpResetHandler.supportersProgress.icon.SetSprite(event.Picture("pioneer-hat"));
    popUpResetHandler.supportersProgress.nameTxt.SetKey(words.SettlersCamelcasePlural);
}

void EventMapManager::OpenMapWindow() {
    // Must come before UpdateUI, which uses it as an index: at() would throw on the initial -1. It
    // also keeps OnUpdate from taking a move made while the window was closed for a new one.
    shownTown = CurrentTown();
    UpdateUI();
    window.Show();
}

void EventMapManager::OnUpdate() {
    if (!window.IsVisible()) return;
    // The exchange stores the present town and returns the one shown before. Going from 3 to 4
    // thus closes the pop-up and plays the sound once, as the next frame compares 4 with 4.
    if (std::exchange(shownTown, CurrentTown()) != CurrentTown()) {
        popUpResetHandler.Hide();
        PlaySound("reward");
    }
    UpdateUI();
}

void EventMapManager::UpdateUI() {
    const PioneerData& pioneers = PioneersManager::Instance().currentData;
    titleTxt.SetKey(event.MilestoneNames.at(shownTown));
    progressBar.SetValue(static_cast<float>(pioneers.ClaimPioneers.Amount() / pioneers.TargetPioneers.Amount()));
    drawing.UpdateUI(shownTown);
}

void EventMapManager::CheckExpand() {
    // Towns count from zero: of 10 milestones, town 8 can still move on, while town 9 gets the
    // refusal.
    if (CurrentTown() + 1 < MilestoneCount()) return popUpResetHandler.Show();
    ShowRefusal("popup_event_map_reset_finish_description", "popup_event_map_reset_finish_title");
}

void EventMapManager::RequestPaidGoWest() {
    ShopManager& wallet = ShopManager::Instance();
    const int price = EventMoves::GetGoldCostOfReset(CurrentTown());
    // Gold equal to the price is enough. With less, the shop is offered and no confirmation
    // appears; the callback closes both the pop-up and the map.
    if (wallet.CurrentGold() < price) {
        return wallet.OfferShop(Guard([this] {
            popUpResetHandler.Hide();
            window.Hide();
        }));
    }

    PopUpManager& popUps = PopUpManager::Instance();
    const auto close = [&popUps] { popUps.CloseCostPopUp(); };
    // Holds its own copy of close, which refers to the manager itself and not to a local object,
    // so both can run after this method has returned. No gold is taken here; the paid move is left
    // to EventMoves.
    const auto buy = [close] {
        close();
        EventMoves::Instance().CheckGoWestEvent(true);
    };
    popUps.ShowCostBuyPopUp(buy, close, GetText("popup_reset_withgold_title"),
                            GetText("popup_reset_withgold_description", {std::to_string(price)}), price);
}

}  // namespace game
