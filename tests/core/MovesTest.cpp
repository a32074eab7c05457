/*
 * Takes the whole game through moves from town to town, restarts within a town and the end of the
 * last one. Each test has readyToLeave install a record that may move on, asks TownMoves for a
 * move or a reset, and then compares town, gold, levels and cash. The fixed amounts of that record
 * make what was kept, cleared or charged readable from the results.
 */
#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "core/moves/Restarts.h"
#include "core/moves/TownMoves.h"
#include "core/saving/RecordInstaller.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "store/ShopManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Moves : public GameTest {
protected:
    /// In that town, with its target met, 50 levels, $1 trillion and 5000 gold.
    void readyToLeave(int town) {
        EnterTown();
        // A copy is changed and then installed as a whole, so the running game takes up all the
        // values together.
        ProgressDataHandler record = GameManager::Instance().progressData;
        record.gold = 5000;
        EventModeProgressData& mode = record.eventModeProgressData.at(DEFAULT_EVENT_MODE);
        mode.cityIndex = town;
        mode.pioneersTarget = 10;
        mode.cashTarget = mode.cash = mode.cityProfits = mode.areaProfits = mode.pioneerLimitedAreaProfits = 1e12;
        mode.businessesLevels[0] = 50;
        RecordInstaller::Instance().handleForceLoad(record, true);
        Wait(2);
        // A town that cannot be left would make the later checks meaningless. The assertion ends
        // this helper alone; the test itself goes on.
        ASSERT_TRUE(PioneersManager::Instance().CanReset());
    }

    static int levels() { return BusinessesManager::Instance().GetBusinessesPaidLevels().at(0); }
    static int gold() { return ShopManager::Instance().CurrentGold(); }
    static void payToMove() { TownMoves::Instance().RequestGoldReset(); }
};

TEST_F(Moves, APaidMoveKeepsTheRun) {
    readyToLeave(0);
    payToMove();
    // Killed during the movie, so the results below come from what was already stored by then.
    Play("tap PopUps/Cost/Yes\n wait-for Game/Moves/Movie\n kill");
    EnterTown();
    EXPECT_EQ(CurrentTown(), 1);
    // 5000 less the price of 1400.
    EXPECT_EQ(gold(), 3600);
    EXPECT_EQ(levels(), 50);
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), 1e12);
    EXPECT_EQ(MoneyHandler::Instance().CityProfits, 0);
}

TEST_F(Moves, GoldThatIsGoneByTheReplyBuysNoMove) {
    readyToLeave(0);
    payToMove();
    // Clicked directly, with no waiting, so that the gold is spent while the request is still on
    // its way.
    static_cast<engine::Control&>(Shown("PopUps/Cost/Yes")).Click();
    ShopManager::Instance().UseUpGold(4000);
    Wait(1);
    EXPECT_EQ(CurrentTown(), 0);
    // 5000 less the 4000 spent here; the refused move cost nothing.
    EXPECT_EQ(gold(), 1000);
}

TEST_F(Moves, AFreeMoveIntoANewAreaClearsTheRunOnce) {
    readyToLeave(59);
    TownMoves::Instance().RequestFreeReset();
    // Asked twice, as by an impatient player. The town must become 60 and not 61.
    TownMoves::Instance().RequestFreeReset();
    Play("wait-for Game/Moves/Movie\n wait-for EarnedCards");
    EXPECT_EQ(CurrentTown(), 60);
    EXPECT_EQ(levels(), 1);
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), 0);
    EXPECT_EQ(MoneyHandler::Instance().AreaProfits, 0);
    // Town 60 lies in area 1, so the businesses in play must be that area's.
    EXPECT_EQ(GameProgressStatics::Instance().ActiveBusinessIds, BusinessesManager::Instance().GetAreaBusinessIds(1));
    Play("expect-pref asdfasghj /eventModeProgressData/default/cityIndex 60");
}

TEST_F(Moves, AResetInTownClaimsPioneersAndStays) {
    readyToLeave(0);
    PioneerData& pioneers = PioneersManager::Instance().currentData;
    TownMoves::Instance().CheckSoftReset();
    Play("expect PopUps/PopUp/Message *go west*\n tap PopUps/PopUp/Yes");

    // A reset now has pioneers to claim, so the question changes from the advice to go west to the
    // gain. The reference reaches the manager's own data.
    pioneers.TargetPioneers.SetAmount(1e9);
    TownMoves::Instance().CheckSoftReset();
    const PioneersManager& manager = PioneersManager::Instance();
    Play("expect PopUps/PopUp/Message *gain " + engine::FormatNumber(manager.GetPioneersOnReset()) + " pioneers and " +
         engine::FormatNumber(manager.GetSettlersOnReset()) + " settlers?*");
    Play("tap PopUps/PopUp/Yes\n expect-pref dfjaldfj /eventModeProgressData/default/resets 1");
    EXPECT_GT(pioneers.CurrentPioneers.Amount(), 0);
    EXPECT_EQ(CurrentTown(), 0);
    EXPECT_EQ(levels(), 1);
}

TEST_F(Moves, FamilyGoldIsToldBeforeTheCards) {
    readyToLeave(0);
    Wire().Amend("player/can-reset", {{"child_resets", 3}});
    TownMoves::Instance().RequestFreeReset();
    // Three family resets bring 60 gold, 20 each, on top of the 5000.
    Play("wait-for Game/Moves/Movie\n expect-pref dfjaldfj /gold 5060\n wait 0.3\n tap Game/Moves/Movie/Fade");
    PressKey(engine::Key::Back);
    // The cards hold back until the message about the 60 gold has been answered.
    Play("expect PopUps/PopUp/Message *60*\n expect-not EarnedCards\n tap PopUps/PopUp/Yes\n expect EarnedCards");
}

TEST_F(Moves, ARestartClaimsNothingAndIsTheNewSnapshot) {
    readyToLeave(9);
    TownMoves::Instance().restartCityProgress();
    Play("clock -3600");
    GameManager::Instance().saveCurrentState();
    const PioneersManager& pioneers = PioneersManager::Instance();
    EXPECT_EQ(CurrentTown(), 9);
    EXPECT_EQ(levels(), 1);
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), 0);
    // A restart differs from the reset in town: the levels and cash go, but no pioneers are gained
    // for them.
    EXPECT_EQ(pioneers.currentData.CurrentPioneers.Amount(), 0);
    EXPECT_FALSE(pioneers.CanReset());
}

TEST_F(Moves, TheLastTownHasOnlyTheOutro) {
    readyToLeave(599);
    // Read before the movie, to show that a save made while it plays does not store another
    // volume.
    const float volume = GameManager::Instance().progressData.MusicVolume;
    TownMoves::Instance().RequestFreeReset();
    Play("wait-for Game/Moves/Movie");
    GameManager::Instance().saveCurrentState();
    EXPECT_EQ(GameManager::Instance().progressData.MusicVolume, volume);
    Play("tap Game/Moves/Movie/Fade\n expect-not EarnedCards");
    // There is no town after 599, so the player stays and gets no cards.
    EXPECT_EQ(CurrentTown(), 599);
}

}  // namespace
}  // namespace game
