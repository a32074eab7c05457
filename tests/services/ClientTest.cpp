/*
 * Checks how the client queues its posts to the server and what it does with the replies. The
 * first fixture launches a bare scene that holds just NetworkRequests, while TownClientTest enters
 * a full town, so that the flags in a reply have a progress record to change. A test fakes, holds
 * or drops the reply to a path through Wire(), makes its calls, and then lets time pass with Wait
 * or Skip before it looks for answers. What was sent is read back from Wire().Posted, and what was
 * heard from the answered list or the preferences.
 */
#include "core/GameManager.h"
#include "services/accounts/OrvanelUserController.h"
#include "services/accounts/SocialManager.h"
#include "services/accounts/SocialSignInController.h"
#include "services/network/NetworkRequests.h"
#include "services/network/ServerPrefs.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Json;
using engine::Prefs;
using testing::ElementsAre;

/// A client with no town round it, so that nothing else posts.
class ClientTest : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([](engine::Node& scene) { scene.Add<NetworkRequests>("Network"); });
    }

    static const PlayerRequests& player() { return NetworkRequests::Instance().RequestsPlayer; }

    // The lambda keeps its own copy of the name and a pointer to the fixture, so answered lists
    // the callers in the order in which their replies came.
    ReplyCallback noting(std::string name) {
        return [this, name](const Json&) { answered.push_back(name); };
    }

    // Gives the values in the order of posting. Every post to that path must have the field, as
    // the result of FindField is dereferenced without a test.
    std::vector<std::string> postedValues(std::string_view path, std::string_view field) {
        std::vector<std::string> values;
        for (const wire::Fields& fields : Wire().Posted(path)) values.push_back(*wire::FindField(fields, field));
        return values;
    }

    std::vector<std::string> answered;
};

TEST_F(ClientTest, SendsOneAtATimeAndDropsARequestWhosePathIsWaiting) {
    // Ann goes out at once and so no longer counts as waiting, which lets Bob queue behind her on
    // the same path. Cat finds Bob waiting there and is dropped, callback included. Check has
    // another path, so it joins the queue as the last.
    player().EditUsername(noting("in flight"), "Ann");
    player().EditUsername(noting("waiting"), "Bob");
    player().EditUsername(noting("dropped"), "Cat");
    player().Check(noting("other path"));
    EXPECT_THAT(postedValues("player/edit-username", "username"), ElementsAre("Ann"));

    // Each answer lets the next request go, so the callbacks run in queue order. Bob is the last
    // name sent and the one left in the preferences.
    Wait(0.2);
    EXPECT_THAT(answered, ElementsAre("in flight", "waiting", "other path"));
    EXPECT_EQ(Prefs().GetString(prefs::USERNAME), "Bob");
}

TEST_F(ClientTest, NeverDropsAnOrderAndLetsAForcedSaveReplaceTheWaitingOne) {
    const StoreRequests& store = NetworkRequests::Instance().RequestsStore;
    CurrentDevice().cable.pluggedIn = false;
    // Both orders share one path, yet the second is kept, as dropping it would lose a purchase.
    // They are registered with the cable out and posted once it is back.
    store.RegisterPlayerPurchase(nullptr, "gold", "1");
    store.RegisterPlayerPurchase(nullptr, "gold", "2");
    player().Save(nullptr, "offline", false, Precedence::Plain);
    CurrentDevice().cable.pluggedIn = true;
    // The orders are ahead in the queue, so the plain save is still waiting when the forced one
    // comes and takes its place. The later one then finds a save waiting and is dropped. Of four
    // saves, counting the one tried offline, one is posted.
    player().Save(nullptr, "plain", false, Precedence::Plain);
    player().Save(nullptr, "forced", true, Precedence::Plain);
    player().Save(nullptr, "later", false, Precedence::Plain);
    Wait(0.2);

    EXPECT_THAT(postedValues("player/order", "transactionId"), ElementsAre("1", "2"));
    EXPECT_THAT(postedValues("player/save", "save"), ElementsAre("forced"));
}

TEST_F(ClientTest, AnAwaitedRequestTakesTheWaitingOnesPlaceAndHearsOfEveryFailure) {
    // Each save sends its own name as the data, so posted values and answers can be matched. The
    // force argument is false for all of them.
    const auto save = [this](const std::string& name, Precedence precedence) {
        const auto note = [this, name](const Json& reply) {
            answered.push_back((IsFailure(reply) ? "no " : "") + name);
        };
        player().Save(note, name, false, precedence);
    };
    // Holding the reply to Check keeps the queue busy, so that the saves made after it have to
    // wait and meet each other there.
    Wire().Hold("player/check");
    player().Check(nullptr);
    save("plain", Precedence::Plain);
    save("awaited", Precedence::Awaited);
    save("later", Precedence::Plain);
    Wire().Fake("player/save", Json::object());
    Wire().Release();
    Wait(0.1);
    EXPECT_THAT(postedValues("player/save", "save"), ElementsAre("awaited"));

    // A save that was to overwrite the server's copy hands that on to the one that takes its place.
    Wire().Hold("player/check");
    player().Check(nullptr);
    player().Save(nullptr, "kept", true, Precedence::Plain);
    // This save asks for no force itself, so the 1 found in its post can only have come from the
    // save it replaced.
    save("awaited and kept", Precedence::Awaited);
    Wire().Fake("player/save", Json::object());
    Wire().Release();
    Wait(0.1);
    const wire::Fields last = Wire().Posted("player/save").back();
    EXPECT_EQ(*wire::FindField(last, "save"), "awaited and kept");
    ASSERT_TRUE(wire::FindField(last, "force"));
    EXPECT_EQ(*wire::FindField(last, "force"), "1");

    // Three ways to fail: no answer, a well-formed refusal and a body that is not JSON. An awaited
    // caller is called for each, with a reply for which IsFailure holds. The plain and later saves
    // are missing from the final list, so being replaced or dropped does not count as a failure to
    // report.
    Wire().Drop("player/save");
    save("lost", Precedence::Awaited);
    Wait(0.1);
    Wire().FakeBody("player/save", R"({"success": false, "error": "Refused"})");
    save("refused", Precedence::Awaited);
    Wait(0.1);
    Wire().FakeBody("player/save", "<html>");
    save("rubbish", Precedence::Awaited);
    Wait(0.1);
    EXPECT_THAT(answered, ElementsAre("awaited", "awaited and kept", "no lost", "no refused", "no rubbish"));
}

TEST_F(ClientTest, MovesOnAfterThirtySecondsAndStillHandlesTheLateReply) {
    Wire().Hold("player/check");
    player().Check(noting("late"));
    player().Login(noting("next"));
    // The passes begin at 0 and 29 seconds, when Login must still be waiting. The send at 30
    // seconds stops waiting for Check and posts Login.
    for (const int seconds : {29, 1}) {
        EXPECT_TRUE(Wire().Posted("player/login").empty());
        Skip(seconds);
        NetworkRequests::Instance().NetMan.SendNextPostRequest();
    }
    Wait(0);
    // The held reply arrives after Login has been answered, and its callback still runs: moving on
    // does not forget the earlier request.
    Wire().Release();
    Wait(0);
    EXPECT_THAT(answered, ElementsAre("next", "late"));
}

TEST_F(ClientTest, OnlyAGoodReplyWithNoStoppingFlagReachesTheCaller) {
    const std::string path = "player/collect-daily-login";
    // The name is the reply's own text, so a reply that wrongly gets through can be recognised in
    // answered. The busy sign has to go even when the caller is not called, or it would stay up
    // after a stopped reply.
    const auto ask = [&](const std::string& name) {
        player().Collect(noting(name));
        EXPECT_TRUE(IsShown("Network/Busy"));
        Wait(0);
        EXPECT_FALSE(IsShown("Network/Busy")) << name;
    };
    // The first three hold false, null and 0 and still stop the reply, so there the member's
    // presence counts, not its value. The last two are an offer whose start is no date, and an
    // array in place of an object.
    for (const char* reply : {R"({"maintenance": false})", R"({"getLatestVersion": null})", R"({"forceIdleScene": 0})",
                              R"({"promptIncompatibleDates": true})", R"({"promptSync": true})",
                              R"({"forceLoad": {}, "forced": null})", R"({"offer": {"start": "soon"}})", "[]"}) {
        Wire().Fake(path, Json::parse(reply));
        ask(reply);
    }
    // These are given as raw bodies because the first cannot be written as a Json value. The third
    // is a failure that also carries a uid, which is stored although the caller hears nothing.
    for (const char* body : {"<html>", R"({"success": true, "crypt": "AAAA"})", R"({"success": false, "uid": "U1"})"}) {
        Wire().FakeBody(path, body);
        ask(body);
    }
    Wire().Drop(path);
    ask("lost");
    EXPECT_EQ(Prefs().GetString(prefs::UID), "U1") << "a failure's flags still act";

    // Several of these members concern a town's record, and this scene has no town. They must not
    // stop the reply, so its caller is the single name in the list.
    Wire().Fake(path, Json::parse(R"({"grantGold": 5, "childCount": 1, "username": "Ann", "event": {"active": 0}})"));
    ask("flags for a town that is not there");
    EXPECT_THAT(answered, ElementsAre("flags for a town that is not there"));
}

TEST_F(ClientTest, RemembersTheOfferAndTheParentOnlyWhileRepliesCarryThem) {
    Wire().Amend("player/check", Json::parse(R"({"parent": "AB12", "offer": {"offerVersion": 3, "offerType": 2,
        "start": "2026-06-02 00:00:00", "end": "2026-06-04 00:00:00"}})"));
    player().Check(nullptr);
    Wait(0);
    EXPECT_TRUE(Prefs().GetBool(prefs::DISCOUNT));
    // The end date is stored as the ticks of its midnight. The bundle version is one more than the
    // offer's, so 3 becomes 4.
    EXPECT_EQ(Prefs().GetLong(prefs::DISCOUNT_TIME_END), wire::ToTicks({2026, 6, 4}));
    EXPECT_EQ(Prefs().GetInt(prefs::OFFER_ASSET_BUNDLE_VERSION), 4);
    EXPECT_EQ(Prefs().GetString(prefs::PARENT_UID), "AB12");

    // An empty reply is not neutral: without an offer the discount is turned off, and without a
    // parent the key is removed.
    Wire().Fake("player/check", Json::object());
    player().Check(nullptr);
    Wait(0);
    EXPECT_FALSE(Prefs().GetBool(prefs::DISCOUNT));
    EXPECT_FALSE(Prefs().HasKey(prefs::PARENT_UID));
}

TEST_F(ClientTest, AnAccountsIdGoesWithEveryRequestUntilLogout) {
    OrvanelUserController& account = OrvanelUserController::Instance();
    const auto note = [this](bool success, const std::string& message) {
        answered.push_back(success ? "yes" : message);
    };
    account.Register(note, "ann@example.org", "secret", "0");
    Wait(0);
    // Registering again while an account is signed in fails with an empty message, the second
    // entry in answered.
    account.Register(note, "bob@example.org", "secret", "0");
    player().Check(nullptr);
    Wait(0);
    EXPECT_EQ(Wire().LastField("player/check", "orvanelId"), account.userID());

    account.Logout(nullptr);
    // The second device talks to the same fake server, which already knows the address and refuses
    // it, though the password differs.
    UseDevice("second");
    Game();
    OrvanelUserController::Instance().Register(note, "ann@example.org", "other", "0");
    Wait(0);
    EXPECT_THAT(answered, ElementsAre("yes", "", "There is already an account for ann@example.org."));
    UseDevice("main");
    player().Check(nullptr);
    EXPECT_EQ(Wire().LastField("player/check", "orvanelId"), "(none)");
}

TEST_F(ClientTest, ASocialIdCountsOnceAdoptedAndASecondLoginIsALogout) {
    SocialSignInController& social = SocialSignInController::Instance();
    const auto logIn = [&] { social.SocialLogin([this] { answered.push_back("in"); }, nullptr); };
    logIn();
    // This call comes before the first one is answered, and the two together give one "in".
    logIn();
    Wait(0.1);
    // A login first yields a temporary id. userID stays empty until SaveTempUserId adopts it, and
    // from then on requests carry it as facebookId.
    EXPECT_EQ(social.userID(), "");
    social.SaveTempUserId();
    player().Check(nullptr);
    EXPECT_EQ(Wire().LastField("player/check", "facebookId"), social.tempUserID());

    // With an id adopted, the same call logs out: the stored id goes and no callback runs.
    logIn();
    Wait(0.1);
    EXPECT_THAT(answered, ElementsAre("in"));
    EXPECT_FALSE(Prefs().HasKey(prefs::FACEBOOK_ID));
}

class TownClientTest : public GameTest {
protected:
    void SetUp() override {
        EnterTown();
        // A town posts requests of its own, so they get half a second to finish before a test
        // fakes replies.
        Wait(0.5);
    }

    /// Whether the reply reached its caller.
    bool hear(const Json& reply) {
        // The flag is shared because the callback may outlive this call: a request that is blocked
        // or late would otherwise write to a local that is gone. make_shared sets it to false.
        const auto heard = std::make_shared<bool>();
        Wire().Fake("player/check", reply);
        NetworkRequests::Instance().RequestsPlayer.Check([heard](const Json&) { *heard = true; });
        Wait(0.2);
        return *heard;
    }
};

TEST_F(TownClientTest, EveryRequestStartsWithTheCommonFieldsInTheirOrder) {
    // Writing both ids to the preferences spares the test a login. The names are compared as a
    // list since their order matters; msg and email, which the caller gives, follow the common
    // fields.
    Prefs().SetString(prefs::ORVANEL_ID, "account-1");
    Prefs().SetString(prefs::FACEBOOK_ID, "social-1");
    ASSERT_TRUE(SocialManager::Instance().IsConnected());
    NetworkRequests::Instance().RequestsPlayer.ReportBug(nullptr, "It froze", "ann@example.org");
    std::vector<std::string> names;
    const std::vector<wire::Fields> posted = Wire().Posted("game/report-bug");
    ASSERT_EQ(posted.size(), 1U);
    for (const auto& [name, value] : posted.front()) names.push_back(name);
    EXPECT_THAT(names, ElementsAre("id", "orvanelId", "facebookId", "googleId", "ts", "version", "kelpo", "platform",
                                   "eventMode", "receipts", "msg", "email", "appversion"));
}

TEST_F(TownClientTest, FlagsReachTheRecord) {
    // familySize comes as a string and is stored as the number 3. A date without a time means
    // midnight, while lastClaim keeps its ten o'clock.
    ASSERT_TRUE(hear(Json::parse(R"({"username": "Ann", "familySize": "3", "subscriptionExpirationTS": "2026-07-01",
        "dailyReward": {"continuousLogins": 4, "lastClaim": "2026-05-31 10:00:00"}})")));
    const ProgressDataHandler& record = GameManager::Instance().progressData;
    EXPECT_EQ(record.username, "Ann");
    EXPECT_EQ(record.familySize, 3);
    EXPECT_EQ(record.noAdSubscriptionExpirationTS, wire::ToTicks({2026, 7, 1}));
    EXPECT_EQ(record.dailyRewardsDays, 4);
    EXPECT_EQ(record.dailyRewardsLastLogIn, wire::ToTicks({2026, 5, 31, 10}));
}

TEST_F(TownClientTest, ANewRunOfAnEventStartsFromAFreshEconomy) {
    auto& modes = GameManager::Instance().progressData.eventModeProgressData;
    // Indexing creates the entry, which stands for progress already made in the run called first.
    modes["event_duel"].eventServerId = "first";
    for (const std::string run : {"first", "second"}) {
        ASSERT_TRUE(hear({{"event",
                           {{"active", 1},
                            {"start", "2026-06-01"},
                            {"end", "2026-06-03"},
                            {"eventCode", "event_duel"},
                            {"eventId", run},
                            {"name", "Duel"},
                            {"description_start", ""},
                            {"description_end", ""},
                            {"eventVersion", 1}}}}));
        // The same run id keeps the entry. Another id erases it whole, so no progress carries over
        // into the new run.
        EXPECT_EQ(modes.contains("event_duel"), run == "first");
    }
    EXPECT_TRUE(Prefs().GetBool(prefs::EVENT));
    EXPECT_EQ(Prefs().GetInt(prefs::EVENT_ASSET_BUNDLE_VERSION), 2);
}

TEST_F(TownClientTest, AnIdleDeviceIsBlockedUntilItIsSentARecord) {
    EXPECT_FALSE(hear({{"forceLoad", 7}})) << "a record that cannot be built ends the handling";
    hear({{"forceIdleScene", true}});
    const auto posted = Wire().Posted("player/check").size();
    // The count is checked as well as the caller's silence: a blocked device does not even post
    // the request.
    EXPECT_FALSE(hear(Json::object()));
    EXPECT_EQ(Wire().Posted("player/check").size(), posted);

    const std::string record = GameManager::Instance().progressData.ToJsonStr();
    Wire().Fake("player/save", {{"forceLoad", Json::parse(record)}, {"forced", true}});
    // A save with Forced precedence goes out in spite of the block. Its reply brings a full record
    // with forced set, which lifts the block, so the next Check is heard.
    NetworkRequests::Instance().RequestsPlayer.Save(nullptr, record, false, Precedence::Forced);
    Wait(0.2);
    EXPECT_TRUE(hear(Json::object()));
}

}  // namespace
}  // namespace game
