/*
 * Covers the score formula, the rank bands, the ranking window with its paging, player cards and
 * the weekly payout. Window tests queue made-up replies before opening the window, and successive
 * requests to one endpoint use them up in order. Payout tests put a results record into the
 * preferences, let the manager check it, and then count cards and trophies. Several tests lose,
 * hold or empty a reply, because the window has to recover from each in its own way.
 */
#include "core/GameManager.h"
#include "engine/Json.h"
#include "profile/ranks/RanksManager.h"
#include "profile/ranks/RanksWindow.h"
#include "profile/ranks/ResultsPopUps.h"
#include "profile/ranks/ScoreHandler.h"
#include "rewards/cards/CardsManager.h"
#include "services/network/ServerPrefs.h"
#include "support/GameTest.h"

#include <climits>
#include <numeric>

namespace game {
namespace {

using engine::Json;
using engine::ParseJson;

TEST(Score, FollowsTownsPaceProfitsAndDeeds) {
    EXPECT_EQ(ScoreOf(0, 0, 0, 0), 132);
    EXPECT_EQ(ScoreOf(60, 9, 1e6, 20), 33939);
    // A first run that lies in the future must score as if it were today, so a wrong clock neither
    // helps nor harms.
    for (const double daysBeforeTheFirstRun : {-1, -30}) {
        EXPECT_EQ(ScoreOf(60, daysBeforeTheFirstRun, 1e6, 20), ScoreOf(60, 0, 1e6, 20));
    }
}

TEST(RankBands, EndAtTheirUpperBound) {
    // Bounds are inclusive: rank 10 still belongs to "4-10" and 11 starts the next band. The last
    // band has no upper end.
    const std::pair<int, const char*> cases[]{{3, "3"}, {10, "4-10"}, {11, "11-25"}, {600000, "500001+"}};
    for (const auto& [rank, name] : cases) EXPECT_EQ(RankBandName(rank), name);
}

// Builds a reply with one row for each rank from first to last, the value stored under the board's
// own key. The name contains markup, so that a label which interpreted it would be noticed. If
// last is below first, no "users" list is made at all.
Json page(int first, int last, int target, const char* board = "score", const Json& value = 5) {
    Json rankings{{"minRank", first}, {"maxRank", last}, {"target", target}};
    for (int rank = first; rank <= last; ++rank) {
        rankings["users"].push_back({{"rank", rank}, {"username", "<b>Jo"}, {board, value}, {"online", 0}});
    }
    return {{"rankings", rankings}};
}

class Ranks : public GameTest {
protected:
    void SetUp() override { EnterTown(); }

    static int cardsOwned() {
        const std::vector<int>& amounts = CardsManager::Instance().CardAmounts();
        return std::reduce(amounts.begin(), amounts.end());
    }

    // Stores the record as not yet paid and checks twice on purpose, so that a week paid twice
    // shows up in the totals.
    static void receiveWeeklyResults(const std::string& record) {
        engine::Prefs().SetString(prefs::LAST_WEEKLY_DATA, record);
        engine::Prefs().SetBool(prefs::LAST_WEEK_RECEIVED_ALERT_REWARD, false);
        RanksManager::Instance().CheckOpenWeeklyPopUp();
        RanksManager::Instance().CheckOpenWeeklyPopUp();
    }
};

TEST_F(Ranks, ALateReplyDoesNotFillAnotherTab) {
    // This three-row reply goes to the tab that opens first. If it filled the family tab when
    // released, a second row, Rows/1, would appear.
    Wire().Fake("score/fetch", page(1, 3, 1));
    Play(R"(hold-replies score/fetch
            tap Ranks/Open
            tap Ranks/Window/Tabs/resets
            wait 0.5
            tap Ranks/Window/Tabs/familyResets
            release-replies
            wait 0.5
            expect-posted score/fetch rankingType familyResets
            expect Ranks/Window/List/Rows/0/Name 1. Pioneer1
            expect-not Ranks/Window/List/Rows/1)");
}

TEST_F(Ranks, TheFirstPageOpensWhereThePlayerStands) {
    const std::string player = GameManager::Instance().progressData.username.value();
    const struct {
        int rows;
        /// The span that the reply names, which its rows need not fill.
        int minRank, maxRank;
        /// -1 when the player is not among the rows.
        int playerIndex;
        // 1 is the top of the list and 0 its lower end, where later ranks are loaded.
        float position;
    } cases[]{
        {21, 1, 21, 15, 0}, {21, 1, 21, 5, 1}, {21, 1, 21, 10, 0.5f}, {41, 1, 41, 2, 0.5f}, {15, 1, 1, -1, 1},
        {15, 1, 1, 4, 1},   {15, 7, 7, -1, 0}, {15, 7, 7, 3, 0},      {15, 7, 7, 5, 0},
    };
    // With 21 rows the player's row decides: 5 opens at the top, 10 in the middle, 15 at the end.
    // The 41-row page opens in the middle even with the player at row 2. A reply that names a
    // single rank opens at the top for rank 1 and at the end for rank 7, wherever the player's row
    // is.
    for (const auto& [rows, minRank, maxRank, playerIndex, position] : cases) {
        Json reply = page(1, rows, maxRank);
        reply["rankings"]["minRank"] = minRank;
        reply["rankings"]["maxRank"] = maxRank;
        if (playerIndex >= 0) reply["rankings"]["users"][playerIndex]["username"] = player;
        Wire().Fake("score/fetch", reply);
        Play("tap Ranks/Open\nwait 0.3");
        EXPECT_EQ(static_cast<engine::ScrollView&>(Shown("Ranks/Window/List/Rows")).NormalizedPosition(), position)
            << "ranks " << minRank << " to " << maxRank << ", the player at row " << playerIndex;
        Play("tap Ranks/Window/Close\nwait 0.5");
    }
}

TEST_F(Ranks, PagingGoesOnAfterAReplyWithNoRows) {
    Wire().Fake("score/fetch", page(1, 21, 1));
    // An answer without rankings still counts as an answer, so only a new scroll may trigger the
    // next request.
    Wire().Fake("score/fetch", Json::object({{"other", 1}}));
    Wire().Fake("score/fetch", page(21, 61, 41));
    Play("tap Ranks/Open\nwait 0.3");
    auto& rows = static_cast<engine::ScrollView&>(Shown("Ranks/Window/List/Rows"));
    rows.SetNormalizedPosition(0);
    Wait(1);
    EXPECT_EQ(Wire().Posted("score/fetch").size(), 2u) << "It must not keep asking by itself";

    rows.SetNormalizedPosition(0.1f);
    Wait(0.3);
    // Rank 21 is in both pages and must appear once: 21 + 41 - 1 = 61 rows.
    EXPECT_EQ(rows.Children().size(), 61u);
    EXPECT_TRUE(static_cast<Label&>(Shown("Ranks/Window/List/Rows/60/Name")).IsLiteral());
}

// Unlike an answer without rows, a lost one is asked for again without any scrolling. Both
// requests name rank 41, the middle of the page from 21 to 61.
TEST_F(Ranks, PagingAsksAgainForAPageThatWasLost) {
    Wire().Fake("score/fetch", page(1, 21, 1));
    Wire().Drop("score/fetch");
    Wire().Fake("score/fetch", page(21, 61, 41));
    Play("tap Ranks/Open\nwait 0.3");
    auto& rows = static_cast<engine::ScrollView&>(Shown("Ranks/Window/List/Rows"));
    rows.SetNormalizedPosition(0);
    Wait(10);
    const std::vector<wire::Fields> posts = Wire().Posted("score/fetch");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(*wire::FindField(posts[1], "rank"), "41");
    EXPECT_EQ(*wire::FindField(posts[2], "rank"), "41");
    EXPECT_EQ(rows.Children().size(), 61u);
}

TEST_F(Ranks, APageThatComesLateIsStillShown) {
    Wire().Fake("score/fetch", page(1, 21, 1));
    Wire().Hold("score/fetch");
    Play("tap Ranks/Open\nwait 6");
    Wire().Release();
    Wait(0.5);
    // Exactly 21 rows also shows that the late page was not added twice.
    EXPECT_EQ(static_cast<engine::ScrollView&>(Shown("Ranks/Window/List/Rows")).Children().size(), 21u);
}

TEST_F(Ranks, EventBoardsWriteTheirValuesTheirOwnWay) {
    RanksManager::Instance().ShowEventTabs(true);
    Wire().Fake("score/fetch", page(1, 1, 1, "event.profits", 1250000));
    Wire().Fake("score/fetch", page(1, 1, 1, "event.milestones", "inf"));
    Play(R"(tap Ranks/Open
            wait-for Ranks/Window/List/Rows/0/Value 1.25 m
            expect-not Ranks/Window/Weekly
            tap Ranks/Window/Tabs/event.milestones
            wait-for Ranks/Window/List/Rows/0/Value 1)");
    // Withdrawing the event tabs while one of them is open must bring the window back to the score
    // board.
    RanksManager::Instance().ShowEventTabs(false);
    Play("expect Ranks/Window/Column Score\nexpect-not Ranks/Window/Tabs/event.profits");
}

TEST_F(Ranks, ACardNeverShowsThePreviousPlayersFigures) {
    const auto open = [this](const char* reply) {
        Wire().Fake("player/profile", ParseJson(reply));
        RanksManager::Instance().GetUserProfile("Jo");
        Wait(0.3);
    };
    // A reply without a profile opens no card, only a pop-up that has to be closed before the next
    // request.
    open(R"({"other": 1})");
    EXPECT_FALSE(IsShown("Ranks/Card"));
    Tap("PopUps/PopUp/Yes");

    const struct {
        const char* reply;
        const char* piano;
        const char* taps;
    } cases[]{
        {R"({"profile": {"piano": "45", "taps": "999"}})", "45 s", "999"},
        {R"({"profile": {"piano": "3600", "taps": "1500"}})", "60 min", "1.50 k"},
        {R"({"profile": {"piano": "3601", "taps": "-"}})", "1 h", "-"},
        {R"({"profile": {"piano": "long", "trophies": 7}})", "-", "-"},
    };
    for (const auto& [reply, piano, taps] : cases) {
        open(reply);
        EXPECT_EQ(TextOf("Ranks/Card/Piano/Value"), piano);
        EXPECT_EQ(TextOf("Ranks/Card/Taps/Value"), taps);
    }
}

TEST_F(Ranks, AWeekIsPaidWholeAndOnceOrNotAtAll) {
    const auto& trophies = GameManager::Instance().progressData.trophiesEarned;
    // The record is left open after "resets", so each call below supplies that board's entry and
    // the closing braces.
    const std::string start = R"({"weekly_id": "W1", "totalWeeklyPoints": 55,
        "ranks": {"score": {"rank": 10, "points": 1, "weeklyPoints": 50}, "resets": )";

    // The score entry is sound but the resets rank is no number, so neither is paid, and the
    // record is dropped rather than kept waiting.
    receiveWeeklyResults(start + R"({"rank": "last"}}})");
    EXPECT_EQ(cardsOwned(), 0);
    EXPECT_TRUE(trophies.at("score").empty());
    EXPECT_FALSE(RanksManager::AreWeeklyResultsWaiting()) << "it would hold back every later week";

    receiveWeeklyResults(start + R"({"rank": 600000, "points": 1, "weeklyPoints": 5}}})");
    EXPECT_TRUE(IsShown("Ranks/WeeklyResults"));
    // The amounts go by band, counted from 0: rank 10 is in band 3, "4-10", and rank 600000 in
    // band 14, "500001+".
    EXPECT_EQ(cardsOwned(), WeeklyPatentAmount(3) + WeeklyPatentAmount(14));
    EXPECT_EQ(trophies.at("score").at("4-10"), 1);
    EXPECT_EQ(trophies.at("resets").at("500001+"), 1);
}

TEST_F(Ranks, ATrophyCountThatARecordHoldsAtItsLimitStaysThere) {
    auto& trophies = GameManager::Instance().progressData.trophiesEarned;
    // One more trophy would overflow the int, which is undefined behaviour in C++, so the count
    // has to stay put while the results are still shown.
    trophies["score"]["4-10"] = INT_MAX;
    receiveWeeklyResults(R"({"weekly_id": "W1", "totalWeeklyPoints": 50,
        "ranks": {"score": {"rank": 10, "points": 1, "weeklyPoints": 50}}})");
    EXPECT_TRUE(IsShown("Ranks/WeeklyResults"));
    EXPECT_EQ(trophies["score"]["4-10"], INT_MAX);
}

TEST_F(Ranks, AWeekThatEndsWhileTheWeekBeforeWaitsIsPaidAfterIt) {
    // Starts two minutes before a Sunday ends. The skips of 21, 61 and 61 seconds make 143, which
    // carries the clock past midnight into the new week.
    Play(R"(date 2026-06-07 23:58:00
            restart
            if Daily/Window tap Daily/Window/Close
            skip 21
            wait-for Ranks/Open #1)");
    // The week ends while replies are on their way, and the week before waits unpaid, as a reply that came late
    // while an event was being played leaves it.
    Play("hold-replies player/save\n hold-replies score/submit\n skip 61\n wait 0.2\n skip 61\n wait 0.2");
    engine::Prefs().SetString(prefs::LAST_WEEKLY_DATA, R"({"weekly_id": "2026-W22", "totalWeeklyPoints": 50,
        "ranks": {"resets": {"rank": 10, "points": 1, "weeklyPoints": 50}}})");
    engine::Prefs().SetBool(prefs::LAST_WEEK_RECEIVED_ALERT_REWARD, false);
    Play("release-replies\n wait 1");
    // Repeated saves give both weeks time to be paid, and would also expose a week that is paid
    // again.
    for (int save = 0; save < 3; ++save) {
        GameManager::Instance().saveToCloud(false);
        Wait(1);
    }

    // A copy, so that [] can add a missing entry here without changing the game's own record.
    auto trophies = GameManager::Instance().progressData.trophiesEarned;
    EXPECT_EQ(trophies["resets"]["4-10"], 1);
    EXPECT_EQ(trophies["score"]["1"], 1);
    // Rank 10 in the older week pays band 3, and rank 1 in the week that just ended pays band 0.
    EXPECT_EQ(cardsOwned(), WeeklyPatentAmount(3) + WeeklyPatentAmount(0));
}

}  // namespace
}  // namespace game
