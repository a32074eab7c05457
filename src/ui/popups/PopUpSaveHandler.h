#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

/// Counts down to the next automatic save, and lets the player save now.
class PopUpSaveHandler : public PopUpHandler {
public:
    PopUpSaveHandler();

    void Show() override;

protected:
    void OnUpdate() override;

private:
    void UpdateNextSaveText();

    Label& nextSaveText = Add<Label>("NextSave");
    TextButton& saveBtn = Add<TextButton>("Save", "savewindow_save");
};

}  // namespace game
