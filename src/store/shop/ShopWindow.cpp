/*
 * Joins the three shelves into one tabbed window and brings them up to date whenever it is shown.
 * The shelves do their own work; the window decides when prices, scroll positions and visibility
 * are refreshed.
 */
#include "store/shop/ShopWindow.h"

#include "core/GameManager.h"
#include "rewards/cards/CardGrants.h"

namespace game {

// The gold tab must be added first, since Show opens the tab at index 0.
ShopWindow::ShopWindow() : ObjectWindowHandler("store/ShopWindow") {
    tabs.AddTab(goldTab, gold);
    tabs.AddTab(cardsTab, cards);
    tabs.AddTab(boostersTab, boosters);
}

void ShopWindow::Show() {
    ObjectWindowHandler::Show();
    // Whoever is sent here by another window is short of gold.
    tabs.ChangeTab(0, true);
    cards.OnShowIAP();
    CardGrants::Instance().calculateBoughtBoosters();
    boosters.UpdatePrices();
    for (engine::ScrollView* list : {&gold.scroll, &cards.scroll, &boosters.scroll}) list->ScrollTo(0);
    UpdateForMode();
}

void ShopWindow::Hide() {
    // The dot is cleared only if the window was really open, so hiding a closed shop does not lose
    // a notice the player has yet to see.
    if (IsVisible()) ShopManager::Instance().shopNotification.SetActive(false);
    ObjectWindowHandler::Hide();
}

void ShopWindow::UpdateForMode() {
    cardsTab.SetActive(GameManager::Instance().IsDefaultMode());
    boosters.UpdateVisibility();
    gold.UpdateGoldItemsInShop();
}

}  // namespace game
