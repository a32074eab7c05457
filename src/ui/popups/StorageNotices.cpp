#include "ui/popups/StorageNotices.h"

#include "engine/io/Preferences.h"

namespace game {
namespace {

const char* descriptionOf(engine::StorageProblem problem) {
    switch (problem) {
        case engine::StorageProblem::WasUnreadable: return "storage_unreadable_description";
        case engine::StorageProblem::WasRemade: return "storage_rewritten_description";
        case engine::StorageProblem::WriteFailed: break;
    }
    return "storage_write_failed_description";
}

}  // namespace

// A store found damaged at launch is told before the scene is first seen, ahead of its first question.
void StorageNotices::OnStart() {
    tell();
}

void StorageNotices::OnLateUpdate() {
    tell();
}

void StorageNotices::tell() {
    if (telling) {
        // Put back on top without popping in again, when something opened over it or hid every window.
        if (!popUp.IsTop()) popUp.ObjectWindowHandler::Show();
        return;
    }
    const std::optional<engine::StorageProblem> problem = engine::Prefs().TakeProblem();
    if (!problem) return;

    const auto close = [this] {
        telling = false;
        popUp.Hide();
    };
    popUp.UpdatePopUpInfo(close, close, GetText("storage_problem_title"), GetText(descriptionOf(*problem)));
    popUp.Show();
    popUp.HideNoButton();
    popUp.ChangeYesText(GetText("ok_generic_caps_exclamation"));
    telling = true;
}

}  // namespace game
