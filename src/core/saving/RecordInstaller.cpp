#include "core/saving/RecordInstaller.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "core/Relays.h"
#include "core/moves/Restarts.h"
#include "core/offline/Absences.h"
#include "core/offline/OfflineProfitHandler.h"
#include "core/saving/CloudSync.h"
#include "core/saving/LiveState.h"
#include "core/saving/LocalSaves.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/io/Preferences.h"
#include "events/EventModeSwitch.h"
#include "profile/settings/SettingsController.h"
#include "rewards/cards/CardGrants.h"
#include "rewards/daily/DailyCheckIn.h"
#include "rewards/deeds/AchievementsManager.h"
#include "rewards/deeds/HeroicDeedsManager.h"
#include "services/analytics/AnalyticsSdkAdapter.h"
#include "store/ShopManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "store/offers/StarterPackManager.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/GameManagerSoundHandler.h"
#include "ui/popups/PopUpHandler.h"
#include "ui/text/RightToLeft.h"

namespace game {
namespace {

/// By this area a player has owned every kind of business.
constexpr int ALL_BUSINESSES_AREA = 4;
constexpr int BUSINESS_KINDS = 20;

/// While it lasts, purchases cost nothing, show nothing, report nothing and save nothing.
class Replay {
public:
    Replay() { setLive(false); }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;
    ~Replay() { setLive(true); }

private:
    static void setLive(bool live) {
        MoneyHandler::Instance().CanSpend = live;
        PioneersManager::Instance().CanSpend = live;
        ShopManager::Instance().CanSpend = live;
        BusinessesManager::Instance().IsBonusPopUpActive = live;
        AnalyticsSdkAdapter::Instance().CanLog = live;
        LocalSaves::Instance().isSaveFileUnlocked = live;
    }
};

/// A list that cannot be read is kept as its text, in the new one's first place.
engine::Json unplayableEvents() {
    const std::string text = engine::Prefs().GetString(LocalSaves::UNPLAYABLE_EVENTS, "[]");
    try {
        engine::Json list = engine::ParseJson(text);
        if (list.is_array()) return list;
    } catch (const std::exception&) {
    }
    return engine::Json::array({{{"text", text}}});
}

/// Takes a mode's progress out of the live record and keeps it on this device. The record is saved without it
/// once the main game is back in.
void putAsideEventProgress(const std::string& mode) {
    ProgressDataHandler& record = GameManager::Instance().progressData;
    if (!record.eventModeProgressData.contains(mode)) return;
    ProgressDataHandler copy = record;
    engine::Json progress = engine::ParseJson(copy.ToJsonStr()).at("eventModeProgressData").at(mode);
    engine::Json list = unplayableEvents();
    list.push_back({{"mode", mode}, {"putAside", engine::Now()}, {"progress", std::move(progress)}});
    // Written first, so that a crash in between leaves it in both places rather than in neither.
    engine::Prefs().SetString(LocalSaves::UNPLAYABLE_EVENTS, engine::WriteJson(list));
    record.eventModeProgressData.erase(mode);
}

/// Which game a record belongs to, and the town that it has come to.
std::pair<engine::Ticks, int> whereabouts(const ProgressDataHandler& record) {
    return {record.InstalledDate, record.eventModeProgressData.at(DEFAULT_EVENT_MODE).cityIndex};
}

}  // namespace

RecordInstaller::RecordInstaller() : notice(Add<PopUpHandler>("Notice")) {}

bool RecordInstaller::loadState(ProgressDataHandler newData, bool checkMachineClock) {
    GameManager& game = GameManager::Instance();
    LocalSaves& saves = LocalSaves::Instance();
    // Until it is in whole, the managers hold a mixture of two games.
    saves.lockSaveForError = true;
    CheckPlayable(newData, game.currentEventMode);
    game.progressData = std::move(newData);

    bool needsSaving = false;
    {
        const Replay replay;
        // A rollback installs a record of its own.
        if (!checkMachineClock || !saves.checkCheat(game.progressData.lastSaveTs)) {
            needsSaving = install(checkMachineClock);
            // A change of mode installs the live record anew, and must not unlock a stand-in.
            saves.lockSaveForError = game.progressData.InstalledDate == standInGame;
        }
        AdsPanelHandler::Instance().RefreshActiveState();
        PioneersManager::Instance().ForceCheck();
    }
    afterInstalling();
    return needsSaving;
}

bool RecordInstaller::install(bool checkMachineClock) {
    GameManager& game = GameManager::Instance();
    Absences& absences = Absences::Instance();
    // Taken first, as the managers go on to write into the record.
    const Absences::Absence absence = absences.AbsenceInRecord();
    // What the town showed until now belongs to the game that is being replaced.
    engine::Unsettle();

    InstallLiveState(checkMachineClock);
    if (checkMachineClock) DailyCheckIn::Instance().checkDailyReward(game.progressData, false);
    Relays::Instance().onInvestorEffectivenessChanged();
    // An advert that is still playing must not double what another mode or game earned.
    OfflineProfitHandler::Instance().UpdateInfo(0, {});
    OfflineProfitHandler::Instance().Hide();

    const bool paid = absences.showOfflineProfits(absence, true);
    CardGrants::Instance().calculateBoughtBoosters();
    return checkMachineClock || paid;
}

void RecordInstaller::afterInstalling() {
    GameManager::Instance().UpdatePatentDailyPurchasesEvent.Raise();
    HeroicDeedsManager::Instance().CheckIfHasUnlocked();
    if (GameProgressStatics::GetAreaIndex(PioneersManager::Instance().currentData.CityIndex) >= ALL_BUSINESSES_AREA) {
        GetAchievement(AchievementIds::Businessman).SetProgress(BUSINESS_KINDS);
    }
    CloudSync::Instance().CheckUserLastSave();
}

bool RecordInstaller::updateProgress() {
    if (!LocalSaves::Instance().CanSave()) return false;
    CollectLiveState();
    return true;
}

void RecordInstaller::initialiseGameState() {
    LocalSaves& saves = LocalSaves::Instance();
    const auto [pioneersTarget, cashTarget] = FirstTownTargets();
    PioneerData& pioneers = PioneersManager::Instance().currentData;
    pioneers.TargetPioneers.SetAmount(std::trunc(pioneersTarget));
    pioneers.CurrentTargetPopulation = pioneers.TargetPioneers;
    pioneers.TargetCash.SetAmount(cashTarget);
    pioneers.AreaTotalEarningsOnReset = {};
    saves.isSaveFileUnlocked = true;
    saves.saveCurrentState();

    CloudSync::Instance().requestLogIn(nullptr, true);
    engine::Prefs().DeleteKey(OfflineProfitHandler::PREFS_KEY_FIRST_TIMER);
    OfflineProfitHandler::Instance().Show();
    StarterPackManager::Instance().SetUp(StarterPackManager::NOT_SHOWN, 0);
    DailyCheckIn::Instance().checkDailyReward(GameManager::Instance().progressData, false);
}

void RecordInstaller::installFreshRecord() {
    ProgressDataHandler fresh;
    fresh.lastSaveTs = engine::Now();
    fresh.MusicVolume = AudioController::Instance().MusicVolume();
    fresh.SfxVolume = AudioController::Instance().SfxVolume();
    if (LocalSaves::Instance().lockSaveForError) {
        standInGame = fresh.InstalledDate;
        // A newcomer's questions would bury the notice of what has happened.
        fresh.clickedTermsPopUp = fresh.muteAsked = fresh.hidTutorial = true;
    }

    GameManager::Instance().progressData = std::move(fresh);
    {
        const Replay replay;
        install(false);
        PioneersManager::Instance().ForceCheck();
    }
    afterInstalling();
}

void RecordInstaller::leaveEvent() {
    if (GameManager::Instance().IsDefaultMode()) return;
    EventModeSwitch::Instance().ChangeEventMode(DEFAULT_EVENT_MODE);
}

void RecordInstaller::abandonEvent() {
    if (GameManager::Instance().IsDefaultMode()) return;
    LocalSaves::Instance().saveCurrentState();
    const SavesHeld held;
    leaveEvent();
}

bool RecordInstaller::replaceGame(ProgressDataHandler newData, bool checkMachineClock) {
    GameManager& game = GameManager::Instance();
    try {
        const auto before = whereabouts(game.progressData);
        loadState(std::move(newData), checkMachineClock);
        // A rollback must never lead into the game that was given up, or a town that was left.
        if (whereabouts(game.progressData) != before) LocalSaves::Instance().saveLastReset();
        return true;
    } catch (const std::exception& error) {
        engine::LogError("Something went wrong: {} {}", game.currentEventMode, error.what());
        if (game.IsDefaultMode()) {
            installFreshRecord();
            registerError(error.what());
        } else {
            leaveFailedEvent(dynamic_cast<const std::invalid_argument*>(&error) != nullptr);
        }
        return false;
    }
}

void RecordInstaller::leaveFailedEvent(bool progressIsUnplayable) {
    // A step after the install may have failed, with saving unlocked, and nothing of this may be saved until the
    // main game is back in.
    LocalSaves::Instance().lockSaveForError = true;
    // Every join would fail on it again, so the event starts afresh, and nothing of the old run is lost. It goes
    // before the way back, which posts the record: the server would rank the player by what cannot be played.
    if (progressIsUnplayable) putAsideEventProgress(GameManager::Instance().currentEventMode);
    leaveEvent();
    // The main game may have failed to go back in, and then the player is reading why.
    if (!GameManager::Instance().IsDefaultMode() || LocalSaves::Instance().IsLocked()) return;
    if (!progressIsUnplayable) return ShowRefusal("event_load_failed");
    ShowNotice(GetText("storage_problem_title"), GetText("event_progress_put_aside_description"));
}

void RecordInstaller::handleForceLoad(ProgressDataHandler newProgressData, bool forceDefault) {
    if (forceDefault) abandonEvent();
    replaceGame(std::move(newProgressData), !GameManager::Instance().IsDefaultMode());
    GameManagerSoundHandler::Instance().ClosedPopUps();
    finishReplacing();
}

void RecordInstaller::finishReplacing() {
    LocalSaves::Instance().saveCurrentState();
    BusinessesManager::Instance().updateBeltUI(false);
    Relays::Instance().UpdateAllNotificationSettings();
    SettingsController::Instance().UpdateNotificationsSprite();
    PioneersManager::Instance().ForceCheckOnLoad();
}

void RecordInstaller::registerError(const std::string& message) {
    LocalSaves::Instance().lockSaveForError = true;
    engine::LogError("{}", message);
    // Each line is formed by itself, so that in Farsi the English ones keep their order and the blank ones stay.
    const std::string familyId = " Send us your Family ID : " + engine::Prefs().GetString("uid");
    ShowNotice(GetText("register_error_title"),
               JoinLines({GetText("register_error_description"), "", message, "", familyId}));
}

void RecordInstaller::ShowNotice(std::string title, std::string description) {
    notice.UpdatePopUpInfo([this] { notice.Hide(); }, nullptr, std::move(title), std::move(description));
    notice.Show();
    notice.HideNoButton();
    notice.yesBtn.label.SetKey("ok_generic_caps_exclamation");
    notice.DisableClickOnFade();
    notice.DisableKeyboardInput();
}

}  // namespace game
