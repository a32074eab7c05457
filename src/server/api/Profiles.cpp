/*
 * Checks and stores a player's new name, and builds the profile card for a player looked up by
 * name. The card joins figures from the save, the player's row and the boards. A figure that is
 * missing is shown as a dash, so a player without a save has a card too.
 */
#include "server/api/Profiles.h"

#include <algorithm>

#include "server/Text.h"

namespace server {
namespace {

constexpr std::size_t MIN_NAME_LENGTH = 2;
constexpr std::size_t MAX_NAME_LENGTH = 24;

// The achievements whose progress the card shows.
constexpr int TAPS = 0;
constexpr int PIANO_SECONDS = 2;
constexpr int SACKS_OPENED = 4;
constexpr int DEED_STAGES = 14;

constexpr const char* UNKNOWN = "-";

/// A "?" is what the cipher left of a letter that it cannot carry, and a name with an "@" could pass
/// for another player's address at sign-in.
bool isUsableName(std::string_view name) {
    // Lets through printable ASCII alone, so one byte is one character and the length limits count
    // characters.
    const auto isAllowed = [](char c) { return c >= ' ' && c <= '~' && c != '?' && c != '@'; };
    return name.size() >= MIN_NAME_LENGTH && name.size() <= MAX_NAME_LENGTH && !name.starts_with(' ') &&
           !name.ends_with(' ') && std::ranges::all_of(name, isAllowed);
}

/// Such a name will be some later player's from the start.
bool looksLikeDefaultName(std::string_view name) {
    // Both texts are normalised so that they compare alike. With a prefix of PLAYER, PLAYER17
    // matches and PLAYERS does not, because the rest must be a number.
    const std::string code = NormaliseCode(name);
    const std::string prefix = NormaliseCode(Players::DEFAULT_NAME);
    return code.starts_with(prefix) && ParseNumber<PlayerId>(code.substr(prefix.size()));
}

// The call itself is not refused; the game learns of the problem from these two members.
void refuseName(Call& call, const char* errorKey) {
    call.reply["username_error"] = true;
    call.reply["errorKey"] = errorKey;
}

std::string shown(std::optional<int> figure) {
    return figure ? std::to_string(*figure) : UNKNOWN;
}

Json statisticsOf(const std::optional<Record>& record) {
    // The dash stands for a missing save as well as for a save without that achievement.
    const auto achieved = [&](int id) { return record ? shown(record->AchievementProgress(id)) : UNKNOWN; };
    return {{"cards", record ? shown(record->CardCount()) : UNKNOWN},
            {"resets", record ? shown(record->MainProgress().town) : UNKNOWN},
            {"deeds", achieved(DEED_STAGES)},
            {"piano", achieved(PIANO_SECONDS)},
            {"bags", achieved(SACKS_OPENED)},
            {"taps", achieved(TAPS)},
            {"trophies", record ? record->Trophies() : Json::object()}};
}

}  // namespace

void Profiles::Rename(Call& call) {
    const std::string_view name = call.Text("username");
    if (!isUsableName(name)) return refuseName(call, "username_error_invalid");
    const PlayerId holder = store.players.FindByName(name);
    // Players may send their own present name again, even a default one, since the holder is
    // compared first. For others a default name counts as taken although nobody holds it yet.
    if (holder != call.player && (holder != NOBODY || looksLikeDefaultName(name))) {
        return refuseName(call, "username_error_taken");
    }
    store.database.Run("UPDATE players SET name = ? WHERE id = ?", name, call.player);
}

void Profiles::Show(Call& call) {
    const Player player = store.players.Get(store.players.FindByName(call.Text("username")));
    // An unknown name is no error: the reply just has no profile.
    if (player.id == NOBODY) return;
    // This assignment makes the whole object, so it must come before the members below, which it
    // would otherwise wipe out.
    Json& profile = call.reply["profile"] = statisticsOf(store.saves.RecordOf(player.id));
    profile["username"] = player.name;
    profile["parent"] = player.parent == NOBODY ? UNKNOWN : store.players.Get(player.parent).name;
    profile["family"] = shown(player.children);
    profile["logins"] = shown(player.activeDays);
    profile["ranks"] = ranksOf(player.id);
    profile["online"] = IsOnline(player.lastSeen, call.now) ? 1 : 0;
}

Json Profiles::ranksOf(PlayerId player) {
    // The boards are named without a season, just as Leaderboards::boardNamed does for these four.
    const auto rankOn = [&](const char* name) { return shown(store.boards.RankOf({name}, player)); };
    return {{"score", rankOn(board::SCORE)},
            {"resets", rankOn(board::MOVES)},
            {"family", rankOn(board::FAMILY_MOVES)},
            {"weeklyRank", rankOn(board::POINTS)}};
}

}  // namespace server
