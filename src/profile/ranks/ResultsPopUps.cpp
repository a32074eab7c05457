/*
 * Fills the pop-ups that tell players how they finished in a week or an event. UpdateInfo goes
 * through begin, which empties the shared lists and stores the won card ids, and then appends
 * finish rows and top-ten columns. Show opens the tab that the subclass added first. Hide runs
 * onClosed and then hands the cards to the showcase, so the stored ids live from begin until the
 * pop-up is closed.
 */
#include "profile/ranks/ResultsPopUps.h"

#include "core/GameManager.h"
#include "core/InfiniteNumber.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/io/Preferences.h"
#include "rewards/cards/EarnedCardsShowcaseManager.h"
#include "rewards/trophies/EventMilestoneTrophies.h"
#include "rewards/trophies/Trophies.h"
#include "services/network/ServerPrefs.h"
#include "ui/text/RightToLeft.h"
#include "ui/widgets/TextButton.h"

namespace game {
namespace {

using engine::FormatNumber;

constexpr engine::Color MISSED_TROPHY_COLOR{0, 0, 0, 1};
constexpr std::size_t TOP_LIST_LENGTH = 10;

// Wraps the text in a colour tag, so the result is markup and no longer plain text.
std::string accented(std::string_view text) {
    return fmt::format("<color=#FF8F02FF>{}</color>", text);
}

}  // namespace

// Makes the two lines that a row has in any case. The name "Profits" with points "5" and suffix
// "profits" reads "Profits : 5 profits", with the 5 accented. Prizes and cards are left to
// ShowPrizes and ShowCards, so a row may go without them.
WeeklyRankHandler::WeeklyRankHandler(std::string_view name, std::string_view points, std::string_view suffix,
                                     int rank) {
    Add<Label>("Title").SetText(JoinTexts({name, " : ", accented(points), " ", suffix}));
    Add<Label>("Rank").SetText(
        JoinTexts({GetText("popup_weekly_rank_prefix"), " : ", accented(fmt::format("#{}", rank))}));
}

void WeeklyRankHandler::ShowPrizes(int weeklyPoints, engine::Sprite trophy) {
    Add<Label>("Points").SetText(
        JoinTexts({GetText("popup_weekly_points_prefix"), " : ", accented(fmt::format("+{}", weeklyPoints))}));
    Add<engine::Image>("Trophy", std::move(trophy));
}

void WeeklyRankHandler::ShowCards(int cardsEarned) {
    Add<Label>("Cards").SetText(fmt::format("x{}", cardsEarned));
}

ResultsPopUp::ResultsPopUp(std::string layout) : SimplePopUpHandler(std::move(layout)) {
    rankingPage.Add<Label>("TotalName", "popup_weekly_total");
    Add<TextButton>("Yes", "ok_generic_caps_exclamation", [this] { Hide(); });
}

void ResultsPopUp::Show() {
    SimplePopUpHandler::Show();
    // Index 0 is whichever page the subclass constructor gave to addTab first: the top tens for a
    // week, the trophies for an event.
    tabs.ChangeTab(0, true);
}

void ResultsPopUp::Hide() {
    // Hiding a pop-up that is not open must not run onClosed, which for an event would mark its
    // rewards as collected.
    if (!IsVisible()) return;
    SimplePopUpHandler::Hide();
    onClosed();
    // The exchange leaves the member empty, so a later close without a new begin shows no cards
    // twice. It has to follow onClosed, which still checks whether there are cards.
    if (!earnedCardIds.empty()) EarnedCardsShowcaseManager::Instance().ShowCards(std::exchange(earnedCardIds, {}));
}

void ResultsPopUp::addTab(engine::Node& page, const char* captionKey) {
    tabs.AddTab(tabButtons.Add<TextButton>(page.Name(), captionKey), page);
}

// Has to come first in UpdateInfo, since it destroys the rows of the previous results. The ids are
// moved into the member, so callers must read them from there afterwards.
void ResultsPopUp::begin(int totalWeeklyPoints, CardIds newEarnedCardIds) {
    finishes.DestroyChildren();
    topTens.DestroyChildren();
    weeklyPointsText.SetText(accented(fmt::format("+{}", totalWeeklyPoints)));
    earnedCardIds = std::move(newEarnedCardIds);
}

void ResultsPopUp::addTopTen(RankingType board, const Usernames& names) {
    engine::Node& column = topTens.Append();
    column.Add<Label>("Heading", NamesOf(board).columnKey);
    auto& rows = column.Add<engine::List<Label>>("Names");
    // A shorter list gives fewer rows: 25 names make 10 rows and 3 names make 3.
    for (std::size_t i = 0; i < std::min(names.size(), TOP_LIST_LENGTH); ++i) rows.Append().SetLiteral(names[i]);
}

PopUpWeeklyPlacements::PopUpWeeklyPlacements() : ResultsPopUp("profile/ranks/WeeklyResults") {
    addTab(top10Page, "popup_weekly_tab_top10");
    addTab(rankingPage, "popup_weekly_tab_ranking");
}

void PopUpWeeklyPlacements::UpdateInfo(const WeeklyResults& results, CardIds newEarnedCardIds) {
    begin(results.totalWeeklyPoints, std::move(newEarnedCardIds));
    titleTxt.SetKey("popup_weekly_title", {results.weekId});
    const std::string username = GameManager::Instance().progressData.username.value_or("");
    availableCategoriesTitle.SetLiteral(GetText("popup_weekly_ranks_title", {username}));

    for (std::size_t i = 0; i < WEEKLY_CATEGORIES.size(); ++i) {
        const WeeklyCategory& category = WEEKLY_CATEGORIES[i];
        // One index serves the categories, the top tens and the placements, so the three must keep
        // the same order. The column is added before the check below, so a board on which the
        // player has no placement still shows its top ten.
        addTopTen(category.board, results.top10[i]);
        if (!results.placements[i]) continue;

        const Placement& place = *results.placements[i];
        const RankingNames& names = NamesOf(category.board);
        WeeklyRankHandler& row =
            finishes.Append(GetText(names.tabKey), FormatNumber(place.points), GetText(names.columnKey), place.rank);
        row.ShowPrizes(place.weeklyPoints, PlacementTrophyIcon(category.name, RankBand(place.rank)));
        row.ShowCards(WeeklyPatentAmount(RankBand(place.rank)));
    }
}

PopUpEventPlacements::PopUpEventPlacements() : ResultsPopUp("profile/ranks/EventResults") {
    titleTxt.SetKey("popup_event_results_title");
    addTab(trophiesPage, "trophies_title");
    addTab(rankingPage, "popup_weekly_tab_ranking");
    addTab(top10Page, "popup_weekly_tab_top10");
}

void PopUpEventPlacements::UpdateInfo(const EventResults& results, std::string topDescription,
                                      std::string bottomDescription, CardIds newEarnedCardIds) {
    begin(results.totalWeeklyPoints, std::move(newEarnedCardIds));
    // Kept for onClosed, which needs it after the results themselves are gone.
    eventId = results.eventId;
    topDescriptionTxt.SetText(std::move(topDescription));
    bottomDescriptionTxt.SetText(std::move(bottomDescription));
    showMilestoneTrophies(results);

    const Placement& profits = results.profits;
    WeeklyRankHandler& row =
        finishes.Append("Profits", InfiniteNumber(profits.points).ToStringMinimal(), "profits", profits.rank);
    row.ShowPrizes(profits.weeklyPoints, PlacementTrophyIcon("event.profits", RankBand(profits.rank)));
    // Counts the member because the parameter was moved from in begin. The weekly pop-up works out
    // its card count from the rank band instead.
    row.ShowCards(static_cast<int>(earnedCardIds.size()));
    // The milestone finish is optional, and its row shows neither prizes nor cards.
    if (const auto& milestones = results.milestones) {
        finishes.Append("Milestones", FormatNumber(milestones->points), "milestones", milestones->rank);
    }
    addTopTen(RankingType::EventProfits, results.topProfits);
    addTopTen(RankingType::EventMilestones, results.topMilestones);
}

// Clears the icons before the lookup, so an event without a trophy entry shows none rather than
// those of the previous results.
void PopUpEventPlacements::showMilestoneTrophies(const EventResults& results) {
    trophies.DestroyChildren();
    const EventMilestoneTrophies* event = EventMilestoneTrophiesList::Instance().Find(results.eventCode);
    if (!event) return;
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < std::min(event->milestoneProfitsList.size(), event->icons.size()); ++i) {
        engine::Image& trophy = trophies.Append(event->icons[i]);
        // A goal that is met exactly counts as reached. With profits of 500 and goals of 100, 500
        // and 1000, only the third icon is darkened.
        if (event->milestoneProfitsList[i] > results.profits.points) trophy.SetColor(MISSED_TROPHY_COLOR);
    }
}

void PopUpEventPlacements::onClosed() {
    std::vector<std::string>& collected = GameManager::Instance().progressData.eventRewardsCollected;
    // Showing and closing the same event again must not enter its id twice.
    if (std::ranges::find(collected, eventId) == collected.end()) collected.push_back(eventId);
    if (!earnedCardIds.empty()) engine::Prefs().SetBool(prefs::LAST_EVENT_RECEIVED_ALERT_REWARD, true);
}

}  // namespace game
