#pragma once

#include "engine/widgets/List.h"
#include "profile/ranks/Results.h"
#include "ui/popups/SimplePopUpHandler.h"
#include "ui/windows/TabManager.h"

namespace game {

/// The player's finish in one race.
class WeeklyRankHandler : public engine::Node {
public:
    WeeklyRankHandler(std::string_view name, std::string_view points, std::string_view suffix, int rank);

    void ShowPrizes(int weeklyPoints, engine::Sprite trophy);
    void ShowCards(int cardsEarned);
};

/// What the results of a week and of an event have in common: a page of the player's finishes, a
/// page of the top tens, and the cards won, which are turned over once the pop-up is closed.
class ResultsPopUp : public SimplePopUpHandler {
public:
    /// On its first page.
    void Show() override;
    void Hide() override;

protected:
    explicit ResultsPopUp(std::string layout);

    void addTab(engine::Node& page, const char* captionKey);
    /// Empties both pages for new results.
    void begin(int totalWeeklyPoints, CardIds newEarnedCardIds);
    void addTopTen(RankingType board, const Usernames& names);
    /// Before the cards are shown.
    virtual void onClosed() {}

    Label& titleTxt = Add<Label>("Title");
    engine::Node& rankingPage = Add("Ranking");
    engine::Node& top10Page = Add("Top10");
    engine::List<WeeklyRankHandler>& finishes = rankingPage.Add<engine::List<WeeklyRankHandler>>("Rows");
    CardIds earnedCardIds;

private:
    TabManager& tabs = Add<TabManager>("TabManager");
    engine::Node& tabButtons = Add("Tabs");
    Label& weeklyPointsText = rankingPage.Add<Label>("Total");
    engine::List<engine::Node>& topTens = top10Page.Add<engine::List<engine::Node>>("Columns");
};

class PopUpWeeklyPlacements : public ResultsPopUp {
public:
    PopUpWeeklyPlacements();

    void UpdateInfo(const WeeklyResults& results, CardIds newEarnedCardIds);

private:
    Label& availableCategoriesTitle = rankingPage.Add<Label>("Heading");
};

/// Closing it marks the run's rewards as collected.
class PopUpEventPlacements : public ResultsPopUp {
public:
    PopUpEventPlacements();

    /// The cards have been granted already. The descriptions stand above and below the milestone trophies.
    void UpdateInfo(const EventResults& results, std::string topDescription, std::string bottomDescription,
                    CardIds newEarnedCardIds);

private:
    void showMilestoneTrophies(const EventResults& results);
    void onClosed() override;

    engine::Node& trophiesPage = Add("Trophies");
    Label& topDescriptionTxt = trophiesPage.Add<Label>("Top");
    Label& bottomDescriptionTxt = trophiesPage.Add<Label>("Bottom");
    engine::List<engine::Image>& trophies = trophiesPage.Add<engine::List<engine::Image>>("Icons");
    std::string eventId;
};

}  // namespace game
