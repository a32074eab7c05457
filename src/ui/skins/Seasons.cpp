/*
 * Tells which holiday season a local time falls in by measuring it against the feasts of its own
 * year, of which only Easter has to be computed.
 */
#include "ui/skins/Seasons.h"

namespace game {
namespace {

constexpr engine::Ticks BEFORE_FEAST = 30 * engine::TICKS_PER_DAY;
constexpr engine::Ticks AFTER_FEAST = 7 * engine::TICKS_PER_DAY;

}  // namespace

// Oudin's algorithm, with its own letters.
engine::Ticks EasterSunday(int year) {
    const int g = year % 19;
    const int c = year / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    // Days are counted from 1 March and run on into April. For 2025, i is 23 and the remainder is
    // 0, so this gives 51, which is 20 April.
    const int dayOfMarch = i - (year + year / 4 + i + 2 - c + c / 4) % 7 + 28;
    return wire::ToTicks({year, 3, 1}) + (dayOfMarch - 1) * engine::TICKS_PER_DAY;
}

Season SeasonAt(engine::Ticks localTime) {
    // One year is enough to look at, because Christmas's week ends just as 1 January begins. The
    // three seasons never overlap, so the order of the checks below does not matter.
    const int year = wire::ToDateTime(localTime).year;
    const auto isAround = [localTime](engine::Ticks feast) {
        return localTime > feast - BEFORE_FEAST && localTime < feast + AFTER_FEAST;
    };
    if (isAround(wire::ToTicks({year, 12, 25}))) return Season::Xmas;
    if (isAround(EasterSunday(year))) return Season::Easter;
    return isAround(wire::ToTicks({year, 10, 31})) ? Season::Halloween : Season::None;
}

}  // namespace game
