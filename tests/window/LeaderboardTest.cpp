/*
 * Tests the rank list and the event results pop-up in a real window against the playground's
 * server. The fixture first clears away the tutorial and any open windows, so that taps reach the
 * ranks. The paging test fills the server with rivals, scrolls to both ends in turn and checks
 * that arriving pages neither move the row in view nor leave gaps. The results test feeds the
 * pop-up directly with parsed JSON and walks through its tabs to the cards.
 */
#include "app/InProcessHttp.h"
#include "engine/Json.h"
#include "engine/widgets/ScrollView.h"
#include "platform/qt/NodeView.h"
#include "profile/ranks/RanksManager.h"
#include "profile/ranks/ResultsPopUps.h"
#include "rewards/trophies/EventMilestoneTrophies.h"
#include "ui/tutorial/TutorialsManager.h"
#include "window/RealWindow.h"
#include "wire/Envelope.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class Leaderboard : public testing::Test, public RealWindow {
protected:
    void SetUp() override {
        play.Server().Override(R"({"events": null})");
        play.Wait(0.2);
        TutorialsManager::Instance().HideTutorial();
        WindowHandlerBase::HideAll();
        if (play.IsShown("Game/Terms")) play.Tap("Game/Terms/Yes");
    }

    void postScore(int player, int score) {
        const wire::Credentials credentials = app::CredentialsOf(play.CurrentDevice().Installed().settings);
        const wire::Fields fields{{"id", "rival-" + std::to_string(player)},
                                  {"version", "76"},
                                  {"kelpo", credentials.token},
                                  {"score", std::to_string(score)}};
        // Handed straight to the server, sealed with the device's own credentials, so hundreds of
        // rivals can be posted without playing.
        play.Server().Handle({.method = "POST",
                              .path = std::string(wire::API_PATH) + "score/submit",
                              .body = wire::SealRequest(fields, credentials.passphrase)});
    }

    engine::ScrollView& rows() { return static_cast<engine::ScrollView&>(play.Shown("Ranks/Window/List/Rows")); }
    // The caption starts with the rank, and stoi stops at the dot: \"151. Pioneer1\" gives 151.
    int rankAt(std::size_t index) { return std::stoi(rows().Children().at(index)->Find("Name")->Caption()); }

    /// The row in the middle of the list's window, and its real height on the screen.
    std::pair<std::string, float> rowInSight() {
        const engine::Vec2 middle = rows().Bounds().Centre();
        for (const auto& row : rows().Children()) {
            for (engine::View* view : std::vector(row->Views())) {
                // A view that has scrolled away lingers, with no parent, until Qt deletes it.
                if (!static_cast<platform::NodeView*>(view)->parentItem()) continue;
                if (view->Bounds().Contains(middle)) return {row->Find("Name")->Caption(), view->Bounds().y};
            }
        }
        throw std::runtime_error("The list shows no row in its middle");
    }

    /// Scrolls to one end of what has been fetched, and lets the next page come.
    void turnPage(float position) {
        rows().SetNormalizedPosition(position);
        // Taken after the scroll but before the page arrives. Both the caption and the height must
        // be unchanged afterwards, so rows added above may not push the view.
        const auto before = rowInSight();
        play.Wait(0.3);
        EXPECT_EQ(rowInSight(), before);
    }
};

TEST_F(Leaderboard, PagesBothWaysWithNoJumpOrRepeat) {
    // A new player scores 132, which puts them in the middle of these.
    constexpr int RIVALS = 300;
    // Rivals 0 to 149 score 1000 to 6513 and the other 150 score 100, so a score of 132 ranks
    // 151st.
    for (int rival = 0; rival < RIVALS; ++rival) postScore(rival, rival < RIVALS / 2 ? 1000 + 37 * rival : 100);
    play.Skip(21);
    play.Wait(0.3);
    WindowHandlerBase::HideAll();
    play.Tap("Ranks/Open");
    play.Wait(0.3);
    EXPECT_EQ(rowInSight().first, "151. Pioneer1");

    const std::size_t firstPage = rows().Children().size();
    for (int drag = 0; drag < 3; ++drag) play.Swipe({270, 300}, {270, 740});
    play.Wait(0.3);
    EXPECT_GT(rows().Children().size(), firstPage);

    for (int turn = 0; turn < 5; ++turn) {
        // Turns 0, 2 and 4 go right to the end and turns 1 and 3 stop just short of it, so paging
        // is tried from both positions.
        turnPage(turn % 2 == 0 ? 1 : 0.97f);
        turnPage(0);
    }
    ASSERT_EQ(rows().Children().size(), RIVALS + 1u);
    // The 300 rivals and the player must hold ranks 1 to 301 in order; a repeated or missing row
    // would shift every rank after it.
    for (int index = 0; index <= RIVALS; ++index) ASSERT_EQ(rankAt(index), index + 1);

    turnPage(1);
    // Everything has been fetched by now, so resting at the end of the list must not send another
    // request.
    const std::size_t requests = play.Wire().Posted("score/fetch").size();
    play.Wait(0.5);
    EXPECT_EQ(play.Wire().Posted("score/fetch").size(), requests);
}

TEST_F(Leaderboard, EventResultsShowMissedTrophiesAndEndWithTheCards) {
    EventMilestoneTrophiesList::Instance().eventMilestoneTrophies.push_back(
        {.eventCode = "test", .milestoneProfitsList = {10, 1e9}, .icons = {"trophies/event-1", "trophies/event-0"}});
    const EventResults results = EventResults::Read(engine::ParseJson(R"({
        "event_id": "run", "event_code": "test", "totalWeeklyPoints": 130, "top10": {"profits": ["Al", "Jo"]},
        "ranks": {"profits": {"rank": 2, "points": 1250000, "weeklyPoints": 80},
                  "milestones": {"rank": 4, "points": 7, "weeklyPoints": 50}}})"));
    PopUpEventPlacements& popUp = RanksManager::Instance().eventPopUp;
    popUp.UpdateInfo(results, "Well done", "Your trophies", {1, 2});
    popUp.Show();
    play.Wait(0.4);

    // The 1,250,000 points for profits lie between the two milestones, 10 and 1e9: the first icon
    // has no tint and the second has one.
    EXPECT_FALSE(play.Shown("Ranks/EventResults/Trophies/Icons/0").GetColor());
    EXPECT_TRUE(play.Shown("Ranks/EventResults/Trophies/Icons/1").GetColor());
    play.Tap("Ranks/EventResults/Tabs/Ranking");
    EXPECT_EQ(play.TextOf("Ranks/EventResults/Ranking/Rows/0/Title"),
              "Profits : <color=#FF8F02FF>1.25 m</color> profits");
    play.Tap("Ranks/EventResults/Tabs/Top10");
    play.Tap("Ranks/EventResults/Yes");
    EXPECT_TRUE(play.IsShown("EarnedCards/Cards/1"));
}

}  // namespace
}  // namespace game
