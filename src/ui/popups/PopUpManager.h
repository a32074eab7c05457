#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

class PopUpCostHandler;
class PopUpCrossPlatformHandler;
class PopUpDiscountHandler;
class PopUpImageHandler;
class PopUpNewsHandler;
class PopUpPatentsPackHandler;
class PopUpSaveHandler;
class PopUpTextFieldHandler;
struct ShopItemData;

/// Every message box goes through here. There is one generic window and no queue: a new message
/// replaces the one on screen, and the earlier caller's actions are dropped.
///
/// Texts come already translated. An action that the caller gives must close the window itself;
/// where a form takes none, that button closes it.
class PopUpManager : public engine::Component, public engine::Singleton<PopUpManager> {
public:
    using Action = engine::Action;

    PopUpManager();

    PopUpHandler& ShowPopUp(Action yesAction, Action noAction, std::string titleStr, std::string descriptionStr);
    PopUpHandler& ShowPopUp(Action yesAction, Action noAction, std::string onlyDescriptionStr);
    PopUpHandler& ShowPopUp(Action yesAction, std::string titleStr, std::string descriptionStr);
    PopUpHandler& ShowPopUp(Action yesAction, std::string onlyDescriptionStr);
    PopUpHandler& ShowPopUp(std::string titleStr, std::string descriptionStr);
    PopUpHandler& ShowPopUp(std::string onlyDescriptionStr);
    void ClosePopUp();

    /// These hold from after a show until the next.
    void HideYesButton() { popUpHandler.HideYesButton(); }
    void HideNoButton() { popUpHandler.HideNoButton(); }
    void ChangeYesButtonText(std::string newString) { popUpHandler.ChangeYesText(std::move(newString)); }
    void ChangeNoButtonText(std::string newString) { popUpHandler.ChangeNoText(std::move(newString)); }
    /// Turns the question just shown into a message: yes is its only button, and reads as that key.
    void MakeOkBox(const std::string& captionKey = "ok_generic_caps_exclamation");
    /// The same with no as the only button.
    void MakeNotice(const std::string& captionKey = "popup_ok_generic_camelcase");
    /// Neither the back key's release nor the fade closes the window, until it is next hidden.
    void DisableCloseOnInputOrInput();

    // The special windows. Each is refilled at every show, like the generic one.
    PopUpCostHandler& ShowCostBuyPopUp(Action buyAction, Action noAction, std::string titleStr,
                                       std::string descriptionStr, int cost);
    PopUpImageHandler& ShowImageBuyPopUp(const ShopItemData& item, Action buyAction, std::string titleStr,
                                         std::string descriptionStr, bool isCostGold);
    PopUpPatentsPackHandler& ShowPatentsPackBuyPopUp(const ShopItemData& item, Action buyAction, std::string titleStr,
                                                     std::string descriptionStr, bool isCostGold);
    PopUpTextFieldHandler& ShowChangeUsernamePopUp(Action yesAction, std::string titleStr, std::string descriptionStr);
    PopUpTextFieldHandler& ShowReportBugPopUp(Action yesAction, std::string titleStr, std::string descriptionStr);
    PopUpTextFieldHandler& ShowVoucherPopUp(Action yesAction, std::string titleStr);
    PopUpHandler& ShowMaintenancePopUp();
    PopUpNewsHandler& ShowNewsPopUp(Action yesAction, std::string titleStr, std::string descriptionStr,
                                    std::string yesStr, engine::Sprite picture, int layoutIndex);
    PopUpCrossPlatformHandler& ShowCrossPlatformPopUp();
    /// The caller gives it its words and actions.
    PopUpHandler& ShowCrossPlatformWarningPopUp();
    PopUpSaveHandler& ShowSavePopUp();
    PopUpDiscountHandler& ShowDiscountPopUp();
    SimplePopUpHandler& ShowHelpPopUp(std::string newTxt);

    void CloseCostPopUp();
    void CloseImgBuyPopUp();
    void ClosePatentPackBuyPopUp();
    void CloseNewsPopUp();
    void CloseChangeUsernamePopUp();
    void CloseReportBugPopUp();

    PopUpHandler& popUpHandler = Add<PopUpHandler>("PopUp");
    PopUpCostHandler& popUpCostHandler;
    PopUpImageHandler& imgBuyPopUp;
    PopUpPatentsPackHandler& patentsPackPopUp;
    PopUpTextFieldHandler& popUpChangeUsernameHandler;
    PopUpTextFieldHandler& popUpReportBugHandler;
    PopUpTextFieldHandler& popUpVoucherHandler;
    PopUpNewsHandler& newsPopUp;
    PopUpSaveHandler& savePopUp;
    PopUpDiscountHandler& discountPopUp;
    PopUpCrossPlatformHandler& popUpCrossPlatformHandler;
    PopUpHandler& popUpCrossPlatformWarningHandler = Add<PopUpHandler>("AccountWarning", "profile/AccountWarning");
    PopUpHandler& popUpMaintenanceHandler = Add<PopUpHandler>("Maintenance", "ui/MaintenancePopUp");
    SimplePopUpHandler& simplePopUp = Add<SimplePopUpHandler>("Help", "ui/HelpPopUp");

private:
    Action closing();
    PopUpHandler& showGeneric();
};

}  // namespace game
