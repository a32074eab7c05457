#pragma once

#include "core/InfiniteNumber.h"
#include "ui/popups/SimplePopUpHandler.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The patent cards that a move would earn.
class CardsProgressHandler : public engine::Node {
public:
    void UpdateAmount(int newAmount);
    /// Shows what a move would earn as things stand.
    void ShowEarned();

private:
    Label& amountTxt = Add<Label>("Amount");
};

/// A head count before and after the move.
class ProgressHandler : public engine::Node {
public:
    ProgressHandler(engine::Sprite picture, std::string nameKey);

    void UpdateAmount(const InfiniteNumber& currentAmount, const InfiniteNumber& newAmount);

    engine::Image& icon;
    Label& nameTxt;

private:
    Label& currentAmountTxt = Add<Label>("Current");
    Label& nextAmountTxt = Add<Label>("Next");
};

/// Shows what a move west would bring, and offers it free or for gold; or says how many pioneers
/// are still missing.
class PopUpResetHandler : public SimplePopUpHandler {
public:
    PopUpResetHandler();

    /// They are off while a move is being asked for, and come back with the next showing.
    void SetButtonsInteractable(bool interactable);

    Label& title = Add<Label>("Title", "map_gowest");
    engine::Image& picture = Add<engine::Image>("Picture", "scenery/move-west");
    TextButton& resetBtnGo = Add<TextButton>("Free", "reset_popup_free");
    TextButton& goldResetBtnGo = Add<TextButton>("Gold");
    ProgressHandler& pioneersProgress = Add<ProgressHandler>("Pioneers", "icons/pioneer", "upgrades_pioneers_generic");
    ProgressHandler& supportersProgress = Add<ProgressHandler>("Settlers", "icons/settler", "settlers_generic");

protected:
    void OnCreate() override;

private:
    void updateProgressValues();
    void checkResetButtons();
    void offerMove();
    void checkChangeArea();

    Label& descriptionTxt = Add<Label>("Description");
    CardsProgressHandler& cardsProgress = Add<CardsProgressHandler>("Cards");
    Label& NoConnectionGo = Add<Label>("NoConnection", "reset_popup_noconnection");
    Label& descriptionWhenNotAvailableGo = Add<Label>("NotYet", "reset_popup_notyet");
    Label& targetPioneersWhenNotAvailable = Add<Label>("Target");
};

}  // namespace game
