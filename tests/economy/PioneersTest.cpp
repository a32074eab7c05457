/*
 * Checks how profits become pioneers and what a reset or a move does with them. The curve
 * functions are tested on plain numbers; the fixture's tests enter a town and drive the shared
 * manager. Profits are set on MoneyHandler, UpdateClaimPioneers turns them into a claim, and a
 * reset pays the claim out and changes the target, so the claim is refreshed before the reset.
 */
#include "core/MoneyHandler.h"
#include "economy/pioneers/PioneerSpending.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/pioneers/ResetCounterHandler.h"
#include "services/content/GameDataHandler.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr double LARGEST = std::numeric_limits<double>::max();

// An exact tenth would split 10 into 9 and 1. The float nearest to 0.1 is slightly larger, so the
// pioneers' share falls just short of 9 and is cut to 8.
TEST(PioneerCurves, SplitAClaimInSinglePrecision) {
    EXPECT_EQ(PioneersOfClaim(10, 0.1f), 8);
    EXPECT_EQ(SettlersOfClaim(10, 0.1f), 2);
}

TEST(PioneerCurves, GiveCardsForOvershootingTheTarget) {
    // 1.31 and 1.32 sit on either side of a step, as do 7.05 and 7.1. NAN earns as many cards as a
    // huge ratio.
    const std::pair<double, int> cases[]{{0.99, 0}, {1, 1},    {1.31, 1}, {1.32, 2},  {2.39, 3},
                                         {4.15, 4}, {7.05, 4}, {7.1, 5},  {1e300, 5}, {NAN, 5}};
    for (const auto& [ratio, cards] : cases) EXPECT_EQ(CardsForOvershoot(ratio), cards) << ratio;
}

TEST(PioneerCurves, SetAnEventsTargets) {
    const EventCurve curve;
    EXPECT_EQ(curve.Target(1, 12), 20 * 4 + 64);
    // The last of 12 cities asks for more than the largest double of profits can earn.
    EXPECT_GT(curve.Target(11, 12), curve.PioneersForProfits(LARGEST));
    EXPECT_NEAR(curve.PioneersForProfits(1e6), 81, 1e-3);
    EXPECT_NEAR(curve.ProfitsForPioneers(81), 1e6, 1);
}

class Pioneers : public GameTest {
protected:
    void SetUp() override { EnterTown(); }

    static PioneersManager& manager() { return PioneersManager::Instance(); }
    static PioneerData& data() { return manager().currentData; }
    static double claimAfterEarning(double profits) {
        MoneyHandler::Instance().CityProfits = profits;
        manager().UpdateClaimPioneers();
        return data().ClaimPioneers.Amount();
    }
};

TEST_F(Pioneers, ProfitsCountUpToAHundredTimesTheTargets) {
    EXPECT_EQ(claimAfterEarning(0), 0);
    EXPECT_NEAR(manager().AreaPioneers, 0.4625, 1e-4);

    // The half keeps the claim clear of a rounding edge: 500.5 is cut to 500. Against this target
    // cash, 1e100 is held to 3753; once the target cash is cleared, that limit is gone.
    data().TargetCash.SetAmount(ProfitsForPioneers(500.5));
    EXPECT_EQ(claimAfterEarning(data().TargetCash.Amount()), 500);
    EXPECT_EQ(claimAfterEarning(1e100), 3753);
    data().TargetCash = {};
    EXPECT_GT(claimAfterEarning(1e100), 1e40);
}

TEST_F(Pioneers, AResetTakesItsClaimOffTheTargetButNotBelowZero) {
    claimAfterEarning(ProfitsForPioneers(10.5));
    manager().SoftReset(false);
    EXPECT_EQ(data().CurrentPioneers.Amount(), 8);
    EXPECT_EQ(data().CitiesSettlers[0], 2);
    EXPECT_EQ(data().TargetPioneers.Amount(), 490);
    EXPECT_NEAR(manager().GetPioneersEffectiveness(), 1.018, 1e-6);
    // Earning the same amount again claims nothing, because the 10 already taken count against it.
    EXPECT_EQ(claimAfterEarning(ProfitsForPioneers(10.5)), 0);

    // About 890 are claimed against a target of 490, so plain subtraction would end near -400.
    claimAfterEarning(ProfitsForPioneers(900));
    manager().SoftReset(false);
    EXPECT_EQ(data().TargetPioneers.Amount(), 0);
}

TEST_F(Pioneers, AMoveSetsATargetThatItsTargetCashMeets) {
    claimAfterEarning(ProfitsForPioneers(1000.5));
    manager().ImproveInvestorEffectiveness(1);
    manager().Reset(true);
    EXPECT_EQ(data().CityIndex, 1);
    // Of the 1000 claimed, 899 become pioneers, and the move multiplies them by 6 to give 5394.
    EXPECT_EQ(data().TargetPioneers.Amount(), 899 * 6);
    EXPECT_FLOAT_EQ(data().BonusPerPioneer, 1.2f);
    EXPECT_NEAR(claimAfterEarning(data().TargetCash.Amount() - ProfitsForPioneers(1000)), 899 * 6, 1);
}

TEST_F(Pioneers, ARestartedTownCanBeLeftHoweverManyAreHeld) {
    manager().SetCityData(8, 1, 0, {});
    data().CurrentPioneers.SetAmount(1e15);
    manager().ResetCityProgress();
    manager().SoftRestart();
    // Eight factors for city 8, applied to a base of 500 and not to the 1e15 held. Starting from
    // 500.0 keeps the product in double: 7,620,480,000 would overflow a 32-bit int.
    EXPECT_EQ(data().TargetPioneers.Amount(), 500.0 * 6 * 7 * 8 * 9 * 10 * 7 * 8 * 9);
    claimAfterEarning(LARGEST);
    EXPECT_TRUE(manager().CanReset());
}

TEST_F(Pioneers, NothingOverflows) {
    for (const double held : {1e131, 1e200, LARGEST}) {
        data().CurrentPioneers.SetAmount(held);
        claimAfterEarning(LARGEST);
        manager().Reset(false);
        for (const double figure :
             {data().CurrentPioneers.Amount(), data().Settlers.Amount(), data().TargetPioneers.Amount(),
              data().TargetCash.Amount(), manager().AreaPioneers, manager().GetPioneersEffectiveness(),
              MoneyHandler::Instance().CityProfitsFromResets}) {
            EXPECT_TRUE(std::isfinite(figure)) << held;
        }
    }
}

TEST_F(Pioneers, AnEventsMoveCarriesThemOn) {
    GameDataHandler::Instance().InitialiseFromEventCityPioneersList(manager().cityPioneerData.Cities);
    // Slightly over the 1e6 that is worth 81 on the event curve, so rounding down cannot lose one.
    MoneyHandler::Instance().SetLifeTimeEarnings(1.01e6);
    manager().GoWestEvent(false);
    EXPECT_EQ(data().CurrentPioneers.Amount() + data().Settlers.Amount(), 81);
    EXPECT_EQ(data().TargetPioneers.Amount(), 144);
    manager().UpdateClaimPioneersEvent();
    EXPECT_EQ(data().ClaimPioneers.Amount(), 0);
    EXPECT_TRUE(IsSafeToSpendEvent(64));
    EXPECT_FALSE(IsSafeToSpendEvent(65));
}

TEST_F(Pioneers, TheOfferOfAMoveIsWordedToFitItsLanguage) {
    Play(R"(patch-pref LANG_CODE . "de_DE"
            patch-pref dfjaldfj /eventModeProgressData/default/cityProfits 1e13
            restart
            wait 0.6
            tap Pioneers/Open
            wait 0.4
            tap Pioneers/Window/GoWest
            wait 0.4
            expect Pioneers/ResetPopUp/Free)");
    const auto& description = dynamic_cast<const engine::Text&>(Shown("Pioneers/ResetPopUp/Description"));
    EXPECT_EQ(description.Style().sizeFactor, 0.9f);
}

TEST_F(Pioneers, TheCountdownGoesFromHoursToYears) {
    const std::pair<double, const char*> cases[]{
        {-1, "00:00:00"},          {15, "360:00:00"},         {16, "16 days"},
        {300, "10 months"},        {1095, "3 years"},         {1000 * 365, "Over 999 years"},
        {1e9, "Not at this rate"}, {NAN, "Not at this rate"}, {-INFINITY, "Not at this rate"}};
    // DescribeWait takes seconds. A finite negative wait reads as zero, while minus infinity and
    // NAN share the text of a wait that is far too long.
    for (const auto& [days, text] : cases) EXPECT_EQ(DescribeWait(days * 86400), text) << days;
}

}  // namespace
}  // namespace game
