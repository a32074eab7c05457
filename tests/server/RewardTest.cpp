/*
 * Covers what the server hands out: login streaks, vouchers, gifts, orders, cards of the day and
 * offers. The tests move `now` between posts, since most of these depend on the calendar day, and
 * then repeat a request to see that nothing is paid twice. Each post also advances the clock by at
 * least a tick when the server reads it, which does not show in times written to the second.
 */
#include "server/ServerFixture.h"

namespace server::test {
namespace {

using testing::Not;

class Reward : public ServerTest {
protected:
    /// The streak that a collect reports, or 0 when it is refused.
    int collect() {
        // at() throws when a key is absent, so a reply of another shape fails the test and is not
        // taken for a refusal.
        const json reply = ann.Post("player/collect-daily-login");
        return reply.at("continuousLogin") ? reply.at("continuousLoginCount").get<int>() : 0;
    }
};

TEST_F(Reward, TwoCollectsADayAndAGapStartsAgain) {
    // Days count, not hours. From noon on 2 January, 11 hours lead to a refused third collect, and
    // 1 more reaches the 3rd and a streak of 2. The 47 hours after that end on the 4th, so 3
    // follows. Going back a day is refused, and 49 hours on is the 6th, which skips the 5th and
    // starts again at 1. A jump back of 900 days also starts again and does not lock the player
    // out.
    const std::pair<int, int> hoursLaterAndStreak[] = {
        {0, 1}, {0, 1}, {11, 0}, {1, 2}, {47, 3}, {0, 3}, {-24, 0}, {49, 1}, {24 * 900, 1}, {-24 * 900, 1}, {24, 2}};
    for (const auto& [hours, streak] : hoursLaterAndStreak) {
        now += hours * TICKS_PER_HOUR;
        EXPECT_EQ(collect(), streak) << wire::FormatDateTime(now);
    }
}

TEST_F(Reward, BrokenStreakIsReportedAtLoginAndCanBeKept) {
    EXPECT_THAT(ann.Post("player/reset-daily"), IsFailure());
    EXPECT_THAT(ann.Post("player/login"), Not(Has("dailyReward")));
    collect();
    now += TICKS_PER_DAY;
    EXPECT_THAT(ann.Post("player/login"), Not(Has("dailyReward")));
    collect();

    now += 3 * TICKS_PER_DAY;
    EXPECT_EQ(ann.Post("player/login")["dailyReward"],
              json({{"continuousLogins", 2}, {"lastClaim", "2026-01-03 12:00:00"}}));
    // Keeping the streak moves the last claim to the day before, from the 3rd to the 5th, so the
    // collect on the 6th continues with 3.
    EXPECT_EQ(ann.Post("player/reset-daily")["dailyReward"],
              json({{"continuousLogins", 2}, {"lastClaim", "2026-01-05 12:00:00"}}));
    EXPECT_THAT(ann.Post("player/login"), Not(Has("dailyReward")));
    EXPECT_EQ(collect(), 3);
    EXPECT_EQ(collect(), 3);
    // This is the third collect of the day, one more than is granted, and the reply still names
    // the day.
    EXPECT_EQ(ann.Post("player/collect-daily-login")["collectedOn"], "2026-01-06");
}

TEST_F(Reward, VoucherPaysEachPlayerOnce) {
    const auto claim = [](Device& device, const char* code) {
        return device.Post("player/claim-voucher", {{"voucherCode", code}});
    };
    // Spaces around the code and its case are ignored, as the claim of GOWEST below counts as the
    // same voucher.
    json paid = claim(ann, " GoWest ");
    EXPECT_EQ(paid["voucherReward"], 250);
    EXPECT_EQ(paid["voucherCardReward"], 0);

    json again = claim(ann, "GOWEST");
    EXPECT_THAT(again, Not(Has("voucherReward")));
    EXPECT_EQ(again["voucher_error"], 2);
    EXPECT_EQ(again["redeemed"], "2026-01-02");
    EXPECT_THAT(claim(bob, "GOWEST"), Has("voucherReward"));

    // Error 1 is an unknown code, 2 one that this player has redeemed, and 3 one that has expired.
    EXPECT_EQ(claim(ann, "NONESUCH")["voucher_error"], 1);
    EXPECT_EQ(claim(ann, "FOUNDERS")["voucher_error"], 3);
    EXPECT_EQ(claim(ann, "FOUNDERS")["expired"], "2025-01-01");
}

TEST_F(Reward, GiftWaitsForAReplyThatTheGameWillKeep) {
    const std::string annsId = ann.Save({.town = 3})["uid"];
    server->Override(R"({"gifts": {"all": {"gold": 50}, "one": {"gold": 7, "familyId": ")" + annsId + R"("}}})");

    // A save that ends in a prompt and a score post both leave the gift pending. The next accepted
    // save pays 50 + 7 = 57 at once, while Bob gets only the 50 meant for all.
    EXPECT_THAT(ann.Save({.started = 7}), testing::AllOf(Has("promptSync"), Not(Has("grantGold"))));
    EXPECT_THAT(ann.Post("score/submit", {{"score", "132"}}), Not(Has("grantGold")));
    EXPECT_EQ(ann.Save({.town = 3})["grantGold"], 57);
    EXPECT_THAT(ann.Save({.town = 3}), Not(Has("grantGold")));
    EXPECT_EQ(bob.Save({})["grantGold"], 50);
}

TEST_F(Reward, OrderIsTakenOnceEvenWhileClosed) {
    server->Override(R"({"maintenance": true})");
    const wire::Fields order = {{"productId", "normal.pack.1"}, {"transactionId", "t-1"}};
    EXPECT_EQ(ann.Post("player/order", order)["duplicate"], false);
    EXPECT_EQ(ann.Post("player/order", order)["duplicate"], true);
}

TEST_F(Reward, CardsOfTheDayFitTheirSlotsAndChangeDaily) {
    const std::map<std::string, std::set<int>> qualities = {
        {"leader", {0}}, {"normal", {1, 2, 3}}, {"precious", {4, 5}}, {"rare", {6, 7}}};
    std::set<int> offered;
    // There are 21 cards of each of 8 qualities, 168 in all, and the normal slot draws on three
    // qualities. Its 21 * 3 = 63 cards need all 63 days, so the totals below hold only if none
    // comes twice in that slot.
    for (int day = 0; day < 63; ++day, now += TICKS_PER_DAY) {
        json reply = ann.Post("player/check");
        EXPECT_EQ(wire::ParseDateTime(reply["dailyCards"]["day"].get<std::string>()), wire::StartOfDay(now));
        // The costs arrive as JSON text inside the JSON reply and need a second parse.
        json costs = json::parse(reply["cardsCosts"].get<std::string>());
        for (const auto& [slot, allowed] : qualities) {
            const int card = reply["dailyCards"]["cards"][slot];
            // Card numbers start at 1 and the quality repeats every 8 cards: card 10 gives (10 -
            // 1) % 8 = 1, which fits the normal slot.
            EXPECT_THAT(allowed, testing::Contains((card - 1) % 8));
            EXPECT_GT(costs[slot], 0);
            offered.insert(card);
        }
    }
    EXPECT_EQ(offered.size(), 168u);
    EXPECT_EQ(*offered.rbegin(), 168);
}

TEST_F(Reward, OffersComeAndGoForEver) {
    // One hour before an offer begins, 21,000 days on, to show that the schedule does not run out.
    // The start belongs to the offer and the end does not.
    now = wire::ToTicks({2026, 1, 8, 23}) + 1000 * 21 * TICKS_PER_DAY;
    EXPECT_THAT(ann.Post("player/check"), Not(Has("offer")));
    now += TICKS_PER_HOUR;
    json offer = ann.Post("player/check")["offer"];
    EXPECT_EQ(offer["start"], wire::FormatDateTime(now));
    now += 2 * TICKS_PER_DAY;
    EXPECT_EQ(offer["end"], wire::FormatDateTime(now));
    EXPECT_THAT(ann.Post("player/check"), Not(Has("offer")));
}

}  // namespace
}  // namespace server::test
