/*
 * Fills the two columns in which a local and a server record are compared, and passes the player's
 * choice on. UpdateSyncStatuses hands each record to its column, which shows figures from the main
 * game's progress or, without one, dashes and a dead button. The choice leaves the panel as
 * KeepLocalEvent or KeepCloudEvent; nothing is installed or saved here.
 */
#include "core/saving/SyncPanelManager.h"

#include "core/InfiniteNumber.h"
#include "core/record/ProgressDataHandler.h"

#include <numeric>

namespace game {

SyncContrastHandler::SyncContrastHandler(std::string titleKey, engine::Action keep) {
    Add<Label>("Heading", std::move(titleKey));
    Add<Label>("TownCaption", "sync_town");
    Add<Label>("GoldCaption", "sync_gold");
    Add<Label>("CardsCaption", "sync_cards");
    Add<Label>("CashCaption", "sync_profits");
    keepBtn.SetAction(std::move(keep));
}

// A missing record and one without main game progress are treated alike. Only the gold is read
// from the record itself.
void SyncContrastHandler::UpdateData(const ProgressDataHandler* data) {
    const EventModeProgressData* mainGame = data ? data->eventModeProgressData.Find(DEFAULT_EVENT_MODE) : nullptr;
    keepBtn.SetInteractable(mainGame != nullptr);
    if (!mainGame) {
        for (Label* text : {&cityTxt, &goldTxt, &cardsAmountTxt, &cashAmountTxt}) text->SetText("-");
        return;
    }
    const std::vector<int>& cards = mainGame->CardAmounts;
    // The index counts from 0, so index 4 shows as 5.
    cityTxt.SetText(std::to_string(mainGame->cityIndex + 1LL));
    goldTxt.SetText(std::to_string(data->gold));
    // The 0LL start value makes the sum 64 bits wide, so large card counts do not overflow an int.
    cardsAmountTxt.SetText(std::to_string(std::accumulate(cards.begin(), cards.end(), 0LL)));
    cashAmountTxt.SetText(InfiniteNumber(mainGame->cityProfits).ToStringMinimal());
}

SyncPanelManager::SyncPanelManager() : SimplePopUpHandler("core/SyncPanel") {
    Add<Label>("Title", "sync_title");
    Add<Label>("Description", "sync_description");
    closeBtn.SetActive(false);
}

void SyncPanelManager::Show() {
    SimplePopUpHandler::Show();
    // The server takes no save until the player has chosen.
    DisableClickOnFade();
    DisableKeyboardInput();
}

void SyncPanelManager::UpdateSyncStatuses(const ProgressDataHandler& local, const ProgressDataHandler* cloud) {
    cloudSyncHandler.UpdateData(cloud);
    localSyncHandler.UpdateData(&local);
}

}  // namespace game
