#pragma once

#include "core/ManagerBase.h"

#include <vector>

namespace game {

class HelpController;
class MenuButton;
class NewsController;
class StatisticsController;
class TabManager;
class WindowHandlerBase;
struct NewsContent;

/// The profile window with its six tabs, and its button in town. The windows and the requests that
/// the tabs lead to are its children too.
class ProfileManager : public ManagerBase, public engine::Singleton<ProfileManager> {
public:
    ProfileManager();

    void Initialise() override;
    void Reset(bool /*withGold*/) override { updateMoney(); }

    void UpdateResetCount(int count);
    void UpdateUnlocksEarned(int count);
    void UpdateScore(double score);
    void UpdateNews(const std::vector<NewsContent>& newNews);

    /// These close every other window first.
    void ShowSocialLinksTab() { showOnlyTab(LinksTab); }
    void ShowFamilyTab() { showOnlyTab(FamilyTab); }

    WindowHandlerBase& window;
    MenuButton& openBtn;

protected:
    void OnUpdate() override;

private:
    enum Tab { StatisticsTab, NewsTab, SettingsTab, LinksTab, FamilyTab, HelpTab };

    static constexpr float UPDATE_DELAY = 1;

    engine::Node& addTab(const std::string& name, const char* key, engine::Node& page);
    void showOnlyTab(Tab tab);
    void updateMoney();

    TabManager& tabMan;
    StatisticsController& statistics;
    NewsController& news;
    HelpController& helpCon;
    float timeSinceLastUpdate = 0;
};

}  // namespace game
