/*
 * Runs the account and family requests against a server with two devices, ann and bob, whose
 * fields go along with each request. An account id among the fields makes a device act for that
 * account, and erasing the id is how the tests sign out. Most replies carry a game only as
 * forceLoad, when the device has to replace its own. The clock is moved by hand, and tests that
 * depend on settings restart the server to apply them.
 */
#include <fstream>

#include "server/ServerFixture.h"

namespace server::test {
namespace {

using testing::HasSubstr;
using testing::Not;

using Account = ServerTest;
using Family = ServerTest;

constexpr const char* USER_DATA = "/dustvale/frontend/web/privacy/user-data";

TEST_F(Account, SigningInBringsTheGameAndSigningOutTheGuestsOwn) {
    const Game anns{.town = 4};
    const Game bobs{.started = 7};
    const json uid = ann.Save(anns)["uid"];
    bob.Save(bobs);
    ann.CreateAccount();

    // The address was registered in other letter case, so sign-in has to ignore case. The reply
    // brings both the account's record and its uid.
    json signedIn = bob.SignIn("JO@example.org");
    EXPECT_EQ(signedIn["forceLoad"], anns.Record());
    EXPECT_EQ(signedIn["uid"], uid);
    // Once signed in, an ordinary save gets neither a game nor the account id again.
    EXPECT_THAT(bob.Save(anns), testing::AllOf(IsPlain(), Not(Has("orvanelId"))));

    // Without the account id the device is known by its own identity again, so the guest game from
    // before the sign-in is still there.
    bob.fields.erase("orvanelId");
    EXPECT_EQ(bob.Post("player/load")["forceLoad"], bobs.Record());
}

TEST_F(Account, SignInFromTheLoginSceneGetsTheGameAtItsFirstLogin) {
    const Game game{.town = 4};
    ann.fields["facebookId"] = "social-ann";
    ann.Save(game);
    ann.CreateAccount();

    for (const bool socially : {false, true}) {
        Device fresh = NewDevice(socially ? "tablet" : "laptop");
        // A request without a platform comes from the login scene, where no game can be loaded
        // yet. The sign-in therefore answers plainly, and the game is handed over at the first
        // login that names a platform. The second login is plain again, so it is delivered only
        // once.
        fresh.fields.erase("platform");
        EXPECT_THAT(socially ? fresh.Post("auth/facebook", {{"fbUid", "social-ann"}}) : fresh.SignIn(), IsPlain());
        if (socially) fresh.fields["facebookId"] = "social-ann";
        fresh.fields["platform"] = "steam";
        EXPECT_EQ(fresh.Post("player/login")["forceLoad"], game.Record());
        EXPECT_THAT(fresh.Post("player/login"), IsPlain());
    }
}

TEST_F(Account, AfterSigningOutTheFirstDevicePlaysOnACopy) {
    const Game game{.town = 4};
    ann.fields["googleId"] = "games-ann";
    ann.Save(game);
    ann.Post("player/claim-voucher", {{"voucherCode", "HOWDY"}});
    ann.CreateAccount();

    // The copy starts with the account's game and its used vouchers, hence error 2 for the same
    // code. Erasing the copy must leave the account alone, which the sign-in afterwards proves.
    ann.fields.erase("orvanelId");
    EXPECT_EQ(ann.Post("player/load")["forceLoad"], game.Record());
    EXPECT_EQ(ann.Post("player/claim-voucher", {{"voucherCode", "HOWDY"}})["voucher_error"], 2);
    ann.Post("player/erase-progress");
    EXPECT_EQ(ann.SignIn()["forceLoad"], game.Record());
}

TEST_F(Account, TheCopyHasGainedNothingThisWeek) {
    const auto hasWeeklyPlace = [this] {
        // The same 5000 is submitted both times. On the account it is a gain and earns a weekly
        // place, but the copy already starts from it and has gained nothing.
        ann.Post("score/submit", {{"score", "5000"}});
        return ann.Post("score/weekly-ranks")["weeklyRanks"].contains("weeklyScoreRank");
    };
    ann.CreateAccount();
    EXPECT_TRUE(hasWeeklyPlace());
    ann.fields.erase("orvanelId");
    ann.Post("player/load");
    EXPECT_FALSE(hasWeeklyPlace());
}

TEST_F(Account, TheNewsletterFollowsThePlayersLatestChoice) {
    ann.CreateAccount();
    for (const bool wanted : {true, false}) {
        json record = Game().Record();
        record["hasSubscribedNewsletter"] = wanted;
        ann.Post("player/save", {{"save", record.dump()}});
        // The export reports the choice as 1 or 0, and the second save has to overwrite the first.
        EXPECT_EQ(json::parse(Get(USER_DATA, "id=device-ann").body)["accounts"][0]["newsletter"], wanted ? 1 : 0);
    }
}

TEST_F(Account, RefusalsNameATextThatTheGameHas) {
    const json texts = json::parse(std::ifstream(ResourceFolder() + "/Translations/en_US.lang"))["data"];
    ann.CreateAccount();
    ann.Post("player/edit-username", {{"username", "Calamity"}});
    const auto rename = [&](const char* name) { return bob.Post("player/edit-username", {{"username", name}}); };
    // The entries are evaluated from top to bottom, after ann has registered and taken her name.
    // All come from bob, so each one meets data that belongs to someone else or is not well
    // formed. Names, like addresses, are compared without regard to case.
    const std::pair<json, const char*> refusals[] = {
        {bob.SignIn("jo@example.org", "whiskey"), "account_error_wrongpassword"},
        {bob.SignIn("' OR 1=1 --"), "account_error_wrongpassword"},
        {bob.CreateAccount("Jo@Example.org"), "account_error_emailtaken"},
        {bob.CreateAccount("zoë@example.org"), "account_error_invalid"},
        {bob.Post("auth/forgot-password", {{"email", "jo@example.org"}}), "account_error_nomail"},
        {rename("calamity"), "username_error_taken"},
        {rename("pioneer900"), "username_error_taken"},
        {rename("-"), "username_error_invalid"},
        {rename("Zoë"), "username_error_invalid"},
    };
    for (const auto& [reply, errorKey] : refusals) {
        // The default keeps a reply without an errorKey from throwing, so it fails as a plain
        // mismatch.
        EXPECT_EQ(reply.value("errorKey", ""), errorKey);
        EXPECT_TRUE(reply.contains("error") || reply.contains("username_error"));
        EXPECT_THAT(reply, Not(Has("orvanelId")));
        EXPECT_THAT(texts, Has(errorKey));
    }
    // The user name works for signing in as well as the address does.
    EXPECT_EQ(bob.SignIn("Calamity")["username"], "Calamity");
}

TEST_F(Account, MadeUpAccountIdOpensNothing) {
    // Both devices send the same invented id. Had it been accepted, they would share one account
    // and one uid.
    ann.fields["orvanelId"] = bob.fields["orvanelId"] = "1";
    EXPECT_NE(ann.Post("player/check")["uid"], bob.Post("player/check")["uid"]);
}

TEST_F(Account, PasswordIsKeptOnlyAsAHashAndTheExportHoldsNoSecret) {
    // The setting takes effect with the restart, which also puts the data in a file that can be
    // searched below.
    settings.cheapPasswordHashes = false;
    RestartOnDisk();
    ann.CreateAccount();
    EXPECT_EQ(ann.Post("game/report-bug", {{"msg", "My horse is stuck"}, {"email", "a@b.c"}})["ticket"], "1");
    const std::string exported = Get(USER_DATA, "id=device-ann").body;
    EXPECT_THAT(exported, testing::AllOf(HasSubstr("jo@example.org"), HasSubstr("My horse is stuck")));
    EXPECT_THAT(exported, Not(testing::AnyOf(HasSubstr("argon2"), HasSubstr(ann.fields["orvanelId"]))));

    // The server is shut down before its database file is read, so that the file is closed and
    // complete.
    server.reset();
    std::stringstream stored;
    stored << std::ifstream(settings.dataFolder / "server.db").rdbuf();
    EXPECT_NE(stored.str().find("$argon2id$"), std::string::npos);
    EXPECT_EQ(stored.str().find("sarsaparilla"), std::string::npos);
    Restart();
    // Signing in after the restart shows that the stored hash still matches the password.
    EXPECT_THAT(bob.SignIn(), Has("orvanelId"));
}

TEST_F(Account, DeletionWaitsTwoWeeksAndCanBeCancelled) {
    bob.Post("player/parent", {{"parentUid", ann.Save({})["uid"]}});
    ann.CreateAccount();
    EXPECT_EQ(ann.Post("player/delete-account")["deleteAccount"], "2026-01-16 12:00:00");
    // On the 13th day the login still gives the original deadline and does not move it. After
    // cancelling, the clock goes on to day 15, past that deadline, and the game has to be there
    // still.
    now += 13 * TICKS_PER_DAY;
    EXPECT_EQ(ann.Post("player/login")["deleteAccount"], "2026-01-16 12:00:00");
    ann.Post("player/cancel-delete-account");
    now += 2 * TICKS_PER_DAY;
    EXPECT_THAT(ann.Post("player/load"), Has("forceLoad"));

    ann.Post("player/delete-account");
    // Exactly 14 days are enough, and nothing more needs to be called: the export is gone, the
    // load is plain, and the account can no longer be signed in to. Bob had joined ann's family,
    // so his link to her must vanish too.
    now += 14 * TICKS_PER_DAY;
    EXPECT_EQ(Get(USER_DATA, "id=device-ann").status, 404);
    EXPECT_THAT(ann.Post("player/load"), IsPlain());
    EXPECT_THAT(bob.SignIn(), testing::AllOf(Has("error"), Not(Has("parent"))));
}

TEST_F(Family, JoiningAndLeaving) {
    const std::string annsId = ann.Post("player/check")["uid"];
    const std::string bobsId = bob.Post("player/check")["uid"];
    EXPECT_THAT(annsId, testing::MatchesRegex("[A-Z0-9]{8}"));
    Device cal = NewDevice("device-cal");
    EXPECT_EQ(bob.Post("player/parent", {{"parentUid", annsId}})["parent"], annsId);
    const std::string calsId = cal.Post("player/parent", {{"parentUid", bobsId}})["uid"];

    // Ann is at the top of a chain that runs through bob to cal. She may join neither an unknown
    // id, nor herself, nor cal, who is her descendant and would close a circle.
    for (const std::string& refused : {std::string("NOSUCHID"), annsId, calsId}) {
        EXPECT_THAT(ann.Post("player/parent", {{"parentUid", refused}}), Has("error")) << refused;
    }
    // Cal already has a parent and would have to leave first.
    EXPECT_THAT(cal.Post("player/parent", {{"parentUid", annsId}}), Has("error"));

    json reply = bob.Post("site/games");
    EXPECT_EQ(reply["parent"], annsId);
    EXPECT_EQ(reply["childCount"], 1);
    EXPECT_EQ(reply["familySize"], 3);
    // Sent without a save, so the request fails, yet the reply still names the parent.
    EXPECT_EQ(bob.Post("player/save")["parent"], annsId) << "on a failure too";

    EXPECT_THAT(bob.Post("player/cancel-parent"), testing::AllOf(IsPlain(), Not(Has("parent"))));
    EXPECT_THAT(bob.Post("player/cancel-parent"), Has("error"));
}

TEST_F(Family, EachMoveOfAChildPaysOnce) {
    Game parent;
    Game child{.started = 7, .town = 10};
    bob.Post("player/parent", {{"parentUid", ann.Save(parent)["uid"]}});
    bob.Move(child);
    bob.Move(child);
    // Sends a reset once more after the second move. It must not count as a third, so two are
    // waiting for the parent.
    bob.Post("player/reset", {{"save", child.Text()}});

    // Asking whether a move is possible reports the waiting resets without using them up. Only the
    // parent's actual move collects them, by then three, and the move after that finds none.
    EXPECT_EQ(ann.Post("player/can-reset", {{"save", parent.Text()}, {"city", "1"}})["child_resets"], 2);
    bob.Move(child);
    EXPECT_EQ(ann.Move(parent)["child_resets"], 3) << "the move that fell through took nothing";
    EXPECT_THAT(ann.Move(parent), Not(Has("child_resets")));
}

}  // namespace
}  // namespace server::test
