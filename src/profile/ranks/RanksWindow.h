#pragma once

#include "profile/ranks/RanksList.h"
#include "profile/ranks/RanksWeeklyTrophiesHandler.h"
#include "ui/widgets/TextButton.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The tab of one leaderboard.
class RanksCategoryHandler : public TextButton {
public:
    explicit RanksCategoryHandler(RankingType categoryId)
        : TextButton(NamesOf(categoryId).tabKey), categoryId(categoryId) {}

    const RankingType categoryId;
    engine::Node& selectedMark = AddHidden("Selected");
};

/// The nine leaderboards, under one of three sets of tabs: the main game's, the week's or the event's.
class RanksWindow : public ObjectWindowHandler {
public:
    RanksWindow();

    /// Starts from nothing, as at every opening.
    void windowShown();
    void ShowEventTabs(bool inEvent);

    RanksList& list = Add<RanksList>("List");
    RanksWeeklyTrophiesHandler& badges = Add<RanksWeeklyTrophiesHandler>("Week");
    Label& rankTxt = Add<Label>("Rank");

protected:
    void OnUpdate() override;

private:
    enum class TabSet { Main, Weekly, Event };

    static TabSet setOf(RankingType type);
    void ChangeActiveCategory(RankingType type);
    void SwitchCurrentRankMode();
    void SwitchWeeklyMode();
    void OpenEditUsernamePopUp();
    void GrantLastEventReward();
    void showSelection();
    void showRankMode();
    /// False while the last switch of that kind is too recent; otherwise bars the next for a while.
    bool takeTurn(const char* lock, float seconds);

    engine::List<RanksCategoryHandler>& tabs = Add<engine::List<RanksCategoryHandler>>("Tabs");
    Label& columnTitle = Add<Label>("Column");
    Label& weeklyCountdown = Add<Label>("Countdown");
    TextButton& rankModeBtn = Add<TextButton>("Mode", "", [this] { SwitchCurrentRankMode(); });
    TextButton& weeklyBtn = Add<TextButton>("Weekly", "", [this] { SwitchWeeklyMode(); });
    engine::Button& editNameBtn = Add<engine::Button>("EditName", [this] { OpenEditUsernamePopUp(); });
    engine::Button& lastWeeklyBtn = Add<engine::Button>("LastWeek");
    engine::Button& lastEventBtn = Add<engine::Button>("LastEvent", [this] { GrantLastEventReward(); });
};

}  // namespace game
