/*
 * Runs the yes and no window, which is filled by UpdatePopUpInfo, brought up by Show and answered
 * by buttons, fade or keys. Both forms with texts set their actions through the form without, and
 * each hides the other's labels, because one window serves for both. The button captions are left
 * alone.
 */
#include "ui/popups/PopUpHandler.h"

#include "engine/App.h"
#include "engine/Input.h"

namespace game {

PopUpHandler::PopUpHandler(std::string layout) : SimplePopUpHandler(std::move(layout)) {
    closeBtn.SetActive(false);
    titleText.SetBestFit(true);
}

void PopUpHandler::Show() {
    // An earlier user may have hidden a button, so whoever wants one hidden must do it after Show.
    yesBtn.SetActive(true);
    noBtn.SetActive(true);
    SimplePopUpHandler::Show();
}

void PopUpHandler::UpdatePopUpInfo(engine::Action yesAction, engine::Action noAction, std::string titleStr,
                                   std::string descriptionStr) {
    UpdatePopUpInfo(std::move(yesAction), std::move(noAction));
    titleText.SetText(std::move(titleStr));
    descriptionText.SetText(std::move(descriptionStr));
    titleText.SetActive(true);
    descriptionText.SetActive(true);
    onlyDescriptionText.SetActive(false);
}

void PopUpHandler::UpdatePopUpInfo(engine::Action yesAction, engine::Action noAction, std::string onlyDescriptionStr) {
    UpdatePopUpInfo(std::move(yesAction), std::move(noAction));
    titleText.SetActive(false);
    descriptionText.SetActive(false);
    UpdateOnlyDescriptionText(std::move(onlyDescriptionStr));
}

void PopUpHandler::UpdatePopUpInfo(engine::Action yesAction, engine::Action noAction) {
    yesBtn.SetAction(std::move(yesAction));
    // Copied and not moved, because the fade needs the same action on the next line.
    noBtn.SetAction(noAction);
    fadeHandler.RegisterCloseCallback(std::move(noAction));
}

void PopUpHandler::OnUpdate() {
    engine::Input& input = engine::Input::Instance();
    for (const auto& [key, button] : {std::pair{engine::Key::Return, &yesBtn}, std::pair{engine::Key::Back, &noBtn}}) {
        // A window with only a description has its title switched off, and so ignores both keys
        // here.
        if (!input.WentDown(key) || !titleText.IsActive() || !HearsKeys()) continue;
        // Return must not buy or send again under the busy overlay, where no tap could.
        if (key == engine::Key::Return && engine::App::Current().CoverOf(yesBtn)) continue;
        const int changesBefore = stackChanges();
        button->ClickEvent.Raise();
        // Whatever is on top now must get neither this press nor its release.
        if (stackChanges() != changesBefore) input.Consume(key);
    }
}

}  // namespace game
