/*
 * Joins the tabs, buttons and list of the leaderboards in one window. The choice itself lives in
 * the list, as selectedRank and requestingTopTen; a tap changes it there, and showSelection or
 * showRankMode then brings the controls into line. Whenever the list reports a fetched page, the
 * badges fetch the weekly ranks too. Opening the window resets the list and requests the chosen
 * board anew.
 */
#include "profile/ranks/RanksWindow.h"

#include "core/GameManager.h"
#include "engine/io/Preferences.h"
#include "events/EventEnding.h"
#include "profile/ranks/RanksManager.h"
#include "profile/settings/SettingsController.h"
#include "services/network/ServerPrefs.h"
#include "ui/windows/WindowHelpInfo.h"

namespace game {
namespace {

using engine::Prefs;

constexpr const char* CATEGORY_LOCK = "AllowSwitchCurrentCategory";
constexpr const char* RANK_MODE_LOCK = "AllowSwitchCurrentRankMode";
constexpr float CATEGORY_LOCK_SECONDS = 0.4f;
constexpr float RANK_MODE_LOCK_SECONDS = 0.7f;

}  // namespace

RanksWindow::RanksWindow() : ObjectWindowHandler("profile/ranks/RanksWindow") {
    Add<Label>("Title", "ranks_window_title");
    Add<Label>("PlayerColumn", "ranks_window_collumn1_title");
    Add<Label>("WeekEnds", "ranks_window_week_ends");
    Add<WindowHelpInfo>("Help", "ranks_window_help");
    for (std::size_t i = 0; i < RANKING_NAMES.size(); ++i) {
        // The index serves as the enum value, so RANKING_NAMES has to keep the order of
        // RankingType.
        const auto type = static_cast<RankingType>(i);
        tabs.Add<RanksCategoryHandler>(NamesOf(type).requestKey, type).SetAction([this, type] {
            ChangeActiveCategory(type);
        });
    }
    lastWeeklyBtn.SetAction([] { RanksManager::Instance().OpenOldWeeklyPopUp(); });
    ShowWindowEvent.Subscribe(*this, &RanksWindow::windowShown);
    list.FetchedEvent.Subscribe(badges, &RanksWeeklyTrophiesHandler::FetchWeeklyRanks);
    showSelection();
    showRankMode();
}

void RanksWindow::windowShown() {
    editNameBtn.SetActive(!GameManager::Instance().progressData.openedEditUsername);
    lastWeeklyBtn.SetActive(Prefs().HasKey(prefs::LAST_WEEKLY_DATA));
    // Rewards are paid only in the main game.
    lastEventBtn.SetActive(GameManager::Instance().IsDefaultMode() && Prefs().HasKey(prefs::LAST_EVENT_DATA) &&
                           !Prefs().GetBool(prefs::LAST_EVENT_RECEIVED_ALERT_REWARD));
    list.ResetRanks();
    list.RequestRanksByCurrentRankMode();
}

void RanksWindow::ShowEventTabs(bool inEvent) {
    // Set directly and not through ChangeActiveCategory, whose lock could refuse the switch just
    // after a tap.
    list.selectedRank = inEvent ? RankingType::EventProfits : RankingType::Score;
    showSelection();
    list.ResetRanks();
    if (IsVisible()) list.RequestRanksByCurrentRankMode();
}

void RanksWindow::OnUpdate() {
    // Read afresh at each update, so a new end given to RanksManager shows without further notice.
    const engine::Ticks weeklyEndTs = GameManager::Instance().progressData.weeklyEndTs;
    weeklyCountdown.SetText(engine::FormatCountdown(weeklyEndTs - engine::Now()));
}

// Relies on the order of RankingType: the main boards first, then the event's, then the weekly
// ones. The highest bound has to be tested first, since a weekly type also passes the event test.
RanksWindow::TabSet RanksWindow::setOf(RankingType type) {
    if (type >= RankingType::WeeklyPoints) return TabSet::Weekly;
    return type >= RankingType::EventProfits ? TabSet::Event : TabSet::Main;
}

void RanksWindow::ChangeActiveCategory(RankingType type) {
    // The lock is taken before anything changes, so a refused tap leaves both list and tabs as
    // they were. SwitchWeeklyMode comes through here and shares this lock.
    if (!takeTurn(CATEGORY_LOCK, CATEGORY_LOCK_SECONDS)) return;
    list.ChangeActiveRanks(type);
    showSelection();
}

void RanksWindow::SwitchCurrentRankMode() {
    if (!takeTurn(RANK_MODE_LOCK, RANK_MODE_LOCK_SECONDS)) return;
    // The mode must be flipped before the two calls below, as both the button and the request go
    // by it.
    list.requestingTopTen = !list.requestingTopTen;
    showRankMode();
    list.RequestRanksByCurrentRankMode();
}

void RanksWindow::SwitchWeeklyMode() {
    ChangeActiveCategory(setOf(list.selectedRank) == TabSet::Weekly ? RankingType::Score : RankingType::WeeklyPoints);
}

void RanksWindow::OpenEditUsernamePopUp() {
    editNameBtn.SetActive(false);
    SettingsController::Instance().OpenChangeUsernamePopUp();
}

void RanksWindow::GrantLastEventReward() {
    // Hidden before the reward is asked for, so that a second tap cannot ask again. The next
    // windowShown shows it once more if the reward is still marked as not received.
    lastEventBtn.SetActive(false);
    EventEnding::Instance().CheckEndEventReward();
}

void RanksWindow::showSelection() {
    const TabSet shown = setOf(list.selectedRank);
    for (RanksCategoryHandler& tab : tabs) {
        // Tabs of the other sets are only hidden, so changing sets needs no rebuilding.
        tab.SetActive(setOf(tab.categoryId) == shown);
        tab.selectedMark.SetActive(tab.categoryId == list.selectedRank);
    }
    weeklyBtn.SetActive(shown != TabSet::Event);
    weeklyBtn.label.SetKey(shown == TabSet::Weekly ? "ranks_window_alltime" : "ranks_window_weekly");
    columnTitle.SetKey(NamesOf(list.selectedRank).columnKey);
    badges.UpdateWeeklyBadgesTrophiesUI(list.selectedRank);
}

/// The button offers the view that is not being shown.
void RanksWindow::showRankMode() {
    const bool top = list.requestingTopTen;
    rankModeBtn.label.SetKey(top ? "ranks_window_leaderboard_type_2" : "ranks_window_leaderboard_type_1");
    rankModeBtn.SetSprite(top ? "icons/pioneer-hat" : "icons/star");
}

bool RanksWindow::takeTurn(const char* lock, float seconds) {
    if (IsInvoking(lock)) return false;
    // The delayed call does nothing; that it is still due is the lock. Each name has its own
    // timer, so a change of board does not hold up a change of mode.
    Invoke(lock, seconds, [] {});
    return true;
}

}  // namespace game
