/*
 * Turns JSON into a Config and throws at the first entry that is missing or wrong, so the caller
 * gets a complete Config or none. Required keys are read with at(), which throws when they are
 * absent, while optional sections fall back to empty ones. The small helpers each read one kind of
 * value, and their own errors name the key at fault.
 */
#include "server/content/Config.h"

#include <fmt/format.h>

#include "server/Text.h"

namespace server {
namespace {

constexpr int MAX_AMOUNT = 1'000'000;
constexpr int MAX_DAYS = 366;

int number(const Json& object, const char* name, int lowest, int highest = MAX_AMOUNT) {
    const Json& value = object.at(name);
    // The range is tested on the JSON value, before the conversion, so 5000000000 is refused and
    // not cut down to some other int. A number written as 5.0 is refused too, as it is not stored
    // as an integer.
    if (!value.is_number_integer() || value < lowest || value > highest) {
        throw std::runtime_error(fmt::format("\"{}\" must be a whole number from {} to {}", name, lowest, highest));
    }
    return value.get<int>();
}

wire::Ticks days(const Json& object, const char* name) {
    return number(object, name, 1, MAX_DAYS) * wire::TICKS_PER_DAY;
}

wire::Ticks date(const Json& object, const char* name) {
    const auto moment = wire::ParseDateTime(object.at(name).get<std::string>());
    if (!moment) throw std::runtime_error(fmt::format("\"{}\" must be a date such as 2026-03-01 12:00:00", name));
    return *moment;
}

/// A section that may be left out.
Json::object_t entries(const Json& json, const char* name) {
    // Only absence is forgiven: a section of another type still throws.
    return json.value(name, Json::object_t());
}

Json::array_t list(const Json& json, const char* name) {
    return json.value(name, Json::array_t());
}

Cycle cycle(const Json& json) {
    const wire::Ticks length = days(json, "runDays");
    // The period runs from one start to the next, so 7 run days and 7 pause days make a turn every
    // 14 days. Both parts are at least a day, so the period is never 0, by which LatestAt would
    // divide.
    return {.firstStart = date(json, "firstStart"), .period = length + days(json, "pauseDays"), .length = length};
}

Calendar parseCalendar(const Json& json) {
    Calendar calendar;
    if (json.contains("events")) {
        calendar.eventCycle = cycle(json["events"]);
        for (const Json& event : list(json["events"], "rotation")) {
            calendar.events.push_back({event.at("code"), event.at("name"), event.at("start"), event.at("end")});
        }
    }
    if (json.contains("offers")) {
        calendar.offerCycle = cycle(json["offers"]);
        // An "offers" section must have its "types", whereas an event section without a "rotation"
        // just yields no events.
        json["offers"].at("types").get_to(calendar.offerTypes);
    }
    return calendar;
}

BundleVersions parseVersions(const Json& json) {
    return {number(json, "cards", 0), number(json, "news", 0), number(json, "offer", 0), number(json, "event", 0)};
}

Voucher parseVoucher(const Json& json) {
    Voucher voucher;
    if (json.contains("gold")) voucher.gold = number(json, "gold", 1);
    if (json.contains("cardPack")) voucher.cardPack = number(json, "cardPack", 0);
    if (json.contains("expires")) voucher.expires = date(json, "expires");
    // This asks whether a field was given, not whether it is 0, because 0 is a valid card pack.
    if (!voucher.gold && !voucher.cardPack) throw std::runtime_error("A voucher needs \"gold\" or \"cardPack\"");
    return voucher;
}

}  // namespace

Config Config::Parse(const Json& json) {
    Config config;
    config.maintenance = json.value("maintenance", false);
    config.lowestVersion = number(json, "lowestVersion", 0);
    config.versions = parseVersions(json.at("versions"));
    config.calendar = parseCalendar(json);
    config.news = list(json, "news");
    // The loop goes by the known slots, so a slot without a price is an error, while an unknown
    // key is ignored.
    for (const char* slot : DAILY_CARD_SLOTS) config.dailyCardCosts[slot] = number(json.at("dailyCardCosts"), slot, 1);
    for (const auto& [code, voucher] : entries(json, "vouchers")) {
        // Codes are stored in their normalised form, so a lookup must normalise what the player
        // typed. If two codes come out alike, the later one replaces the earlier.
        config.vouchers[NormaliseCode(code)] = parseVoucher(voucher);
    }
    for (const auto& [id, gift] : entries(json, "gifts")) {
        config.gifts.push_back({id, number(gift, "gold", 1), NormaliseCode(gift.value("familyId", ""))});
    }
    for (const Json& game : list(json, "otherGames")) {
        config.otherGames.push_back({game.at("name"), game.at("image"), game.at("link")});
    }
    return config;
}

}  // namespace server
