/*
 * Plays whole games against their stored records and checks which copy the player ends up with.
 * Three copies matter: the last save and the last-reset snapshot in the preferences, and the one
 * on the server. A typical test earns gold, spoils a copy, the clock or a server reply through a
 * Play script, triggers a save or a restart, and tells from the gold which copy was loaded. Later
 * tests hand one game between two devices and hold single fields at their limits.
 */
#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "core/saving/CloudSync.h"
#include "core/saving/LiveState.h"
#include "core/saving/LocalSaves.h"
#include "core/saving/RecordInstaller.h"
#include "economy/businesses/BusinessTables.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "engine/Json.h"
#include "engine/io/Preferences.h"
#include "rewards/cards/CardsManager.h"
#include "store/ShopManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "store/purchasing/PracticeTill.h"
#include "support/GameTest.h"
#include "ui/text/RightToLeft.h"
#include "ui/text/TranslationManager.h"

#include <climits>
#include <regex>

namespace game {
namespace {

using engine::Json;

class Saving : public GameTest {
protected:
    void SetUp() override { EnterTown(); }

    // Not a mere getter: it asks the game to save first. If that save is refused, the text
    // returned is the older one still in the preferences, which some tests rely on.
    static Json saved() {
        GameManager::Instance().saveCurrentState();
        return engine::ParseJson(engine::Prefs().GetString(LocalSaves::LAST_SAVE));
    }
    static int gold() { return ShopManager::Instance().CurrentGold(); }

    /// 70 gold is in the snapshot, and 5 more only in the live record.
    void earnGold() {
        ShopManager::Instance().GrantFreeGold(70);
        // Taken between the two grants, so that 70 gold later on means the snapshot was loaded and
        // 75 means the last save or a copy of it.
        LocalSaves::Instance().saveLastReset();
        ShopManager::Instance().GrantFreeGold(5);
        GameManager::Instance().saveCurrentState();
    }
};

TEST_F(Saving, ARichGameComesBackAsItWas) {
    MoneyHandler::Instance().AddCash(1e24);
    PioneersManager::Instance().currentData.CurrentPioneers.SetAmount(1e9);
    PioneersManager::Instance().ForceCheck();
    ShopManager::Instance().GrantFreeGold(321);
    CardsManager::Instance().AddCards({1, 2, 2, 9});
    AdsPanelHandler::Instance().AddBonusTicks(3 * engine::TICKS_PER_HOUR);
    LevelUpSetsHandler::Instance().SetSet(LevelUpSet::hundred);
    Play("wait 0.1\n repeat 2 tap Businesses/Rows/0/Open/Buy");
    // With no manager hired the cash stands still, and can be compared.
    std::vector<int> hires(EventModeProgressData::OUTLAW_SLOTS);
    for (const OutlawHandler* outlaw : OutlawsManager::Instance().Managers()) {
        // The list can hold null entries, and the flags are placed by managerIndex, not by
        // position in the list.
        if (outlaw && outlaw->Role != OutlawHandler::ManagerRole::Manager && outlaw->Cost < 1e9) {
            hires.at(outlaw->managerIndex) = 1;
        }
    }
    OutlawsManager::Instance().SetManagersBought(hires);
    UpgradesManager::Instance().UnlockQuickBuyButtons();
    UpgradesManager::Instance().QuickBuy(UpgradesManager::Cash);
    Wait(0.1);

    const auto tapProfit = [] { return BusinessesManager::Instance().GetProfitAmountForDuration(false, 60); };
    const double profit = tapProfit();
    const Json before = saved();
    const Json& town = before.at("eventModeProgressData").at("default");
    // Two taps on a set of a hundred, on top of the level the row starts with, give 201. These
    // asserts prove that the setup took hold; otherwise two nearly empty games would compare
    // equal.
    ASSERT_GT(town.at("businessesLevels").at(0), 200);
    ASSERT_THAT(town.at("managers").get<std::vector<int>>(), testing::Contains(1));
    ASSERT_EQ(town.at("cashUpgrades").at(0), 1);

    Restart();
    EnterTown();
    const Json after = saved();
    // Goes through every key the town has stored, so a field added to the record later is compared
    // without a change here.
    for (const auto& [key, value] : town.items()) {
        // Cycles move on between the two saves, so their end times differ by right.
        if (key == "businessesCollectTimestamps") continue;
        EXPECT_EQ(after.at("eventModeProgressData").at("default").at(key), value) << key;
    }
    for (const char* key : {"InstalledDate", "gold", "GoldSpent", "AchievementsHelper", "clickedTermsPopUp"}) {
        EXPECT_EQ(after.at(key), before.at(key)) << key;
    }
    // Compared as a ratio, since a fixed tolerance would mean nothing for profits of unknown and
    // possibly huge size.
    EXPECT_NEAR(tapProfit() / profit, 1, 1e-9);
}

TEST_F(Saving, TheTimerSavesWithNoServer) {
    Play("offline on\n restart");
    EnterTown();
    ShopManager::Instance().GrantFreeGold(40);
    // Nothing in the test asks for a save after the gold is granted, so it can outlive the kill
    // only if the 301 seconds set off the timer's save.
    Play("skip 301\n kill");
    EnterTown();
    EXPECT_EQ(gold(), 40);
}

TEST_F(Saving, AClockTurnedBackGoesBackToTheSnapshot) {
    earnGold();
    // A step back of 20 seconds is tolerated and the live 75 stays. The further hour is not, and
    // it is the next call to save that swaps in the snapshot.
    Play("clock -20");
    GameManager::Instance().saveCurrentState();
    EXPECT_EQ(gold(), 75);

    Play("clock -3600");
    GameManager::Instance().saveCurrentState();
    EXPECT_EQ(gold(), 70);
    // The message has to survive the back key and go away when Yes is tapped.
    Play("key back\n expect PopUps/PopUp/Message *clock*\n tap PopUps/PopUp/Yes\n expect-not PopUps/PopUp");
}

TEST_F(Saving, ARollbackShowsTheSnapshotsBeltAndBadge) {
    Wait(0.5);
    // A copy is edited and installed. Its InstalledDate is unchanged, so the earlier snapshot
    // still belongs to the same game, and the step back of the clock below returns to a town
    // without these profits and levels.
    ProgressDataHandler record = GameManager::Instance().progressData;
    EventModeProgressData& mode = record.eventModeProgressData.at(DEFAULT_EVENT_MODE);
    mode.pioneersTarget = 10;
    mode.cashTarget = mode.cityProfits = mode.areaProfits = mode.pioneerLimitedAreaProfits = 1e12;
    mode.businessesLevels[0] = 50;
    RecordInstaller::Instance().handleForceLoad(record, true);
    Play("wait 1\n expect Pioneers/Open/Badge\n expect Businesses/Belt/Counter 1/*");

    Play("clock -3600");
    GameManager::Instance().saveCurrentState();
    // The badge and the belt were drawn for the richer record, so the rollback has to redraw both
    // and not merely replace the data.
    Play("wait 0.1\n expect-not Pioneers/Open/Badge\n expect Businesses/Belt/Counter 0/*");
}

TEST_F(Saving, AGiftThatWaitedThroughAPauseIsSaved) {
    Wait(0.5);
    // Adds the gift to the server's reply to a save. The test itself never saves after the time
    // away, so the game has to grant the 50 gold and store it on its own before the kill.
    Wire().Amend("player/save", {{"grantGold", 50}});
    Play("away 10\n kill");
    EnterTown();
    EXPECT_EQ(gold(), 50);
}

TEST_F(Saving, ARollbackStaysInTheGameThatWasKept) {
    Json other = saved();
    // A different InstalledDate makes this another game than the one the snapshot was taken from.
    // The rollback must not bring that earlier game back, so the 900 gold stays.
    other.update({{"InstalledDate", 5}, {"gold", 900}});
    RecordInstaller::Instance().handleForceLoad(ProgressDataHandler(other), true);
    Play("clock -3600");
    GameManager::Instance().saveCurrentState();
    EXPECT_EQ(gold(), 900);
}

TEST_F(Saving, AMissingOrDamagedSnapshotDoesNotCostTheGame) {
    earnGold();
    Play("offline on");
    // The first spoiler leaves a snapshot that the reader refuses, the second leaves none. Either
    // way there is nothing to go back to, and the live game has to be kept.
    const std::function<void()> spoilers[] = {
        [this] { Play("patch-pref asdfasghj /gold null"); },
        [] { engine::Prefs().DeleteKey(LocalSaves::LAST_RESET); },
    };
    for (const auto& spoil : spoilers) {
        SCOPED_TRACE(&spoil - spoilers);
        spoil();
        Play("clock -3600");
        GameManager::Instance().saveCurrentState();
        EXPECT_EQ(gold(), 75);
        Play("wait 0.5\n tap PopUps/PopUp/Yes\n clock +3600\n away 1");
        // With the message closed and the clock put right, saving must work again. A game left
        // locked would fail here, and would also spoil the next round.
        EXPECT_TRUE(LocalSaves::Instance().saveCurrentState());
        EXPECT_EQ(saved().at("gold"), 75);
    }
}

TEST_F(Saving, TheStandInForAFailedRecordIsNeverSaved) {
    earnGold();
    RecordInstaller& installer = RecordInstaller::Instance();
    installer.handleForceLoad(ProgressDataHandler(Json{{"cityIndex", 600}}), true);
    ASSERT_EQ(gold(), 0);
    // As a change of mode does.
    installer.handleForceLoad(GameManager::Instance().progressData, false);
    // The save that saved() asks for must be refused, so the 75 comes from the text stored before
    // the failed record arrived.
    EXPECT_EQ(saved().at("gold"), 75);
}

TEST_F(Saving, TheNoticeOfAFailedRecordReadsInOrderInFarsi) {
    TranslationManager::Instance().ChangeLanguage(TranslationManager::FARSI);
    RecordInstaller::Instance().handleForceLoad(ProgressDataHandler(Json{{"cityIndex", 600}}), true);
    // Drawn from the right, each line in its place: the English ones are kept backwards, and the blank ones stay.
    std::vector<std::string> lines;
    for (const auto line : std::views::split(TextOf("Game/Installer/Notice/Description"), '\n')) {
        lines.emplace_back(line.begin(), line.end());
    }
    // An assert rather than an expectation, because the lines up to index 4 are read next.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_TRUE(HasArabicGlyphs(lines[0]));
    EXPECT_EQ(lines[1], "");
    // Read from its end this is "The record's town is not on the map", and the fragment looked for
    // in the last line is "Send us your Family ID".
    EXPECT_EQ(lines[2], " pam eht no ton si nwot s'drocer ehT");
    EXPECT_EQ(lines[3], "");
    EXPECT_THAT(lines[4], testing::HasSubstr("DI ylimaF ruoy su dneS"));
}

TEST_F(Saving, NoNumberInARecordCanCrashTheGame) {
    Wait(0.5);
    Play("offline on");
    Json record = saved();
    // With a manager in the first slot a row earns by itself, so damaged levels, times and
    // multipliers enter the profit sums during the short wait.
    record["eventModeProgressData"]["default"]["managers"][0] = 1;
    const Json leaves = record.flatten();
    for (const auto& [path, value] : leaves.items()) {
        // Element 0 stands for its whole array: a path with a part that starts with 1 to 9 is
        // skipped, which keeps the number of loads down.
        const bool repeatsFirstElement = std::regex_search(path, std::regex("/[1-9]"));
        if (!value.is_number() || repeatsFirstElement || path == "/lastSaveTs") continue;
        // Floating fields get values near the ends of double, whole ones the ends of int. Each
        // goes into a fresh copy of the record, so a failure points at one field.
        for (const Json& wild : value.is_number_float() ? Json{-1e308, 1e308} : Json{INT_MIN, INT_MAX}) {
            SCOPED_TRACE(path + " " + wild.dump());
            Json damaged = record;
            damaged[Json::json_pointer(path)] = wild;
            Wire().Fake("player/load", {{"forceLoad", damaged}});
            // The cable is in for this call alone, and the device is offline again while the faked
            // record is installed and played.
            CurrentDevice().cable.pluggedIn = true;
            CloudSync::Instance().LoadFromCloud();
            CurrentDevice().cable.pluggedIn = false;
            ASSERT_NO_THROW(Wait(0.06));
            // Whether the record was refused or played, what the game saves afterwards must be
            // something its own reader accepts.
            ASSERT_NO_THROW(ProgressDataHandler{saved()});
        }
    }
    // Proves that damaged records did reach the installer, as one with a wild town index must be
    // refused. Without this, a loop that loaded nothing would pass.
    Play("expect-log not on the map");
}

TEST_F(Saving, ARecordThatCannotBePlayedIsPutAsideAndTheCloudCopyRestored) {
    earnGold();
    const std::string mode = "/eventModeProgressData/default/";
    // Each entry is a pointer and a value, pasted behind a patch-pref command. The last one
    // smuggles in a second command after a line break: its two times lie 1e19 apart, more than a
    // signed 64-bit number holds (about 9.22e18), although each fits by itself.
    for (const std::string& damage :
         {std::string("/gold null"), std::string("/eventModeProgressData {}"), mode + "cityIndex 600",
          mode + "cityIndex -1", mode + "businessesLevels [1,1,1,1,1,1,1,1,1,1,1]",
          mode + "businessesCollectTimestamps [0]", std::string("/lastSaveTs -9000000000000000000"),
          std::string("/InstalledDate -9000000000000000000"), std::string("/weeklyEndTs -9000000000000000000"),
          "/lastSaveTs -1000000000000000000\n patch-pref dfjaldfj " + mode +
              "businessesCollectTimestamps/0 9000000000000000000"}) {
        SCOPED_TRACE(damage);
        // Renews the server's copy in every round while the game is still sound. The device then
        // goes offline before the restart, so that the notice is seen before the cloud can help.
        GameManager::Instance().saveToCloud(true);
        Play("wait 0.5\n offline on\n patch-pref dfjaldfj " + damage + "\n restart\n wait-for Game/Installer/Notice");
        const std::string damaged = engine::Prefs().GetString(LocalSaves::UNREADABLE_SAVE);
        GameManager::Instance().saveCurrentState();
        EXPECT_EQ(engine::Prefs().GetString(LocalSaves::LAST_SAVE), damaged);
        EXPECT_FALSE(MoneyHandler::Instance().HasEnoughCash(1e6)) << "nothing is free";

        Play("offline off\n skip 301\n wait 1");
        // The server's copy holds 75 gold and the snapshot 70, so this also shows that the cloud
        // was preferred.
        EXPECT_EQ(saved().at("gold"), 75);
    }
}

TEST_F(Saving, ACycleThatEndsOutOfAllReasonEndsAtTheSave) {
    earnGold();
    Json record = saved();
    const engine::Ticks lastSave = record.at("lastSaveTs");
    // A row with an accountant and a discount may well take two days, and is left alone.
    const engine::Ticks longCycle = lastSave + 2 * engine::TICKS_PER_DAY;
    // Four kinds of cycle end: long before the save, absurdly far after it, plausibly after it,
    // and 0. The first two are moved to the time of the save, and the others are kept as stored.
    Json& stored = record["eventModeProgressData"]["default"]["businessesCollectTimestamps"];
    stored[0] = 1;
    stored[1] = 3'000'000'000'000'000'000;
    stored[2] = longCycle;
    stored[3] = 0;
    const ProgressDataHandler read{record};
    const std::vector<engine::Ticks>& mended = read.eventModeProgressData.at("default").businessesCollectTimestamps;
    EXPECT_EQ(std::vector(mended.begin(), mended.begin() + 4),
              (std::vector<engine::Ticks>{lastSave, lastSave, longCycle, 0}));

    const std::string ends = "patch-pref dfjaldfj /eventModeProgressData/default/businessesCollectTimestamps/";
    // The same damage through a real start. It has to be mended quietly, with no notice, and must
    // not be paid out as if the row had worked since time 1.
    Play("wait 0.5\n offline on\n " + ends + "0 1\n " + ends + "1 3000000000000000000\n restart\n wait 1");
    Play("expect-not Game/Installer/Notice");
    EXPECT_FALSE(MoneyHandler::Instance().HasEnoughCash(1e9)) << "no centuries of profit";
}

TEST_F(Saving, AValueAtTheBoundThatALoadHoldsItToStaysThereAsPlayGoesOn) {
    using Values = std::map<std::string, Json>;
    const std::string town = "/eventModeProgressData/default/";
    const auto play = [this](std::string lines) { return [this, lines] { Play(lines); }; };
    const auto deliver = [this](const char* product) {
        // Raises the till's event as if the shop had just handed the product over, so no purchase
        // window is needed. The skip gives the game time to credit it.
        return [this, product] {
            dynamic_cast<PracticeTill&>(*Game().Find("Store/Till")).PurchasePendingEvent.Raise({"", {product}, ""});
            Skip(1.1);
        };
    };
    const auto booster = [&](const char* id) {
        return play("tap Wallet/Open\n tap Store/Window/BoostersTab\n tap Store/Window/Boosters/Scroll/Boosters/" +
                    std::string(id) + "/Buy\n tap PopUps/Buy/Yes");
    };
    // Every case stores one field at its limit, then plays something that would push it further.
    // The field has to be saved at exactly the limit, neither wrapped round nor past it, because a
    // load would refuse such a record.
    const struct {
        std::string pointer;
        /// Where it stands after the play. The record holds it there, unless `rest` puts it a step below.
        Json bound;
        std::function<void()> playPast;
        /// What else the record needs for the play to reach the value.
        std::function<Values()> rest = [] { return Values(); };
    } cases[] = {
        {"/realPlayingDuration", INT_MAX, play("skip 25\n wait 0.1\n skip 61\n wait 0.1")},
        {"/gold", INT_MAX, deliver("normal.pack.1")},
        {"/GoldGained", INT_MAX, deliver("normal.pack.1")},
        {"/goldGainedFromAllSources", INT_MAX, deliver("normal.pack.1")},
        {"/GoldSpent", INT_MAX, booster("TuneThePiano"),
         [] {
             return Values{{"/gold", 1000}};
         }},
        {"/cardsbought", INT_MAX, deliver("starter.pack.1")},
        {"/boostHoursBought", INT_MAX,
         play("wait 3\n tap Dancer/Stage/Rain\n wait 0.4\n tap MakeItRain/Window/Offers/0\n wait 0.4\n"
              " tap PopUps/Buy/Yes\n expect Wallet/Gold 940"),
         [&] {
             // The script expects 940 of these 1000 gold to be left. That shows the offer was
             // really bought, so the hours stayed put because of the limit and not because a tap
             // missed.
             return Values{{town + "AdsData/AdExpirationTs", engine::Now() + 8 * engine::TICKS_PER_HOUR},
                           {town + "managers/0", 1},
                           {"/gold", 1000}};
         }},
        {"/noAdSubscriptionExpirationTS", wire::MAX_DATE_TICKS, deliver("subscription.pack.1")},
        {town + "ProfitBooster/BoosterDurationInTicks", wire::MAX_DATE_TICKS, booster("Indefatigable"),
         [&] {
             return Values{{town + "ProfitBooster/IsBought", true}, {"/gold", 1000}};
         }},
        // Each tap counts for a second, and these leave a free boost 20 s to run.
        {town + "ProfitBooster/ClicksToSpeedCooldown", INT_MAX, play("tap Piano/Play"),
         [&] {
             // The LL suffix makes the product 64 bits wide whatever the type of the factor; this
             // many seconds already lies close to the int limit.
             const engine::Ticks began = engine::Now() - (INT_MAX - 20LL) * engine::TICKS_PER_SECOND;
             return Values{{town + "ProfitBooster/BoosterDurationInTicks", 1},
                           {town + "ProfitBooster/LastProfitSurgeTs", began}};
         }},
        // Only a save from no known time keeps a cycle end so far off.
        {town + "businessesCollectTimestamps/0", wire::MAX_DATE_TICKS, play("wait 0.1"),
         [] {
             return Values{{"/lastSaveTs", 0}};
         }},
        // A hundred levels are offered, and only the last one is sold.
        {town + "businessesLevels/0", MAX_BUSINESS_LEVEL,
         play("tap Businesses/Rows/0/Open/Buy\n wait 0.1\n expect Businesses/Rows/0/Open/Buy [off]"),
         [&] {
             return Values{{town + "businessesLevels/0", MAX_BUSINESS_LEVEL - 1},
                           {town + "levelUpSets", static_cast<int>(LevelUpSet::hundred)},
                           {town + "cash", std::numeric_limits<double>::max()}};
         }},
        {town + "cash", std::numeric_limits<double>::max(), play("tap Businesses/Rows/0/Open/Tap\n wait 1")},
    };

    Play("offline on");
    const Json start = saved();
    for (const auto& bounded : cases) {
        SCOPED_TRACE(bounded.pointer);
        const Json::json_pointer field(bounded.pointer);
        const Values rest = bounded.rest();
        EditPreferences([&](engine::Preferences& prefs) {
            Json record = start;
            record[field] = bounded.bound;
            // Applied after the bound, so an entry for the same field wins. The case of the
            // business level uses this to start one level below its limit.
            for (const auto& [pointer, value] : rest) record[Json::json_pointer(pointer)] = value;
            prefs.SetString(LocalSaves::LAST_SAVE, engine::WriteJson(record));
        });
        Restart();
        Wait(1);
        ASSERT_FALSE(IsShown("Game/Installer/Notice"));

        bounded.playPast();
        const Json record = saved();
        EXPECT_EQ(record.at(field), bounded.bound);
        EXPECT_NO_THROW(CheckPlayable(ProgressDataHandler{record}, DEFAULT_EVENT_MODE));
        // A second start proves that the record saved after the play can be loaded too, not just
        // that its one field looks right.
        Restart();
        Wait(1);
        EXPECT_FALSE(IsShown("Game/Installer/Notice"));
    }
}

TEST_F(Saving, AGameTakenOverByAnotherDeviceIdlesUntilReconnected) {
    const auto postAsThePlayer = [this] {
        // Set on whichever device is in use, so that the server takes both for the same player.
        engine::Prefs().SetString("facebookId", "the-player");
        GameManager::Instance().saveToCloud(false);
        Wait(0.5);
    };
    postAsThePlayer();

    UseDevice("laptop");
    EnterTown();
    postAsThePlayer();
    // The laptop began a game of its own, so its first post leads to a choice between two games.
    // Keeping the cloud's makes both devices continue one game.
    Play("tap Game/Cloud/Sync/Cloud/Keep\n restart");
    EnterTown();
    ShopManager::Instance().GrantFreeGold(12);
    MoneyHandler::Instance().AddCash(100);
    postAsThePlayer();

    UseDevice("main");
    Wait(0);
    // The laptop has posted since, so this post is answered with the idle screen. Reconnecting
    // then brings the laptop's 12 gold here.
    postAsThePlayer();
    Play("tap Game/Cloud/Idle/Reconnect\n wait 0.5\n expect-not Game/Cloud/Idle");
    EXPECT_EQ(gold(), 12);

    // This time the laptop's copy has only earned more, and this one has found gold.
    ShopManager::Instance().GrantFreeGold(30);
    postAsThePlayer();
    UseDevice("laptop");
    Wait(0);
    MoneyHandler::Instance().AddCash(100);
    postAsThePlayer();
    Play("tap Game/Cloud/Idle/Reconnect\n wait 0.5\n tap Game/Cloud/Sync/Cloud/Keep");
    // The 12 gold carried over and the 30 found on the main device, so the copy kept is the
    // cloud's and not the laptop's own.
    EXPECT_EQ(gold(), 42);
}

TEST_F(Saving, ALostReplyToTheReconnectLeavesTheClientWorking) {
    Wait(0.5);
    Wire().Fake("player/save", {{"forceIdleScene", true}});
    GameManager::Instance().saveToCloud(false);
    // The reply to the first reconnect is lost, so the second tap has to find a button that still
    // works, not a client waiting for an answer that never comes.
    Play("wait 0.2\n drop-reply player/save\n repeat 2 tap Game/Cloud/Idle/Reconnect\n wait 0.2");
    EXPECT_FALSE(IsShown("Game/Cloud/Idle"));
    ShopManager::Instance().GrantFreeGold(7);
    GameManager::Instance().saveToCloud(false);
    // Looks at what was posted, since a client stuck after the lost reply could still show the 7
    // gold on its own screen.
    EXPECT_EQ(engine::ParseJson(Wire().LastField("player/save", "save")).at("gold"), 7);
}

TEST_F(Saving, AGameThatMayNotBeSavedReconnectsWithTheServersCopy) {
    earnGold();
    GameManager::Instance().saveToCloud(false);
    Wait(0.5);
    Wire().Fake("player/save", {{"forceIdleScene", true}});
    GameManager::Instance().saveToCloud(false);
    // The clock is set back while the idle screen is up, so the next save rolls the game back to
    // 70 gold and it may no longer be posted.
    Play("wait 0.2\n clock -3600");
    GameManager::Instance().saveCurrentState();
    ASSERT_EQ(gold(), 70);

    const std::size_t posted = Wire().Posted("player/save").size();
    Play("tap Game/Cloud/Idle/Reconnect\n wait 0.5\n expect-not Game/Cloud/Idle");
    // An unchanged count shows that the reconnect did not post the rolled-back game over the
    // server's better one; it fetched the 75 gold.
    EXPECT_EQ(Wire().Posted("player/save").size(), posted);
    EXPECT_EQ(gold(), 75);
}

TEST_F(Saving, WhenTheCloudCopyIsUnreadableTooTheSnapshotIsRestored) {
    earnGold();
    // Both the cloud's copy and, below, the local save lose their gold to null, which the reader
    // refuses. That leaves the snapshot with its 70.
    Wire().Fake("player/load", {{"forceLoad", {{"gold", nullptr}}}});
    Play("patch-pref dfjaldfj /gold null\n restart\n wait-for Game/Installer/Notice\n wait 1");
    Play("expect-pref dfjaldfj /gold 70\n tap Game/Installer/Notice/Yes");
}

// Leaves out the SetUp of Saving, which enters the town at once. Here the device must be offline
// before that, so that the server never receives a copy.
class SavingOffline : public GameTest {};

TEST_F(SavingOffline, WithNoCloudCopyTheSnapshotIsRestored) {
    Play("offline on");
    EnterTown();
    ShopManager::Instance().GrantFreeGold(70);
    LocalSaves::Instance().saveLastReset();
    // The device is back online for the restart, so the cloud can be asked and has nothing to
    // give. Only then is the snapshot's 70 the right answer.
    Play("patch-pref dfjaldfj /gold null\n quit\n offline off\n wait-for Game/Installer/Notice\n wait 1");
    Play("expect-pref dfjaldfj /gold 70");
}

}  // namespace
}  // namespace game
