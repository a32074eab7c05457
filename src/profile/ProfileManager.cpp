/*
 * Builds the profile window and passes news and figures on to its tabs. The constructor creates
 * the pages and ties each to a tab button, and Initialise() subscribes to the events that refresh,
 * save or switch tabs. Money is fetched from MoneyHandler while the window is visible, whereas
 * counts, score and news are pushed in by callers at any time.
 */
#include "profile/ProfileManager.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "profile/SocialLinks.h"
#include "profile/StatisticsController.h"
#include "profile/accounts/AccountActions.h"
#include "profile/accounts/PrivacyActions.h"
#include "profile/family/FamilyRequests.h"
#include "profile/family/ParentController.h"
#include "profile/help/HelpController.h"
#include "profile/news/NewsAnnouncer.h"
#include "profile/news/NewsController.h"
#include "profile/settings/LanguageWindow.h"
#include "profile/settings/NotificationsWindowHandler.h"
#include "profile/settings/SettingsController.h"
#include "profile/settings/TermsWindowHandler.h"
#include "ui/widgets/MenuButton.h"
#include "ui/windows/TabManager.h"

namespace game {

// The window is initialised first, because the tab manager and the pages are added to it.
ProfileManager::ProfileManager()
    : window(Add<ObjectWindowHandler>("Window", "profile/ProfileWindow")),
      openBtn(Add<MenuButton>("Open", "profile_title", "icons/profile", [this] { window.Show(); })),
      tabMan(window.Add<TabManager>("Tabs")),
      statistics(window.Add<StatisticsController>("Stats")),
      news(window.Add<NewsController>("News")),
      helpCon(window.Add<HelpController>("Guide")) {
    window.Add<Label>("Title", "profile_title");
    auto& settings = window.Add<SettingsController>("Settings");
    auto& parentCon = window.Add<ParentController>("Family");

    // The tabs are added in the order of the Tab enum, whose values are what ChangeTab() is given.
    // A tab that moves here has to move there as well.
    addTab("Stats", "profile_tab_stats", statistics);
    // The badge starts hidden on the News button, and the settings page gets hold of it.
    settings.newsNotification = addTab("News", "profile_tab_news", news).AddHidden("Badge");
    addTab("Settings", "profile_tab_settings", settings);
    addTab("Links", "profile_tab_links", window.Add<SocialLinks>("Links"));
    addTab("Family", "profile_tab_family", parentCon);
    addTab("Guide", "profile_tab_help", helpCon);

    Add<StyleController>("Style");
    Add<LanguageWindow>("Language");
    Add<NotificationsWindowHandler>("Notifications");
    Add<TermsWindowHandler>("Terms");
    Add<AccountActions>("AccountActions");
    Add<PrivacyActions>("Privacy");
    Add<FamilyRequests>("FamilyRequests", parentCon);
    Add<NewsAnnouncer>("NewsAnnouncer");
}

// Ties a new button to its page and returns the button, so that the caller can hang something on
// it, as the news badge is.
engine::Node& ProfileManager::addTab(const std::string& name, const char* key, engine::Node& page) {
    auto& button = window.Add<TextButton>(name + "Tab", key);
    tabMan.AddTab(button, page);
    return button;
}

void ProfileManager::Initialise() {
    window.ShowWindowEvent.Subscribe(*this, &ProfileManager::updateMoney);
    // The volumes change with every step of a drag, so they are saved only now.
    window.HideWindowEvent.Subscribe(*this, [] { GameManager::Instance().saveCurrentState(); });
    // Help can be asked for while another tab or window is open, so the others are closed first.
    helpCon.ShowHelpEvent.Subscribe(*this, [this] { showOnlyTab(HelpTab); });
    // An open window goes back to its first tab when the language changes; a closed one is left
    // alone.
    TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, [this] {
        if (window.IsVisible()) tabMan.ChangeTab(StatisticsTab, true);
    });
}

void ProfileManager::OnUpdate() {
    timeSinceLastUpdate += engine::DeltaTime();
    // With frames of 0.4 the sum runs 0.4, 0.8, 1.2, and the third refreshes the money. Counting
    // then restarts from 0, without the 0.2 left over.
    if (timeSinceLastUpdate <= UPDATE_DELAY) return;
    timeSinceLastUpdate = 0;
    updateMoney();
}

void ProfileManager::updateMoney() {
    // A hidden window is skipped, which spares the formatting. Opening it calls this again through
    // ShowWindowEvent.
    if (window.IsVisible()) statistics.UpdateMoney(MoneyHandler::Instance());
}

void ProfileManager::showOnlyTab(Tab tab) {
    // Hiding comes before showing, or this window could be closed along with the others.
    WindowHandlerBase::HideAll();
    window.Show();
    tabMan.ChangeTab(tab, true);
}

void ProfileManager::UpdateResetCount(int count) {
    statistics.UpdateResetsCount(count);
}

void ProfileManager::UpdateUnlocksEarned(int count) {
    statistics.UpdateUnlocksEarned(count);
}

void ProfileManager::UpdateScore(double score) {
    statistics.UpdateScore(score);
}

void ProfileManager::UpdateNews(const std::vector<NewsContent>& newNews) {
    news.UpdateNews(newNews);
}

}  // namespace game
