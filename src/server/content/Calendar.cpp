#include "server/content/Calendar.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr wire::Ticks TICKS_PER_WEEK = 7 * wire::TICKS_PER_DAY;

// Cards 1 to 168 are sets of eight qualities: one set for each business and one for all of them.
constexpr int CARD_SETS = 21;
constexpr int CARDS_PER_SET = 8;

struct Qualities {
    int first;
    int count;
};
constexpr std::array<Qualities, 4> SLOT_QUALITIES = {{{0, 1}, {1, 3}, {4, 2}, {6, 2}}};

std::int64_t floorDivide(std::int64_t number, std::int64_t divisor) {
    return number / divisor - (number % divisor < 0 ? 1 : 0);
}

template <class T>
const T& takeTurn(const std::vector<T>& rotation, std::int64_t turn) {
    const auto size = std::ssize(rotation);
    return rotation[turn - floorDivide(turn, size) * size];
}

}  // namespace

Cycle::Turn Cycle::LatestAt(wire::Ticks now) const {
    const std::int64_t number = floorDivide(now - firstStart, period);
    const wire::Ticks start = firstStart + number * period;
    return {number, start, start + length};
}

std::optional<EventRun> Calendar::LatestRunAt(wire::Ticks now) const {
    if (events.empty()) return std::nullopt;
    const Cycle::Turn turn = eventCycle.LatestAt(now);
    const Event& event = takeTurn(events, turn.number);
    const wire::DateTime start = wire::ToDateTime(turn.start);
    return EventRun{.event = event,
                    .id = fmt::format("{}-{:04}{:02}{:02}", event.code, start.year, start.month, start.day),
                    .start = turn.start,
                    .end = turn.end,
                    .running = now < turn.end};
}

std::optional<Offer> Calendar::OfferAt(wire::Ticks now) const {
    if (offerTypes.empty()) return std::nullopt;
    const Cycle::Turn turn = offerCycle.LatestAt(now);
    if (now >= turn.end) return std::nullopt;
    return Offer{turn.start, turn.end, takeTurn(offerTypes, turn.number)};
}

Week WeekAt(wire::Ticks now) {
    // Ticks count from a Monday, and a week belongs to the year of its Thursday.
    const wire::Ticks monday = now - now % TICKS_PER_WEEK;
    const wire::Ticks thursday = monday + 3 * wire::TICKS_PER_DAY;
    const int year = wire::ToDateTime(thursday).year;
    const std::int64_t number = (thursday - wire::ToTicks({.year = year})) / TICKS_PER_WEEK + 1;
    return {fmt::format("{}-W{:02}", year, number), monday + TICKS_PER_WEEK};
}

std::array<int, 4> DailyCardsAt(wire::Ticks now) {
    // The strides share no factor with the number of sets, so every card of a slot has its day.
    constexpr std::array<int, 4> STRIDES = {5, 8, 11, 13};
    const std::int64_t day = now / wire::TICKS_PER_DAY;
    std::array<int, 4> cards{};
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        const auto set = static_cast<int>((day * STRIDES[slot] + slot) % CARD_SETS);
        const auto [first, count] = SLOT_QUALITIES[slot];
        cards[slot] = set * CARDS_PER_SET + first + static_cast<int>(day / CARD_SETS % count) + 1;
    }
    return cards;
}

}  // namespace server
