/*
 * Drives accounts, privacy requests, links and family joins through the running game, mostly with
 * scripted taps, and checks what was posted, opened or shown. The fixture enters the town before
 * each test, and a test that changes device or restarts calls SetUp again to get back there.
 * Replies are dropped, held or amended beforehand to force the awkward orders of events, such as a
 * sign-out while a save is still queued. Opened addresses are collected by the device's shell, so
 * no browser is needed.
 */
#include "core/GameManager.h"
#include "core/saving/CloudSync.h"
#include "engine/Json.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "profile/accounts/EmailRules.h"
#include "profile/accounts/PrivacyActions.h"
#include "profile/settings/SettingsController.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/accounts/OrvanelUserController.h"
#include "services/links/DeepLinksHandler.h"
#include "services/network/NetworkRequests.h"
#include "store/ShopManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// The loose rule lets through a leading space and a second @, which the strict one refuses. Both
// want a dot inside the part after the @, neither first nor last there, so "x.y@z" fails although
// it has a dot.
TEST(EmailRules, BugReportsAreLooseAndAccountsStrict) {
    const struct {
        const char* email;
        bool forReport;
        bool forAccount;
    } cases[] = {{"x@y.z", true, true},      {"x@y.z@w", true, false}, {"x@.yz", false, false},
                 {"@xy.z", false, false},    {"x@y.", false, false},   {"x@y", false, false},
                 {"x.y@z", false, false},    {"", false, false},       {" x@y.z", true, false},
                 {"жук@лес.рф", true, true}, {"x@", false, false},     {"o'neil+1@a-b.example", true, true}};
    for (const auto& [email, forReport, forAccount] : cases) {
        EXPECT_EQ(IsEmailValid(email), forReport) << email;
        EXPECT_EQ(IsAccountEmailValid(email), forAccount) << email;
    }
}

class AccountsTest : public GameTest {
protected:
    void SetUp() override {
        EnterTown();
        Wait(0.3);
    }
    void openSettings() { Play("include profile/settings.inc"); }
    void openTerms() {
        openSettings();
        Tap("Profile/Window/Settings/Terms");
    }
    // Goes back out of an open profile window first, so that the settings script starts from the
    // town. The login form calls its address field Username, any other form Email. The result
    // pop-up is left open, and the caller has to read or close it.
    void submitAccount(const std::string& form, const std::string& password) {
        const std::string path = "PopUps/Account/" + form;
        Play("if Profile/Window key back\ninclude profile/settings.inc\ntap Profile/Window/Settings/Account");
        Play("tap PopUps/Account/Main/Orvanel/Button\ntap PopUps/Account/Options/" + form);
        Play("type " + path + (form == "Login" ? "/Username" : "/Email") + " ann@example.org");
        Play("type " + path + "/Password " + password + "\ntap " + path + "/Submit\nwait-for PopUps/PopUp\nwait 0.2");
    }
    std::vector<std::string>& opened() { return CurrentDevice().shell.openedUrls; }
};

TEST_F(AccountsTest, TheOldGameIsPostedOnlyUnderTheOldIdentity) {
    // With the day's login still to come, an ordinary save would wait for it.
    GameManager::Instance().requestedLogInToday = false;
    const std::size_t before = Wire().Posted("player/save").size();
    // With this reply lost, the game kept under the new identity stays unknown, so nothing may be
    // saved to it yet.
    Wire().Drop("player/load");
    openSettings();
    Tap("Profile/Window/Settings/Account");
    Tap("PopUps/Account/Main/Social/Button");
    Wait(0.3);
    GameManager::Instance().saveToCloud(false);
    Wait(0.3);

    // Exactly one save may go out, although saveToCloud was also called by hand, and it must not
    // carry the new identity.
    ASSERT_EQ(Wire().Posted("player/save").size(), before + 1);
    EXPECT_FALSE(wire::FindField(Wire().Posted("player/save").back(), "facebookId"));

    // The lost load is asked for again, and saving goes on after it.
    for (int period = 0; period < 2; ++period) {
        Skip(301);
        Wait(0.3);
    }
    EXPECT_TRUE(wire::FindField(Wire().Posted("player/save").back(), "facebookId"));
}

TEST_F(AccountsTest, ASignOutWaitsUntilTheServerHasTheGame) {
    submitAccount("Register", "horseshoe");
    Tap("PopUps/PopUp/Yes");
    // Gives the game something worth losing; the last check finds the same 40 after both attempts
    // to sign out.
    ShopManager::Instance().GrantFreeGold(40);
    Play(R"(tap Profile/Window/Settings/Account
            drop-reply player/save
            tap PopUps/Account/Main/Orvanel/Button
            wait 0.3
            expect PopUps/PopUp/Title The wires are down
            tap PopUps/PopUp/Yes
            expect PopUps/Account/Main/Orvanel/Button Sign out)");

    // Behind a slow reply, an ordinary save is waiting to go.
    Wire().Hold("player/check");
    NetworkRequests::Instance().RequestsPlayer.Check(nullptr);
    GameManager::Instance().saveToCloud(false);
    Play(R"(tap PopUps/Account/Main/Orvanel/Button
            wait 0.3
            expect PopUps/Account/Main/Orvanel/Button Sign out
            release-replies
            wait 0.3
            expect PopUps/PopUp/Title Signed out)");
    EXPECT_EQ(ShopManager::Instance().CurrentGold(), 40);
}

// The right and the wrong password both have seven Cyrillic letters. If such letters were dropped
// or all replaced by one character, the two would look alike and the wrong one would be accepted.
TEST_F(AccountsTest, APasswordCountsInAnyScript) {
    submitAccount("Register", "подкова");
    UseDevice("second");
    SetUp();
    submitAccount("Login", "самовар");
    Play(R"(expect PopUps/PopUp/Description Wrong*
            tap PopUps/PopUp/Yes
            type PopUps/Account/Login/Password подкова
            tap PopUps/Account/Login/Submit
            wait-for PopUps/PopUp/Title Signed in)");
}

TEST_F(AccountsTest, APendingDeletionStaysWithTheAccount) {
    submitAccount("Register", "horseshoe");
    Tap("PopUps/PopUp/Yes");
    PrivacyActions::Instance().FinalDeleteAcount();
    Play("tap Profile/Window/Settings/Account\ntap PopUps/Account/Main/Orvanel/Button\nwait 0.5\ntap PopUps/PopUp/Yes");
    // Signing out clears the date on this device, and signing in again brings it back, so the next
    // player here does not inherit the deletion.
    EXPECT_FALSE(CloudSync::Instance().deleteAccountDateTime);
    submitAccount("Login", "horseshoe");
    EXPECT_TRUE(CloudSync::Instance().deleteAccountDateTime);
}

TEST_F(AccountsTest, AnEraseThatCannotBeLoadedIsNotCalledDone) {
    // One record is valid JSON but no object; the other has the right shape and a city index far
    // out of range.
    for (const char* record : {R"("nonsense")", R"({"eventModeProgressData": {"default": {"cityIndex": 9999}}})"}) {
        Wire().Amend("player/erase-progress", {{"progressErased", engine::ParseJson(record)}});
        PrivacyActions::Instance().onEraseProgress();
        Wait(0.2);
        // Either a pop-up or the installer's notice will do, as long as the player is told
        // something and the text of a successful erase appears nowhere.
        EXPECT_TRUE(IsShown("PopUps/PopUp") || IsShown("Game/Installer/Notice")) << record;
        EXPECT_THAT(Tree(), testing::Not(testing::HasSubstr("wiped clean"))) << record;
    }
}

TEST_F(AccountsTest, TheDeletionCountsDownInItsLargestUnit) {
    openTerms();
    // Amounts are rounded down: 29 hours is 1 day, 7300 seconds is 2 hours and 3570 seconds is 59
    // minutes. The half in 40.5 leaves room for the 0.1 second wait, and a moment already past
    // shows 0 rather than a negative count.
    const std::pair<double, const char*> cases[] = {{29 * 3600, "(days left: 1)"},
                                                    {7300, "(hours left: 2)"},
                                                    {3570, "(minutes left: 59)"},
                                                    {40.5, "(seconds left: 40)"},
                                                    {-5, "(seconds left: 0)"}};
    for (const auto& [seconds, text] : cases) {
        CloudSync::Instance().deleteAccountDateTime = engine::Now() + engine::FromSeconds(seconds);
        Wait(0.1);
        EXPECT_THAT(TextOf("Profile/Terms/Main/Delete"), EndsWith(text));
    }
}

// The button then writes the data to a file and opens that file, where a reachable server would
// get a link to its own page, as the next test shows.
TEST_F(AccountsTest, ThePlayersDataIsFetchedWhenNoBrowserCouldReachIt) {
    openTerms();
    Tap("Profile/Terms/Main/UserData");
    Wait(0.2);
    EXPECT_THAT(opened(), ElementsAre(testing::AllOf(StartsWith("file:///"), EndsWith("/my-data.json"))));
    const engine::Json data = engine::ParseJson(engine::DataFolder().Read(PrivacyActions::USER_DATA_FILE).value());
    EXPECT_EQ(data.at("familyId"), engine::Prefs().GetString("uid"));
}

TEST_F(AccountsTest, IdsCannotAddToALink) {
    engine::Prefs().SetString("uid", "A&cc=x");
    engine::Settings& settings = CurrentDevice().Installed().settings;
    // With a web address as the server, the user data opens as a link that carries the device id.
    settings.Set("server", "https://host.example");
    settings.Set("deviceId", "a&b");
    openSettings();
    Tap("Profile/Window/Settings/Mail");
    PrivacyActions::Instance().OpenUserData();
    // The & and = inside the ids must arrive as %26 and %3D; left raw, "A&cc=x" would add a cc
    // field to the mail.
    EXPECT_THAT(opened(), ElementsAre(EndsWith("?subject=Dustvale%20Bug%20Report%3A%20A%26cc%3Dx"),
                                      EndsWith("/privacy/user-data?id=a%26b")));
}

TEST_F(AccountsTest, EveryLinkOpensAndTheMakersPageIsADeed) {
    Tap("Profile/Open");
    Tap("Profile/Window/LinksTab");
    // The loop variable is a std::string because two string literals cannot be joined with +.
    for (const std::string link :
         {"GamePage", "MakerPage", "Messages", "Photos", "Chat", "Company", "AndroidStore", "IosStore"}) {
        Tap("Profile/Window/Links/" + link);
    }
    // A set drops repeats, so two buttons that led to the same address would give fewer than 8.
    EXPECT_EQ(std::set(opened().begin(), opened().end()).size(), 8U);
    EXPECT_TRUE(GetAchievement(AchievementIds::Orvanel_Like).CanClaim());
}

TEST_F(AccountsTest, OnlyAJoinByHandBringsTheFamilyGift) {
    const std::string parent = engine::Prefs().GetString("uid");
    UseDevice("child");
    SetUp();
    // Stands in for the game being opened through a family link: the parent is recorded, but the
    // gold stays at 0.
    DeepLinksHandler::Instance().SetValue("parent", parent);
    DeepLinksHandler::Instance().UpdatedEvent.Raise();
    Wait(0.2);
    EXPECT_EQ(engine::Prefs().GetString("parent_uid"), parent);
    EXPECT_EQ(ShopManager::Instance().CurrentGold(), 0);

    // A tab that has no id asks for it once there is a connection, and that reply is no join either.
    Restart();
    SetUp();
    engine::Prefs().DeleteKey("uid");
    Play("offline on\ntap Profile/Open\ntap Profile/Window/FamilyTab\nexpect Profile/Window/Family/Message");
    Play("offline off\nwait-for Profile/Window/Family/Leave");
    // One request fetches the missing id, and its reply already names the family, so it could be
    // mistaken for a join.
    EXPECT_EQ(Wire().Posted("player/check").size(), 1U);
    EXPECT_EQ(ShopManager::Instance().CurrentGold(), 0);
}

TEST_F(AccountsTest, TheWarningLeadsToTheAccountPopUpOrIsDeclined) {
    SettingsController::Instance().OpenCrossPlatformWarningPopUp();
    // Declining only brings a message, and the warning can be opened again afterwards; the
    // preference is checked once it has been accepted.
    Play("tap PopUps/AccountWarning/No\nexpect PopUps/PopUp/Message Suit yourself*\ntap PopUps/PopUp/Yes");
    SettingsController::Instance().OpenCrossPlatformWarningPopUp();
    Play("tap PopUps/AccountWarning/Yes\nexpect PopUps/Account/Main\nexpect-pref USER_WARNED_CROSSPLATFORM . 1");
}

// The target is settled when the news appears, not when it is tapped. News shown while signed out
// leads to the account pop-up even after registering, and news shown while signed in leads to the
// terms even after signing out.
TEST_F(AccountsTest, TheNewsletterNewsLeadsWhereTheAccountStoodWhenItPoppedUp) {
    OrvanelUserController& account = OrvanelUserController::Instance();
    const auto popUpNews = [this] {
        Play(
            R"(server {"news": [{"Id": 4, "Title": "news_family_title", "Button": "news_family_button", )"
            R"("Action": "openNewsletterSubscription", "Pool": 1, "AvailablePlatforms": ["all"]}]})"
            "\n patch-pref dfjaldfj /eventModeProgressData/default/lifetimeProfits 5\n restart\n wait-for PopUps/News");
    };
    popUpNews();
    // Calls the controller directly, so that the account changes while the news stays open.
    account.Register(nullptr, "ann@example.org", "horseshoe", "0");
    Wait(0.3);
    ASSERT_TRUE(account.userIsLoggedIn());
    Play("tap PopUps/News/Yes\n expect PopUps/Account/Main\n expect-not Profile/Terms");

    popUpNews();
    account.Logout(nullptr);
    Play("tap PopUps/News/Yes\n expect Profile/Terms\n expect-not PopUps/Account");
}

}  // namespace
}  // namespace game
