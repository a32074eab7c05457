/*
 * Plays the town scene through on-screen taps and direct calls to the booster singletons, then
 * checks what the boosts pay, how long they last and what ends them. The piano doubles profits for
 * a while, the sack offers a bonus that may be upgraded, and the rain offer sells an hour of
 * profits for gold. Time is moved by hand through the fixture, so the order of waits and calls
 * decides the results.
 */
#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/boosters/SackBonusHandler.h"
#include "store/Subscription.h"
#include "store/ads/AdsManager.h"
#include "support/GameTest.h"
#include "ui/popups/PopUpManager.h"

#include "economy/businesses/BusinessesManager.h"
#include "store/ShopManager.h"
#include "store/dancer/AdsPanelHandler.h"

namespace game {
namespace {

using engine::TICKS_PER_SECOND;
using testing::ElementsAre;

class Boosters : public GameTest {
protected:
    void SetUp() override { EnterTown(); }

    static ProfitBoosterHandler& piano() { return ProfitBoosterHandler::Instance(); }
};

// The countdown is worked out from the saved stamp, not resumed. A run of 31 seconds saved 10
// seconds ago has 21 left and reads 20s after the short wait. Four taps stretch 31 to 35, so 95
// seconds later a five-minute rest has 240 seconds to go, shown as 00:03:59. During a rest taps
// shorten it instead: 300 - 5 - 25 is 270. A bought boost has no rest and returns straight to
// "Play me!".
TEST_F(Boosters, ASavedPianoComesBackAsItWouldBeByNow) {
    const struct {
        const char* what;
        int taps, seconds, secondsAgo;
        bool bought;
        const char* countdown;
    } cases[] = {
        {"running", 0, 31, 10, false, "20s"},
        {"taps are capped", 500, 31, 10, false, "30s"},
        {"ran out while closed", 4, 31, 95, false, "00:03:59"},
        {"a rest cut short by taps", 25, 0, 5, false, "00:04:29"},
        {"bought", 0, 30 * 3600, 0, true, "29:59:59"},
        {"bought and over", 0, 60, 61, true, "Play me!"},
    };
    for (const auto& saved : cases) {
        piano().SetData({saved.taps, saved.seconds * TICKS_PER_SECOND,
                         engine::Now() - saved.secondsAgo * TICKS_PER_SECOND, saved.bought});
        Wait(0.1);
        EXPECT_EQ(TextOf("Piano/Countdown"), saved.countdown) << saved.what;
    }
}

TEST_F(Boosters, ABoughtBoostReplacesAFreeOneGrowsAndOutlivesAReset) {
    Tap("Piano/Play");
    piano().ResetProfitBooster();
    Wait(0.1);
    EXPECT_TRUE(piano().IsBoosterReady());

    Tap("Piano/Play");
    // Bought time replaces what the free run had left, and the second purchase adds to the first:
    // two lots of 101 seconds make 202.
    piano().ActivateBooster(100, true);
    piano().ActivateBooster(100, true);
    const ProfitBoosterData bought = piano().Data();
    EXPECT_EQ(bought.BoosterDurationInTicks, 202 * TICKS_PER_SECOND);
    Tap("Piano/Play");
    piano().ResetProfitBooster();
    EXPECT_EQ(piano().Data(), bought);
}

TEST_F(Boosters, AnAdvertTakesNoTimeFromThePiano) {
    Tap("Piano/Play");
    Skip(29);
    AdsManager::Instance().ShowVideoAd(nullptr, nullptr);
    // By now 33.5 seconds have passed since the tap, yet the boost is still on because the
    // advert's time is not counted. Three more seconds end it.
    Wait(4.5);
    EXPECT_EQ(piano().BoosterMultiplier(), 2);
    Wait(3);
    EXPECT_EQ(piano().BoosterMultiplier(), 1);
}

TEST_F(Boosters, SackCashRoundsHalvesToEvenAndIsNeverNothing) {
    // The cash is the profits divided by the argument: 10 / 4 = 2.5 goes down to 2, 14 / 4 = 3.5
    // goes up to 4, and zero profits still give 1.
    for (const auto& [profits, cash] : {std::pair{1000.0, 250.0}, {0, 1}, {10, 2}, {14, 4}}) {
        MoneyHandler::Instance().SetCityProfits(profits);
        EXPECT_EQ(SackCash(4), cash) << profits;
    }
}

TEST_F(Boosters, ASackOfferHasOneOutcomeHoweverItIsAnswered) {
    SackOffer offer;
    std::vector<bool> upgrades;
    const auto answer = [&](bool offerUpgrade, const std::string& lines) {
        offer.Show(RandomBonusType::Gold, offerUpgrade, [&](bool upgraded) { upgrades.push_back(upgraded); });
        Play(lines + "\n expect-not PopUps/PopUp");
    };
    answer(false, "tap PopUps/PopUp/Fade");
    answer(true, "tap PopUps/PopUp/Fade\n expect PopUps/PopUp/Description *8 more*\n key back");
    answer(true, "tap PopUps/PopUp/Yes\n wait 6");
    Subscription::Extend(1);
    // The second tap on Yes and the tap on No must add no further outcome, or the list below would
    // hold more than four entries.
    answer(true, "repeat 2 tap PopUps/PopUp/Yes\n tap PopUps/PopUp/No\n wait 2");
    EXPECT_THAT(upgrades, ElementsAre(false, false, true, true));
}

TEST_F(Boosters, ASackBoostKeepsSacksAwayAndEndsDuringAnAbsence) {
    SackBonusHandler& sack = SackBonusHandler::Instance();
    // Whether a catch brings the boost is up to chance, so it tries up to 50 times and the
    // assertion stops the test if none did.
    for (int tries = 0; tries < 50 && !sack.IsActiveBonus(); ++tries) {
        Play("skip 300\n wait 0.1\n repeat 2 tap Sack/Catch\n wait 1\n key back");
    }
    ASSERT_TRUE(sack.IsActiveBonus());
    Away(3600);
    EXPECT_FALSE(sack.IsActiveBonus());
    EXPECT_FALSE(IsShown("Sack/Catch"));
}

TEST_F(Boosters, MakeItRainNeedsAManagerAndGoldAndPaysWhatItShowed) {
    ShopManager& wallet = ShopManager::Instance();
    const std::string ask = "tap MakeItRain/Window/Offers/0\n wait 0.4\n";
    AdsPanelHandler::Instance().AddBonusTicks(8 * engine::TICKS_PER_HOUR);
    wallet.SetGold(59, 0, 0);
    Play("wait 3\n tap Dancer/Stage/Rain\n wait 0.4");
    Play(ask + "tap PopUps/Buy/Yes\n expect-not PopUps/PopUp/No\n tap PopUps/PopUp/Yes");

    BusinessesManager::Instance().ManagerUnlocked(0);
    Play(ask + "tap PopUps/Buy/Yes\n tap PopUps/PopUp/No");
    EXPECT_EQ(wallet.CurrentGold(), 59);

    wallet.SetGold(60, 0, 0);
    Play(ask);
    // Read before the piano starts, so a payout that took in the doubling would miss the one
    // percent margin.
    const double shown = BusinessesManager::Instance().GetProfitsPerSecondForRunningBusinesses() * 3600;
    const double cash = MoneyHandler::Instance().Cash.Amount();
    piano().ActivateBooster(30, false);
    Tap("PopUps/Buy/Yes");
    EXPECT_NEAR(MoneyHandler::Instance().Cash.Amount() - cash, shown, shown / 100);
    EXPECT_EQ(wallet.CurrentGold(), 0);
}

}  // namespace
}  // namespace game
