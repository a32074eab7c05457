/*
 * Reads figures out of a player's JSON record while keeping the posted text as it came. Parse
 * admits a text only if it has the two things that the other methods build on, a whole-number
 * InstalledDate and an object for the main mode. After that, lookups go through member and numbers
 * through amount or count, so odd or missing parts turn into null or 0 instead of errors. Erased
 * builds a fresh record that meets the same conditions.
 */
#include "server/data/Record.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

// Holds one object per mode: the main game under MAIN_MODE and events under their codes.
constexpr const char* MODES = "eventModeProgressData";
constexpr const char* MAIN_MODE = "default";

constexpr std::array KEPT_WHEN_ERASED = {"username",
                                         "style",
                                         "lang",
                                         "MusicVolume",
                                         "SfxVolume",
                                         "muteAsked",
                                         "notificationsEnabled",
                                         "clickedTermsPopUp",
                                         "hasPersonalizedAds",
                                         "hasCountryKeep",
                                         "hasSubscribedNewsletter",
                                         "openedEditUsername",
                                         "familySize",
                                         "noAdSubscriptionExpirationTS"};

// Searching anything but an object finds nothing, so calls can be nested without checking each
// level. The result refers into the object given, or to a shared null, and must not outlive that
// object.
const Json& member(const Json& object, const std::string& name) {
    static const Json NONE;
    const auto found = object.find(name);
    return found == object.end() ? NONE : *found;
}

double amount(const Json& value) {
    return value.is_number() ? std::max(0.0, value.get<double>()) : 0;
}

int toCount(double value) {
    // Converting a double beyond the range of int is undefined, so the limit comes first: 3e9
    // becomes 2147483647. Fractions are cut off, and 2.9 becomes 2.
    return static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max()));
}

int count(const Json& value) {
    return toCount(amount(value));
}

/// Copying and writing JSON recurse, so nothing deeper than this is taken out of a posted record.
bool isFlat(const Json& value) {
    // A plain value counts as its own single element and passes, as does a list of plain values. A
    // list within a list does not.
    return std::ranges::all_of(value, &Json::is_primitive);
}

}  // namespace

std::optional<Record> Record::Parse(std::string text) {
    // The parser overlooks a byte-order mark and whatever follows a zero byte. A reply could not.
    if (!text.starts_with('{') || text.find('\0') != std::string::npos) return std::nullopt;
    // With exceptions switched off, bad JSON gives a discarded value. That has no members, so the
    // check below rejects it.
    Json json = Json::parse(text, nullptr, false);
    Record record(std::move(text), std::move(json));
    // MainProgress converts InstalledDate without a check of its own and relies on this one. The
    // record's copy is read because the local json has been moved from.
    if (!member(record.json, "InstalledDate").is_number_integer() || !record.mode(MAIN_MODE).is_object()) {
        return std::nullopt;
    }
    return record;
}

Record Record::Erased(const std::optional<Record>& old, wire::Ticks now) {
    // It has no time of saving, which a device with a slow clock would take for a clock turned back.
    Json json = {{"InstalledDate", now}};
    // The main mode must be an object, even an empty one, or Parse would refuse this record when
    // it is read back.
    json[MODES][MAIN_MODE] = Json::object();
    for (const char* name : KEPT_WHEN_ERASED) {
        // The name has to be looked for first, since indexing a const object with a missing key is
        // undefined.
        if (old && old->json.contains(name) && isFlat(old->json[name])) json[name] = old->json[name];
    }
    // The json is copied and not moved, because the order in which arguments are evaluated is
    // unspecified and Dump needs it whole.
    return Record(Dump(json), json);
}

Progress Record::MainProgress() const {
    const Json& main = mode(MAIN_MODE);
    return {.game = member(json, "InstalledDate").get<wire::Ticks>(),
            .town = count(member(main, "cityIndex")),
            .profits = amount(member(main, "lifetimeProfits")),
            .boughtGold = count(member(json, "GoldGained"))};
}

bool Record::HasDoneMoreThan(const Record& other) const {
    const auto tallies = [](const Record& record) {
        return std::array{count(member(record.mode(MAIN_MODE), "resets")), record.CardCount(),
                          count(member(record.json, "goldGainedFromAllSources")),
                          count(member(record.json, "GoldSpent"))};
    };
    // True as soon as one tally is higher, whatever the rest are. Tallies of 3, 10, 5, 0 and 4, 9,
    // 5, 0 each have done more than the other; equal ones have not.
    return !std::ranges::equal(tallies(*this), tallies(other), std::less_equal());
}

std::optional<EventProgress> Record::ProgressIn(const std::string& eventCode, const std::string& runId) const {
    const Json& event = mode(eventCode);
    // A missing mode or id reads as null, which differs from any string, so it ends here too.
    if (member(event, "eventServerId") != runId) return std::nullopt;
    return EventProgress{amount(member(event, "lifetimeProfits")), count(member(event, "cityIndex"))};
}

bool Record::WantsNewsletter() const {
    // Only the JSON value true counts, not 1 or a string.
    return member(json, "hasSubscribedNewsletter") == true;
}

int Record::CardCount() const {
    double cards = 0;
    // The sum is kept in a double so that large counts cannot overflow an int before toCount
    // limits it.
    for (const Json& owned : member(mode(MAIN_MODE), "CardAmounts")) cards += count(owned);
    return toCount(cards);
}

std::optional<int> Record::AchievementProgress(int achievementId) const {
    for (const Json& achievement : member(json, "AchievementsProgress")) {
        // The first entry with the id decides. One without a usable Progress gives 0, which is
        // distinct from having no entry at all.
        if (member(achievement, "Id") == achievementId) return count(member(achievement, "Progress"));
    }
    return std::nullopt;
}

Json Record::Trophies() const {
    Json trophies = Json::object();
    for (const char* category : {"score", "resets", "familyResets", "event.profits"}) {
        // Each category gets its object before the record is looked at, so the result has all four
        // even when nothing was earned.
        Json& counts = trophies[category] = Json::object();
        const Json& bands = member(member(json, "trophiesEarned"), category);
        if (!bands.is_object()) continue;
        for (const auto& [band, earned] : bands.items()) counts[band] = count(earned);
    }
    return trophies;
}

const Json& Record::mode(const std::string& name) const {
    return member(member(json, MODES), name);
}

}  // namespace server
