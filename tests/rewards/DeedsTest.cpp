/*
 * Covers achievements, here called deeds, from progress to claimed gold, and the trophies they put
 * on the shelves. Progress reaches stages, each reached stage can be claimed once in order, and
 * the registry announces stage changes and trophies through events. Loaded records go through the
 * same registry, which mends impossible values. The window tests then read the outcome from the
 * rows and shelves on screen.
 */
#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "core/saving/RecordInstaller.h"
#include "rewards/deeds/AchievementsManager.h"
#include "rewards/deeds/HeroicDeedsManager.h"
#include "rewards/trophies/EventMilestoneTrophies.h"
#include "store/ShopManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum AchievementIds;
using testing::ElementsAre;

class Deeds : public GameTest {
protected:
    void SetUp() override { EnterTown(); }

    static AchievementsManager& registry() { return AchievementsManager::Instance(); }
};

TEST_F(Deeds, EveryOneHasRisingGoalsWithGoldWordsAndTrophies) {
    for (int id = 0; id < ACHIEVEMENT_COUNT; ++id) {
        // The reference is to the live achievement, so Fullfill and Claim below change the running
        // game's state.
        Achievement& deed = GetAchievement(static_cast<AchievementIds>(id));
        SCOPED_TRACE(deed.GetName());
        // A text that still begins with the key's prefix has no words behind it.
        EXPECT_FALSE(deed.GetTitle().starts_with("achievement_"));
        EXPECT_FALSE(deed.GetDescription(0).starts_with("achievement_"));
        // Reaches every stage at once, so that the loop can claim them one after another. The gold
        // is read before each Claim because it belongs to the stage that is claimed next. One
        // claim beyond the last stage has to fail.
        deed.Fullfill();
        for (int stage = 0; stage < deed.GetStagesCount(); ++stage) {
            // The first goal is compared with 0, each later one with the goal before it.
            EXPECT_GT(deed.GetStageGoal(stage), stage ? deed.GetStageGoal(stage - 1) : 0);
            EXPECT_GT(deed.GetCurrentGoldReward(), 0);
            EXPECT_TRUE(deed.Claim());
        }
        EXPECT_FALSE(deed.Claim());
        EXPECT_EQ(deed.GetTrophiesReached().back().type, "Gold");
    }
}

TEST_F(Deeds, AJumpIsAnnouncedOnceAndNeverWhileTheGameStarts) {
    std::vector<std::string> heard;
    engine::Object listener;
    registry().StageChangedEvent.Subscribe(listener, [&](Achievement& deed) { heard.push_back(deed.GetName()); });
    registry().EarnedTrophyEvent.Subscribe(
        listener, [&](AchievementIds, const std::string& type, double) { heard.push_back(type); });

    // Done while the game is still starting: the trophy is heard as "Gold", but the stage change
    // is not announced.
    GetAchievement(Facebook).Fullfill();
    Skip(10);
    // One jump passes five stages, yet gives a single trophy and a single stage announcement, in
    // that order. Dropping the progress to 0 afterwards takes no reached stage back and announces
    // nothing.
    GetAchievement(Great_Leader).SetProgress(1e17);
    GetAchievement(Great_Leader).SetProgress(0);
    EXPECT_THAT(heard, ElementsAre("Gold", "Bronze", "Great_Leader"));
    EXPECT_EQ(GetAchievement(Great_Leader).GetStagesReached(), 5);
    EXPECT_TRUE(HeroicDeedsManager::Instance().HasUnlocked());
}

TEST_F(Deeds, ALoadReplacesEverythingAndMendsWhatCannotBe) {
    GetAchievement(Mayor).Fullfill();
    // Mayor is missing from the list, so its fulfilled stages fall back to 0. An id of -1 is
    // passed over. Stage 99 is cut to the 8 that Businessman has. For the last entry the saved
    // stage of -4 is not believed: a progress of 2000 is enough for two stages.
    registry().LoadAchievements({{.Id = 38, .TargetStage = 1},
                                 {.Id = -1},
                                 {.Id = 3, .TargetStage = 99, .ClaimedStage = 99},
                                 {.Id = 0, .TargetStage = -4, .ClaimedStage = 7, .Progress = 2000}});

    EXPECT_EQ(GetAchievement(Mayor).GetStagesReached(), 0);
    EXPECT_EQ(GetAchievement(Businessman).GetStagesClaimed(), 8);
    EXPECT_EQ(GetAchievement(Tap_Achievements).GetStagesReached(), 2);
    EXPECT_EQ(GetAchievement(Perfectionist).GetProgress(), 8);
    EXPECT_EQ(registry().StagesTotal(), 710);
}

TEST_F(Deeds, EachKindOfBusinessCountsOnceAndAgainInANewGame) {
    const auto kindsOwned = [] { return GetAchievement(Businessman).GetProgress(); };
    for (int game = 0; game < 2; ++game) {
        MoneyHandler::Instance().AddCash(1e6);
        Wait(0.1);
        // Measured as a difference, because progress from the first round may carry over into the
        // second.
        const double before = kindsOwned();
        // Buying more of row 1 after unlocking it must not count again: three purchases, two
        // kinds.
        Play("tap Businesses/Rows/1/Unlock\n tap Businesses/Rows/1/Open/Buy\n tap Businesses/Rows/2/Unlock");
        EXPECT_EQ(kindsOwned(), before + 2);
        RecordInstaller::Instance().installFreshRecord();
        // A fresh record would show the tutorial again, which would be in the way of the second
        // round's taps.
        GameManager::Instance().progressData.hidTutorial = true;
    }
}

TEST_F(Deeds, TheWindowNarrowsToWhatCanBeClaimedUntilNothingCan) {
    GetAchievement(Tap_Achievements).SetProgress(2333);
    GetAchievement(Facebook).Fullfill();
    const int gold = ShopManager::Instance().CurrentGold();
    // At first only rows with something to claim are listed, and they keep their own numbers. Row
    // 11 goes after its claim, and row 0 is claimed twice for its two reached stages. With nothing
    // left the filter switches itself off and the full list returns, including the completed row
    // 11.
    Play(R"(tap Deeds/Open
            expect-not Deeds/Window/Rows/1
            tap Deeds/Window/Rows/11/Claim
            expect-not Deeds/Window/Rows/11
            repeat 2 tap Deeds/Window/Rows/0/Claim
            expect Deeds/Window/Filter [off]
            expect Deeds/Window/Rows/0/Bar 0.5
            expect Deeds/Window/Rows/11/Description Completed!
            expect-not Deeds/Window/Rows/37)");
    // Row 11 pays 100, and the two stages of row 0 pay 3 and 4.
    EXPECT_EQ(ShopManager::Instance().CurrentGold() - gold, 100 + 3 + 4);
}

TEST_F(Deeds, ShelvesHoldOneKindAndPassOverEventsNeverPlayed) {
    EventMilestoneTrophiesList::Instance().eventMilestoneTrophies = {
        {"event_a", "Never played", "icons/flag", {1}, {"icons/fire"}},
        {"event_b", "Played", "icons/flag", {10, 20, 30}, {"icons/star", "icons/bell", "icons/gift"}}};
    ProgressDataHandler& record = GameManager::Instance().progressData;
    // Profits of 20 reach the milestones 10 and 20 but not 30, so this event shows two trophies,
    // star and bell. The other event has no entry in the record and gets no shelf.
    record.eventsParticipatedProfits["event_b"] = 20;
    // A trophy earned 0 times must not appear, while the three below share one icon with the
    // amount 3.
    record.trophiesEarned["score"]["1"] = 0;
    record.trophiesEarned["event.profits"]["4-10"] = 3;
    // The fields are the id, the target stage and the claimed stage.
    registry().LoadAchievements({{0, 20, 20}, {1, 20, 20}, {2, 1, 1}, {4, 1, 0}});

    Play(R"(tap Deeds/Open
            tap Deeds/Window/Trophies
            expect Trophies/Desk/Shelves/0/Trophies/0/Icon trophies/event-3
            expect Trophies/Desk/Shelves/0/Trophies/0/Amount 3
            expect-not Trophies/Desk/Shelves/0/Trophies/1
            expect Trophies/Desk/Shelves/1/Trophies/1/Icon icons/bell
            expect-not Trophies/Desk/Shelves/1/Trophies/2
            tap Trophies/Desk/Shelves/1/Trophies/1)");
    EXPECT_EQ(TextOf("Trophy/Title"), "\"Played\"\n");
    Play(R"(key back
            expect Trophies/Desk/Shelves/3/Trophies/1/Icon trophies/deed-2-bronze
            expect-not Trophies/Desk/Shelves/3/Trophies/2
            tap Trophies/Filters/2
            expect Trophies/Desk/Shelves/0/Trophies/0/Icon icons/star
            expect-not Trophies/Desk/Shelves/1
            tap Trophies/Filters/1
            expect Trophies/Desk/Empty)");
}

}  // namespace
}  // namespace game
