// PopUpManager's operations on its special windows.

#include "profile/accounts/PopUpCrossPlatformHandler.h"
#include "store/ShopItemData.h"
#include "ui/popups/BuyPopUps.h"
#include "ui/popups/PopUpDiscountHandler.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/PopUpNewsHandler.h"
#include "ui/popups/PopUpSaveHandler.h"
#include "ui/popups/PopUpTextFieldHandler.h"

namespace game {
namespace {

// Returns the window as its own type, so that a caller can go on to members which PopUpHandler
// lacks, such as inputField on the username window.
template <class Window>
Window& shown(Window& window) {
    window.Show();
    return window;
}

/// Shows a question whose no just closes it.
template <class Window>
Window& ask(Window& window, engine::Action yesAction, std::string titleStr, std::string descriptionStr) {
    // The window is captured by reference, which holds because the manager adds its windows once
    // and reuses them. Windows that override the form with one message still offer this one
    // through their using declarations.
    window.UpdatePopUpInfo(
        std::move(yesAction), [&window] { window.Hide(); }, std::move(titleStr), std::move(descriptionStr));
    return shown(window);
}

}  // namespace

PopUpCostHandler& PopUpManager::ShowCostBuyPopUp(Action buyAction, Action noAction, std::string titleStr,
                                                 std::string descriptionStr, int cost) {
    popUpCostHandler.UpdateCost(cost);
    // Unlike the windows that go through ask, this one takes the caller's own no, which must
    // therefore close it, for instance with CloseCostPopUp.
    popUpCostHandler.UpdatePopUpInfo(std::move(buyAction), std::move(noAction), std::move(titleStr),
                                     std::move(descriptionStr));
    return shown(popUpCostHandler);
}

PopUpImageHandler& PopUpManager::ShowImageBuyPopUp(const ShopItemData& item, Action buyAction, std::string titleStr,
                                                   std::string descriptionStr, bool isCostGold) {
    // The price becomes the caption of the yes button. It can be set before ask, because neither
    // UpdatePopUpInfo nor Show changes the captions.
    imgBuyPopUp.UpdateCost(item.cost, isCostGold);
    imgBuyPopUp.UpdateImages(item.icon);
    return ask(imgBuyPopUp, std::move(buyAction), std::move(titleStr), std::move(descriptionStr));
}

PopUpPatentsPackHandler& PopUpManager::ShowPatentsPackBuyPopUp(const ShopItemData& item, Action buyAction,
                                                               std::string titleStr, std::string descriptionStr,
                                                               bool isCostGold) {
    patentsPackPopUp.UpdateCost(item.cost, isCostGold);
    // The picture follows from the pack's id, and item.icon is not used.
    patentsPackPopUp.UpdatePack(item.id);
    return ask(patentsPackPopUp, std::move(buyAction), std::move(titleStr), std::move(descriptionStr));
}

PopUpTextFieldHandler& PopUpManager::ShowChangeUsernamePopUp(Action yesAction, std::string titleStr,
                                                             std::string descriptionStr) {
    // The window is reused, so the name typed last time would otherwise still be there.
    popUpChangeUsernameHandler.ClearTextField();
    return ask(popUpChangeUsernameHandler, std::move(yesAction), std::move(titleStr), std::move(descriptionStr));
}

PopUpTextFieldHandler& PopUpManager::ShowReportBugPopUp(Action yesAction, std::string titleStr,
                                                        std::string descriptionStr) {
    // Empties the email box along with the report.
    popUpReportBugHandler.ClearTextField();
    return ask(popUpReportBugHandler, std::move(yesAction), std::move(titleStr), std::move(descriptionStr));
}

PopUpTextFieldHandler& PopUpManager::ShowVoucherPopUp(Action yesAction, std::string titleStr) {
    // Going through the form with a title matters, because Return and the back key work only while
    // the title is active.
    return ask(popUpVoucherHandler, std::move(yesAction), std::move(titleStr), "");
}

PopUpHandler& PopUpManager::ShowMaintenancePopUp() {
    PopUpHandler& window = popUpMaintenanceHandler;
    // Only yes is given something to do. The nullptr goes to the no button and to the fade's close
    // callback alike.
    window.UpdatePopUpInfo([&window] { window.Hide(); }, nullptr, GetText("maintenance_title"),
                           GetText("maintenance_description"));
    window.yesBtn.label.SetKey("ok_generic_caps_exclamation");
    // Hidden only now, because Show has just brought both buttons back.
    shown(window).HideNoButton();
    return window;
}

PopUpNewsHandler& PopUpManager::ShowNewsPopUp(Action yesAction, std::string titleStr, std::string descriptionStr,
                                              std::string yesStr, engine::Sprite picture, int layoutIndex) {
    newsPopUp.UpdateBackground(std::move(picture));
    // Indexes 0 and 1 are used as they are, and any other, such as 2 or -1, falls back to 0.
    newsPopUp.ChangeLayout(layoutIndex);
    newsPopUp.ChangeYesText(std::move(yesStr));
    return ask(newsPopUp, std::move(yesAction), std::move(titleStr), std::move(descriptionStr));
}

PopUpCrossPlatformHandler& PopUpManager::ShowCrossPlatformPopUp() {
    popUpCrossPlatformHandler.UpdatePopUpInfo();
    popUpCrossPlatformHandler.Show();
    return popUpCrossPlatformHandler;
}

PopUpHandler& PopUpManager::ShowCrossPlatformWarningPopUp() {
    // Nothing is filled in here, so the window opens with what it last held until the caller sets
    // it through the returned reference.
    popUpCrossPlatformWarningHandler.Show();
    return popUpCrossPlatformWarningHandler;
}

PopUpSaveHandler& PopUpManager::ShowSavePopUp() {
    // Needs no filling, because its Show brings the countdown up to date.
    return shown(savePopUp);
}

PopUpDiscountHandler& PopUpManager::ShowDiscountPopUp() {
    // Chosen at each show, because the stored discount type may have changed since the last one.
    discountPopUp.UpdateOfferImage();
    return shown(discountPopUp);
}

SimplePopUpHandler& PopUpManager::ShowHelpPopUp(std::string newTxt) {
    // This window has no yes or no. Its cross hides it directly, as the manager does not subscribe
    // to its CloseEvent.
    simplePopUp.UpdateOnlyDescriptionText(std::move(newTxt));
    return shown(simplePopUp);
}

void PopUpManager::CloseCostPopUp() {
    // ClosePopUp reaches only the generic window, so an action given to a special window has to
    // call that window's own close function.
    popUpCostHandler.Hide();
}

void PopUpManager::CloseImgBuyPopUp() {
    imgBuyPopUp.Hide();
}

void PopUpManager::ClosePatentPackBuyPopUp() {
    patentsPackPopUp.Hide();
}

void PopUpManager::CloseNewsPopUp() {
    newsPopUp.Hide();
}

void PopUpManager::CloseChangeUsernamePopUp() {
    popUpChangeUsernameHandler.Hide();
}

void PopUpManager::CloseReportBugPopUp() {
    popUpReportBugHandler.Hide();
}

}  // namespace game
