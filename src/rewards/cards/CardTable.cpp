/*
 * Splits a table's CSV text into rows of strings keyed by card type, and converts fields to
 * numbers or types when they are asked for. The constructor checks only the first field of each
 * row, so a bad number further along throws on its first read. Lookups go through field, which
 * checks the row and the column.
 */
#include "rewards/cards/CardTable.h"

#include "engine/Maths.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace game {
namespace {

using Row = std::vector<std::string>;

// Commas and line breaks inside quotes are kept as text. In "a""b" the second quote closes, the
// third adds itself and opens again, and the field is a"b.
std::vector<Row> readCsv(std::string_view text) {
    std::vector<Row> rows;
    Row row(1);
    bool quoted = false;
    char previous = '\n';
    for (const char letter : text) {
        if (letter == '\r') continue;
        if (letter == '"') {
            // A quote that opens straight after one that closed is the second of a doubled pair.
            if (!quoted && previous == '"') row.back() += letter;
            quoted = !quoted;
        } else if (!quoted && letter == ',') {
            row.emplace_back();
        } else if (!quoted && letter == '\n') {
            rows.push_back(std::exchange(row, Row(1)));
        } else {
            row.back() += letter;
        }
        previous = letter;
    }
    return rows;
}

std::string nameOf(CardType type) {
    switch (type) {
        case CardType::ALL: return "ALL";
        case CardType::Ex: return "Ex";
        case CardType::Ey: return "Ey";
        case CardType::Ez: return "Ez";
        default: return fmt::format("E{}", static_cast<int>(type));
    }
}

}  // namespace

CardTable::CardTable(std::string name, std::string_view csv) : name(std::move(name)) {
    for (Row& row : readCsv(csv)) {
        const CardType type = parseType(row.front());
        rows[type] = std::move(row);
    }
}

// Column 0 holds the type's name, so pair 0 is columns 1 and 2, and pair 7 is columns 15 and 16.
CardCurve CardTable::Curve(CardType row, int pair) const {
    return {number(row, 2 * pair + 1), number(row, 2 * pair + 2)};
}

CardType CardTable::Type(CardType row, int column) const {
    return parseType(field(row, column));
}

const std::string& CardTable::field(CardType row, int column) const {
    const auto found = rows.find(row);
    if (found == rows.end() || !engine::HasIndex(found->second, column)) {
        throw std::runtime_error(fmt::format("{} has no column {} for {}", name, column, nameOf(row)));
    }
    return found->second[column];
}

float CardTable::number(CardType row, int column) const {
    const std::string& text = field(row, column);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars can stop early without an error, so the end is compared too: 1.5x is refused, as
    // is an empty field.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("{}: \"{}\" is not a number", name, text));
    }
    return value;
}

CardType CardTable::parseType(const std::string& text) const {
    // Names come from nameOf and must match exactly, so the empty field of a blank line throws.
    for (int value = 0; value <= static_cast<int>(CardType::Ez); ++value) {
        if (const auto type = static_cast<CardType>(value); nameOf(type) == text) return type;
    }
    throw std::runtime_error(fmt::format("{}: \"{}\" is not a card type", name, text));
}

}  // namespace game
