/*
 * Finds the icon and name key for a card type. ALL is answered before BusinessOfCardType is
 * called, so only types of a single business reach the designs table.
 */
#include "rewards/cards/CardBusinesses.h"

#include "economy/EconomyData.h"

namespace game {

const engine::Sprite& IconOfCardType(CardType type) {
    const BusinessTables& tables = Economy::MainGame().businesses;
    return type == CardType::ALL ? tables.allBusinessesIcon : tables.designs.at(BusinessOfCardType(type)).smallIcon;
}

std::string NameKeyOfCardType(CardType type) {
    if (type == CardType::ALL) return "patents_all_businesses";
    return Economy::MainGame().businesses.designs.at(BusinessOfCardType(type)).nameKey;
}

}  // namespace game
