/*
 * Builds a player's card and fills it from a JSON profile. The FIGURES table drives both halves:
 * the constructor makes a tile for each entry and keeps its value label, and UpdateUI walks the
 * same indexes to read, format and write the values. A figure that cannot be read becomes a dash
 * and unreadable trophies become empty counts, so one bad field does not stop the rest.
 */
#include "profile/ranks/UserProfileWindowHandler.h"

#include "core/InfiniteNumber.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {
namespace {

using engine::AsInt;
using engine::AsText;
using engine::Json;

constexpr const char* UNKNOWN = "-";

// The limits are exclusive and the division drops the remainder: 7300 seconds show as 2 hours,
// 3600 as 60 minutes and 60 as 60 seconds.
std::string pianoTime(const Json& value) {
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    const std::int64_t seconds = engine::AsLong(value);
    if (seconds > HOUR) return GetText("userprofile_piano_hours", {std::to_string(seconds / HOUR)});
    if (seconds > MINUTE) return GetText("userprofile_piano_minutes", {std::to_string(seconds / MINUTE)});
    return GetText("userprofile_piano_seconds", {AsText(value)});
}

std::string CustomStringMinimal(const Json& value) {
    const int count = AsInt(value);
    return count < 1000 ? std::to_string(count) : InfiniteNumber(count).ToStringMinimal();
}

// An entry that names no writer is shown through AsText. A name is written with SetLiteral instead
// of SetText.
struct Figure {
    const char* node;
    const char* captionKey;
    /// Where the profile has it.
    const char* pointer;
    std::string (*write)(const Json&) = AsText;
    bool isName = false;
};

constexpr Figure FIGURES[] = {
    {"Parent", "userprofile_parent", "/parent", AsText, true},
    {"Children", "userprofile_children", "/family"},
    {"Days", "userprofile_active_days", "/logins"},
    {"Cards", "userprofile_cards", "/cards"},
    {"Deeds", "userprofile_deeds", "/deeds"},
    {"Piano", "userprofile_piano", "/piano", pianoTime},
    {"Resets", "userprofile_resets", "/resets"},
    {"Sacks", "userprofile_sacks", "/bags", CustomStringMinimal},
    {"Taps", "userprofile_taps", "/taps", CustomStringMinimal},
    {"ScoreRank", "ranks_window_category_1", "/ranks/score"},
    {"ResetsRank", "ranks_window_category_2", "/ranks/resets"},
    {"FamilyRank", "ranks_window_category_3", "/ranks/family"},
    {"WeeklyRank", "ranks_window_category_4", "/ranks/weeklyRank"},
};

// The try block covers both the lookup and the writer, so a missing path and a value of the wrong
// type end in the same dash.
std::string textOf(const Json& profile, const char* pointer, std::string (*write)(const Json&) = AsText) {
    try {
        const Json& value = profile.at(Json::json_pointer(pointer));
        // A dash sent by the server passes through before the writer runs, as pianoTime and
        // CustomStringMinimal expect a number.
        return value == UNKNOWN ? UNKNOWN : write(value);
    } catch (const std::exception& error) {
        engine::LogError("A profile's {} cannot be read: {}", pointer, error.what());
        return UNKNOWN;
    }
}

// Reads counts nested by category and then by band. One unreadable count discards them all, so a
// partly filled result is never returned.
PlacementCounts trophiesOf(const Json& profile) {
    try {
        PlacementCounts counts;
        for (const auto& [category, bands] : profile.at("trophies").items()) {
            for (const auto& [band, count] : bands.items()) counts[category][band] = AsInt(count);
        }
        return counts;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

UserProfileWindowHandler::UserProfileWindowHandler() : ObjectWindowHandler("profile/ranks/PlayerCard") {
    Add<Label>("RanksHeading", "ranks_window_title");
    for (const Figure& figure : FIGURES) {
        engine::Node& tile = Add(figure.node);
        tile.Add<Label>("Name", figure.captionKey);
        figureTxts.push_back(&tile.Add<Label>("Value"));
    }
}

void UserProfileWindowHandler::UpdateUI(const Json& profile) {
    // The same window serves one profile after another, so the previous trophies have to go first.
    trophiesController.DestroyAllDesks();
    trophiesController.setEventWeeklyTrophiesOnly(trophiesOf(profile));
    usernameTxt.SetLiteral(textOf(profile, "/username"));
    for (std::size_t i = 0; i < figureTxts.size(); ++i) {
        const std::string text = textOf(profile, FIGURES[i].pointer, FIGURES[i].write);
        if (FIGURES[i].isName) {
            figureTxts[i]->SetLiteral(text);
        } else {
            figureTxts[i]->SetText(text);
        }
    }
    // A missing field comes back as a dash, which counts as offline.
    const bool online = textOf(profile, "/online") == "1";
    onlineMarker.SetOnline(online);
    onlineTxt.SetKey(online ? "userprofile_online" : "userprofile_offline");
}

}  // namespace game
