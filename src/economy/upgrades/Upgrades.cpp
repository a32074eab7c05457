#include "economy/upgrades/Upgrades.h"

#include "economy/TableChecks.h"

#include <charconv>
#include <stdexcept>

namespace game {
namespace {

constexpr int MOST_GRADES = 399;

/// Cuts the text's first piece off, with the separator that ends it.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

template <class Number>
Number takeNumber(std::string_view& line) {
    const std::string_view word = takeUntil(line, ' ');
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw std::invalid_argument("An upgrade table has \"" + std::string(word) + "\" in place of a number");
    }
    return number;
}

template <class Upgrade, class Type>
UpgradeTypes<Upgrade> parse(std::string_view table, Type Upgrade::*type, int Upgrade::*slot) {
    UpgradeTypes<Upgrade> parsed;
    auto& variants = parsed.Types;
    while (!table.empty()) {
        std::string_view line = takeUntil(table, '\n');
        if (line == "variant") {
            variants.emplace_back();
        } else if (line == "area" && !variants.empty()) {
            variants.back().Areas.emplace_back();
        } else if (variants.empty() || variants.back().Areas.empty()) {
            throw std::invalid_argument("An upgrade table must open with a variant and an area");
        } else {
            Upgrade& upgrade = variants.back().Areas.back().Upgrades.emplace_back();
            upgrade.Cost = takeNumber<double>(line);
            upgrade.*type = static_cast<Type>(takeNumber<int>(line));
            upgrade.*slot = takeNumber<int>(line);
            upgrade.Value = takeNumber<float>(line);
            upgrade.Grade = takeNumber<int>(line);
            upgrade.Translation_key = line;
            RequireOfTables(
                upgrade.Cost >= 0 && upgrade.*slot >= 0 && upgrade.Value > 0 && upgrade.Grade <= MOST_GRADES,
                "an upgrade's numbers are in range");
        }
    }
    return parsed;
}

}  // namespace

CashUpgradeTypes ParseCashUpgrades(std::string_view table) {
    return parse(table, &CashUpgrade::UType, &CashUpgrade::Index);
}

PioneerUpgradeTypes ParsePioneerUpgrades(std::string_view table) {
    return parse(table, &InvestorUpgrade::IUType, &InvestorUpgrade::Business);
}

}  // namespace game
