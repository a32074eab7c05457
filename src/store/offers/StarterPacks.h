/*
 * Keeps the card contents of the three starter packs in a compile-time table and finds a row by
 * product id, for the purchase text and for the grant.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

/// The cards that come with a starter pack's gold.
struct StarterPack {
    std::string_view id;
    const char* nameKey;
    int plain;
    int special;
    int unique;
    int master;

    constexpr int Cards() const { return plain + special + unique + master; }
};

inline constexpr std::array<StarterPack, 3> STARTER_PACKS{{
    {"starter.pack.1", "iap_starter_1", 5, 2, 0, 0},
    {"starter.pack.2", "iap_starter_2", 10, 5, 2, 1},
    {"starter.pack.3", "iap_starter_3", 20, 10, 5, 3},
}};

// Gives null for an id outside the table, so test the pointer before use.
inline const StarterPack* FindStarterPack(std::string_view id) {
    const auto* found = std::ranges::find(STARTER_PACKS, id, &StarterPack::id);
    return found == STARTER_PACKS.end() ? nullptr : found;
}

}  // namespace game
