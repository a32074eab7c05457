/*
 * Shows the time left until the next cloud save beside a button that saves at once. Both follow
 * CloudSync's timestamps, and are refreshed on Show and at every update.
 */
#include "ui/popups/PopUpSaveHandler.h"

#include "core/GameManager.h"
#include "core/saving/CloudSync.h"
#include "engine/Time.h"

namespace game {
namespace {

constexpr int SECONDS_BETWEEN_MANUAL_SAVES = 10;

}  // namespace

PopUpSaveHandler::PopUpSaveHandler() : PopUpHandler("ui/SavePopUp") {
    const auto close = [this] { Hide(); };
    // No closes too, although its button is hidden, because the fade and the back key use its
    // action.
    UpdatePopUpInfo(close, close);
    titleText.SetKey("savewindow_title");
    descriptionText.SetKey("savewindow_description");
    yesBtn.label.SetKey("popup_ok_generic_camelcase");
    saveBtn.SetAction([] { GameManager::Instance().saveToCloud(false); });
}

void PopUpSaveHandler::Show() {
    PopUpHandler::Show();
    // Has to follow PopUpHandler::Show, which brings both buttons back.
    HideNoButton();
    UpdateNextSaveText();
}

void PopUpSaveHandler::OnUpdate() {
    PopUpHandler::OnUpdate();
    UpdateNextSaveText();
}

void PopUpSaveHandler::UpdateNextSaveText() {
    const CloudSync& sync = CloudSync::Instance();
    const engine::Ticks now = engine::Now();
    // An overdue save reads 0, not a negative number.
    const engine::Ticks secondsLeft = std::max<engine::Ticks>(0, (sync.nextTsToSave - now) / engine::TICKS_PER_SECOND);
    nextSaveText.SetKey("savewindow_timeleft_seconds", {std::to_string(secondsLeft)});
    saveBtn.SetInteractable((now - sync.lastSaveToCloudTs) / engine::TICKS_PER_SECOND >= SECONDS_BETWEEN_MANUAL_SAVES);
}

}  // namespace game
