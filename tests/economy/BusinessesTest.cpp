/*
 * Exercises the rows of businesses in a town: cycles, taps, prices, level bonuses, offline profit,
 * and the pop-ups that show them. The fixture swaps in a small table with round numbers and
 * rebuilds the town, so the expected figures can be worked out by hand. A test usually sets
 * levels, lets time pass or works the buttons, and then compares cash, cycle ends and prices. The
 * last tests turn to the table reader, the shipped tables and the number texts.
 */
#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "core/TimestampBonus.h"
#include "core/saving/RecordInstaller.h"
#include "economy/EconomyData.h"
#include "economy/businesses/BusinessRow.h"
#include "economy/businesses/BusinessStatsHandler.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/upgrades/Upgrades.h"
#include "engine/Json.h"
#include "support/GameTest.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/TranslationManager.h"

namespace game {
namespace {

using engine::FromSeconds;
using engine::Json;
using testing::ElementsAre;

/// Three rows with round numbers, so that these tests outlast any change of balance.
Json smallTown() {
    Json town = engine::LoadJsonResource("tables/economy.json");
    town["businesses"][0].update({{"cost", 10}, {"growth", 2}, {"profit", 1}, {"seconds", 4}});
    town["businesses"][1].update({{"cost", 100}, {"growth", 1.07}, {"profit", 10}, {"seconds", 10}});
    town["businesses"][2].update({{"cost", 1000}, {"growth", 1.07}, {"profit", 100}, {"seconds", 0.3}});
    // In the first list, level 25 halves the row's own cycle, level 30 multiplies the profit of
    // the row one ahead by 5, and the last entry repeats at 50 and 100, tripling the row's own
    // profit each time. The second list rewards the town once all its rows reach the level.
    town["bonusLists"] = Json::parse(R"([
        [{"level": 25, "time": 0.5, "ahead": 0}, {"level": 30, "profit": 5, "ahead": 1},
         {"level": 50, "every": 50, "count": 2, "profit": 3, "ahead": 0}],
        [{"level": 25, "profit": 2}, {"level": 40, "profit": 7, "slot": 2}]])");
    // There is one list index per row and one more at the end for the whole town, so three
    // businesses need four.
    town["areas"] = Json::parse(R"([{"businesses": [0, 1, 2], "bonusLists": [0, 0, 0, 1], "priceFactor": 1,
                                     "bar": "#ffffff", "barShadow": "#000000"}])");
    return town;
}

BusinessTables readTables(const Json& json) {
    return BusinessTables::Read(json, [](const std::string& name) { return engine::Sprite(name); });
}

class Businesses : public GameTest {
protected:
    void SetUp() override {
        EnterTown();
        // Copies the installed data so that everything but the businesses stays as shipped. The
        // town was already built from the shipped table, so it has to be initialised again once
        // the new one is installed.
        auto data = std::make_shared<EconomyData>(Economy::Data());
        data->businesses = readTables(smallTown());
        Economy::Instance().Install(data);
        town().Init();
        town().LateInit();
        Wait(0.2);
    }

    static BusinessesManager& town() { return BusinessesManager::Instance(); }
    static BusinessHandler& row(int slot) { return town().Row(slot); }
    static double cash() { return MoneyHandler::Instance().Cash.Amount(); }
    static double secondsLeft(int slot) { return engine::ToSeconds(row(slot).GetCollectTimestamp() - engine::Now()); }

    // The reset clears what the previous round left, such as levels and accountants. The frame at
    // the end lets the bonuses of the new levels reach the rows before anything is measured.
    void setLevels(const std::vector<int>& levels) {
        town().Reset(false);
        town().SetBusinessesLevels(levels);
        Wait(0);
    }
};

TEST_F(Businesses, AManagerIsPaidForEveryCycleAndAHandForOne) {
    setLevels({1, 1, 0});
    town().ManagerUnlocked(0);
    row(1).StartWork();
    Skip(34);
    // In 34 seconds the managed row ends eight cycles of 4 seconds, each worth 1, and is 2 seconds
    // short of the ninth. The row started by hand is paid 10 for one cycle and stops.
    EXPECT_EQ(cash(), 8 * 1 + 10);
    EXPECT_NEAR(secondsLeft(0), 2, 0.01);
    EXPECT_FALSE(row(1).IsWorking());

    // A cycle ends during these 4 seconds but pays nothing while profits are not registered.
    GameManager::Instance().RegisterProfits = false;
    Skip(4);
    EXPECT_EQ(cash(), 18);
    GameManager::Instance().RegisterProfits = true;
    town().ManagerFired(0);
    Skip(100);
    // The cycle running when the manager was fired still pays its 1, and no other starts in the
    // rest of the 100 seconds.
    EXPECT_EQ(cash(), 19);
}

TEST_F(Businesses, TapsHurryACycleButOnlySixASecondCount) {
    setLevels({1, 1, 1});
    const auto tapAfter = [this](double seconds, int slot) {
        Skip(seconds);
        row(slot).Display().tapBtn.Click();
    };
    tapAfter(0, 1);
    tapAfter(0.1, 0);
    // Six taps a second means at least a sixth of a second between them, counted over all rows:
    // this one came 0.1 s after the tap on row 1 and is ignored.
    EXPECT_FALSE(row(0).IsWorking());
    tapAfter(0.1, 1);
    // 0.2 s have passed since row 1 started its 10 s cycle, and the second tap on it takes off one
    // more second.
    EXPECT_NEAR(secondsLeft(1), 8.8, 0.01);

    // 0.17 s is just over a sixth, so both taps count: the first starts the cycle of 0.3 s and the
    // second ends it.
    tapAfter(0.17, 2);
    tapAfter(0.17, 2);
    Skip(0.01);
    EXPECT_EQ(cash(), 100) << "a cycle of under a second ends at a tap";

    // The last tap now lies an hour in the future, so a plain comparison of times would reject
    // taps until the clock caught up.
    Play("clock -3600");
    tapAfter(0.2, 0);
    EXPECT_TRUE(row(0).IsWorking()) << "a clock set back does not lock the rows";
}

TEST_F(Businesses, EachBuySetPricesItsLevels) {
    using enum LevelUpSet;
    constexpr double MOST = std::numeric_limits<double>::max();
    // A level costs cost * growth^levels. Ten from level 1 on row 0 are 20 * 1023 = 20460, and max
    // with 140 buys 20 + 40 + 80. The ocd set goes up to the next bonus, from 23 to 25, and takes
    // single levels once no bonus is left. A locked row offers one level even under hundred, and a
    // price beyond double is shown as the largest double.
    const struct {
        LevelUpSet set;
        int slot, paidLevels;
        double cash;
        int levels;
        double price;
        bool affordable;
    } cases[] = {
        {one, 0, 1, 20, 1, 20, true},
        {ten, 0, 1, 20, 10, 20460, false},
        {hundred, 1, 0, 100, 1, 100, true},
        {max, 0, 1, 19, 1, 20, false},
        {max, 0, 1, 140, 3, 140, true},
        {max, 0, 2, 140, 2, 120, true},
        {max, 1, 0, 210, 2, 207, true},
        {ocd, 0, 23, 1e9, 2, 30 * std::exp2(23), true},
        {ocd, 1, 0, 99, 1, 100, false},
        {ocd, 0, 100, 1e300, 1, 10 * std::exp2(100), false},
        {hundred, 0, 1000, 1e308, 100, MOST, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        std::vector levels{1, 0, 0};
        levels[each.slot] = each.paidLevels;
        setLevels(levels);
        town().levelUpSetsHandler.SetSet(each.set);
        EXPECT_EQ(row(each.slot).CheckBuyAvailability(each.cash), each.affordable);
        EXPECT_EQ(row(each.slot).LevelsEarnedBySet(), each.levels);
        EXPECT_EQ(row(each.slot).Cost().Amount(), each.price);
    }
}

TEST_F(Businesses, ASecondTapInTheSameFramePaysForTheLevelsAfterTheFirst) {
    using enum LevelUpSet;
    // Levels 2 to 101 cost 10 * 2^1 up to 10 * 2^100, which add up to 10 * (2^101 - 2).
    const double firstHundred = 10 * (std::exp2(101) - 2);
    const struct {
        LevelUpSet set;
        int paidLevels;
        double cash;
        int levelsAfter;
        double cashAfter;
    } cases[] = {
        {one, 1, 60, 3, 0},
        {hundred, 1, 2 * firstHundred, 101, firstHundred},
        // These wait for the cash that is left, so the second tap buys nothing.
        {max, 1, 50, 2, 30},
        {ocd, 23, 60 * std::exp2(23), 25, 30 * std::exp2(23)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        setLevels({each.paidLevels, 0, 0});
        town().levelUpSetsHandler.SetSet(each.set);
        MoneyHandler::Instance().SetCash(each.cash);
        Wait(0);
        row(0).Display().levelUpBtn.Click();
        // No frame passes between the clicks, so the second must work from the new level and not
        // from the price on display. At 60 cash the pair costs 20 and then 40, leaving 0.
        row(0).Display().levelUpBtn.Click();
        EXPECT_EQ(row(0).LevelCount(), each.levelsAfter);
        EXPECT_EQ(cash(), each.cashAfter);
    }
}

TEST_F(Businesses, AHeldBuyButtonBuysAndSoundsEachTimeAndATapOnce) {
    MoneyHandler::Instance().SetCash(1e12);
    Wait(0);
    const int clicks = CurrentDevice().audio.Count("click");
    Tap("Businesses/Rows/0/Open/Buy");
    EXPECT_EQ(row(0).LevelCount(), 2);
    Hold("Businesses/Rows/0/Open/Buy", 2);
    EXPECT_EQ(row(0).LevelCount(), 7);
    // One sound for the tap and five for the levels the hold bought, so the lift that ends the
    // hold adds neither a sound nor a level.
    EXPECT_EQ(CurrentDevice().audio.Count("click") - clicks, 6);
}

TEST_F(Businesses, AHeldBuyButtonStopsForGoodAtWhateverComesBetweenItAndTheFinger) {
    engine::Control& buy = row(0).Display().levelUpBtn;
    const std::pair<const char*, std::function<void()>> cases[]{
        {"a pop-up", [] { PopUpManager::Instance().ShowPopUp("Howdy"); }},
        {"the finger sliding off", [&buy] { buy.PointerLeave(); }},
        {"a minimised window", [this] { Game().SetPaused(true), Game().SetPaused(false); }},
        {"another window in front", [this] { Game().SetFocused(false), Game().SetFocused(true); }},
        {"a move west", [] { town().Reset(false); }},
        {"a game installed", [] { RecordInstaller::Instance().installFreshRecord(); }},
    };
    for (const auto& [what, interruption] : cases) {
        SCOPED_TRACE(what);
        setLevels({1, 0, 0});
        MoneyHandler::Instance().SetCash(1e12);
        Wait(0);
        buy.PointerDown();
        Wait(0.6);
        EXPECT_EQ(row(0).LevelCount(), 3);
        interruption();
        // Some interruptions change the cash or the levels. Giving cash again makes sure that a
        // held button would have the means to buy, and the level to compare with is read after the
        // interruption.
        MoneyHandler::Instance().SetCash(1e12);
        const int levels = row(0).LevelCount();
        Wait(2);
        // Closing the pop-up clears the way to the button again, and even then the old hold must
        // not resume. The lift and click that end it must not buy either.
        Play("if PopUps/PopUp key back");
        Wait(1);
        buy.PointerUp();
        buy.Click();
        EXPECT_EQ(row(0).LevelCount(), levels);
    }
}

// The press of a lift that ended elsewhere has nothing to do with this one.
TEST_F(Businesses, ABuyButtonPressedWhileOffThatComesOnBeforeTheLiftBuysOnTheClick) {
    engine::Control& buy = row(0).Display().levelUpBtn;
    // The frame lets the button go on or off to match the new cash.
    const auto giveCash = [this](double cash) {
        MoneyHandler::Instance().SetCash(cash);
        Wait(0);
    };
    giveCash(1e12);
    buy.PointerDown();
    buy.PointerLeave();
    buy.PointerUp();
    giveCash(0);
    buy.PointerDown();
    giveCash(1e12);
    buy.PointerUp();
    buy.Click();
    // From level 1, one level came with the first press before the finger left, and one with the
    // final click. The second press bought nothing, as the button was off.
    EXPECT_EQ(row(0).LevelCount(), 3);
}

TEST_F(Businesses, OwnCrossAndMassBonusesReachTheirRows) {
    setLevels({30, 26, 24});
    // Level 25 halves the 4 second cycle of row 0, and its level 30 multiplies the profit of row 1
    // by 5. Row 2 at 24 holds back the town's bonus, hence two rows of three on the belt.
    EXPECT_EQ(row(0).TimeToCollect(), 2);
    EXPECT_EQ(row(1).GetProfitPerCycle(), 10 * 26 * 5);
    town().updateBeltUI(false);
    Play("expect Businesses/Belt/Counter 2/3");

    MoneyHandler::Instance().SetCash(1e6);
    Play("wait 3\n tap Businesses/Rows/2/Open/Buy\n expect Businesses/Belt/Counter 0/3");
    EXPECT_EQ(TextOf("Businesses/BonusEarned/Icon"), "business-icons/all");
    // The level just bought brings all three rows to 25 and doubles every profit. The belt starts
    // again at 0, now counting towards level 40.
    EXPECT_EQ(row(0).GetProfitPerCycle(), 30 * 2);

    CashUpgrade freeLevels;
    freeLevels.UType = UpgradeType::Levels_Increase;
    freeLevels.Index = MASS_COLLECTOR_INDEX;
    freeLevels.Value = 75;
    town().AddCashUpgrade(freeLevels);
    Wait(0);
    // 25 paid and 75 free levels make 100. The row's own bonuses at 50 and 100 give 3 * 3, row 1
    // having passed level 30 gives 5, and the town's bonuses at 25 and 40 give 2 * 7.
    EXPECT_EQ(row(2).GetProfitPerCycle(), 100 * 100 * (3 * 3) * 5 * (2 * 7));
    // Free levels count for bonuses but must not leak into the paid levels.
    EXPECT_THAT(town().GetBusinessesPaidLevels(), ElementsAre(30, 26, 25));
    EXPECT_EQ(town().GetLevelBonusesCount().reached, town().GetLevelBonusesCount().total);
    Play(R"(tap Businesses/Rows/2/Open/Bonuses
            expect Businesses/LevelsPopUp/Info This business has earned every bonus*
            expect Businesses/LevelsPopUp/Mass/Info The town has earned every bonus*
            expect-not Businesses/LevelsPopUp/Mass/Slots/3)");
}

TEST_F(Businesses, InFarsiTheNextBonusStartsALineOfItsOwnAndTheBeltAddsABlankOne) {
    setLevels({10, 0, 0});
    TranslationManager::Instance().ChangeLanguage(TranslationManager::FARSI);
    // The name is put in unformed because the finished sentence is formed as a whole. A name
    // formed beforehand would bring its own line break into the middle.
    const std::string rowBonus =
        GetText("businesslevel_timereduce",
                {"50", TranslationManager::Instance().GetTextWithoutArabicFixing(town().DesignAt(0).nameKey)});
    const std::string massLevel = GetText("businesslevel_level_all", {"25"});
    const std::string massBonus = GetText(
        "businesslevel_bonus",
        {"100", TranslationManager::Instance().GetTextWithoutArabicFixing("businesslevel_allbusinesses_generic")});
    // A formed text ends with a line break of its own.
    ASSERT_TRUE(rowBonus.ends_with('\n') && massLevel.ends_with('\n'));

    Play("tap Businesses/Rows/0/Open/Bonuses");
    EXPECT_EQ(TextOf("Businesses/LevelsPopUp/Info"), GetText("businesslevel_nextlevel", {"25"}) + rowBonus);
    EXPECT_EQ(TextOf("Businesses/LevelsPopUp/Mass/Info"), massLevel + massBonus);
    Play("key back\n tap Businesses/Belt");
    EXPECT_EQ(TextOf("Businesses/BeltPopUp/Mass/Info"), massLevel + "\n" + massBonus);
}

TEST_F(Businesses, InFarsiTheFiguresThatThePopUpsPutTogetherKeepWesternDigits) {
    setLevels({10, 30, 0});
    town().AccountantUnlocked(0);
    TranslationManager::Instance().ChangeLanguage(TranslationManager::FARSI);
    Play("wait 0\n tap Businesses/Rows/0/Open/Bonuses");
    // Built from the number itself and not from a translation, so the digits have to match
    // ToStringMinimal exactly.
    EXPECT_EQ(TextOf("Businesses/LevelsPopUp/Profit"),
              "$ " + InfiniteNumber(row(0).GetProfitPerCycle()).ToStringMinimal());
    EXPECT_EQ(TextOf("Businesses/LevelsPopUp/PerSecond"),
              InfiniteNumber(row(0).ProfitPerSec()).ToStringMinimal() + " / s");
    // What comes from the translations still has Farsi digits.
    const std::string level = TextOf("Businesses/LevelsPopUp/Level");
    EXPECT_EQ(level, GetText("businesslevel_level", {"10", "25"}));
    EXPECT_EQ(level.find_first_of("0123456789"), std::string::npos) << level;

    Play("key back\n tap Businesses/Belt");
    EXPECT_EQ(TextOf("Businesses/BeltPopUp/Mass/Slots/0/Levels"), "10/25");
    EXPECT_EQ(TextOf("Businesses/BeltPopUp/Mass/Slots/1/Levels"), GetText("businesslevel_level_complete"));
}

TEST_F(Businesses, ALoadKeepsTheCrossBonusOfALockedRow) {
    setLevels({30, 0, 0});
    MoneyHandler::Instance().SetCash(100);
    Play("wait 0\n tap Businesses/Rows/1/Unlock");
    // The bonus of row 0 reached row 1 while that was still locked, so its first level already
    // earns five times 10.
    EXPECT_EQ(row(1).GetProfitPerCycle(), 10 * 5);
    EXPECT_EQ(cash(), 0);
}

TEST_F(Businesses, SavedCyclesGoOnWhereTheyWere) {
    // As in a load, no frame passes between the levels, whose bonuses shorten the cycles, and the ends.
    town().SetBusinessesLevels({25, 25, 1});
    town().ManagerUnlocked(0);
    const engine::Ticks now = engine::Now();
    // Level 25 has halved the cycles of rows 0 and 1 to 2 and 5 seconds. Row 0 has a manager and
    // steps on from 10.5 s ago in cycles of 2 s, to an end 1.5 s ahead. Row 1 keeps its 3 s, and
    // row 2, with no manager, is simply finished.
    town().SetBusinessesTimestamps({now - FromSeconds(10.5), now + FromSeconds(3), now - FromSeconds(10)});
    Wait(0);
    EXPECT_NEAR(secondsLeft(0), 1.5, 0.05);
    EXPECT_NEAR(secondsLeft(1), 3, 0.05);
    EXPECT_FALSE(row(2).IsWorking());
    // Restoring the ends pays nothing, even for cycles long over; profit for the time away is
    // worked out by CalculateOfflineProfits.
    EXPECT_EQ(cash(), 0);

    EXPECT_THROW(town().SetBusinessesTimestamps({now}), std::invalid_argument);
    EXPECT_THROW(town().SetBusinessesLevels(std::vector(11, 1)), std::invalid_argument);
    EXPECT_THROW(town().SetBusinessesLevels({1, -1}), std::invalid_argument);
}

TEST_F(Businesses, OfflineCyclesEarnTheBonusesOfTheirTime) {
    setLevels({1, 1, 0});
    town().ManagerUnlocked(1);
    // The live multiplier must not enter offline profit: the plain cases below still pay single.
    // Only the timed bonuses passed in count.
    town().SetAdsMultiplier(3);
    const engine::Ticks saved = engine::Now();
    const auto at = [saved](double seconds) { return saved + FromSeconds(seconds); };
    // Row 1 ends cycles at 4, 14, 24 and 34 s, and time after its last full cycle pays in part, so
    // 39 s gives 4.5. A bonus that runs out exactly at a cycle's end still covers it. The limit of
    // 3 for the dancer caps her two bonuses while both run, and the piano then doubles that to 6.
    const struct {
        double away;
        std::vector<TimestampBonus> bonuses;
        double earned;
    } cases[] = {
        {1, {}, 0},
        {3, {}, 1},
        {34, {}, 1 + 4 * 10},
        {39, {}, 1 + 4.5 * 10},
        {34, {{at(14), 2, "piano"}}, 2 + (2 * 2 + 2) * 10},
        {34, {{at(34), 2, "dancer"}, {at(14), 2, "piano"}, {at(24), 3, "dancer"}}, 6 + (2 * 6 + 3 + 2) * 10},
    };
    for (const auto& each : cases) {
        EXPECT_DOUBLE_EQ(town().CalculateOfflineProfits(FromSeconds(each.away), saved, {at(2), at(4), 0}, each.bonuses,
                                                        {{"dancer", 3}}),
                         each.earned)
            << &each - cases;
    }
}

TEST_F(Businesses, AnAccountantTradesTimeForPriceUntilAReset) {
    setLevels({20, 1, 0});
    row(0).StartWork();
    town().AccountantUnlocked(0);
    Wait(0);
    // The accountant makes the cycle ten times as long, 40 s instead of 4, and this also stretches
    // the one under way. In return the price is 1048, where 10 * 2^20 would be 10,485,760.
    EXPECT_NEAR(secondsLeft(0), 40, 0.1);
    EXPECT_EQ(row(0).Cost().Amount(), 1048);
    Play("expect Businesses/Rows/0/Open/PerSecond 0.5/sec");

    // With true the paid levels survive a reset. With false the town starts over: row 0 at level
    // 1, where the next costs 20, the others locked, and the accountant gone.
    town().Reset(true);
    EXPECT_THAT(town().GetBusinessesPaidLevels(), ElementsAre(20, 1, 0));
    town().Reset(false);
    Play(R"(wait 0
            expect Businesses/Rows/0/Open/Buy/Price 20.00
            expect Businesses/Rows/0/Open/Time 00:00:04
            expect-not Businesses/Rows/0/Open/PerSecond
            expect Businesses/Rows/1/Locked)");
}

TEST_F(Businesses, AnOverflowStopsAtTheLargestNumber) {
    setLevels({2, 0, 0});
    town().ManagerUnlocked(0);
    // Takes the profit of a cycle past the largest double. The sums must stop there, since an
    // infinity would turn into NaN at the next subtraction of two such values.
    town().SetPioneersEffectiveness(1e308);
    town().levelUpSetsHandler.SetSet(LevelUpSet::max);
    Skip(100);
    EXPECT_EQ(cash(), std::numeric_limits<double>::max());
    // A locked row has no levels, and its profit must be a clean 0 even beside a factor this
    // large.
    EXPECT_EQ(row(1).GetProfitPerCycle(), 0);
    EXPECT_TRUE(std::isfinite(town().GetProfitAmountForDuration(true, 3600)));
    Play("wait 0\n tap Businesses/Rows/1/Unlock");
    // At 7% more per level the largest double pays for somewhat over 10,000 levels. Rounding in a
    // sum that large must not take the cash below zero.
    EXPECT_GT(row(1).LevelCount(), 10'000);
    EXPECT_GE(cash(), 0);
}

TEST_F(Businesses, TablesThatDoNotFitTogetherAreRefused) {
    // Each fault changes one value of a table that is otherwise accepted. Among them are a
    // business listed twice, ids out of order, two list indexes where three rows need four, an
    // index with no list behind it, and a first bonus at level 100 ahead of one at 30.
    const std::pair<const char*, Json> faults[] = {
        {"/businesses/0/growth", 1},        {"/businesses/0/seconds", 1e-60}, {"/businesses/0/cost", "cheap"},
        {"/areas", Json::array()},          {"/areas/0/businesses/1", 20},    {"/areas/0/businesses/1", 2},
        {"/areas/0/businesses", {1, 0, 2}}, {"/areas/0/bonusLists", {0, 1}},  {"/areas/0/bonusLists/0", 2},
        {"/bonusLists/1", Json::array()},   {"/bonusLists/1/1/slot", 3},      {"/bonusLists/0/0/level", 100},
        {"/bonusLists/0/2/count", 2e9},
    };
    for (const auto& [pointer, value] : faults) {
        Json town = smallTown();
        town[Json::json_pointer(pointer)] = value;
        // Any exception will do, as a value of the wrong type and a failed check need not throw
        // the same one.
        EXPECT_THROW(readTables(town), std::exception) << pointer << " = " << value;
    }
}

TEST_F(Businesses, TheShippedTablesCoverTheWholeJourney) {
    const BusinessTables tables = readTables(engine::LoadJsonResource("tables/economy.json"));
    ASSERT_EQ(tables.areas.size(), GameProgressStatics::GetAreaIndex(GameProgressStatics::LAST_CITY_INDEX) + 1);
    std::set<int> metEarly;
    for (const AreaDesign& area : tables.areas) {
        ASSERT_EQ(area.RowCount(), MAX_BUSINESS_ROWS);
        // Picks the first five areas by address; between them they have to introduce every
        // business.
        if (&area < &tables.areas[5]) metEarly.insert(area.BusinessesIds.begin(), area.BusinessesIds.end());
        for (int slot = 0; slot < area.RowCount(); ++slot) {
            const CollectorBaseValues& base = tables.designs[area.BusinessesIds[slot]].baseValues;
            // The last bonus of a row must cost nearly as much as a double can hold, about
            // 1.8e308, so that a player does not run out of bonuses to aim for.
            EXPECT_GT(base.Cost * std::pow(base.CostMultiplier, tables.LevelBonuses(area, slot).back().Level), 1e300);
        }
    }
    EXPECT_EQ(metEarly.size(), MAX_BUSINESSES);
}

TEST_F(Businesses, NumbersReadAsThePlayerExpects) {
    using enum BonusTypeCategory;
    // Changes too small to show read as a dash, 0.1% among them. A price divided by 3 is 67% off,
    // hours are not split into days, a time of 10,001 hours reads Inf, and a gain of 12.5% shows
    // as 12%.
    const std::pair<std::string, const char*> texts[] = {
        {BusinessStatsFrame::ModifierText(1.5), "50%"},
        {BusinessStatsFrame::ModifierText(1.001), "-"},
        {BusinessStatsFrame::DiscountText(1), "-"},
        {BusinessStatsFrame::DiscountText(3), "67%"},
        {BusinessStatsFrame::DiscountText(1000), "99.9%"},
        {BusinessRow::TimeText(125 * engine::TICKS_PER_HOUR), "125:00:00"},
        {BusinessRow::TimeText(10'001 * engine::TICKS_PER_HOUR), "Inf"},
        {CollectorLevelBonus{Collect_Increase, 1, 1.125f}.GetDescription(), "+12% profit"},
        {CollectorLevelBonus{Time_Reduce, 1, 0.75f}.GetDescription(), "25% less time"},
    };
    for (const auto& [text, expected] : texts) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace game
