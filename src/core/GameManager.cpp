/*
 * Brings the game up in stages and passes a few calls on to the components that do the work. The
 * constructor adds the children. OnCreate gathers the managers from the whole scene, initialises
 * them, and sets up the first area and the adverts. OnStart loads the saved game and then starts
 * what depends on the record, such as the rank and the terms.
 */
#include "core/GameManager.h"

#include "core/GameProgressStatics.h"
#include "core/ManagerBase.h"
#include "core/QuitQuestion.h"
#include "core/Relays.h"
#include "core/TermsPopUp.h"
#include "core/moves/EventMoves.h"
#include "core/moves/TownMoves.h"
#include "core/offline/Absences.h"
#include "core/saving/CloudSync.h"
#include "core/saving/LocalSaves.h"
#include "core/saving/RecordInstaller.h"
#include "economy/businesses/BusinessesManager.h"
#include "engine/Scenes.h"
#include "profile/ranks/RanksManager.h"
#include "profile/ranks/ScoreHandler.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "services/links/AttributionCallbacks.h"
#include "store/ads/AdsManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "store/shop/IAPAdToGold.h"
#include "ui/audio/GameManagerSoundHandler.h"
#include "ui/popups/ExitPopUpHandler.h"
#include "ui/popups/PopUpManager.h"
#include "ui/windows/LoadingOverlay.h"

namespace game {
namespace {

// Goes depth first, a parent ahead of its children and siblings in their order. OnCreate
// initialises the managers in the order found here.
void findManagers(engine::Node& parent, std::vector<ManagerBase*>& found) {
    for (const auto& child : parent.Children()) {
        if (auto* manager = dynamic_cast<ManagerBase*>(child.get())) found.push_back(manager);
        findManagers(*child, found);
    }
}

}  // namespace

// The overlay is held by reference, so it has to be added in the initialiser list, which makes it
// the first child.
GameManager::GameManager() : loadingOverlayAds(Add<LoadingOverlay>("AdvertBusy")) {
    Add<LocalSaves>("Saves");
    Add<CloudSync>("Cloud");
    Add<RecordInstaller>("Installer");
    Add<Absences>("Absences");
    Add<TownMoves>("Moves");
    Add<EventMoves>("EventMoves");
    Add<Relays>("Relays");
    Add<TermsPopUp>("Terms");
    Add<QuitQuestion>("Quit");
}

void GameManager::OnCreate() {
    ProfitBoosterHandler::Instance().Init();
    findManagers(engine::SceneRoot(), managers);
    for (ManagerBase* manager : managers) manager->Initialise();
    const int variant = AttributionCallbacks::Instance().MathTypeIndex;
    // A variant outside the range from 0 to MAX_UPGRADE_TYPE - 1 leaves the record's index as it
    // was.
    if (variant >= 0 && variant < ProgressDataHandler::MAX_UPGRADE_TYPE) progressData.UpgradeTypeIndex = variant;
    setUpFirstArea();

    AdsPanelHandler::Instance().Init();
    AdsPanelHandler::Instance().LateInit();
    Relays::Instance().addListeners();
    AdsManager::Instance().Initialize();
    AdsManager::Instance().SetOverlay(&loadingOverlayAds);
}

// Gives the statics area 0 and variant 0 to start from, before OnStart loads a game. The managers
// have to be initialised by then, since the business ids come from one of them.
void GameManager::setUpFirstArea() {
    const BusinessesManager& businesses = BusinessesManager::Instance();
    GameProgressStatics& statics = GameProgressStatics::Instance();
    statics.UpgradeTypeIndex = 0;
    statics.ChangeAreaData(0, businesses.GetAreaBusinessIds(0));
    statics.AllAreaBusinesses = businesses.GetBusinessToAllAreas();
}

void GameManager::OnStart() {
    Relays& relays = Relays::Instance();
    relays.onInvestorEffectivenessChanged();
    relays.updateUnlockables();
    // The rank and the terms below are read from the record, so they have to wait for this load.
    LocalSaves::Instance().LoadGame();

    BusinessesManager::Instance().updateBeltUI(false);
    ScoreHandler::Instance().SetCurrentRank(progressData.userRank);
    if (!progressData.clickedTermsPopUp) TermsPopUp::Instance().Show();
    GameManagerSoundHandler::Instance().ShowInitialVolumePopUp();
    relays.reportEarnedTrophies();
    IAPAdToGold::NotifyIfAvailable();
    ExitPopUpHandler::Instance().GetOtherGames();
    RanksManager::Instance().CheckOpenWeeklyPopUp();
    gameStartTime = engine::Now();
}

std::string GameManager::WithModePrefix(const std::string& eventName) const {
    // In a mode called "gold", "reset" becomes "gold_reset".
    return IsDefaultMode() ? eventName : currentEventMode + "_" + eventName;
}

void GameManager::saveCurrentState() {
    LocalSaves::Instance().saveCurrentState();
}

void GameManager::saveToCloud(bool force) {
    CloudSync::Instance().saveToCloud(force);
}

void GameManager::closePopUp() {
    // The pop-up is closed first, so that the sound handler hears of it when the place is free.
    PopUpManager::Instance().ClosePopUp();
    GameManagerSoundHandler::Instance().ClosedPopUps();
}

}  // namespace game
