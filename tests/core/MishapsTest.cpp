// What can go wrong with the disk, the clock and the server, each met by the whole game.

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "core/moves/Restarts.h"
#include "core/moves/TownMoves.h"
#include "core/saving/LocalSaves.h"
#include "economy/pioneers/PioneersManager.h"
#include "profile/settings/SettingsController.h"
#include "rewards/daily/DailyCalendar.h"
#include "services/OrvanelStartup.h"
#include "services/content/ContentBundles.h"
#include "services/network/NetworkRequests.h"
#include "store/ShopManager.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

#include <unistd.h>

#include <random>

namespace game {
namespace {

namespace fs = std::filesystem;

/// A game whose server keeps its database on the disk, as the built-in one does.
class Mishaps : private script::ScratchFolder, public GameTest {
protected:
    // ScratchFolder is the first base, so its folder exists before GameTest is given a path inside
    // it, and outlasts the game.
    Mishaps() : GameTest(Path() / "game") {}

    /// 70 gold is in the snapshot, and 75 in the live record and the server's copy.
    void SetUp() override {
        // The two amounts differ so that the gold alone tells a test which copy was loaded: 70
        // means the snapshot, 75 the live record or the server's copy.
        EnterTown();
        Wait(0.5);
        ShopManager::Instance().GrantFreeGold(70);
        LocalSaves::Instance().saveLastReset();
        ShopManager::Instance().GrantFreeGold(5);
        saveEverywhere();
    }

    void saveEverywhere() {
        GameManager::Instance().saveToCloud(false);
        // Gives the server's reply time to arrive, since the tests look at what it brought
        // straight afterwards.
        Wait(0.2);
    }

    void askToMoveWest(bool withGold = false) {
        // Twice the target is more than enough to meet it, whatever the town has earned so far.
        MoneyHandler::Instance().AddCash(2 * PioneersManager::Instance().currentData.TargetCash.Amount());
        Skip(2);
        if (withGold) {
            TownMoves::Instance().RequestGoldReset();
            // A move paid in gold is asked for first and sent once the player agrees to the cost;
            // the free one has no such step here.
            Tap("PopUps/Cost/Yes");
        } else {
            TownMoves::Instance().RequestFreeReset();
        }
        Wait(0.2);
    }

    static int gold() { return ShopManager::Instance().CurrentGold(); }
    const fs::path& scratch() const { return Path(); }
    fs::path folder() const { return Path() / "game"; }
    platform::FolderFiles files() const { return platform::FolderFiles(folder()); }
};

using DiskMishaps = Mishaps;

TEST_F(DiskMishaps, AFullDiskIsToldAndLeavesTheLastSave) {
    {
        // The disk is full while this object lives. The block ends before EnterTown, which needs
        // to write again.
        const FullDisk full;
        ShopManager::Instance().GrantFreeGold(10);
        saveEverywhere();
        Play("expect StorageNotices/PopUp/Description *could not be saved*\n tap StorageNotices/PopUp/Yes");
        Play("include economy/work.inc\n kill");
        // After the kill this call has to start the game anew, which fails with a message because
        // the store cannot be opened.
        EXPECT_THAT([this] { Game(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot be opened")));
    }
    EnterTown();
    // The 10 gold granted on the full disk never reached the store, so the last good save with 75
    // is what loads.
    EXPECT_EQ(gold(), 75);
}

TEST_F(DiskMishaps, AReadOnlyFolderIsRefusedUntouched) {
    Quit();
    // Kept to show at the end that both refused openings left the store as it was, byte for byte.
    const auto stored = files().Read("preferences.db");
    // Runs in the child process of EXPECT_EXIT, because giving up root and leaving by _exit cannot
    // be undone. The permissions it sets are on the disk, though, and outlive the child.
    const auto openAsAnotherUser = [this](fs::perms lockFile) {
        // The other user must be able to pass through the scratch folder to reach the game's
        // folder at all.
        fs::permissions(scratch(), fs::perms::all);
        fs::permissions(folder() / "lock", lockFile);
        fs::permissions(folder() / "preferences.db", fs::perms(0444));
        fs::permissions(folder(), fs::perms(0555));
        // Nothing is read-only to root.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        try {
            const platform::Installation installed(folder());
        } catch (const std::exception& error) {
            // EXPECT_EXIT matches its pattern against what the child writes to stderr, so the
            // message has to be printed there.
            fmt::print(stderr, "{}", error.what());
        }
        _exit(0);
    };
    // With a lock file that cannot be written, the refusal speaks of the folder. The second case
    // lets the lock be written, so the opening gets as far as the database and fails there.
    EXPECT_EXIT(openAsAnotherUser(fs::perms(0444)), testing::ExitedWithCode(0),
                "cannot be saved in .*Permission denied");
    EXPECT_EXIT(openAsAnotherUser(fs::perms(0666)), testing::ExitedWithCode(0), "preferences.db cannot be opened");
    EXPECT_EQ(files().Read("preferences.db"), stored);
    // The folder needs its write permission back, or its contents could not be deleted afterwards.
    fs::permissions(folder(), fs::perms::owner_all);
}

TEST_F(DiskMishaps, AStoreCutOffOrOverwrittenIsToldBeforeTheFirstQuestionAndMadeGoodFromTheServer) {
    constexpr std::size_t PAGE = 4096;
    Quit();
    const std::string whole = files().Read("preferences.db").value();
    std::string noise(whole.size(), '\0');
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::ranges::generate(noise, [random = std::minstd_rand(7)]() mutable { return static_cast<char>(random()); });
    // To the database an empty file is an empty store, as on a first launch: only the server's copy is left to offer.
    const std::pair<std::string, bool> damages[] = {{"", false},
                                                    {whole.substr(0, 50), true},
                                                    {whole.substr(0, 3 * PAGE), true},
                                                    {whole.substr(0, 3 * PAGE + 1), true},
                                                    {noise, true}};
    for (const auto& [damaged, told] : damages) {
        SCOPED_TRACE(damaged.size());
        files().Write("preferences.db", damaged);
        // Taken through the login scene as a guest, unless something there comes first.
        Play("wait 0");
        if (told) {
            Play("expect Login/Start");
            Play("expect StorageNotices/PopUp/Description *damaged*put aside*not deleted*cloud copy*");
            // The notice lies over the login, so the player cannot start before having read it.
            EXPECT_THAT([this] { Tap("Login/Start/Guest"); },
                        testing::ThrowsMessage<script::Failure>(testing::HasSubstr("covered by StorageNotices")));
            Play("tap StorageNotices/PopUp/Yes\n tap Login/Start/Guest");
        }
        // Both paths meet here: the question about the copies comes up with no notice left over
        // it.
        Play("wait-for Game/Cloud/Sync\n expect-not StorageNotices/PopUp");
        Play("tap Game/Cloud/Sync/Cloud/Keep");
        EXPECT_EQ(gold(), 75);
        // A damaged file is put aside exactly when the player was told; the empty one leaves
        // nothing to keep.
        EXPECT_EQ(files().Exists("preferences.db.unreadable-1"), told);
        Quit();
        // Taken away so that the next round cannot find this round's file and pass by it.
        files().Remove("preferences.db.unreadable-1");
    }
}

TEST_F(DiskMishaps, DamageThatShowsOnlyInWritingCostsNothingAndIsTold) {
    Quit();
    // The header's pointer to the first free page, which no read follows.
    std::string store = files().Read("preferences.db").value();
    // The length is given because the literal holds zero bytes, which would otherwise end it at
    // once. Eight bytes are replaced by eight, so nothing after them moves.
    files().Write("preferences.db", store.replace(32, 8, "\x7f\0\0\0\0\0\0\1", 8));
    EnterTown();
    ShopManager::Instance().GrantFreeGold(10);
    saveEverywhere();
    Play("wait 0\n expect StorageNotices/PopUp/Description *damaged*nothing was lost*put aside*\n kill\n wait 0");
    // 75 from before and the 10 granted on the damaged store: the save that met the damage was
    // still carried out.
    EXPECT_EQ(gold(), 85);
    EXPECT_TRUE(files().Exists("preferences.db.unreadable-1"));
}

TEST_F(DiskMishaps, DamageFoundInALaterRunIsToldBeforeTheChoiceOfCopies) {
    // Another start date makes it another game than the server's, which the server asks about.
    Play("patch-pref dfjaldfj /InstalledDate 5");
    Quit();
    // Putting the patch back after the quit's save left the store open.
    Kill();
    std::string store = files().Read("preferences.db").value();
    files().Write("preferences.db", store.replace(32, 8, "\x7f\0\0\0\0\0\0\1", 8));
    // Nothing was lost, so the player is not sent to the cloud for it.
    Play(
        "launch\n skip 3.6\n wait-for StorageNotices/PopUp\n expect StorageNotices/PopUp/Description *nothing was "
        "lost*");
    // The question about the copies has come up by now, but the notice stays and lies over it.
    Play("wait 1\n expect Game/Cloud/Sync\n expect StorageNotices/PopUp");
    EXPECT_THAT([this] { Tap("Game/Cloud/Sync/Local/Keep"); },
                testing::ThrowsMessage<script::Failure>(testing::HasSubstr("covered by StorageNotices")));
    // Closed by the back key as well as by its button, and then for good.
    Play("key back\n wait 0.5\n expect-not StorageNotices/PopUp\n tap Game/Cloud/Sync/Local/Keep\n wait 0.5");
    // The copy on the device was chosen and still has its gold, although its store was damaged.
    EXPECT_EQ(gold(), 75);
    EXPECT_TRUE(files().Exists("preferences.db.unreadable-1"));
}

TEST_F(DiskMishaps, ACutOffRecordIsPutAsideAndTheServersCopyTaken) {
    const std::string whole = engine::Prefs().GetString(LocalSaves::LAST_SAVE);
    // An empty record, half of one, and one that lacks just its last character.
    for (const std::string& cut :
         {std::string(), whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1)}) {
        // The game has to be closed before the record is cut, as the save on quitting would write
        // a whole one over it.
        Quit();
        EditPreferences([&cut](engine::Preferences& prefs) { prefs.SetString(LocalSaves::LAST_SAVE, cut); });
        Play("wait-for Game/Installer/Notice\n wait 0.5\n expect-pref dfjaldfj /gold 75");
        // The default "none" tells an empty record that was put aside from no record at all.
        EXPECT_EQ(engine::Prefs().GetString(LocalSaves::UNREADABLE_SAVE, "none"), cut);
    }
}

TEST_F(DiskMishaps, AnotherVersionPlaysOnFromTheSameRecordWithNoServer) {
    Play("quit\n offline on\n patch-pref dfjaldfj /Version \"99.0\"");
    // The version stands both in the record and in a preference of its own, so both are changed to
    // make the game look like another version's.
    EditPreferences([](engine::Preferences& prefs) { prefs.SetString(OrvanelStartup::VERSION_PREF, "99.0"); });
    EnterTown();
    Play("expect-not StorageNotices/PopUp");
    // With no server to help, 75 and 70 show that the live record and the snapshot were both read
    // from the device.
    Play("include economy/work.inc\n restart\n expect-pref dfjaldfj /gold 75\n expect-pref asdfasghj /gold 70");
}

TEST_F(DiskMishaps, TheServersDatabaseDamagedInTheMiddleDoesNotBarTheWayWest) {
    Quit();
    // The server must let go of its database before the file is changed under it.
    StopServer();
    constexpr std::size_t PAGE = 4096;
    std::string database = files().Read("server/server.db").value();
    // The first page is left, so that it opens as if all were well.
    std::fill(database.begin() + PAGE, database.begin() + 3 * PAGE, '?');
    files().Write("server/server.db", database);

    EnterTown();
    askToMoveWest();
    EXPECT_EQ(CurrentTown(), 1);
    EXPECT_EQ(gold(), 75);
}

TEST_F(DiskMishaps, AServerThatCannotWriteIsOneThatIsDown) {
    Quit();
    StopServer();
    // A plain file takes the folder's name, so the server has nowhere to keep its database, while
    // the real one waits unharmed beside it.
    fs::rename(folder() / "server", folder() / "elsewhere");
    files().Write("server", "a file in the folder's way");
    Play("wait 0.1\n if Game/Absences/Newspaper tap Game/Absences/Newspaper/Continue");
    Play("include economy/work.inc\n skip 301\n expect-pref dfjaldfj /gold 75");

    // The file must go first, or the folder could not take its name back. The game runs on
    // meanwhile, so the move below also shows that it finds the server again without a restart.
    files().Remove("server");
    fs::rename(folder() / "elsewhere", folder() / "server");
    askToMoveWest();
    EXPECT_EQ(CurrentTown(), 1);
}

using ClockMishaps = Mishaps;

TEST_F(ClockMishaps, AClockSetBackWhileClosedIsToldAndTheGameSavedAgainOnceItIsRight) {
    // The clock goes back a day while the game is closed. The player is told of it, and the gold
    // is still there.
    Play("quit\n clock -86400\n wait 1\n expect PopUps/PopUp/Message *clock*\n expect-pref dfjaldfj /gold 75");
    Play("kill\n clock +86400\n wait 1\n expect-not PopUps/PopUp");
    EXPECT_EQ(gold(), 75);
}

TEST_F(ClockMishaps, YearsAheadPlaysOnAndTheWayBackLeadsToTheSnapshot) {
    // 946080000 seconds are 30 years of 365 days.
    Play("quit\n clock +946080000");
    EnterTown();
    Play("include economy/work.inc\n skip 301\n wait 0.5");
    EXPECT_EQ(gold(), 75);

    Play("quit\n clock -946080000\n wait 1\n expect PopUps/PopUp/Message *clock*");
    // The live record was saved 30 years ahead, so the snapshot with its 70 gold is used in its
    // place.
    EXPECT_EQ(gold(), 70);
    ShopManager::Instance().GrantFreeGold(1);
    Play("skip 301\n restart\n wait 1\n expect-not PopUps/PopUp");
    // The 1 gold outlives a restart, so the game saves as usual again after falling back to the
    // snapshot.
    EXPECT_EQ(gold(), 71);
}

TEST_F(ClockMishaps, AGiftThatComesWhileTheClockStandsBackWaitsUntilItIsRight) {
    Server().Override(R"({"gifts": {"welcome": {"gold": 50}}})");
    // Holds back the save's reply, which carries the gift, so that it arrives after the clock has
    // been set back.
    Wire().Hold("player/save");
    saveEverywhere();
    Play("clock -3600");
    GameManager::Instance().saveCurrentState();
    // Counted beforehand, because earlier submissions may already be on the list; the one below
    // must add none.
    const std::size_t submitted = Wire().Posted("score/submit").size();
    NetworkRequests::Instance().RequestsScore.SubmitScore(nullptr, 1);
    Wire().Release();
    Wait(0.5);
    EXPECT_EQ(Wire().Posted("score/submit").size(), submitted) << "its reply could bring the gift too";

    Play("kill\n clock +3600\n wait 1");
    saveEverywhere();
    // 75 and one gift of 50: the gift was neither lost with the held reply nor given twice.
    EXPECT_EQ(gold(), 125);
}

using ReplyMishaps = Mishaps;

TEST_F(ReplyMishaps, AGiftWhoseReplyCannotBeReadIsGivenAgainAndOnlyOnce) {
    int expected = gold();
    for (const char* flag : {"weeklyEndTs", "subscriptionExpirationTS"}) {
        SCOPED_TRACE(flag);
        // The doubled braces are fmt's way to write single ones; the one plain pair takes the
        // flag's name.
        Server().Override(fmt::format(R"({{"gifts": {{"{}": {{"gold": 50}}}}}})", flag));
        // A word where the game expects something else makes the whole reply unreadable, the gift
        // with it.
        Wire().Amend("player/save", {{flag, "soon"}});
        saveEverywhere();
        EXPECT_EQ(gold(), expected);
        saveEverywhere();
        saveEverywhere();
        // The first readable reply brings the gift and the second adds nothing, so each round ends
        // 50 higher: 125, then 175.
        EXPECT_EQ(gold(), expected += 50);
    }
}

TEST_F(ReplyMishaps, AGiftOnAReplyThatItsCallerCannotReadIsGivenOnce) {
    const int expected = gold() + 50;
    Server().Override(R"({"gifts": {"welcome": {"gold": 50}}})");
    // The gift in this reply can be read, but the rank that the score's caller wants cannot.
    Wire().Amend("score/submit", {{"scoreRank", "soon"}});
    Play("skip 61\n wait 0.5");
    ASSERT_EQ(gold(), expected) << "the score's reply brought the gift";
    Play("skip 61\n wait 0.5");
    saveEverywhere();
    saveEverywhere();
    // The later score and saves bring the same gift no second time, so the failed caller did not
    // make it count as undelivered.
    EXPECT_EQ(gold(), expected);
}

/// Something that befalls the next request to a path.
struct Mishap {
    // Becomes part of the test's name through PrintTo, so it must be unique and made of characters
    // that are allowed there.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they get all
    // they need as arguments.
    void (*befall)(script::Switchboard& wire, const std::string& path);
};

void PrintTo(const Mishap& mishap, std::ostream* out) {
    *out << mishap.name;
}

class ServerMishaps : public Mishaps, public testing::WithParamInterface<Mishap> {
protected:
    /// The player acts, is kept waiting no longer than a silent request lasts, and the server then recovers.
    void suffer(const std::string& path, const engine::Action& act) {
        // Set up before the player acts, so that it strikes the request which the act sends.
        GetParam().befall(Wire(), path);
        act();
        Play("wait 0.2\n skip 61\n expect-not Network/Busy");
        // Undoes a server that is down and a reply that is held, whichever it was, since this code
        // does not know which mishap it was given.
        Wire().serverIsDown = false;
        Wire().Release();
        Wait(0.2);
    }
};

TEST_P(ServerMishaps, AGiftArrivesOnce) {
    Server().Override(R"({"gifts": {"welcome": {"gold": 50}}})");
    suffer("player/save", [this] {
        saveEverywhere();
        // The second save is sent while the mishap may still last, so two requests could both
        // claim the gift.
        Skip(31);
        saveEverywhere();
    });
    saveEverywhere();
    Play("kill\n wait 1");
    saveEverywhere();
    // 75 and the gift once. The kill before the last save shows that a fresh start does not claim
    // it again.
    EXPECT_EQ(gold(), 125);
}

TEST_P(ServerMishaps, BothDailyRewardsCanStillBeHad) {
    Tap("Daily/Button/Open");
    suffer("player/collect-daily-login", [this] { Tap("Daily/Window/Collect"); });
    // Depending on the mishap, the first reward may or may not have been collected, so the button
    // is pressed again only where it still stands.
    Play("if Daily/Window/Collect tap Daily/Window/Collect\n wait 0.2\n tap Daily/Window/CollectAgain");
    Play("wait-for Daily/Window/Collect");
    EXPECT_EQ(gold(), 75 + 2 * (20 + DAILY_LOGIN_FREE_GOLD));
}

TEST_P(ServerMishaps, AVoucherPaysOnce) {
    const auto claim = [] { SettingsController::Instance().ClaimVoucherEvent.Raise("HOWDY"); };
    suffer("player/claim-voucher", claim);
    // The same code is claimed once more after the server has recovered, which either completes
    // the first claim or must pay nothing.
    claim();
    Play("wait 0.2\n kill\n wait 0");
    // 75 and 100 for the voucher; a second payment would give 275.
    EXPECT_EQ(gold(), 175);
}

TEST_P(ServerMishaps, APaidMoveIsMadeAndChargedOnce) {
    // Grants exactly the price of the move, so that one charge brings the gold back to 75.
    ShopManager::Instance().GrantFreeGold(GameProgressStatics::GetGoldCostOfReset(1));
    suffer("player/can-reset", [this] { askToMoveWest(true); });
    // The first request may have failed or gone through. Asking again in the second case would
    // lead on to another town.
    if (CurrentTown() == 0) askToMoveWest(true);
    EXPECT_EQ(CurrentTown(), 1);
    EXPECT_EQ(gold(), 75);
}

TEST_P(ServerMishaps, AGoldPackIsGrantedOnce) {
    Play("tap Wallet/Open\n tap Store/Window/Gold/Scroll/Packs/normal.pack.1/Buy\n wait-for PopUps/Buy");
    suffer("player/order", [this] { Play("include store/pay.inc"); });
    // A purchase that was left open by the mishap has until shortly after this new start to be
    // settled.
    Play("kill\n wait 2");
    // 75 and 500 from the pack; a second grant would give 1075.
    EXPECT_EQ(gold(), 575);
}

TEST_P(ServerMishaps, ADownloadIsFetchedAfresh) {
    Quit();
    // Without the stored bundles the game has to download the map, which is the request to be
    // struck.
    files().Remove("bundles");
    GetParam().befall(Wire(), "Android/map");
    // The waiting is skipped if the download stalls, so the player gets into the town even without
    // the map.
    Play(
        "launch\n skip 4\n wait 0.5\n skip 21\n wait 0.5\n if Loading/Stalled tap Loading/Stalled/Skip\n wait-for "
        "Wallet/Gold 75");
    Wire().serverIsDown = false;
    Wire().Release();
    // The new start has to fetch the map properly, whatever the spoiled download left behind.
    Restart();
    EXPECT_TRUE(ContentBundles::Instance().AssetBundleMapHandler.Loaded());
}

// Down strikes requests to all paths and ignores the one it is given; the others are bound to that
// path. Rubbish and CutOff let the reply come, but with a body that cannot be read.
const Mishap MISHAPS[] = {
    {"Down", [](auto& wire, auto&) { wire.serverIsDown = true; }},
    {"Late", [](auto& wire, auto& path) { wire.Hold(path); }},
    {"Lost", [](auto& wire, auto& path) { wire.Drop(path); }},
    {"Twice", [](auto& wire, auto& path) { wire.Repeat(path); }},
    {"Rubbish", [](auto& wire, auto& path) { wire.Tamper(path, [](auto& reply) { reply.body = "<html>"; }); }},
    {"CutOff",
     [](auto& wire, auto& path) { wire.Tamper(path, [](auto& reply) { reply.body.resize(reply.body.size() / 2); }); }}};
INSTANTIATE_TEST_SUITE_P(, ServerMishaps, testing::ValuesIn(MISHAPS), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
