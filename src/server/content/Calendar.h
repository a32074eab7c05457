#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wire/Ticks.h"

// Everything that depends on the date is computed from the date alone, so the calendar never runs
// out and needs nobody to tend it.

namespace server {

/// Something that starts at fixed intervals, for ever in both directions.
struct Cycle {
    struct Turn {
        std::int64_t number;
        wire::Ticks start;
        wire::Ticks end;
    };

    wire::Ticks firstStart = 0;
    wire::Ticks period = 1;
    wire::Ticks length = 1;

    /// The turn that started last, which may be over.
    Turn LatestAt(wire::Ticks now) const;
};

/// A week of the tournament, from Monday to Monday.
struct Week {
    std::string id;  ///< As ISO 8601 numbers it: "2026-W09".
    wire::Ticks end;
};

struct Event {
    std::string code;
    std::string name;
    std::string startDescription;
    std::string endDescription;
};

struct EventRun {
    Event event;
    std::string id;
    wire::Ticks start;
    wire::Ticks end;
    bool running;
};

struct Offer {
    wire::Ticks start;
    wire::Ticks end;
    int type;
};

/// The events and offers take their turns in order. An empty list means that there are none.
struct Calendar {
    Cycle eventCycle;
    std::vector<Event> events;
    Cycle offerCycle;
    std::vector<int> offerTypes;

    /// The run that is on, or else the one that ended last.
    std::optional<EventRun> LatestRunAt(wire::Ticks now) const;
    std::optional<Offer> OfferAt(wire::Ticks now) const;
};

Week WeekAt(wire::Ticks now);

/// The shop's four slots for cards of the day, as the game names them.
inline constexpr std::array<const char*, 4> DAILY_CARD_SLOTS = {"leader", "normal", "precious", "rare"};

/// A card id for each of those slots.
std::array<int, 4> DailyCardsAt(wire::Ticks now);

}  // namespace server
