/*
 * Lays out the outlaws window and leaves its widgets public, so that they can be filled and
 * watched from outside.
 */
#pragma once

#include "economy/MeansPanel.h"
#include "economy/outlaws/OutlawHandler.h"
#include "profile/help/HelpButtonHandler.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The widgets of the outlaws window, which OutlawsManager works and an event dresses up.
class OutlawsWindow : public ObjectWindowHandler {
public:
    OutlawsWindow() : ObjectWindowHandler("economy/OutlawsWindow") {
        // The members below are initialised before this body runs, so the toggle already exists
        // and can take a label.
        showHired.Add<Label>("Label", "outlaws_showhired");
        Add<HelpButtonHandler>("Help", HelpIds::Outlaws);
    }

    Label& title = Add<Label>("Title", "outlaws_title");
    MeansPanel& means = Add<MeansPanel>("Means");
    engine::ScrollList<OutlawHandler>& posters = Add<engine::ScrollList<OutlawHandler>>("Posters");
    // Hidden until an update finds no poster to show.
    Label& allHiredText = AddHidden<Label>("AllHired", "outlaws_allhired");
    engine::Toggle& showHired = Add<engine::Toggle>("ShowHired");
};

}  // namespace game
