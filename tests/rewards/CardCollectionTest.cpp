/*
 * Checks the card collection inside a running town: how copies are counted, installed and kept per
 * game mode, what cards cost, and when free packs and mystery cards open again. Cards enter
 * through CardsManager, and their effect is read back from the boost manager, the achievements or
 * the windows. Several tests write saved times or amounts directly and then reload, because the
 * rules for mending bad values apply at that point.
 */
#include "core/GameManager.h"
#include "rewards/cards/CardBoostButtonHandler.h"
#include "rewards/cards/CardGrants.h"
#include "rewards/cards/CardShowInfoHandler.h"
#include "rewards/cards/CardsAdManager.h"
#include "rewards/cards/CardsBoostManager.h"
#include "rewards/cards/CardsManager.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/NotificationHandler.h"
#include "store/ShopManager.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <numeric>

namespace game {
namespace {

class CardCollection : public GameTest {
protected:
    void SetUp() override { EnterTown(); }

    static CardsManager& cards() { return CardsManager::Instance(); }
    // Without a start value, std::reduce begins at zero of the element type, so an empty list
    // gives 0.
    static int copies() { return std::reduce(cards().CardAmounts().begin(), cards().CardAmounts().end()); }
    // A value of 1 means no gain, since boosts are factors.
    static double firstBusinessBoost() { return CardsBoostManager::Instance().GetTotalBoost(CardType::E1); }
};

TEST_F(CardCollection, OnlyAFirstCopyRaisesTheBadgeAndBadIdsAreSkipped) {
    // Cards 2, 2 and 200 count, while 0, 379 and -1 are skipped: three copies of two different
    // cards.
    cards().AddCards({2, 2, 0, 379, -1, 200});
    EXPECT_EQ(copies(), 3);
    EXPECT_EQ(GetAchievement(AchievementIds::Cards_Collected).GetProgress(), 3);
    EXPECT_EQ(GetAchievement(AchievementIds::Unique_Cards_Collected).GetProgress(), 2);
    // Opening the window and leaving it clears the badge, so the next line can show that another
    // copy of card 2 does not raise it again.
    Play("expect Cards/Open/Badge\n tap Cards/Open\n expect Cards/Window/Here/1/Slots/1/Level 2\n key back");
    cards().AddCard(2);
    EXPECT_FALSE(cards().HasUnlocked());
}

TEST_F(CardCollection, InstallingFewerCardsDropsTheRest) {
    cards().AddCards({2, 300});
    // The index is the card id: the 7 at index 0 belongs to no card, the -5 for card 2 becomes
    // none, and card 300 is gone because the list ends before it.
    cards().SetAllCardAmounts({7, 0, -5});
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(firstBusinessBoost(), 1);

    // Of the 1000 entries only ids 1 to 378 are kept, one copy each.
    cards().SetAllCardAmounts(std::vector(1000, 1));
    EXPECT_EQ(copies(), 378);
}

TEST_F(CardCollection, ACardWonInAnEventWaitsInTheMainGame) {
    GameManager& game = GameManager::Instance();
    cards().AddCard(2);
    game.progressData.eventModeProgressData["event_duel"] = {};
    game.currentEventMode = "event_duel";
    cards().SetAllCardAmounts({});
    // Won while the event is current, this copy gives no boost there. It is added to the main
    // game's amounts, which then hold two.
    cards().AddCard(2);
    EXPECT_EQ(firstBusinessBoost(), 1);

    game.currentEventMode = DEFAULT_EVENT_MODE;
    // The mode is switched back first, so that ModeData() gives the main game's amounts.
    cards().SetAllCardAmounts(game.ModeData().CardAmounts);
    EXPECT_EQ(cards().GetAmount(2), 2);
    EXPECT_GT(firstBusinessBoost(), 1);
}

TEST_F(CardCollection, CardsOfTheDayGetDearerByQualityType) {
    ShopManager::Instance().SetGold(1000, 0, 0);
    // Each purchase multiplies the price by 1.89: 100, 189, then 357.21 cut to 357. The three add
    // up to 646, which leaves 354 of the 1000 gold. Type 1 keeps its own count and stays at 100.
    for (const int price : {100, 189, 357}) {
        EXPECT_EQ(ShopPack::GetDailyCardPrice(2, 100), price);
        CardGrants::Instance().BuyCard(price, 3);
    }
    EXPECT_EQ(ShopManager::Instance().CurrentGold(), 354);
    EXPECT_EQ(ShopPack::GetDailyCardPrice(1, 100), 100);
    ShopPack::ResetDailyPurchases();
    EXPECT_EQ(ShopPack::GetDailyCardPrice(2, 100), 100);
}

TEST_F(CardCollection, AnUnownedTripleShowsNoDiscount) {
    CardShowInfoHandler::Instance().ShowOwnedCard(200);
    EXPECT_EQ(TextOf("CardInfo/Card/Flip/Front/Discount/Value"), "0 ");
}

TEST_F(CardCollection, TheReminderIsDueHalfALockAfterTheLockEnds) {
    // Setting the claim time reschedules the reminder, which is then looked up by its id. The
    // eight-hour lock plus half of it makes the expected 12 hours, and a stamp in the far future
    // is treated as a claim made now.
    const auto secondsUntilDue = [](engine::Ticks claimed) {
        CardBoostButtonHandler::Instance().SetLastClaimTimestamp(claimed);
        const auto& reminder = LocalNotifications::Instance().Scheduled().at(NotificationHandler::FREE_PACK_ID);
        return engine::ToSeconds(reminder.due - engine::Now());
    };
    EXPECT_NEAR(secondsUntilDue(engine::Now()), 12 * 3600, 2);
    EXPECT_NEAR(secondsUntilDue(std::numeric_limits<engine::Ticks>::max()), 12 * 3600, 2) << "a stamp ahead is now";
}

TEST_F(CardCollection, TimesSavedWithTheClockSetAheadLockNoLongerThanTimesSavedNow) {
    // Stamps five years ahead would keep both buttons locked for years if taken as they are.
    // Instead 28860 seconds, eight hours and a minute, are enough to open them, and a second
    // restart must not bring the pack's lock back.
    const engine::Ticks yearsAhead = engine::Now() + 5 * 365 * engine::TICKS_PER_DAY;
    Play(fmt::format(R"(patch-pref dfjaldfj /CardsClaimedTimestamp {}
                        patch-pref dfjaldfj /CardAdsTimestamp {}
                        patch-pref dfjaldfj /CardAdsAdsShown 3
                        restart
                        include common/town.inc
                        expect FreePack/Open [off]
                        expect MysteryButton/Open [off]
                        away 28860
                        expect-not FreePack/Open [off]
                        expect-not MysteryButton/Open [off]
                        restart
                        include common/town.inc
                        expect-not FreePack/Open [off])",
                     yearsAhead, yearsAhead));
}

TEST_F(CardCollection, FastTapsTakeOneMysteryCardOnce) {
    GameManager::Instance().progressData.noAdSubscriptionExpirationTS = engine::Now() + engine::TICKS_PER_DAY;
    CardsAdManager::Instance().ChangeBonuses(99, 99);
    EXPECT_EQ(CardsAdManager::Instance().GetIncreasedChancesBonus(), -1);
    Play(R"(tap MysteryButton/Open
            tap MysteryCards/Offer/Watch
            expect MysteryCards/Offer/Watch [off]
            wait-for MysteryCards/Claim
            tap MysteryCards/Claim/Deal
            repeat 3 tap MysteryCards/Deal/Cards/0)");
    // Three quick taps on the same card yield one copy. Tapping the two others afterwards brings
    // the total only to two.
    EXPECT_EQ(copies(), 1);
    Play("tap MysteryCards/Deal/Cards/1\n tap MysteryCards/Deal/Cards/2");
    EXPECT_EQ(copies(), 2);
}

}  // namespace
}  // namespace game
