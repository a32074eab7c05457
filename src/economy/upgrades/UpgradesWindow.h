/*
 * Builds the upgrades window and pairs each tab button with its page. The members are created in
 * the order of their declaration before the constructor's body runs, so the body can link them
 * freely.
 */
#pragma once

#include "economy/MeansPanel.h"
#include "economy/upgrades/UpgradeTabs.h"
#include "ui/windows/TabManager.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The widgets of the upgrades window, which UpgradesManager works and an event dresses up.
class UpgradesWindow : public ObjectWindowHandler {
public:
    UpgradesWindow() : ObjectWindowHandler("economy/UpgradesWindow") {
        // UpgradesManager looks its pages up by the active tab's number, so cash must be added
        // first and pioneers second, as in its Tabs.
        tabManager.AddTab(cashTab, cashPage);
        tabManager.AddTab(pioneersTab, pioneersPage);
        cashTab.SetSprite("icons/cash");
        pioneersTab.SetSprite("icons/pioneer");
        pioneersPage.notificationGo = pioneersTab.AddHidden("Badge");
    }

    Label& title = Add<Label>("Title", "upgrades_title");
    MeansPanel& means = Add<MeansPanel>("Means");
    TextButton& cashTab = Add<TextButton>("CashTab", "upgrades_tab_cash");
    TextButton& pioneersTab = Add<TextButton>("PioneersTab", "upgrades_pioneers_generic");
    CashUpgradesTabManager& cashPage = Add<CashUpgradesTabManager>("Cash");
    InvestorUpgradesTabManager& pioneersPage = Add<InvestorUpgradesTabManager>("Pioneers");
    TabManager& tabManager = Add<TabManager>("Tabs");
};

}  // namespace game
