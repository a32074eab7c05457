/*
 * Stores one progress record for a player, beside the few figures taken from it, so that a posted
 * save can be judged without parsing the stored text. Find loads those figures, ConflictsWith
 * compares a posted save with them, and Store replaces the whole row. The writer column decides
 * how strict the comparison is.
 */
#include "server/data/CloudSaves.h"

#include <algorithm>

namespace server {
namespace {

// Installing a record and collecting it again may round its profits.
constexpr double PROFIT_TOLERANCE = 1e-6;

}  // namespace

bool CloudSave::ConflictsWith(const Progress& posted, std::string_view device) const {
    // Another game or an earlier town conflicts even when it comes from the device that saved
    // last, so this test has to precede the one for the writer.
    if (posted.game != progress.game || posted.town < progress.town) return true;
    // Within a town a device may step back from its own save: that is what a clock rollback does.
    if (device == writer) return false;
    if (posted.boughtGold < progress.boughtGold) return true;
    // Profits are compared within one town only. Against a stored 1,000,000, a posted 999,999.5
    // passes and 999,998 conflicts.
    return posted.town == progress.town && posted.profits < progress.profits * (1 - PROFIT_TOLERANCE);
}

std::optional<CloudSave> CloudSaves::Find(PlayerId player) {
    auto row = database.Query("SELECT game, town, profits, bought_gold, best_town, writer FROM saves WHERE player = ?",
                              player);
    if (!row.Next()) return std::nullopt;
    return CloudSave{.progress = {.game = row.Integer(0),
                                  .town = static_cast<int>(row.Integer(1)),
                                  .profits = row.Real(2),
                                  .boughtGold = static_cast<int>(row.Integer(3))},
                     .bestTown = static_cast<int>(row.Integer(4)),
                     .writer = row.Text(5)};
}

std::optional<std::string> CloudSaves::TextOf(PlayerId player) {
    auto row = database.Query("SELECT record FROM saves WHERE player = ?", player);
    return row.Next() ? std::optional(row.Text(0)) : std::nullopt;
}

std::optional<Record> CloudSaves::RecordOf(PlayerId player) {
    auto text = TextOf(player);
    return text ? Record::Parse(std::move(*text)) : std::nullopt;
}

int CloudSaves::Store(PlayerId player, const Record& record, std::string_view device) {
    const Progress posted = record.MainProgress();
    const auto old = Find(player);
    // For a first save or another game the posted town is the starting point, so the result is 0.
    // Within a game whose best town is 7, posting town 5 keeps 7 and gives 0, while posting town 9
    // gives 2.
    const int bestBefore = old && old->progress.game == posted.game ? old->bestTown : posted.town;
    const int best = std::max(bestBefore, posted.town);
    database.Run("REPLACE INTO saves VALUES (?, ?, ?, ?, ?, ?, ?, ?)", player, posted.game, posted.town, posted.profits,
                 posted.boughtGold, best, device, record.Text());
    return best - bestBefore;
}

// Without its name in the row, the device loses the leniency that ConflictsWith shows to the last
// writer.
void CloudSaves::Disown(PlayerId player, std::string_view device) {
    database.Run("UPDATE saves SET writer = '' WHERE player = ? AND writer = ?", player, device);
}

}  // namespace server
