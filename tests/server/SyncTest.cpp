/*
 * Tests how the server keeps one cloud record when a player's devices hold different copies of the
 * game. A save is either stored, answered with a prompt that leaves the cloud alone, or told to go
 * idle because another device has taken over. After most exchanges cloudRecord shows which copy
 * really won, as the reply alone does not tell. shareGame comes first where two devices are
 * needed, and it leaves Bob's in play.
 */
#include "server/ServerFixture.h"

namespace server::test {
namespace {

using testing::Not;

class Sync : public ServerTest {
protected:
    /// Ann saves the game under an account, and Bob's device signs in to it and is in play.
    void shareGame(const Game& game) {
        // The account takes over the game that Ann has just saved, so the save comes before it.
        // Bob's sign-in uses the same default address and password as her account.
        ann.Post("player/login");
        ann.Save(game);
        ann.CreateAccount();
        bob.SignIn();
    }

    // Asks by Ann's device id, which also shows what Bob saved, since both belong to one account.
    json cloudRecord() {
        return json::parse(Get("/dustvale/frontend/web/privacy/user-data", "id=device-ann").body)["save"];
    }
};

TEST_F(Sync, LoadGivesBackWhatWasSaved) {
    EXPECT_THAT(ann.Post("player/load"), IsPlain());
    // The start is odd and far above 2^53, so a double could not hold it exactly, and the profits
    // are the largest finite double. The name needs escaping twice, once in the record and once in
    // the post.
    json record = Game{.started = 639'028'512'000'000'001, .profits = 1.7976931348623157e308}.Record();
    record["username"] = "\"Quoted\" \\ name";
    ann.Post("player/save", {{"save", record.dump()}});
    EXPECT_EQ(ann.Post("player/load")["forceLoad"], record);
    EXPECT_THAT(bob.Post("player/load"), IsPlain());
}

TEST_F(Sync, PromptsOnlyWhenSomethingWouldBeLost) {
    const Game cloud{.town = 3, .profits = 500, .boughtGold = 100};
    const struct {
        const char* what;
        Game posted;
        bool promptsSameDevice;
        bool promptsOtherDevice;
    } cases[] = {
        {"the same", cloud, false, false},
        {"rounded profits", {.town = 3, .profits = 499.9999999, .boughtGold = 100}, false, false},
        {"a later town", {.town = 4, .profits = 1, .boughtGold = 100}, false, false},
        {"a clock rollback", {.town = 3, .profits = 20, .boughtGold = 100}, false, true},
        {"a purchase missing", {.town = 4, .profits = 900}, false, true},
        {"an earlier town", {.town = 2, .profits = 900, .boughtGold = 100}, true, true},
        {"another game", {.started = 7, .town = 9, .profits = 900, .boughtGold = 100}, true, true},
    };
    for (const auto& [what, posted, promptsSameDevice, promptsOtherDevice] : cases) {
        for (const bool sameDevice : {true, false}) {
            SCOPED_TRACE(std::string(what) + (sameDevice ? ", same device" : ", other device"));
            // A new server for each case, so that the account can be created again and no earlier
            // save plays a part.
            Restart();
            shareGame(cloud);
            // Signing in again puts Ann's device back in play. Otherwise her save would be met as
            // that of a displaced device.
            if (sameDevice) ann.SignIn();
            const bool prompts = sameDevice ? promptsSameDevice : promptsOtherDevice;
            EXPECT_EQ((sameDevice ? ann : bob).Save(posted).contains("promptSync"), prompts);
            // A save that does not prompt replaces the record even when it holds less, such as
            // profits of 20 over 500.
            EXPECT_EQ(cloudRecord(), (prompts ? cloud : posted).Record());
        }
    }
}

TEST_F(Sync, EitherAnswerToThePromptHolds) {
    const Game cloud{.town = 5};
    const Game local{.started = 7};
    ann.Save(cloud);
    // Each path that takes a save gives the same prompt with the cloud's text, and none of them
    // changes the record, or the next round would fail.
    for (const char* path : {"player/save", "player/reset", "player/can-reset", "player/check-user-save"}) {
        EXPECT_EQ(ann.Post(path, {{"save", local.Text()}, {"city", "1"}})["latestSave"], cloud.Text()) << path;
    }
    EXPECT_THAT(ann.Save(cloud), IsPlain());

    // Choosing the local game takes one forced save. After that the ordinary save goes through,
    // because the cloud now holds that game.
    EXPECT_THAT(ann.Post("player/save", {{"save", local.Text()}, {"force", "1"}}), IsPlain());
    EXPECT_THAT(ann.Save(local), IsPlain());
    EXPECT_EQ(cloudRecord(), local.Record());
}

TEST_F(Sync, DisplacedDeviceGoesIdleAndReconnectsToTheFurtherGame) {
    shareGame({.profits = 10});
    bob.Save({.profits = 90});

    EXPECT_THAT(ann.Save({.profits = 20}), Has("forceIdleScene"));
    // The first save after being displaced only idles the device, and the second reconnects it.
    // forceLoad then carries the further of the two games: Bob's 90 against Ann's 20 here, but
    // below Bob's own copy, as town 1 is beyond any profits in town 0.
    EXPECT_EQ(ann.Save({.profits = 20})["forceLoad"], Game{.profits = 90}.Record());
    EXPECT_THAT(ann.Save({.profits = 95}), IsPlain());

    EXPECT_THAT(bob.Save({.town = 1}), Has("forceIdleScene"));
    EXPECT_EQ(bob.Save({.town = 1})["forceLoad"], Game{.town = 1}.Record());
}

TEST_F(Sync, ACopyLeftBehindDoesNotWinByIdling) {
    // The idle copy has more profits but has earned no gold, and that is what keeps it from
    // replacing the played one.
    const Game played{.profits = 90, .earnedGold = 30};
    const Game idled{.profits = 500};
    shareGame({.profits = 10});
    bob.Save(played);

    EXPECT_THAT(ann.Save(idled), Has("forceIdleScene"));
    const json reconnected = ann.Save(idled);
    // Ann is given her own copy back, with the played one beside it as latestSave, and the cloud
    // stays as it was until she decides.
    EXPECT_EQ(reconnected.at("forceLoad"), idled.Record());
    EXPECT_EQ(reconnected.at("latestSave"), played.Text());

    ann.Post("player/login");
    EXPECT_THAT(ann.Save(idled), Has("promptSync"));
    EXPECT_EQ(cloudRecord(), played.Record());
    EXPECT_THAT(ann.Save(played), IsPlain());
}

TEST_F(Sync, ErasingIsForGoodAndKeepsTheSettings) {
    const Game old{.town = 8, .profits = 1e30};
    shareGame(old);
    json record = old.Record();
    record.update({{"lang", "de_DE"}, {"gold", 900}, {"noAdSubscriptionExpirationTS", 77}});
    bob.Post("player/save", {{"save", record.dump()}});
    bob.Post("score/submit", {{"score", "5000"}});

    json fresh = bob.Post("player/erase-progress")["progressErased"];
    EXPECT_EQ(fresh["lang"], "de_DE");
    EXPECT_EQ(fresh["noAdSubscriptionExpirationTS"], 77);
    EXPECT_THAT(fresh, Not(Has("gold")));
    EXPECT_EQ(fresh["eventModeProgressData"], json::parse(R"({"default": {}})"));
    EXPECT_EQ(bob.Post("score/fetch", {{"rankingType", "score"}, {"rank", "1"}, {"range", "1"}})
                  .at("/rankings/users/0/score"_json_pointer),
              0);

    // The late save gets a plain answer so that the game is not disturbed, but it is not stored:
    // cloudRecord still equals the fresh record below.
    EXPECT_THAT(bob.Save(old), IsPlain()) << "a save that was already on its way";
    EXPECT_THAT(ann.Save(old), Has("promptSync"));
    EXPECT_EQ(cloudRecord(), fresh);
    // The erased record has a start of its own, and a game that carries it counts as the current
    // one.
    EXPECT_THAT(bob.Save({.started = fresh["InstalledDate"]}), IsPlain());
}

TEST_F(Sync, RubbishNeverReplacesTheRecord) {
    const Game game{.town = 2};
    ann.Save(game);
    // Even `force`, which settles a prompt, does not get these through. The text with a zero
    // character would pass for a whole record if it were cut off there, and the last is 200,000
    // brackets deep.
    for (const std::string& save : {std::string(), std::string("[]"), std::string("{}"), game.Text().substr(0, 30),
                                    game.Text() + '\0' + "x", std::string(200'000, '[')}) {
        EXPECT_THAT(ann.Post("player/save", {{"save", save}, {"force", "1"}}), IsFailure());
    }
    EXPECT_EQ(cloudRecord(), game.Record());
}

TEST_F(Sync, TheTrailEndsAtTheLastTown) {
    // Indexes run from 0 to 599, so this is the last town but one. The move to 599 is allowed and
    // changes `game`, and the request for 600 is then refused.
    Game game{.town = 598};
    const json leave = ann.Move(game);
    EXPECT_THAT(leave, Not(Has("mapNotAvailable")));
    EXPECT_TRUE(leave.at("cardsThumbVersion").is_number_integer());
    EXPECT_THAT(ann.Post("player/can-reset", {{"save", game.Text()}, {"city", "600"}}), Has("mapNotAvailable"));
}

}  // namespace
}  // namespace server::test
