/*
 * Pins down how a player's record turns into JSON and back: what a fresh one contains, what
 * survives the round trip, which gaps the read fills and which values it refuses. The checks go
 * through text where they can, so that reader and writer are tested against each other and a
 * change to the stored form shows up here. Two plain tests at the end cover the rank bands and the
 * gold price of a move.
 */
#include "core/GameProgressStatics.h"
#include "core/record/ProgressDataHandler.h"
#include "engine/Json.h"
#include "engine/io/Preferences.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Json;
using engine::ParseJson;
using testing::HasSubstr;

class Record : public GameTest {
protected:
    void SetUp() override {
        // An empty scene is enough, because these tests build their records directly and enter no
        // town.
        LaunchScene([](engine::Node&) {});
    }

    // The result is what a save made straight after loading the text would hold. If the
    // constructor refuses the text, its exception passes through to the caller.
    static Json reread(const std::string& text) { return ParseJson(ProgressDataHandler(ParseJson(text)).ToJsonStr()); }
};

TEST_F(Record, ANewOneIsWrittenWholeAndCompact) {
    const std::string text = ProgressDataHandler().ToJsonStr();
    // Prefix, fragments and suffix are matched as raw text, so the order of the fields and the
    // lack of spaces are part of the check.
    EXPECT_THAT(text, testing::StartsWith(R"({"Platform":"steam","InstalledDate":)"));
    EXPECT_THAT(text, HasSubstr(R"("MusicVolume":0.0,"SfxVolume":0.0,"familySize":0,"username":null,)"));
    EXPECT_THAT(text, HasSubstr(R"("trophiesEarned":{"score":{},"resets":{},"familyResets":{},"event.profits":{}},)"));
    EXPECT_THAT(text, HasSubstr(R"("eventModeProgressData":{"default":{"eventServerId":"0","resets":0,"cash":0.0,)"));
    EXPECT_THAT(text,
                testing::EndsWith(R"("lastOutlawBought":-1,"hasFiredOutlaw":false}},"eventRewardsCollected":[]})"));
    // The counts catch a field added or dropped between the fragments matched above; a new saved
    // field means raising them.
    EXPECT_EQ(ParseJson(text).size(), 57u);
    EXPECT_EQ(ParseJson(text).at("eventModeProgressData").at("default").size(), 36u);
}

TEST_F(Record, AwkwardValuesSurviveTheRoundTrip) {
    ProgressDataHandler record;
    record.username = "Zoë \"Quick\" \\";
    // A float has to be written with its own shortest digits. Widened to double first, 0.1f would
    // come out as 0.10000000149011612.
    record.MusicVolume = 0.1f;
    record.SfxVolume = std::numeric_limits<float>::infinity();
    record.AchievementsProgress = {{{.Id = 7, .TargetStage = 2, .ClaimedStage = 1, .Progress = 1e300}}};
    EventModeProgressData& duel = record.eventModeProgressData["event_duel"];
    duel.InitBusinesses(3);
    duel.cash = 0.1 + 0.2;
    duel.pioneers = 123456789012345678901.0;
    duel.ProfitBooster = {3, 5, engine::Now(), true};
    // JSON has no infinity and no NaN, so these cannot come back as they were: infinity is read as
    // the largest finite value of its type, and NaN as 0.
    record.eventModeProgressData.at("default").cash = std::numeric_limits<double>::infinity();
    record.eventModeProgressData.at("default").cashTarget = std::nan("");

    const std::string text = record.ToJsonStr();
    EXPECT_THAT(text, HasSubstr(R"("MusicVolume":0.1,)"));
    EXPECT_THAT(text, HasSubstr(R"("Progress":1E+300})"));
    const ProgressDataHandler read(ParseJson(text));
    EXPECT_EQ(read.username, record.username);
    EXPECT_EQ(read.SfxVolume, std::numeric_limits<float>::max());
    EXPECT_EQ(read.AchievementsProgress, record.AchievementsProgress);
    EXPECT_EQ(read.eventModeProgressData.at("event_duel"), duel);
    EXPECT_EQ(read.eventModeProgressData.at("default").cash, std::numeric_limits<double>::max());
    EXPECT_EQ(read.eventModeProgressData.at("default").cashTarget, 0);
}

TEST_F(Record, ReadingFillsGapsAndMendsWhatItCan) {
    const std::string mode = "/eventModeProgressData/default/";
    // Expectations are compared as dumped text, so 9 and 9.0 differ. The flat keys count only
    // while eventModeProgressData is absent: a lone cash of 2.5 reaches the default mode, but
    // beside a stored default mode the flat 4 is ignored and cash is 0.0.
    const struct {
        std::string stored, pointer, expected;
    } cases[] = {
        {"{}", "/SfxVolume", "1.0"},
        {"{}", "/lang", R"("en_US")"},
        {R"({"InstalledDate":5})", "/InstalledDate", "5"},
        {R"({"Platform":"iOS"})", "/Platform", R"("steam")"},
        {R"({"CardBoosterShowAmount":1})", "/CardBoosterShowAmount", "3"},
        {R"({"AchievementsProgress":null})", "/AchievementsProgress", "[]"},
        {R"({"notificationsEnabled":[false]})", "/notificationsEnabled", "[false,true,true,true]"},
        {R"({"DailyPurchases":[1,2,3,4,5]})", "/DailyPurchases", "[1,2,3,4]"},
        {R"({"eventsParticipatedProfits":{"a":1,"b":[]}})", "/eventsParticipatedProfits", "{}"},
        {R"({"trophiesEarned":7})", "/trophiesEarned/score", "{}"},
        {R"({"trophiesEarned":{"resets":{"1":0,"2":3},"score":{"3":0}}})", "/trophiesEarned",
         R"({"resets":{"2":3},"score":{"1":0},"familyResets":{},"event.profits":{}})"},
        {R"({"eventModeProgressData":{"default":{"areaProfits":9}}})", mode + "pioneerLimitedAreaProfits", "9.0"},
        {R"({"eventModeProgressData":{"default":{}},"cash":4})", mode + "cash", "0.0"},
        {R"({"eventModeProgressData":{}})", "/eventModeProgressData", "{}"},
        // The flat layout of old saves.
        {R"({"cash":2.5})", mode + "cash", "2.5"},
        {R"({"businessesLevels":[5,4]})", mode + "businessesLevels", "[5,4,0,0,0,0,0,0,0,0]"},
        {R"({"areaProfits":9,"pioneersLimitedAreaProfits":7})", mode + "pioneerLimitedAreaProfits", "7.0"},
        {R"({"areaProfits":9})", mode + "pioneerLimitedAreaProfits", "9.0"},
        {R"({"pioneersAfterReset":3})", mode + "pioneersAfterReset", "0.0"},
    };
    for (const auto& [stored, pointer, expected] : cases) {
        EXPECT_EQ(reread(stored).at(Json::json_pointer(pointer)).dump(), expected) << stored;
    }
}

TEST_F(Record, AValueOfTheWrongKindFailsTheRead) {
    // These are refused, not mended. 3000000000 is above the int limit of 2147483647,
    // 3.4028236E+38 is just past the largest float, and eleven levels do not fit ten rows. Five
    // daily purchases are cut to four, but two are an error.
    for (const char* stored :
         {"[]", R"({"gold":null})", R"({"gold":3000000000})", R"({"muteAsked":"yes"})", R"({"username":{}})",
          R"({"TutorialsCompleted":4})", R"({"DailyPurchases":[1,2]})", R"({"DailyPurchases":null})",
          R"({"notificationsEnabled":[true,true,true,true,true]})", R"({"realPlayingDuration":3000000000})",
          R"({"MusicVolume":3.4028236E+38})", R"({"eventModeProgressData":null})",
          R"({"eventModeProgressData":{"default":{"cash":[]}}})", R"({"businessesLevels":[1,1,1,1,1,1,1,1,1,1,1]})"}) {
        EXPECT_THROW(reread(stored), std::invalid_argument) << stored;
    }
}

TEST(Trophies, BandsAreNamedByTheirPlaces) {
    const std::vector<std::string> bands = RankPlacementCategories();
    // The index starts at zero, so bands[2] is third place alone and the band after it already
    // spans seven places.
    ASSERT_EQ(bands.size(), 15u);
    EXPECT_EQ(bands[2], "3");
    EXPECT_EQ(bands[3], "4-10");
    EXPECT_EQ(bands[14], "500001+");
}

TEST(Towns, APaidMoveCostsMoreFurtherWest) {
    for (const auto& [town, gold] : {std::pair{1, 1400}, {2, 1800}, {10, 2800}, {60, 3800}, {599, 5200}}) {
        EXPECT_EQ(GameProgressStatics::GetGoldCostOfReset(town), gold);
    }
}

}  // namespace
}  // namespace game
