/*
 * Sets the sale window's texts and buttons once, in the constructor, and chooses its picture anew
 * at each UpdateOfferImage. Yes hides the window and then opens the shop, while no only hides it.
 */
#include "ui/popups/PopUpDiscountHandler.h"

#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "services/content/ContentBundles.h"
#include "store/ShopManager.h"

namespace game {
namespace {

constexpr int DISCOUNT_WITH_OWN_PICTURE = 1;

engine::Sprite downloadedOffer() {
    engine::Sprite picture = ContentBundles::Instance().AssetBundleOfferHandler.LoadSprite("OfferGo.svg");
    if (!picture) engine::LogWarning("Error loading the offer's picture at version {}", engine::Setting("version"));
    return picture;
}

}  // namespace

PopUpDiscountHandler::PopUpDiscountHandler() : PopUpHandler("ui/DiscountPopUp") {
    UpdatePopUpInfo([this] { openShop(); }, [this] { Hide(); });
    titleText.SetKey("discount_popup_title");
    descriptionText.SetKey("discount_popup_description");
    yesBtn.label.SetKey("discount_popup_shop");
    noBtn.label.SetKey("discount_popup_later");
}

void PopUpDiscountHandler::UpdateOfferImage() {
    const bool hasOwnPicture = engine::Prefs().GetInt("DiscountType") == DISCOUNT_WITH_OWN_PICTURE;
    // Another discount type skips the bundle, and so logs no warning. The sprite may still be
    // empty for the right type, when loading fails, so the next line tests the sprite and not the
    // type.
    const engine::Sprite picture = hasOwnPicture ? downloadedOffer() : engine::Sprite();
    offer.SetSprite(picture ? picture : "shop/offer-banner");
}

void PopUpDiscountHandler::openShop() {
    Hide();
    ShopManager::Instance().OpenShop();
}

}  // namespace game
