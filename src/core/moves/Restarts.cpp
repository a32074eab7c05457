/*
 * Holds steps shared by the ways a run can start again. The functions keep no state of their own:
 * they read and change the managers through their singletons. A reset calls CountReset first, then
 * lets the managers reset, and ends with FinishReset, which passes on the figures that result.
 */
#include "core/moves/Restarts.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/Relays.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/EZUpgradeHandler.h"
#include "profile/ProfileManager.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "ui/popups/PopUpManager.h"
#include "ui/widgets/BackgroundHandler.h"

namespace game {

int CurrentTown() {
    return PioneersManager::Instance().currentData.CityIndex;
}

int MilestoneCount() {
    return static_cast<int>(PioneersManager::Instance().cityPioneerData.Cities.size());
}

void SetResetsCount(int count) {
    GameManager::Instance().resetsCount = count;
    ProfileManager::Instance().UpdateResetCount(count);
}

void CountReset() {
    // Adding 1.0 makes the sum a double, so a count already at the largest int cannot overflow
    // before Saturate brings it back into range.
    SetResetsCount(engine::Saturate<int>(GameManager::Instance().resetsCount + 1.0));
}

void ChangeArea(int newArea) {
    const GameManager& game = GameManager::Instance();
    BusinessesManager& businesses = BusinessesManager::Instance();
    if (game.IsDefaultMode()) BackgroundHandler::Instance().ChangeEra(newArea);
    GameProgressStatics::Instance().ChangeAreaData(newArea, businesses.GetAreaBusinessIds(newArea));
    businesses.SetCollectorAreas(newArea);
    // Comes after the area's data and collectors are set, so that the managers recalculate from
    // the new area.
    for (ManagerBase* manager : game.Managers()) manager->RecalculateArea();
    Relays::Instance().updateUnlockables();
}

void FinishReset(bool withGold) {
    ProfitBoosterHandler::Instance().ResetProfitBooster();
    Relays::Instance().updateUnlockables();
    Relays::Instance().onInvestorEffectivenessChanged();
    // Gold keeps the run, so the upgrader and the outlaw record below stay as they are.
    if (withGold) return;

    EZUpgradeHandler::Instance().ShowHide(false);
    EventModeProgressData& mode = GameManager::Instance().ModeData();
    mode.hasFiredOutlaw = false;
    mode.lastOutlawBought = -1;
}

// With no title key, the text is passed alone.
void ShowRefusal(const std::string& textKey, const std::string& titleKey) {
    PopUpManager& popUps = PopUpManager::Instance();
    const auto close = [] { GameManager::Instance().closePopUp(); };
    if (titleKey.empty()) {
        popUps.ShowPopUp(close, GetText(textKey));
    } else {
        popUps.ShowPopUp(close, GetText(titleKey), GetText(textKey));
    }
    popUps.MakeOkBox();
}

}  // namespace game
