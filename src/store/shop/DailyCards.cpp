/*
 * Reads the four daily cards from two stored JSON texts, one with the day and card ids, the other
 * with base prices. The result is all four cards or nothing, so callers never see a partly filled
 * shelf.
 */
#include "store/shop/DailyCards.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/io/Preferences.h"
#include "rewards/cards/CardTypes.h"
#include "services/network/ServerPrefs.h"

namespace game {
namespace {

using prefs::CARDS_COSTS;
using prefs::DAILY_CARDS;

// These names are the keys in both texts, and their order sets the order of the returned cards.
constexpr std::array SLOTS{"leader", "normal", "precious", "rare"};

}  // namespace

std::optional<std::array<DailyCard, 4>> ReadDailyCards() {
    const engine::Preferences& stored = engine::Prefs();
    if (!stored.HasKey(DAILY_CARDS) || !stored.HasKey(CARDS_COSTS)) return std::nullopt;
    try {
        const engine::Json daily = engine::ParseJson(stored.GetString(DAILY_CARDS));
        const engine::Ticks day = wire::ParseDateTime(engine::AsText(daily.at("day"))).value();
        // Cards from another day are normal, so they give nothing without logging an error.
        if (wire::StartOfDay(day) != wire::StartOfDay(engine::Now())) return std::nullopt;

        const engine::Json costs = engine::ParseJson(stored.GetString(CARDS_COSTS));
        std::array<DailyCard, 4> cards;
        for (std::size_t slot = 0; slot < cards.size(); ++slot) {
            cards[slot] = {engine::AsInt(daily.at("cards").at(SLOTS[slot])), engine::AsInt(costs.at(SLOTS[slot]))};
            // The slot's name travels in the exception and so reaches the log below.
            if (!IsCardId(cards[slot].id) || cards[slot].basePrice < 0) throw std::out_of_range(SLOTS[slot]);
        }
        return cards;
    } catch (const std::exception& error) {
        engine::LogError("The cards of the day are malformed: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace game
