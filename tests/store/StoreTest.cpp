/*
 * Plays the shop inside the launched town and reads back the gold, the held orders and the stored
 * purchase counts. Orders reach the store in three ways: from the till's file at a launch, through
 * a purchase played on screen, or through Deliver, which raises the till's event directly. The
 * tests of the daily cards put values into the preferences or into a server reply, and then ask
 * ReadDailyCards whether they make an offer. SetUp has to enter the town first, because the
 * Instance calls reach into the running game.
 */
#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "economy/businesses/BusinessHandler.h"
#include "economy/businesses/BusinessesManager.h"
#include "engine/Json.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "services/network/NetworkRequests.h"
#include "store/GoldBoosters.h"
#include "store/IAPManager.h"
#include "store/offers/StarterPackManager.h"
#include "store/purchasing/PracticeTill.h"
#include "store/shop/DailyCards.h"
#include "store/shop/ShopWindow.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <climits>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class Store : public GameTest {
protected:
    void SetUp() override { EnterTown(); }

    static ShopManager& Wallet() { return ShopManager::Instance(); }
    // A missing file reads as an empty string.
    static std::string HeldOrders() { return engine::DataFolder().Read(PracticeTill::ORDERS_FILE).value_or(""); }

    void Deliver(const Order& order) {
        // The cast is to a reference, so a till of another type throws here and fails the test.
        // The 1.1 seconds after it give the order time to take effect before the caller looks.
        dynamic_cast<PracticeTill&>(*Game().Find("Store/Till")).PurchasePendingEvent.Raise(order);
        Skip(1.1);
    }
};

TEST_F(Store, TheBalanceWaitsAndThenCountsUpByQuarters) {
    Wallet().SetGold(100, 0, 0);
    Wallet().GrantFreeGold(5);
    // The record holds the whole sum at once; only the display lags behind it.
    EXPECT_EQ(GameManager::Instance().progressData.gold, 105);
    Skip(0.49);
    EXPECT_EQ(TextOf("Wallet/Gain"), "+5");
    // Read 0.03 seconds apart, the gain goes from +5 to +3, then shows +2 twice, and the fourth
    // step takes it away.
    for (const char* gain : {"+3", "+2", "+2"}) {
        Skip(0.03);
        EXPECT_EQ(TextOf("Wallet/Gain"), gain);
    }
    Skip(0.03);
    Play("expect-not Wallet/Gain\n expect Wallet/Gold 105");
    EXPECT_EQ(Wallet().TotalBoughtGold(), 0);
}

TEST_F(Store, AnOrderThatComesBackIsNotGrantedAgainAndAnUnknownOneStaysPending) {
    for (int launch = 0; launch < 2; ++launch) {
        // The second round brings back the order A that the first has already granted. A second
        // grant would make the gold 1000.
        engine::DataFolder().Write(PracticeTill::ORDERS_FILE,
                                   R"([{"transactionId": "A", "productIds": ["normal.pack.1"]},
                                                                  {"transactionId": "B", "productIds": ["from.the.future"]}])");
        Kill();
        EnterTown();
        Wait(1.5);
        EXPECT_EQ(Wallet().CurrentGold(), 500);
        EXPECT_THAT(HeldOrders(), Not(HasSubstr("normal.pack.1")));
        EXPECT_THAT(HeldOrders(), HasSubstr("from.the.future"));
    }
}

TEST_F(Store, AnOrderWhoseGrantCouldNotBeSavedComesBack) {
    Play("tap Wallet/Open\n tap Store/Window/Gold/Scroll/Packs/normal.pack.1/Buy");
    // The clock is turned back while the gold is handed over.
    IAPManager& store = IAPManager::Instance();
    store.BoughtSomething.Subscribe(store, [this] { CurrentDevice().clock.error -= engine::FromSeconds(3600); });
    Play("include store/pay.inc");
    // The order must stay held until its grant is on disk.
    EXPECT_THAT(HeldOrders(), HasSubstr("normal.pack.1"));
    // Gives back the hour before the relaunch. A total of 500 then, and not 1000, shows that the
    // first grant was lost with the kill and that the returning order made it good once.
    Play("kill\n clock +3600");
    EnterTown();
    Wait(1.5);
    EXPECT_EQ(Wallet().CurrentGold(), 500);
    EXPECT_THAT(HeldOrders(), Not(HasSubstr("normal.pack.1")));
}

TEST_F(Store, ASignedOrderIsReadFromItsClaims) {
    // The listed product is no fallback: an order whose third field yields no claims grants
    // nothing, although it names normal.pack.1.
    Deliver({"", {"normal.pack.1"}, "not a signature"});
    Deliver({"", {"normal.pack.1"}, "e30.e30.e30"});
    EXPECT_EQ(Wallet().CurrentGold(), 0);
    // {"productId":"normal.pack.2","transactionId":"7","currency":"EUR"}
    Deliver({"",
             {"normal.pack.1"},
             "e30.eyJwcm9kdWN0SWQiOiJub3JtYWwucGFjay4yIiwidHJhbnNhY3Rpb25JZCI6IjciLCJjdXJyZW5jeSI6IkVVUiJ9.e30"});
    // The listed pack would have given 500, so this sum comes from the product in the claims.
    EXPECT_EQ(Wallet().CurrentGold(), 1600);
}

TEST_F(Store, TheLimitedPackHidesAtFiveAndReturnsUntilSix) {
    const std::string cell = "Store/Window/Gold/Scroll/Specials/limited.pack.1";
    // Starting at 4 makes the first order the fifth purchase and the next one the sixth. Both hide
    // the cell at once, but only after the fifth does reopening the shop bring it back.
    engine::Prefs().SetInt(GoldShelf::LimitedTimes, 4);
    for (const bool returns : {true, false}) {
        Wallet().OpenShop();
        // The ids must differ, or the second order would pass for one already granted.
        Deliver({returns ? "fifth" : "sixth", {"limited.pack.1"}, ""});
        EXPECT_FALSE(IsShown(cell));
        Wallet().OpenShop();
        EXPECT_EQ(IsShown(cell), returns);
    }
    // The record counts just the two orders delivered here; the 4 was set in the preferences
    // alone.
    EXPECT_EQ(GameManager::Instance().progressData.inAppBought[19], 2);
}

TEST_F(Store, ACountThatARecordHoldsAtItsLimitStaysThereAsMoreIsBought) {
    ProgressDataHandler& record = GameManager::Instance().progressData;
    // One more would overflow a signed int, which is undefined behaviour, so both counts have to
    // stop at INT_MAX.
    record.cardsbought = INT_MAX;
    record.inAppBought[19] = INT_MAX;
    Wallet().GrantFreeGold(1000);
    Play(
        "tap Wallet/Open\n tap Store/Window/CardsTab\n tap Store/Window/Cards/Scroll/Daily/0/Buy\n tap "
        "Store/BuyCard/Yes");
    Deliver({"full", {"limited.pack.1"}, ""});
    EXPECT_EQ(record.cardsbought, INT_MAX);
    EXPECT_EQ(record.inAppBought[19], INT_MAX);
}

TEST_F(Store, CardsOfTheDayMustBeTodaysAndSound) {
    struct Case {
        const char* day;
        const char* card;
        const char* cost;
        bool sold;
    };
    // Only the first row is sound, and it sends its card as text. The others fail by one value
    // each: the day before, a day that is no date, card 379, a negative cost, and a bracket that
    // breaks the JSON.
    for (const Case& offer : {Case{"2026-06-01", R"("9")", "100", true},
                              {"2026-05-31", "9", "100", false},
                              {"soon", "9", "100", false},
                              {"2026-06-01", "379", "100", false},
                              {"2026-06-01", "9", "-100", false},
                              {"2026-06-01", "9", "[", false}}) {
        // In fmt a doubled brace stands for a literal one. The format puts quotes round the day
        // but not round the card, so a card reaches the reader as text only if it brings its own.
        engine::Prefs().SetString(
            "dailyCards", fmt::format(R"({{"day":"{}","cards":{{"leader":{},"normal":2,"precious":5,"rare":7}}}})",
                                      offer.day, offer.card));
        engine::Prefs().SetString("cardsCosts",
                                  fmt::format(R"({{"leader":1,"normal":1,"precious":1,"rare":{}}})", offer.cost));
        EXPECT_EQ(ReadDailyCards().has_value(), offer.sold) << offer.day << " " << offer.card << " " << offer.cost;
    }
}

TEST_F(Store, ThePricesOfTheDayMayComeAsTextOrAsAnObject) {
    const std::string costs = R"({"leader":1,"normal":2,"precious":3,"rare":4})";
    // The same prices come first as a string that holds JSON and then as an object. The two bad
    // replies after them must also end the offer that the good ones made, as all four run in one
    // game.
    for (const auto& [sent, sold] : {std::pair{engine::Json(costs), true},
                                     {engine::Json::parse(costs), true},
                                     {engine::Json(7), false},
                                     {engine::Json::array(), false}}) {
        // Shared with the callback, so that a late reply cannot write to a local that is gone.
        const auto heard = std::make_shared<bool>();
        Wire().Amend("player/check", {{"cardsCosts", sent}});
        NetworkRequests::Instance().RequestsPlayer.Check([heard](const engine::Json&) { *heard = true; });
        Wait(0.2);
        EXPECT_TRUE(*heard) << sent;
        EXPECT_EQ(ReadDailyCards().has_value(), sold) << sent;
    }
}

TEST_F(Store, ACellShowsTheStoresOwnPriceAndCountsDown) {
    const std::string path = "Store/Window/Gold/Scroll/Packs/normal.pack.1";
    Wallet().OpenShop();
    IAPCell& cell = *IAPManager::Instance().window.gold.FindCell("normal.pack.1");
    // The doubled backslash hands the cell the six characters of an escape, which it must turn
    // into an ampersand itself.
    cell.RemoteValues("Gold \\u0026 more", "", "€0,99");
    EXPECT_EQ(TextOf(path + "/Title"), "Gold & more");
    EXPECT_EQ(TextOf(path + "/Cost"), "€0,99");

    // 3910 seconds are 1:05:10. Half a second later 3909.5 are left and show as 1:05:09; an hour
    // on, 309.5 show as 5:09 without the hour; 310 more use up the rest, and the cell goes.
    cell.SetupTime(3910);
    Skip(0.5);
    EXPECT_EQ(TextOf(path + "/Time"), "1:05:09");
    Skip(3600);
    EXPECT_EQ(TextOf(path + "/Time"), "5:09");
    Skip(310);
    EXPECT_FALSE(IsShown(path));
}

TEST_F(Store, FreeLevelsOfTheNinthBusinessBringTheStarterOfferToo) {
    // Rows count from zero, so 8 is the ninth.
    BusinessesManager::Instance().Row(8).UpgradeFreeUpgrades(1);
    EXPECT_EQ(StarterPackManager::Instance().Step(), StarterPackManager::SHOWN_WITH_TIMER);
}

TEST_F(Store, AMoveBringsBackOnlyAnOfferThatRanOut) {
    StarterPackManager& starter = StarterPackManager::Instance();
    // An offer timed to the present moment has run out after one pass of the game.
    starter.SetUp(StarterPackManager::SHOWN_WITH_TIMER, engine::Now());
    Wait(0);
    EXPECT_EQ(starter.PackOnOffer(), "");
    GameManager::Instance().ResetEvent.Raise();
    EXPECT_EQ(starter.PackOnOffer(), "starter.pack.1");

    // This time the pack counts as bought, so the reset must leave the second one on offer and not
    // go back to the first.
    starter.SetStep(StarterPackManager::TIMER_EXPIRED);
    starter.OnPackBought();
    GameManager::Instance().ResetEvent.Raise();
    EXPECT_EQ(starter.PackOnOffer(), "starter.pack.2");
}

TEST_F(Store, AnUnknownBoosterCostsNothing) {
    ShopItemData snakeOil;
    snakeOil.id = "SnakeOil";
    GoldBoosters::Instance().onBuyBooster(snakeOil, 50);
    EXPECT_EQ(Wallet().CurrentGold(), 0);
}

}  // namespace
}  // namespace game
