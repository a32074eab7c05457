#pragma once

#include "economy/pioneers/PopUpResetHandler.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

class BusinessHandler;

/// A button that is off until its businesses are open, for a reset would bring nothing before that.
class ResetButtonHandler : public engine::Component {
public:
    ResetButtonHandler(engine::Button& resetBtn, std::vector<int> slots)
        : resetBtn(resetBtn), collectorsToUnlock(std::move(slots)) {}

protected:
    void OnCreate() override;
    void OnEnable() override { check(); }

private:
    void check();

    engine::Button& resetBtn;
    std::vector<int> collectorsToUnlock;
};

/// The map of towns, over the pioneers' figures and the buttons to reset and to move on.
/// PioneersManager and ResetCounterHandler fill it in.
class PioneersWindow : public ObjectWindowHandler {
public:
    PioneersWindow();

    void ShowTown(int cityIndex);

    Label& totalPioneersTxt = Add<Label>("Pioneers");
    Label& totalSupportersTxt = Add<Label>("Settlers");
    Label& claimPioneersTxt = Add<Label>("Claim");
    Label& targetPioneersTxt = Add<Label>("Target");
    engine::Slider& progressBar = Add<engine::Slider>("Progress");
    Label& showTimeTxt = Add<Label>("Time");
    CardsProgressHandler& cardsProgress = AddHidden<CardsProgressHandler>("Cards");

    TextButton& resetBtn = Add<TextButton>("Reset", "map_reset");
    TextButton& goWestBtn = Add<TextButton>("GoWest", "map_gowest");
    /// Takes the place of the other two in the last town.
    TextButton& endingBtn = AddHidden<TextButton>("Ending", "map_ending");

private:
    Label& areaTownTxt = Add<Label>("Title");
};

}  // namespace game
