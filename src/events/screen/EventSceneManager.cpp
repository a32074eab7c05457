/*
 * Switches the town between the main game and an event, or from one event to another. A call first
 * takes back what the last one changed, then, if given an event, swaps pictures, texts and
 * colours, hides buttons and adds an EventScreen. The changes made for an event go with notes in
 * undoSteps that refer to the nodes and managers concerned, so these must still exist when the
 * notes are played back.
 */
#include "events/screen/EventSceneManager.h"

#include "economy/EconomyData.h"
#include "economy/TownScreen.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/outlaws/OutlawsWindow.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "economy/upgrades/UpgradesWindow.h"
#include "events/EventData.h"
#include "events/screen/EventScreen.h"
#include "profile/ranks/RanksManager.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/boosters/SackBonusHandler.h"
#include "rewards/cards/CardBoostButtonHandler.h"
#include "rewards/cards/CardsAdButtonHandler.h"
#include "rewards/cards/CardsManager.h"
#include "rewards/daily/DailyLogInHandler.h"
#include "rewards/deeds/HeroicDeedsManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "store/offers/StarterPackManager.h"
#include "ui/widgets/BackgroundHandler.h"
#include "ui/widgets/CashMachine.h"
#include "ui/widgets/MenuButton.h"

namespace game {

void EventSceneManager::setUpEventModeElements(std::shared_ptr<const EventData> event) {
    PioneersManager::Instance().SetHasUnlocked(false);
    UpgradesManager::Instance().SetHasUnlocked(false);
    OutlawsManager::Instance().SetHasUnlocked(false);
    // Must come before any dressing: the notes made below record what they find, which has to be
    // the main game's state and not the previous event's.
    undoSteps.TakeAllBack();
    RanksManager::Instance().ShowEventTabs(event != nullptr);
    if (!event) return;

    dressTown(*event);
    dressWindows(*event);
    hideMainGameButtons();
    addEventScreen(std::move(event));
}

void EventSceneManager::dressTown(const EventData& event) {
    // These are put back from fixed names and loaders, not from what was there before, so a change
    // to the main game's pictures has to be made here too.
    undoSteps.Add([] {
        BackgroundHandler::Instance().loadBackground();
        ProfitBoosterHandler::Instance().SetPictures("characters/piano", "characters/piano-playing");
        SackBonusHandler::Instance().SetPictures("characters/sack", "characters/sack-open");
        AdsPanelHandler::Instance().stage.Init();
    });
    BackgroundHandler::Instance().changeBackground(event.Picture("background"));
    ProfitBoosterHandler::Instance().SetPictures(event.Picture("booster"), event.Picture("booster-playing"));
    SackBonusHandler::Instance().SetPictures(event.Picture("sack"), event.Picture("sack"));

    AdsPanelHandler& host = AdsPanelHandler::Instance();
    host.stage.girl.SetSprite(event.Picture("dancer"));
    host.stage.girlKicking.SetSprite(event.Picture("dancer"));
    swapKey(host.popUp.title, event.hostKey);
    // The band's singers take the host's place.
    if (event.layout == EventLayout::BandTour) hide(host.stage.girl);

    undoSteps.SwapPicture(CashMachine::Instance().icon, event.Picture("cash"));
    swapColor(rowColor, event.rowColor);
    swapColor(panelColor, event.panelColor);
}

void EventSceneManager::dressWindows(const EventData& event) {
    UpgradesWindow& upgrades = UpgradesManager::Instance().window;
    OutlawsManager& outlaws = OutlawsManager::Instance();
    undoSteps.SwapPicture(titleBoard, event.Picture("title-board"));
    for (MeansPanel* means : {&upgrades.means, &outlaws.window.means}) {
        undoSteps.SwapPicture(means->cashIcon, event.Picture("cash"));
        undoSteps.SwapPicture(means->pioneersIcon, event.Picture("pioneer"));
    }

    undoSteps.SwapPicture(upgrades.cashTab, event.Picture("cash"));
    undoSteps.SwapPicture(upgrades.pioneersTab, event.Picture("pioneer"));
    swapKey(upgrades.cashTab.label, event.UpgradesCashTabButtonCashKey);
    swapKey(upgrades.pioneersTab.label, event.economy->pioneers.PioneersCamelcasePlural);

    swapKey(outlaws.window.title, event.OutlawsHeaderKey);
    swapKey(outlaws.openBtn.label, event.OutlawsHeaderKey);
    // The undo clears the poster; it does not restore an earlier one.
    undoSteps.Add([&outlaws] { outlaws.currentBackgroundSprite = {}; });
    outlaws.currentBackgroundSprite = event.Picture("poster");
}

void EventSceneManager::hideMainGameButtons() {
    hide(TownScreen::Instance().placeBtn);
    hide(PioneersManager::Instance().openBtn);
    hide(CardsManager::Instance().openBtn);
    hide(CardBoostButtonHandler::Instance());
    hide(CardsAdButtonHandler::Instance());
    hide(DailyLogInHandler::Instance());
    hide(HeroicDeedsManager::Instance());
    hide(StarterPackManager::Instance());
}

void EventSceneManager::addEventScreen(std::shared_ptr<const EventData> event) {
    PioneersManager& pioneers = PioneersManager::Instance();
    // Both fields are noted before the screen exists, because its OnCreate overwrites
    // notificationGo. Noted afterwards, the event's badge would be taken for the main game's own.
    undoSteps.Add([&pioneers, own = pioneers.figures] { pioneers.figures = own; });
    undoSteps.Add([&pioneers, own = pioneers.notificationGo] { pioneers.notificationGo = own; });

    EventScreen& screen = Add<EventScreen>("Screen", std::move(event));
    undoSteps.Add([&screen] { screen.Destroy(); });
}

// The old key is copied as the note is made, so the order matters: with the new key set first, the
// undo would only restore that one.
void EventSceneManager::swapKey(Label& label, const std::string& key) {
    undoSteps.Add([&label, own = label.Key()] { label.SetKey(own); });
    label.SetKey(key);
}

// The undo leaves the node with no colour set, not with its former one, so this suits only nodes
// that carry none outside an event.
void EventSceneManager::swapColor(engine::Node& node, engine::Color newColor) {
    undoSteps.Add([&node] { node.SetColor(std::nullopt); });
    node.SetColor(newColor);
}

// Remembers whether the node was active, so a button that was already hidden when the event began
// stays hidden after it.
void EventSceneManager::hide(engine::Node& node) {
    undoSteps.Add([&node, wasActive = node.IsActive()] { node.SetActive(wasActive); });
    node.SetActive(false);
}

}  // namespace game
