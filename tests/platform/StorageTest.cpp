/*
 * Checks that stored values survive a killed game, and that damage, a full disk, a folder in use
 * and stray paths are each handled without losing data silently. The fixture's scene holds only
 * the notices node, so the scripts find every message under Notices/PopUp. The tests write through
 * the engine's preferences, end the game with Kill or Quit, start it again and compare what is
 * read back.
 */
#include "platform/system/SystemClock.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "ui/popups/StorageNotices.h"

namespace platform {
namespace {

using testing::HasSubstr;

class Storage : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([](engine::Node& scene) { scene.Add<game::StorageNotices>("Notices"); });
    }
    FolderFiles folder() { return FolderFiles(CurrentDevice().Installed().data.Root()); }
};

TEST_F(Storage, EveryKindOfValueOutlivesACrash) {
    // The explicit length of 30 keeps what follows the embedded zero; without it the string would
    // end after the "a".
    const std::string odd("a\0'; DROP TABLE preferences; \xff", 30);
    // Too large for a double, which holds only multiples of 128 at this size and would lose the
    // final 1.
    engine::Prefs().SetLong("long", 639'000'000'000'000'001);
    engine::Prefs().SetBool("bool", true);
    engine::Prefs().SetFloat("float", 1);
    engine::Prefs().SetString("digits", "007");
    engine::Prefs().SetString("odd", odd);
    engine::Prefs().SetInt("gone", 1);
    engine::Prefs().DeleteKey("gone");
    Kill();
    Game();

    const engine::Preferences& prefs = engine::Prefs();
    EXPECT_EQ(prefs.GetLong("long"), 639'000'000'000'000'001);
    EXPECT_TRUE(prefs.GetBool("bool"));
    EXPECT_EQ(prefs.GetFloat("float"), 1);
    EXPECT_EQ(prefs.GetString("digits"), "007");
    // Text made of digits stays text: read as an int it yields the default, and its leading zeros
    // survive.
    EXPECT_EQ(prefs.GetInt("digits", -1), -1);
    EXPECT_EQ(prefs.GetString("odd"), odd);
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(Storage, ADamagedStoreIsPutAsideAndThePlayerTold) {
    const std::string deviceId = engine::Setting("deviceId");
    engine::Prefs().SetString("big", std::string(50'000, 'x'));
    FolderFiles files = folder();
    Quit();
    const std::string whole = files.Read("preferences.db").value();

    int number = 0;
    // Half of the real file comes first, then 5000 bytes that were never a store. The copies are
    // numbered 1 and 2, so the second must not overwrite the first.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(5000, '?')}) {
        files.Write("preferences.db", damaged);
        Play("wait 0\n expect Notices/PopUp/Description *damaged*");
        EXPECT_EQ(files.Read(fmt::format("preferences.db.unreadable-{}", ++number)), damaged);
        EXPECT_EQ(engine::Setting("deviceId"), deviceId);
        Quit();
    }
}

TEST_F(Storage, AFailedWriteIsReportedOnceAndMadeUpLater) {
    engine::Prefs().SetInt("coins", 1);
    {
        const FullDisk full;
        engine::Prefs().SetInt("coins", 2);
        engine::Prefs().SetInt("coins", 3);
    }
    // Two writes failed, yet closing one notice must leave none behind it.
    Play(
        "wait 0\n expect Notices/PopUp/Description *could not be saved*\n tap Notices/PopUp/Yes\n expect-not "
        "Notices/PopUp");
    // Writing an unrelated key once there is room again must also bring the failed value 3 to
    // disk, as Kill() follows directly.
    engine::Prefs().SetInt("other", 1);
    Kill();
    Game();
    EXPECT_EQ(engine::Prefs().GetInt("coins"), 3);
}

TEST_F(Storage, AFolderInUseOrOutOfReachIsRefused) {
    EXPECT_THAT([&] { Installation second(folder().Root()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([&] { Installation nowhere("/proc/dustvale"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be saved in /proc/dustvale")));
}

TEST_F(Storage, NoPathLeavesItsFolder) {
    // Refusal goes further than paths that climb out: an empty path, an empty segment and a
    // backslash are turned down as well.
    for (const char* path : {"../out", "/etc/hostname", "a/../../out", "", "a//b", "..\\out"}) {
        EXPECT_FALSE(engine::DataFolder().Write(path, "x")) << path;
        EXPECT_FALSE(engine::DataFolder().Read(path)) << path;
    }
}

TEST(SystemClock, NeverGivesTheSameTickTwice) {
    SystemClock clock;
    engine::Ticks last = clock.Now();
    for (int reading = 0; reading < 10'000; ++reading) {
        const engine::Ticks now = clock.Now();
        // The exchange stores the new reading and returns the one before it, so neighbouring
        // readings are compared.
        ASSERT_NE(now, std::exchange(last, now));
    }
}

}  // namespace
}  // namespace platform
