/*
 * Turns running totals into one-off milestone events. The public methods work out how many steps
 * of a ladder a total has reached and hand that number to climb, with a function that names a
 * step. climb compares it with the number kept in the preferences, reports the steps in between
 * and stores the new one. OnCreate has to run before the first report, because it loads the
 * install time and playing time that go out with the events.
 */
#include "services/analytics/AnalyticsController.h"

#include "core/GameProgressStatics.h"
#include "engine/Maths.h"
#include "engine/io/Preferences.h"
#include "services/analytics/AnalyticsSdkAdapter.h"

#include <fmt/format.h>

#include <charconv>

namespace game {
namespace {

using engine::Prefs;

constexpr const char* INIT_TIME_KEY = "initTimeAnalytics";
constexpr const char* PLAYING_TIME_KEY = "playingTimeAnalytics";
constexpr int INTERVAL_MIN = 2;
constexpr int LADDER_LENGTH = 101;
constexpr int TOWNS_PER_STEP = 6;

/// 10, 20 and on, in ever wider steps.
constexpr auto TARGETS_LOG = [] {
    // A target grows by the step until it meets the limit, and the next pair goes on from there:
    // 10 to 100 in tens, then 200, 300 and on to 1,000, then 1,500. That makes 10 + 9 + 18 + 10 +
    // 8 + 9 = 64 targets and one closing entry, so a change to the pairs changes the array's size
    // too.
    constexpr std::pair<int, int> STEPS_UP_TO[] = {{10, 100},       {100, 1'000},      {500, 10'000},
                                                   {1'000, 20'000}, {10'000, 100'000}, {100'000, 1'000'000}};
    std::array<int, 65> targets{};
    std::size_t count = 0;
    int target = 0;
    for (const auto& [step, limit] : STEPS_UP_TO) {
        while (target < limit) targets[count++] = target += step;
    }
    // Only INT_MAX itself reaches this entry; 2,000,000 stays at 64 steps.
    targets[count] = std::numeric_limits<int>::max();
    return targets;
}();

int powersOfThousandReached(double value) {
    // 2,500,000 is past 10^3 and 10^6 but not 10^9, which gives 2. Below 1,000 the result is 0,
    // and the cap ends the loop for an infinite value.
    int reached = 0;
    while (reached < LADDER_LENGTH && value >= std::pow(10.0, 3 * (reached + 1))) ++reached;
    return reached;
}

}  // namespace

void AnalyticsController::OnCreate() {
    if (!Prefs().HasKey(INIT_TIME_KEY)) Prefs().SetString(INIT_TIME_KEY, std::to_string(engine::Now()));
    const std::string initTime = Prefs().GetString(INIT_TIME_KEY, "0");
    // Text that is not a number leaves the time at 0.
    std::from_chars(initTime.data(), initTime.data() + initTime.size(), initTimeTics);

    playingTimeMin = Prefs().GetInt(PLAYING_TIME_KEY);
    Prefs().SetInt(PLAYING_TIME_KEY, playingTimeMin);
    StartRoutine(countPlayingTime());
}

engine::Routine AnalyticsController::countPlayingTime() {
    while (true) {
        // An interval that the end of the run cuts short is not counted.
        co_await engine::Seconds(INTERVAL_MIN * 60);
        playingTimeMin += INTERVAL_MIN;
        Prefs().SetInt(PLAYING_TIME_KEY, playingTimeMin);
    }
}

void AnalyticsController::LifetimePioneers(double pioneers, int area) const {
    reportPowers("lifetimePionnersAnalytics", pioneers, area, "LTP", 2, "lifetime pioneers");
}

void AnalyticsController::SacrificedPioneers(double pioneers, int area) const {
    reportPowers("sacrificedPionnersAnalytics", pioneers, area, "SP", 2, "sacrificed pioneers");
}

void AnalyticsController::CurrentSettlers(double settlers, int area) const {
    reportPowers("currentSettlersAnalytics", settlers, area, "CS", 2, "current settlers");
}

void AnalyticsController::LifetimeCash(double cash, int area) const {
    reportPowers("lifetimeCashAnalytics", cash, area, "LC", 3, "lifetime cash");
}

void AnalyticsController::Cities(int city) const {
    const int area = GameProgressStatics::GetAreaIndex(city) + 1;
    // City 13 gives 13 / 6 = 2 steps, named C01 and C02. After C10 the numbers start over at C01.
    climb("citiesAnalytics", std::min(city / TOWNS_PER_STEP, LADDER_LENGTH), [area](int step) {
        return fmt::format("3-A{0:02}C{1:02} important city {1} at area {0}", area, step % 10 + 1);
    });
}

void AnalyticsController::LowCards(int count) const {
    reportCount("lowCardsAnalytics", count, "4-LOWC", "low cards");
}

void AnalyticsController::MediumCards(int count) const {
    reportCount("medCardsAnalytics", count, "4-MEDC", "med cards");
}

void AnalyticsController::HighCards(int count) const {
    reportCount("highCardsAnalytics", count, "4-HC", "high cards");
}

void AnalyticsController::LeaderCards(int count) const {
    reportCount("leaderCardsAnalytics", count, "4-LDC", "leader cards");
}

void AnalyticsController::TripleCards(int count) const {
    reportCount("tripleCardsAnalytics", count, "4-TRC", "triple cards");
}

void AnalyticsController::GoldSpent(int gold) const {
    reportCount("goldSpentAnalytics", gold, "4-TOKSP", "tokens spent");
}

void AnalyticsController::GoldBought(int gold) const {
    reportCount("goldBoughtAnalytics", gold, "4-PAY", "tokens bought");
}

void AnalyticsController::reportPowers(const char* counterKey, double value, int area, const char* code, int digits,
                                       const char* text) const {
    climb(counterKey, powersOfThousandReached(value), [&](int step) {
        // Step 1 of lifetime pioneers in area 3 is "1-A03LTP02 lifetime pioneers power 3*2 at area
        // 3".
        return fmt::format("1-A{0:02}{1}{2:0{3}} {4} power 3*{2} at area {0}", area, code, step + 1, digits, text);
    });
}

void AnalyticsController::reportCount(const char* counterKey, int value, const char* prefix, const char* text) const {
    // A target that is met exactly counts as reached: 200 and 250 both give 11, and the last step
    // is named for 200.
    const auto reached = std::ranges::upper_bound(TARGETS_LOG, value) - TARGETS_LOG.begin();
    climb(counterKey, static_cast<int>(reached),
          [&](int step) { return fmt::format("{0}{1:05} {2} {1}", prefix, TARGETS_LOG[step], text); });
}

void AnalyticsController::climb(const char* counterKey, int reached, const NameOfStep& name) const {
    const int reported = std::max(0, Prefs().GetInt(counterKey));
    // A total that has dropped reports nothing and leaves the count as it is.
    if (reported >= reached) return;

    const double age = static_cast<double>(engine::Now()) - static_cast<double>(initTimeTics);
    // Rounded up, so 36 hours after the install count as 2 days.
    const auto days = engine::Saturate<std::int64_t>(std::ceil(age / engine::TICKS_PER_DAY));
    for (int step = reported; step < reached; ++step) {
        ReportEvent("milestone", name(step),
                    {{"playingTime", std::int64_t{playingTimeMin}}, {"daysFromInstall", days}});
    }
    Prefs().SetInt(counterKey, reached);
}

}  // namespace game
