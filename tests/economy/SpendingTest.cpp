/*
 * Tries out what cash and pioneers can buy: upgrades, quick buys and outlaws. Many tests swap in
 * short upgrade tables through install, set a balance on MoneyHandler or PioneersManager, then
 * call the managers directly or play taps on the windows. The results are read from the bought
 * lists, the remaining balance or the text on screen.
 */
#include "core/MoneyHandler.h"
#include "economy/EconomyData.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/EZUpgradeHandler.h"
#include "economy/upgrades/UpgradeTabs.h"
#include "economy/upgrades/UpgradesManager.h"
#include "support/GameTest.h"
#include "ui/text/RightToLeft.h"
#include "ui/text/TranslationManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(UpgradeTables, RefuseWhatTheyCannotRead) {
    // In order: no header lines, a letter where a number belongs, a row cut short, a cost that is
    // not a number, and a negative third column.
    for (const char* table : {"1 0 0 3 1 key", "variant\narea\n1 0 x 3 1 key", "variant\narea\n1 0",
                              "variant\narea\nnan 0 0 3 1 key", "variant\narea\n1 0 -1 3 1 key"}) {
        EXPECT_THROW(CashUpgradeTypes{table}.ReadAll(), std::invalid_argument) << table;
    }
}

class Spending : public GameTest {
protected:
    void SetUp() override { EnterTown(); }

    static UpgradesManager& upgrades() { return UpgradesManager::Instance(); }
    // Works on a copy of the current economy and replaces both upgrade tables with one variant and
    // one area. A row starts with its cost and ends with its translation key. The area and the
    // quick buy buttons are refreshed last, so that they follow the new tables.
    static void install(const std::string& cash, const std::string& pioneers = "") {
        auto data = std::make_shared<EconomyData>(Economy::Data());
        data->cashUpgrades = CashUpgradeTypes("variant\narea\n" + cash);
        data->pioneerUpgrades = PioneerUpgradeTypes("variant\narea\n" + pioneers);
        Economy::Instance().Install(data);
        upgrades().RecalculateArea();
        upgrades().UnlockQuickBuyButtons();
    }
};

TEST_F(Spending, EveryAreasListsRiseToTheEndAndHaveNames) {
    // A failed ASSERT leaves just this lambda, so the second table is still checked.
    const auto check = [](const auto& table, double lastPrice) {
        for (int area = 0; area < std::ssize(Economy::Data().businesses.areas); ++area) {
            const auto list = table.List(0, area);
            ASSERT_FALSE(list.empty());
            EXPECT_GT(list.back().Cost, lastPrice);
            double price = 0;
            for (const auto& upgrade : list) {
                // std::exchange hands back the previous price while storing this one, so equal
                // neighbours pass and a drop fails.
                ASSERT_GE(upgrade.Cost, std::exchange(price, upgrade.Cost));
                ASSERT_NE(GetText(upgrade.Translation_key), upgrade.Translation_key);
            }
        }
    };
    check(Economy::Data().cashUpgrades, 1e298);
    check(Economy::Data().pioneerUpgrades, 1e129);
}

TEST_F(Spending, ANewGameLightsTheBadgeBeforeTheWindowWasEverOpened) {
    // The cash equals the first cost exactly, so the badge must light at equality.
    MoneyHandler::Instance().SetCash(upgrades().GetCashUpgradesManager().Upgrades().front().Cost);
    Play("wait 0.1\nexpect Upgrades/Open/Badge");
}

TEST_F(Spending, AYesBuysNothingOnceThePioneersAreGone) {
    install("", "50 0 0 3 1 a");
    InfiniteNumber& pioneers = PioneersManager::Instance().currentData.CurrentPioneers;
    // Each script stops at the question, asked while the balance just covers the cost. Poster 10
    // on screen is slot 11 of Managers, since slot 10 is empty.
    const std::pair<const char*, double> cases[]{
        {"tap Upgrades/Open\ntap Upgrades/Window/PioneersTab\ntap Upgrades/Window/Pioneers/Rows/0/Buy", 50},
        {"tap Outlaws/Open\ntap Outlaws/Window/Posters/10/Poster", OutlawsManager::Instance().Managers()[11]->Cost}};
    for (const auto& [ask, cost] : cases) {
        pioneers.SetAmount(cost);
        Play(ask);
        // The balance drops while the question is open, so the yes must check it again. The back
        // key then clears the way for the next case.
        pioneers.SetAmount(1);
        Play("tap PopUps/PopUp/Yes\nkey back\nwait 0.5");
        EXPECT_EQ(pioneers.Amount(), 1) << ask;
    }
}

TEST_F(Spending, QuickBuyStopsAtTheFirstItCannotPayThoughItsTotalSkipsIt) {
    install("10 0 0 3 1 a\n500 0 0 3 1 b\n20 0 0 3 1 c");
    MoneyHandler::Instance().SetCash(100);
    // The total is 10 + 20, leaving out the 500 that 100 in cash cannot cover. Buying goes down
    // the list and ends at the 500, so the 20 stays unbought and 90 remains.
    Play("tap Upgrades/Open\nexpect Upgrades/Window/Cash/QuickBuy/Cost 30.00\ntap Upgrades/Window/Cash/QuickBuy");
    EXPECT_THAT(upgrades().GetListBought(UpgradesManager::Cash), ElementsAre(true, false, false));
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), 90);
}

TEST_F(Spending, AHiddenRowDoesNotCountTowardsQuickBuy) {
    install("1 0 0 3 1 a\n2 0 0 3 1 b\n4 0 0 3 1 c");
    MoneyHandler::Instance().SetCash(100);
    // Buying b takes its row away and c moves up into row 1, so the total becomes 1 + 4.
    Play(R"(tap Upgrades/Open
            tap Upgrades/Window/Cash/Rows/1/Buy
            expect Upgrades/Window/Cash/Rows/1/Name c
            expect-not Upgrades/Window/Cash/Rows/2
            expect Upgrades/Window/Cash/QuickBuy/Cost 5.00)");
}

TEST_F(Spending, QuickBuyLeavesALargeSpendOfPioneersToThePlayer) {
    install("", "9 0 0 3 1 a\n10 0 0 3 1 b\n1 0 0 3 1 c");
    PioneersManager::Instance().currentData.CurrentPioneers.SetAmount(105);
    // The first costs 9 and leaves 96. Ten is under a tenth of 105 but over a tenth of 96, and
    // quick buy ends there without going on to the 1.
    upgrades().QuickBuy(UpgradesManager::Investor);
    EXPECT_THAT(upgrades().GetListBought(UpgradesManager::Investor), ElementsAre(true, false, false));
    EXPECT_EQ(PioneersManager::Instance().GetPioneersAvailable().Amount(), 96);
}

TEST_F(Spending, SavedListsOfAnyLengthFitAndOnlyGoldKeepsThem) {
    install("1 0 0 3 1 a\n2 0 0 3 1 b");
    OutlawsManager& outlaws = OutlawsManager::Instance();
    MoneyHandler::Instance().CanSpend = PioneersManager::Instance().CanSpend = false;
    // The 7 counts as bought, and the two entries beyond the table are dropped. The 40 entries for
    // outlaws are likewise cut to 32 slots, one of them empty, hence 31 below.
    upgrades().SetBoughtUpgrades(UpgradesManager::Cash, {0, 7, 1, 1});
    outlaws.SetManagersBought(std::vector(40, 1));

    upgrades().Reset(true);
    outlaws.Reset(true);
    EXPECT_THAT(upgrades().GetListBought(UpgradesManager::Cash), ElementsAre(false, true));
    EXPECT_EQ(std::ranges::count(outlaws.ListBought(), true), 31);
    EXPECT_FALSE(EZUpgradeHandler::Instance().IsActive());

    upgrades().Reset(false);
    outlaws.Reset(false);
    EXPECT_THAT(upgrades().GetListBought(UpgradesManager::Cash), ElementsAre(false, false));
    EXPECT_EQ(std::ranges::count(outlaws.ListBought(), true), 0);
    EXPECT_FALSE(upgrades().GetCashUpgradesManager().quickBuy.IsInteractable());
}

TEST_F(Spending, OutlawsKeepTheSlotsThatSavesKnowThemBy) {
    using enum OutlawHandler::ManagerRole;
    const auto& posters = OutlawsManager::Instance().Managers();
    ASSERT_EQ(posters.size(), 32u);
    EXPECT_EQ(posters[10], nullptr);
    // Accountants run backwards, from row 9 in slot 12 to row 0 in slot 21, while discounts run
    // forwards from slot 22. Bought outlaws are restored by position, so moving a slot would hand
    // its purchase to another outlaw.
    const std::tuple<int, OutlawHandler::ManagerRole, int> cases[]{{9, Manager, 9},     {11, Quick_Buy, 1},
                                                                   {12, Accountant, 9}, {21, Accountant, 0},
                                                                   {22, Discount, 0},   {31, Discount, 9}};
    for (const auto& [slot, role, row] : cases) {
        EXPECT_EQ(std::pair(posters[slot]->Role, posters[slot]->ReferencedMiner), std::pair(role, row)) << slot;
    }
}

TEST_F(Spending, InFarsiAPriceInPioneersPutsTheirWordOnALineOfItsOwn) {
    TranslationManager::Instance().ChangeLanguage(TranslationManager::FARSI);
    Tap("Outlaws/Open");
    // A formed line ends in a newline of its own. The second costs a thousand, and has a Latin "k".
    for (const char* poster : {"Outlaws/Window/Posters/10/Cost", "Outlaws/Window/Posters/11/Cost"}) {
        EXPECT_EQ(std::ranges::count(TextOf(poster), '\n'), 2) << poster;
    }
}

TEST_F(Spending, InFarsiOnlyAPioneerRowsCostKeepsWesternDigits) {
    install("10 0 0 3 1 a", "50 0 0 3 1 b");
    MoneyHandler::Instance().SetCash(100);
    TranslationManager::Instance().ChangeLanguage(TranslationManager::FARSI);
    Play("tap Upgrades/Open");
    EXPECT_EQ(TextOf("Upgrades/Window/Cash/Rows/0/Cost"), ConvertNumeralsToArabic("$ 10.00"));
    EXPECT_EQ(TextOf("Upgrades/Window/Cash/QuickBuy/Cost"), ConvertNumeralsToArabic("10.00"));

    Play("tap Upgrades/Window/PioneersTab");
    // The pioneer cost is reversed for drawing, but its digits are not converted as the cash row's
    // are.
    const std::string pioneers = TextOf("Upgrades/Window/Pioneers/Rows/0/Cost");
    EXPECT_TRUE(IsFormed(pioneers)) << pioneers;
    // Drawn from the right, it reads 50.00.
    EXPECT_THAT(pioneers, HasSubstr(" 00.05")) << pioneers;
}

TEST_F(Spending, ACashUpgradeOfNoKnownTypeIsOnlyLogged) {
    CashUpgrade odd;
    // Raising the event by hand gets a type outside the known ones to the handler, which must log
    // it without throwing.
    odd.UType = static_cast<UpgradeType>(7);
    upgrades().CashUpgradeBoughtEvent.Raise(odd);
    EXPECT_THAT(CurrentDevice().log.lastError, HasSubstr("Uknown cash upgrade type: 7"));
}

TEST_F(Spending, OnlyAnOutlawPaidInCashLightsTheBadge) {
    // A million pioneers leave the badge dark, although some outlaws are paid in pioneers. Later,
    // opening the window puts the badge out even though nothing was bought.
    PioneersManager::Instance().currentData.CurrentPioneers.SetAmount(1e6);
    Play("wait 0.1\nexpect-not Outlaws/Open/Badge");
    MoneyHandler::Instance().SetCash(1000);
    Play("wait 0.1\nexpect Outlaws/Open/Badge\ntap Outlaws/Open\nexpect-not Outlaws/Open/Badge");
}

}  // namespace
}  // namespace game
