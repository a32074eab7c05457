/*
 * Keeps track of who is hired, and pins up the posters of the current area. The posters, the two
 * lists of flags and the prices share one index, the slot, which a poster carries as managerIndex.
 * A click passes through onBuyRequest to a hire or to a question about firing, and the change is
 * then entered in listBought, announced by events and published to the tutorial. Each update sets
 * the posters and the badge from these lists and the player's means.
 */
#include "economy/outlaws/OutlawsManager.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "economy/EconomyData.h"
#include "economy/outlaws/OutlawsWindow.h"
#include "economy/pioneers/PioneerSpending.h"
#include "economy/pioneers/PioneersManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/RightToLeft.h"
#include "ui/tutorial/TutorialCondition.h"
#include "ui/widgets/MenuButton.h"

namespace game {
namespace {

using Role = OutlawHandler::ManagerRole;

bool canPay(const OutlawHandler& poster) {
    return poster.TypeOfCost == CostType::Cash ? MoneyHandler::Instance().HasEnoughCash(poster.Cost)
                                               : PioneersManager::Instance().HasEnoughPioneers(poster.Cost);
}

}  // namespace

OutlawsManager::OutlawsManager()
    : window(Add<OutlawsWindow>("Window")),
      openBtn(Add<MenuButton>("Open", "outlaws_title", "icons/outlaws", [this] { window.Show(); })) {
    notificationGo = openBtn.badge;
}

void OutlawsManager::OnCreate() {
    // The toggle's new value is ignored. ToggleShowAllOutlaws flips its own flag and sets the
    // toggle to match.
    window.showHired.ChangedEvent.Subscribe(*this, [this](bool) { ToggleShowAllOutlaws(); });
    window.ShowWindowEvent.Subscribe(*this, [this] {
        SetHasUnlocked(false);
        window.posters.ScrollTo(0);
    });
}

// A reset with gold leaves the hires as they are.
void OutlawsManager::Reset(bool withGold) {
    if (!withGold) ResetAllManagers();
}

void OutlawsManager::UpdateOutlawHandlers() {
    const int rows = static_cast<int>(GameProgressStatics::Instance().ActiveBusinessIds.size());
    // The list of managers points at these posters, so both must be emptied together.
    window.posters.DestroyChildren();
    managers.clear();

    // The order of pinning gives the slots, and saved hires and prices rely on it. With 10 rows
    // the managers have 0 to 9, the gap is 10, Quick Buy is 11, the accountants have 12 to 21 from
    // the last row to the first, and the discounts have 22 to 31.
    for (int row = 0; row < rows; ++row) pinPoster(Role::Manager, row);
    managers.push_back(nullptr);
    pinPoster(Role::Quick_Buy, 1);
    for (int row = rows - 1; row >= 0; --row) pinPoster(Role::Accountant, row);
    for (int row = 0; row < rows; ++row) pinPoster(Role::Discount, row);

    canBeBought.assign(managers.size(), false);
    ResetAllManagers();
}

void OutlawsManager::pinPoster(Role role, int row) {
    const OutlawTables& tables = Economy::Data().outlaws;
    const std::vector<int>& businessIds = GameProgressStatics::Instance().ActiveBusinessIds;
    // For the first three roles the enum value is the place in the gang. Quick_Buy lies beyond
    // those, and has to be looked up separately.
    const OutlawTables::Outlaw& outlaw =
        role == Role::Quick_Buy ? tables.QuickBuy() : tables.gangs.at(businessIds.at(row)).at(static_cast<int>(role));

    // The slot is the size before the poster is added, so each poster must be pushed exactly once.
    const int slot = static_cast<int>(managers.size());
    OutlawHandler& poster = window.posters.Append(slot, role, row, tables.managersCosts.at(slot));
    poster.SetLooks(outlaw.name, outlaw.portrait, currentBackgroundSprite);
    poster.posterBtn.SetAction([this, &poster] { onBuyRequest(poster); });
    managers.push_back(&poster);
}

void OutlawsManager::ResetAllManagers() {
    // Sized by the posters, so it must run after they are pinned.
    listBought.assign(managers.size(), false);
    publishHires();
}

void OutlawsManager::SetManagersBought(const std::vector<int>& bought) {
    ResetAllManagers();
    for (std::size_t slot = 0; slot < std::min(bought.size(), managers.size()); ++slot) {
        // This goes to onBought and not to hire, so a saved outlaw needs no means and leaves
        // lastOutlawBought alone. The gap is skipped, as are saved entries beyond the last slot.
        if (bought[slot] != 0 && managers[slot]) onBought(*managers[slot]);
    }
}

void OutlawsManager::ToggleShowAllOutlaws() {
    showingAllOutlaws = !showingAllOutlaws;
    window.showHired.SetOn(showingAllOutlaws);
}

/// The badge lights when a poster comes within reach, but stays lit only while one paid in cash is.
void OutlawsManager::updateManagersBtn() {
    const double cash = MoneyHandler::Instance().Cash.Amount();
    const double pioneers = PioneersManager::Instance().GetPioneersAvailable().Amount();
    bool cashFound = false;
    bool anyShown = false;
    for (OutlawHandler& poster : window.posters) {
        const int slot = poster.managerIndex;
        poster.SetActive(!listBought[slot] || showingAllOutlaws);
        anyShown = anyShown || poster.IsActive();
        if (listBought[slot]) {
            poster.SetAvailable(canFire(slot));
            continue;
        }
        const bool forCash = poster.TypeOfCost == CostType::Cash;
        const bool affordable = poster.CheckAvailability(forCash ? cash : pioneers);
        cashFound = cashFound || (affordable && forCash);
        // Only the step from too dear to affordable lights the badge. Otherwise it would come back
        // on the next update after opening the window had put it out.
        if (affordable && !canBeBought[slot]) SetHasUnlocked(true);
        canBeBought[slot] = affordable;
    }
    // After the loop, so that it has the last word over a poster that has just lit the badge.
    if (!cashFound) SetHasUnlocked(false);
    window.allHiredText.SetActive(!anyShown);
}

/// Only the latest hire can be fired, and only once between resets.
bool OutlawsManager::canFire(int slot) const {
    const EventModeProgressData& record = GameManager::Instance().ModeData();
    return listBought[slot] && record.lastOutlawBought == slot && !record.hasFiredOutlaw;
}

void OutlawsManager::onBuyRequest(OutlawHandler& poster) {
    if (listBought[poster.managerIndex]) {
        if (canFire(poster.managerIndex)) askToFire(poster);
    } else if (poster.TypeOfCost == CostType::Cash) {
        hire(poster);
    } else if (canPay(poster)) {
        // Pioneers go through a safety check first, and the hire is its callback. Cash is spent
        // without one.
        CheckSafetyToSpendInvestors(poster.Cost, poster.Guard([this, &poster] { hire(poster); }));
    }
}

void OutlawsManager::askToFire(OutlawHandler& poster) {
    const auto confirm = [this, fired = engine::Handle(poster)] {
        // The pop-up may outlast the poster or the right to fire, so both are tested again on
        // confirming.
        if (fired && canFire(fired->managerIndex)) fire(*fired);
        PopUpManager::Instance().ClosePopUp();
    };
    PopUpManager::Instance().ShowPopUp(confirm, JoinTexts({GetText("outlaws_firemanager_description"), "\n",
                                                           GetText("outlaws_firemanager_description_extra")}));
}

void OutlawsManager::hire(OutlawHandler& poster) {
    // For cash this is the only check. For pioneers it is the second, as their number may have
    // changed before the callback.
    if (!canPay(poster)) return;
    GameManager::Instance().ModeData().lastOutlawBought = poster.managerIndex;
    onBought(poster);
}

void OutlawsManager::onBought(OutlawHandler& poster) {
    // Entered before the events, so that listeners already find the outlaw in ListBought.
    listBought[poster.managerIndex] = true;
    BoughtOutlawEvent.Raise(poster);
    BoughtEvent.Raise();
    publishHires();
}

void OutlawsManager::fire(OutlawHandler& poster) {
    // From here on canFire refuses every slot, until the flag is cleared.
    GameManager::Instance().ModeData().hasFiredOutlaw = true;
    listBought[poster.managerIndex] = false;
    FiredOutlawEvent.Raise(poster);
    BoughtEvent.Raise();
    publishHires();
}

void OutlawsManager::publishHires() const {
    TutorialCondition::UpdateManagersBought(listBought);
}

}  // namespace game
