/*
 * Plays players against each other on the leaderboards, in the weekly contest and in the timed
 * events, moving the fixture's clock to end weeks and runs. fetch reads one page of a board and
 * submit posts a score, while results come back as alerts in later replies. Several expectations
 * compare a whole JSON value, so an added or absent key fails them too. The order of posts
 * matters: ties go to the earlier score, and Ann posts before Bob where results name her Pioneer1.
 */
#include "server/ServerFixture.h"

namespace server::test {
namespace {

using testing::Not;

// `by` is itself the name of a field, "rank" or "username", and `value` is what goes in it. A
// reply without "rankings" yields null here, so the caller's expectation fails.
json fetch(Device& device, const std::string& type, const std::string& by, const std::string& value) {
    return device.Post("score/fetch", {{"rankingType", type}, {by, value}, {"range", "20"}})["rankings"];
}

json submit(Device& device, int score) {
    return device.Post("score/submit", {{"score", std::to_string(score)}});
}

using Leaderboard = ServerTest;
using TimedEvent = ServerTest;

TEST_F(Leaderboard, AloneAPlayerIsFirstOfOneOnEveryBoard) {
    // Ann joins the running event first, and the loop then expects her on the two event boards
    // with a value of 0, just as on the others.
    const std::string name = ann.Post("player/switch-event-mode", {{"eventCode", "event_bandtour"}})["username"];
    for (const char* type : {"score", "resets", "familyResets", "event.profits", "event.milestones", "weeklyPoints",
                             "weekly.score", "weekly.resets", "weekly.familyResets"}) {
        const json row = {{"rank", 1}, {"username", name}, {type, 0}, {"online", 1}};
        EXPECT_EQ(fetch(ann, type, "rank", "-1"),
                  json({{"minRank", 1}, {"maxRank", 1}, {"target", 1}, {"users", json::array({row})}}));
    }
}

TEST_F(Leaderboard, PagesBothWaysWithoutGapOrRepeat) {
    constexpr int PLAYERS = 150;
    for (int i = 1; i < PLAYERS; ++i) {
        Device other = NewDevice("device-" + std::to_string(i));
        submit(other, i / 10);
    }
    // The others score i / 10, so players 80 to 149 beat a 7, which makes 70, and players 70 to 79
    // reached 7 earlier. Ann is therefore 70 + 10 + 1 = 81st.
    json own = submit(ann, 7);
    EXPECT_EQ(own["scoreRank"], 81) << "behind those who got there first";

    json page = fetch(ann, "score", "username", own["username"]);
    EXPECT_EQ(page["target"], 81);
    std::map<int, std::string> names;
    const auto merge = [&] {
        for (json& row : page["users"]) {
            // emplace keeps an entry that is already there and returns it, so where pages overlap
            // this compares the name seen before at that rank with the one seen now.
            EXPECT_EQ(names.emplace(row["rank"], row["username"]).first->second, row["username"].get<std::string>());
        }
    };
    // Walks towards the top, asking for the rank 20 before the lowest one collected. It ends when
    // the page's target is itself the lowest known rank, as nothing then comes before it.
    for (merge(); names.begin()->first < page["target"]; merge()) {
        page = fetch(ann, "score", "rank", std::to_string(names.begin()->first - 20));
    }
    // The walk down starts from the page left by the loop above, whose target is the lowest rank,
    // so its first request already jumps past the highest rank collected.
    for (; page["target"] < names.rbegin()->first; merge()) {
        page = fetch(ann, "score", "rank", std::to_string(names.rbegin()->first + 20));
    }
    // A highest rank of 150 together with 150 different names leaves no rank empty and no player
    // listed twice.
    std::set<std::string> distinct;
    for (const auto& [rank, name] : names) distinct.insert(name);
    EXPECT_EQ(names.rbegin()->first, PLAYERS);
    EXPECT_EQ(std::ssize(distinct), PLAYERS);
    EXPECT_EQ(own["username"], names[81]);
}

TEST_F(Leaderboard, WeekEndsInResultsThatAreSentOnce) {
    Game anns;
    Game bobs{.started = 7};
    // Ann's save is evaluated before Bob's post, as its uid is the argument. With Ann as parent,
    // Bob's later move counts as a reset for him and as a family reset for her.
    bob.Post("player/parent", {{"parentUid", ann.Save(anns)["uid"]}});
    bob.Move(bobs);
    submit(ann, 300);
    EXPECT_EQ(submit(bob, 900)["weeklyEndTs"], "2026-01-05 00:00:00");
    EXPECT_EQ(ann.Post("score/weekly-ranks")["weeklyRanks"],
              json({{"weeklyScoreRank", 2}, {"weeklyFamilyResetsRank", 1}}));

    // Monday noon, half a day after the week ended. While Ann plays an event her results are held
    // back, and the first post in default mode brings them.
    now += 3 * TICKS_PER_DAY;
    ann.fields["eventMode"] = "event_bandtour";
    EXPECT_THAT(ann.Save(anns), Not(Has("alerts")));
    ann.fields["eventMode"] = "default";
    // First place earns 100 points and second place 80, so Ann's second in score and first in
    // family resets make 180.
    EXPECT_EQ(submit(ann, 350)["alerts"], json::parse(R"([{"alert_id": 1, "data": {
        "weekly_id": "2026-W01", "totalWeeklyPoints": 180,
        "ranks": {"score": {"rank": 2, "points": 300, "weeklyPoints": 80},
                  "familyResets": {"rank": 1, "points": 1, "weeklyPoints": 100}},
        "top10": {"score": ["Pioneer2", "Pioneer1"], "resets": ["Pioneer2"], "familyResets": ["Pioneer1"]}}}])"));
    // The weekly board counts only what was gained since the week began: 350 - 300 = 50.
    EXPECT_EQ(fetch(ann, "weekly.score", "rank", "1")["users"][0]["weekly.score"], 50);
    // Ann is at index 1 because Bob came first in both score and resets, which outweighs her 180.
    EXPECT_EQ(fetch(ann, "weeklyPoints", "rank", "1")["users"][1]["weeklyPoints"], 180);

    // Posting again inside the week that has ended must not make its results due a second time.
    now -= 3 * TICKS_PER_DAY;
    submit(ann, 400);
    now += 3 * TICKS_PER_DAY;
    EXPECT_THAT(ann.Save(anns), Not(Has("alerts"))) << "not even with the clock turned back and forth";
}

TEST_F(Leaderboard, ProfileShowsTheCloudRecordAsTexts) {
    json record = Game{.town = 12}.Record();
    record["eventModeProgressData"]["default"]["CardAmounts"] = {0, 2, 5};
    record["trophiesEarned"]["score"]["4-10"] = 2;
    // Shown as whole numbers: 1e40 stops at 2147483647 for the taps, and 90.5 becomes 90 for the
    // piano. The card amounts 0, 2 and 5 add up to 7 cards.
    record["AchievementsProgress"] =
        json::parse(R"([{"Id": 0, "Progress": 1e40}, {"Id": 2, "Progress": 90.5}, {"Id": 14, "Progress": 6.0}])");
    ann.Post("player/save", {{"save", record.dump()}});
    // Ann's posts now fall on two days, which gives the 2 logins without any post to player/login.
    // The hour added after the rename is enough for her to show as offline.
    now += TICKS_PER_DAY;
    ann.Post("player/edit-username", {{"username", "<b>Ann</b>"}});
    now += TICKS_PER_HOUR;

    EXPECT_EQ(bob.Post("player/profile", {{"username", "<b>Ann</b>"}})["profile"], json::parse(R"({
        "username": "<b>Ann</b>", "parent": "-", "family": "0", "logins": "2", "cards": "7", "deeds": "6",
        "piano": "90", "resets": "12", "bags": "-", "taps": "2147483647", "online": 0,
        "ranks": {"score": "1", "resets": "1", "family": "1", "weeklyRank": "1"},
        "trophies": {"score": {"4-10": 2}, "resets": {}, "familyResets": {}, "event.profits": {}}})"));
    EXPECT_THAT(bob.Post("player/profile", {{"username", "Nobody"}}), Not(Has("profile")));
}

TEST_F(TimedEvent, FiveRotateWithPausesAndANewIdEachRun) {
    // Five events a week apart take 35 days, so this goes back one full rotation and lands on the
    // second day of a band tour again. The second round then begins at the fixture's usual start.
    now -= 35 * TICKS_PER_DAY;
    std::set<std::string> ids;
    for (int round = 0; round < 2; ++round) {
        for (const char* code :
             {"event_bandtour", "event_duel", "event_railroad", "event_riverboat", "event_themepark"}) {
            json event = ann.Post("player/check")["event"];
            EXPECT_EQ(event["active"], 1);
            EXPECT_EQ(event["eventCode"], code);
            EXPECT_TRUE(ids.insert(event["eventId"]).second);
            now += 4 * TICKS_PER_DAY;
            EXPECT_EQ(ann.Post("player/check")["event"]["active"], 0);
            now += 3 * TICKS_PER_DAY;
        }
    }
}

TEST_F(TimedEvent, PostsAreRefusedOutsideTheRun) {
    const auto accepted = [&](const char* code) {
        // Mode and event code are set alike, so a refusal comes from the calendar and not from a
        // mismatch between them. Counting the accepted posts makes a partial refusal show up as a
        // number between 0 and 4.
        ann.fields["eventMode"] = code;
        int count = 0;
        for (const char* path :
             {"player/switch-event-mode", "player/event-reset", "player/event-go-west", "score/event-submit"}) {
            count += !ann.Post(path, {{"eventCode", code}, {"profits", "1"}, {"milestones", "0"}}).contains("error");
        }
        return count;
    };
    EXPECT_EQ(accepted("event_bandtour"), 4);
    EXPECT_EQ(accepted("event_duel"), 0);
    now += 4 * TICKS_PER_DAY;
    EXPECT_EQ(accepted("event_bandtour"), 0);
}

TEST_F(TimedEvent, ResultsReachThoseWhoJoinedOneRunAtATime) {
    Device cal = NewDevice("device-cal");
    ann.fields["eventMode"] = "event_bandtour";
    const json runId = ann.Post("score/event-submit", {{"profits", "1E+300"}, {"milestones", "1"}})["event"]["eventId"];
    json record = Game{}.Record();
    // Bob never posts to an event path: a save whose record carries the id of the current run is
    // enough to enter him. Cal's record differs only in that id, and he gets no results.
    record["eventModeProgressData"]["event_bandtour"] = {
        {"eventServerId", runId}, {"lifetimeProfits", 5.5}, {"cityIndex", 2}};
    bob.Post("player/save", {{"save", record.dump()}});
    record["eventModeProgressData"]["event_bandtour"]["eventServerId"] = "an earlier run";
    cal.Post("player/save", {{"save", record.dump()}});

    // Ann joins the duel a week later, and after another week both runs are over. Each save then
    // brings the results of one run, the older first, until none is left.
    now += 7 * TICKS_PER_DAY;
    ann.Post("player/switch-event-mode", {{"eventCode", "event_duel"}});
    now += 7 * TICKS_PER_DAY;
    EXPECT_EQ(ann.Save({})["alerts"], json::parse(R"([{"alert_id": 2, "data": {
        "event_id": "event_bandtour-20260101", "event_code": "event_bandtour", "totalWeeklyPoints": 180,
        "ranks": {"profits": {"rank": 1, "points": 1e300, "weeklyPoints": 100},
                  "milestones": {"rank": 2, "points": 2, "weeklyPoints": 80}},
        "top10": {"profits": ["Pioneer1", "Pioneer2"], "milestones": ["Pioneer2", "Pioneer1"]}}}])"));
    EXPECT_EQ(ann.Save({})["alerts"][0]["data"]["event_code"], "event_duel");
    EXPECT_THAT(ann.Save({}), Not(Has("alerts")));
    EXPECT_THAT(cal.Save({}), Not(Has("alerts")));
}

}  // namespace
}  // namespace server::test
