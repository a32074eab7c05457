#pragma once

#include "store/shop/BoosterShelf.h"
#include "store/shop/CardShelf.h"
#include "store/shop/GoldPurse.h"
#include "store/shop/GoldShelf.h"
#include "ui/windows/TabManager.h"

namespace game {

/// The shop: a tab each for gold, cards and boosters.
class ShopWindow : public ObjectWindowHandler {
public:
    ShopWindow();

    void Show() override;
    void Hide() override;
    /// Cards, and all that has to do with them, are sold only in the main game.
    void UpdateForMode();

    GoldShelf& gold = Add<GoldShelf>("Gold");
    CardShelf& cards = Add<CardShelf>("Cards", CardShelf::PackPopUp::WithPackArt);
    BoosterShelf& boosters = Add<BoosterShelf>("Boosters");

private:
    Label& title = Add<Label>("Title", "iap_shop_title");
    GoldPurse& purse = Add<GoldPurse>("Purse");
    TextButton& goldTab = Add<TextButton>("GoldTab", "iap_tab_gold");
    TextButton& cardsTab = Add<TextButton>("CardsTab", "iap_tab_cards");
    TextButton& boostersTab = Add<TextButton>("BoostersTab", "iap_tab_boosters");
    TabManager& tabs = Add<TabManager>("Tabs");
};

}  // namespace game
