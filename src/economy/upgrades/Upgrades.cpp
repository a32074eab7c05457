/*
 * Splits an upgrade table into one block of text per variant and area, and parses a block when its
 * list is first read. The constructor only sorts lines by their markers, so a malformed number
 * goes unnoticed until List or ReadAll reaches its block. The parsed upgrades stay in the block
 * and the returned spans point into them, so a span must not outlive its table.
 */
#include "economy/upgrades/Upgrades.h"

#include "economy/TableChecks.h"
#include "engine/Maths.h"

#include <charconv>
#include <stdexcept>

namespace game {
namespace {

constexpr int MOST_GRADES = 399;

/// Cuts the text's first piece off, with the separator that ends it.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The last piece has no separator behind it, so the cut is capped: "5 2" leaves "2", and "5"
    // leaves nothing.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

template <class Number>
Number takeNumber(std::string_view& line) {
    const std::string_view word = takeUntil(line, ' ');
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: "12x" yields 12 but stops at the x, and is refused. So is
    // the empty word that a doubled space makes.
    if (error != std::errc() || end != word.data() + word.size()) {
        throw std::invalid_argument("An upgrade table has \"" + std::string(word) + "\" in place of a number");
    }
    return number;
}

template <class Upgrade, class Type>
void readLine(std::string_view line, Upgrade& upgrade, Type& type, int& slot) {
    upgrade.Cost = takeNumber<double>(line);
    type = static_cast<Type>(takeNumber<int>(line));
    slot = takeNumber<int>(line);
    upgrade.Value = takeNumber<float>(line);
    upgrade.Grade = takeNumber<int>(line);
    // The numbers have been cut off the front in order, so the key is whatever remains, spaces
    // included. "50 0 3 2 1 shop" gives cost 50, type 0, slot 3, value 2, grade 1 and the key
    // "shop".
    upgrade.Translation_key = line;
    RequireOfTables(upgrade.Cost >= 0 && slot >= 0 && upgrade.Value > 0 && std::isfinite(upgrade.Value) &&
                        upgrade.Grade <= MOST_GRADES,
                    "an upgrade's numbers are in range");
}

void readLine(std::string_view line, CashUpgrade& upgrade) {
    readLine(line, upgrade, upgrade.UType, upgrade.Index);
}

void readLine(std::string_view line, InvestorUpgrade& upgrade) {
    readLine(line, upgrade, upgrade.IUType, upgrade.Business);
}

}  // namespace

template <class Upgrade>
UpgradeTypes<Upgrade>::UpgradeTypes(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = takeUntil(text, '\n');
        if (line == "variant") {
            variants.emplace_back();
        } else if (line == "area" && !variants.empty()) {
            // An "area" line before any "variant" falls through to the check below.
            variants.back().emplace_back();
        } else {
            RequireOfTables(!variants.empty() && !variants.back().empty(),
                            "an upgrade table opens with a variant and an area");
            variants.back().back().text.append(line).push_back('\n');
        }
    }
}

template <class Upgrade>
std::span<const Upgrade> UpgradeTypes<Upgrade>::List(int variant, int area) const {
    if (!engine::HasIndex(variants, variant) || !engine::HasIndex(variants[variant], area)) return {};
    return variants[variant][area].Read();
}

template <class Upgrade>
void UpgradeTypes<Upgrade>::ReadAll() const {
    for (const std::vector<AreaList>& areas : variants) {
        for (const AreaList& list : areas) list.Read();
    }
}

template <class Upgrade>
std::span<const Upgrade> UpgradeTypes<Upgrade>::AreaList::Read() const {
    if (!upgrades) {
        std::vector<Upgrade> read;
        for (std::string_view rest = text; !rest.empty();) readLine(takeUntil(rest, '\n'), read.emplace_back());
        // Stored only once every line has parsed, so a throw leaves the block unread and the next
        // call tries again.
        upgrades = std::move(read);
    }
    return *upgrades;
}

template class UpgradeTypes<CashUpgrade>;
template class UpgradeTypes<InvestorUpgrade>;

}  // namespace game
