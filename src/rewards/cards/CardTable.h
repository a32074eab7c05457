#pragma once

#include "rewards/cards/CardInfo.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

/// One of the two CSV tables behind the cards. Each row opens with the name of a card type, and a
/// later row for a type replaces an earlier one. Whatever is missing or unreadable throws.
class CardTable {
public:
    CardTable(std::string name, std::string_view csv);

    /// The nth pair of numbers in the type's row.
    CardCurve Curve(CardType row, int pair) const;
    CardType Type(CardType row, int column) const;

private:
    const std::string& field(CardType row, int column) const;
    float number(CardType row, int column) const;
    CardType parseType(const std::string& text) const;

    std::string name;
    std::map<CardType, std::vector<std::string>> rows;
};

}  // namespace game
