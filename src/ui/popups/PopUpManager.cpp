/*
 * Creates the message windows, and fills and shows the generic one. The shorter forms of ShowPopUp
 * pass closing() for each action they lack until they reach a form with two actions, and those end
 * in showGeneric. As that resets the captions and shows both buttons, a caller must make its
 * changes to them after ShowPopUp.
 */
#include "ui/popups/PopUpManager.h"

#include "profile/accounts/PopUpCrossPlatformHandler.h"
#include "ui/popups/BuyPopUps.h"
#include "ui/popups/PopUpDiscountHandler.h"
#include "ui/popups/PopUpNewsHandler.h"
#include "ui/popups/PopUpSaveHandler.h"
#include "ui/popups/PopUpTextFieldHandler.h"

namespace game {
namespace {

using Field = PopUpTextFieldHandler::Field;
constexpr Field USERNAME{"popup_username_placeholder", "popup_username_change", 24};
// The last value switches on the second box, for an email address, which the other two windows
// keep hidden.
constexpr Field BUG_REPORT{"popup_bug_placeholder", "popup_send", 1000, true};
constexpr Field VOUCHER{"popup_voucher_placeholder", "popup_voucher_redeem", 40};

}  // namespace

// These windows are added here because the header only declares their types, and Add needs the
// full definitions.
PopUpManager::PopUpManager()
    : popUpCostHandler(Add<PopUpCostHandler>("Cost")),
      imgBuyPopUp(Add<PopUpImageHandler>("Buy")),
      patentsPackPopUp(Add<PopUpPatentsPackHandler>("BuyPack")),
      popUpChangeUsernameHandler(Add<PopUpTextFieldHandler>("Username", "ui/UsernamePopUp", USERNAME)),
      popUpReportBugHandler(Add<PopUpTextFieldHandler>("ReportBug", "ui/ReportBugPopUp", BUG_REPORT)),
      popUpVoucherHandler(Add<PopUpTextFieldHandler>("Voucher", "ui/VoucherPopUp", VOUCHER)),
      newsPopUp(Add<PopUpNewsHandler>("News")),
      savePopUp(Add<PopUpSaveHandler>("Save")),
      discountPopUp(Add<PopUpDiscountHandler>("Discount")),
      popUpCrossPlatformHandler(Add<PopUpCrossPlatformHandler>("Account")) {
    // With a subscriber, the window's own ClosePopUp no longer hides it but only raises
    // CloseEvent, so the handler here has to do the hiding.
    popUpHandler.CloseEvent.Subscribe(*this, &PopUpManager::ClosePopUp);
}

PopUpHandler& PopUpManager::ShowPopUp(Action yesAction, Action noAction, std::string titleStr,
                                      std::string descriptionStr) {
    popUpHandler.UpdatePopUpInfo(std::move(yesAction), std::move(noAction), std::move(titleStr),
                                 std::move(descriptionStr));
    return showGeneric();
}

PopUpHandler& PopUpManager::ShowPopUp(Action yesAction, Action noAction, std::string onlyDescriptionStr) {
    popUpHandler.UpdatePopUpInfo(std::move(yesAction), std::move(noAction), std::move(onlyDescriptionStr));
    return showGeneric();
}

PopUpHandler& PopUpManager::ShowPopUp(Action yesAction, std::string titleStr, std::string descriptionStr) {
    return ShowPopUp(std::move(yesAction), closing(), std::move(titleStr), std::move(descriptionStr));
}

PopUpHandler& PopUpManager::ShowPopUp(Action yesAction, std::string onlyDescriptionStr) {
    return ShowPopUp(std::move(yesAction), closing(), std::move(onlyDescriptionStr));
}

PopUpHandler& PopUpManager::ShowPopUp(std::string titleStr, std::string descriptionStr) {
    // Two texts become three arguments here and four in the next form, with closing() behind both
    // yes and no.
    return ShowPopUp(closing(), std::move(titleStr), std::move(descriptionStr));
}

PopUpHandler& PopUpManager::ShowPopUp(std::string onlyDescriptionStr) {
    return ShowPopUp(closing(), std::move(onlyDescriptionStr));
}

void PopUpManager::ClosePopUp() {
    // Hide and not the window's ClosePopUp, which would raise CloseEvent and lead straight back
    // here.
    popUpHandler.Hide();
}

void PopUpManager::MakeOkBox(const std::string& captionKey) {
    // Only the button goes. The action for no stays registered with the fade.
    HideNoButton();
    popUpHandler.yesBtn.label.SetKey(captionKey);
}

void PopUpManager::MakeNotice(const std::string& captionKey) {
    HideYesButton();
    // The no button is changed through ChangeNoText, which takes finished words, so the key is
    // translated first.
    ChangeNoButtonText(GetText(captionKey));
}

void PopUpManager::DisableCloseOnInputOrInput() {
    popUpHandler.DisableKeyboardInput();
    popUpHandler.DisableClickOnFade();
}

engine::Action PopUpManager::closing() {
    return [this] { ClosePopUp(); };
}

PopUpHandler& PopUpManager::showGeneric() {
    // An earlier caller may have renamed the buttons, and UpdatePopUpInfo does not touch their
    // captions.
    popUpHandler.yesBtn.label.SetKey("popup_generic_yes");
    popUpHandler.noBtn.label.SetKey("popup_generic_no");
    popUpHandler.Show();
    return popUpHandler;
}

}  // namespace game
