#include "core/saving/LocalSaves.h"

#include "core/GameManager.h"
#include "core/offline/OfflineProfitHandler.h"
#include "core/saving/CloudSync.h"
#include "core/saving/RecordInstaller.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "profile/ranks/ScoreHandler.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

/// A clock that is being corrected may step back by this much.
constexpr engine::Ticks CLOCK_TOLERANCE = 30 * engine::TICKS_PER_SECOND;

}  // namespace

bool LocalSaves::saveState(const char* filename) {
    ProgressDataHandler& record = GameManager::Instance().progressData;
    // CanSave comes first, so a locked game is not rolled back from here. The clock check may
    // itself replace the record, and then there is nothing left to write.
    if (!CanSave() || checkCheat(record.lastSaveTs)) return false;
    RecordInstaller::Instance().updateProgress();
    record.lang = TranslationManager::Instance().CurrentLanguageCode();
    engine::Prefs().SetString(filename, record.ToJsonStr());
    return true;
}

void LocalSaves::LoadGame() {
    if (engine::Prefs().HasKey(LAST_SAVE)) {
        LoadFile(LAST_SAVE);
    } else {
        RecordInstaller::Instance().initialiseGameState();
    }
    ScoreHandler::Instance().Initialise();
    // Gives a later rollback something to return to.
    if (!engine::Prefs().HasKey(LAST_RESET)) saveLastReset();
}

void LocalSaves::LoadFile(const char* filename) {
    if (tryToInstall(filename)) return;
    RecordInstaller& installer = RecordInstaller::Instance();
    installer.installFreshRecord();
    installer.ShowNotice(GetText("storage_problem_title"), GetText("save_unreadable_description"));
    isRecovering = true;
    TryToRecover();
}

bool LocalSaves::tryToInstall(const char* filename) {
    engine::Preferences& prefs = engine::Prefs();
    // Compares the text, not the pointers. A snapshot skips the clock check and starts its cycles
    // anew.
    const bool isSnapshot = std::string_view(filename) == LAST_RESET;
    const std::string text = prefs.GetString(filename);
    bool needsSaving = false;
    try {
        needsSaving = RecordInstaller::Instance().loadState(ProgressDataHandler(engine::ParseJson(text)), !isSnapshot);
    } catch (const std::exception& error) {
        engine::LogError("Something went wrong: {}", error.what());
        prefs.SetString(isSnapshot ? UNREADABLE_RESET : UNREADABLE_SAVE, text);
        lockSaveForError = true;
        return false;
    }

    CloudSync::Instance().requestLogIn(nullptr, true);
    if (needsSaving) saveState(filename);
    if (!prefs.HasKey(OfflineProfitHandler::PREFS_KEY_FIRST_TIMER)) OfflineProfitHandler::Instance().Show();
    return true;
}

void LocalSaves::TryToRecover() {
    if (!lockSaveForError) isRecovering = false;
    if (!isRecovering) return;
    // The server's copy, if it has one, is installed before the callback runs.
    CloudSync::Instance().LoadFromCloud(Guard([this] { FinishRecovery(); }));
}

// Clearing the flag makes a second answer harmless. A lock that is still set means no copy went
// in.
void LocalSaves::FinishRecovery() {
    if (std::exchange(isRecovering, false) && lockSaveForError) fallBackOnSnapshot();
}

void LocalSaves::fallBackOnSnapshot() {
    RecordInstaller& installer = RecordInstaller::Instance();
    installer.abandonEvent();
    if (!engine::Prefs().HasKey(LAST_RESET) || !tryToInstall(LAST_RESET)) {
        // With no copy left anywhere, a new game is the best there is.
        lockSaveForError = false;
        installer.installFreshRecord();
        saveLastReset();
    }
    installer.finishReplacing();
}

void LocalSaves::OnFocus(bool focused) {
    if (focused) checkCheat(GameManager::Instance().progressData.lastSaveTs);
}

// With a save at 12:00:00, a clock at 11:59:40 passes and one at 11:59:20 counts as behind.
bool LocalSaves::checkCheat(engine::Ticks lastTimestamp) {
    const bool isBehind = engine::Now() + CLOCK_TOLERANCE < lastTimestamp;
    // The rollback saves, and saving checks the clock again; the flag keeps that from starting
    // another rollback.
    if (isBehind && !isRollingBack) {
        isRollingBack = true;
        revertToLastReset();
        isRollingBack = false;
        showClockPopUp();
    }
    // Set last, because revertToLastReset clears it so that it can save.
    isCheat = isBehind;
    return isBehind;
}

void LocalSaves::revertToLastReset() {
    // The snapshot is of the main game, and would not fit an event's rows.
    RecordInstaller::Instance().leaveEvent();
    isCheat = false;
    engine::Preferences& prefs = engine::Prefs();
    if (!prefs.HasKey(LAST_RESET) || !tryToInstall(LAST_RESET)) {
        // A missing or damaged snapshot must not cost the whole game.
        prefs.SetString(LAST_RESET, prefs.GetString(LAST_SAVE));
        // Loading the copy under the snapshot's name skips the clock check that the save would
        // fail again.
        LoadFile(LAST_RESET);
    }
    saveLastReset();
    RecordInstaller::Instance().finishReplacing();
}

// Closing the pop-up leaves isCheat alone, so saving stays refused until a later check finds the
// clock right.
void LocalSaves::showClockPopUp() {
    showCheatPopUp = true;
    PopUpManager& popUps = PopUpManager::Instance();
    const auto hideCheatPopUp = [this] {
        showCheatPopUp = false;
        PopUpManager::Instance().ClosePopUp();
    };
    popUps.ShowPopUp(hideCheatPopUp, GetText("checkfile_clockchanged"));
    popUps.MakeOkBox();
    popUps.DisableCloseOnInputOrInput();
}

}  // namespace game
