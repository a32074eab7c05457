/*
 * Builds a ProgressDataHandler from a stored JSON save. The Reader overloads choose a conversion
 * by the member's type and recurse through containers and nested records; a key that is absent
 * leaves its member at the default. The constructor reads the plain fields first, then those with
 * rules of their own, and last raises low values and mends cycle ends, which need the save time
 * already read. A value that fails a check throws and so refuses the whole save, except among
 * trophies and event profits, which are given up instead.
 */
#include "core/record/RecordFields.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/io/Preferences.h"

#include <set>

namespace game {
namespace {

using engine::Json;
using Keys = std::set<std::string_view>;

void require(bool holds, const char* wanted) {
    if (!holds) throw std::invalid_argument(fmt::format("Expected {}", wanted));
}

/// Reads a stored value over a member, by the member's type.
struct Reader {
    static void Read(const Json& stored, int& member) { member = engine::AsInt(stored); }
    static void Read(const Json& stored, std::int64_t& member) { member = engine::AsLong(stored); }
    static void Read(const Json& stored, double& member) { member = engine::AsDouble(stored); }

    /// A float is written in the shortest text that gives it back, and for the largest float that text reads a
    /// little above it as a double. Whatever rounds to a finite float fits.
    static void Read(const Json& stored, float& member) {
        // The largest float is 2^128 - 2^104. Half a step more, 2^103, is the first double that
        // would round to infinity, and the sum is exact in a double. The text 3.4028235E+38 lies
        // just above the largest float but below this bound, so it is taken.
        constexpr double ROUNDS_TO_INFINITY = std::numeric_limits<float>::max() + 0x1p103;
        const double number = engine::AsDouble(stored);
        // A NaN is refused as well, because it compares false.
        require(std::abs(number) < ROUNDS_TO_INFINITY, "a smaller number");
        member = static_cast<float>(number);
    }

    static void Read(const Json& stored, bool& member) {
        require(stored.is_boolean(), "true or false");
        member = stored.get<bool>();
    }

    static void Read(const Json& stored, std::string& member) {
        // Numbers and booleans pass this check too; it turns away objects and arrays.
        require(stored.is_primitive(), "a text");
        member = engine::AsText(stored);
    }

    template <class Value>
    static void Read(const Json& stored, std::optional<Value>& member) {
        member.reset();
        if (!stored.is_null()) Read(stored, member.emplace());
    }

    // Chosen over the general optional overload for lists. A stored null has size 0 and FillSlots
    // accepts it, so it gives an empty vector here, not an empty optional.
    template <class Value>
    static void Read(const Json& stored, std::optional<std::vector<Value>>& member) {
        Read(stored, member.emplace());
    }

    template <class Value>
    static void Read(const Json& stored, std::vector<Value>& member) {
        // Sized to the stored list first, so the length check in FillSlots cannot fail for a
        // vector as it can for a fixed array.
        member.assign(stored.size(), {});
        FillSlots(stored, member);
    }

    template <class Value, std::size_t COUNT>
    static void Read(const Json& stored, std::array<Value, COUNT>& member) {
        FillSlots(stored, member);
    }

    template <class Value>
    static void Read(const Json& stored, OrderedMap<Value>& member) {
        require(stored.is_object(), "an object");
        // Entries that were there by default are dropped, so the map ends up with the stored keys
        // alone.
        member = {};
        for (const auto& [key, value] : stored.items()) Read(value, member[key]);
    }

    template <record::HasFields Record>
    static void Read(const Json& stored, Record& member) {
        // A stored null leaves the record as it was; anything else that is not an object is
        // refused in ReadFields.
        if (!stored.is_null()) ReadFields(stored, member, {});
    }

    /// Slots beyond the stored elements keep their values.
    static void FillSlots(const Json& stored, auto& slots) {
        require(stored.is_array() || stored.is_null(), "an array");
        require(stored.size() <= slots.size(), "a shorter array");
        for (std::size_t slot = 0; slot < stored.size(); ++slot) Read(stored[slot], slots[slot]);
    }

    // Goes by the field list, not by the stored object, so stored keys that no list names are
    // ignored. The skipped keys are left to the caller.
    static void ReadFields(const Json& stored, auto& fields, const Keys& skipped) {
        require(stored.is_object(), "an object");
        record::ForEachField(fields, [&](std::string_view key, auto& member) {
            if (!skipped.contains(key)) ReadKey(stored, key, member);
        });
    }

    static void ReadKey(const Json& object, std::string_view key, auto& member) {
        const auto found = object.find(key);
        // This is how a save from before a field existed still loads.
        if (found == object.end()) return;
        try {
            Read(*found, member);
        } catch (const std::invalid_argument& error) {
            // Each level puts its key in front, so a bad list inside a mode reports
            // "eventModeProgressData: managers: Expected an array".
            throw std::invalid_argument(fmt::format("{}: {}", key, error.what()));
        }
    }
};

void readModes(const Json& stored, OrderedMap<EventModeProgressData>& modes) {
    Reader::ReadKey(stored, "eventModeProgressData", modes);
    for (auto& [code, mode] : modes) {
        // The JSON itself has to be asked, since a member left at its default looks the same as
        // one stored with that value. The code came from this very object, so at() finds it.
        const bool hasOwnCounter = stored.at("eventModeProgressData").at(code).contains("pioneerLimitedAreaProfits");
        if (!hasOwnCounter) mode.pioneerLimitedAreaProfits = mode.areaProfits;
    }
}

/// Before there were events, the main game's economy stood at the top level.
void readFlatLayout(const Json& stored, EventModeProgressData& mode) {
    Reader::ReadFields(
        stored, mode,
        {"eventServerId", "CityProfitsFromResets", "currentResetPioneersGained", "currentResetProfitsGained",
         "totalCashLastReset", "totalCashLastGoWest", "currentTargetPopulation", "pioneerLimitedAreaProfits",
         "pioneersAfterReset", "businessesLevels", "businessesCollectTimestamps", "managers"});
    // The copy comes first as a fallback, and a stored counter then replaces it. Here its key
    // begins with "pioneers", unlike the member, so the field list could not have found it.
    if (stored.contains("areaProfits")) {
        mode.pioneerLimitedAreaProfits = mode.areaProfits;
        Reader::ReadKey(stored, "pioneersLimitedAreaProfits", mode.pioneerLimitedAreaProfits);
        Reader::ReadKey(stored, "pioneersAfterReset", mode.pioneersAfterReset);
    }
    // Filled in place, so the container keeps its length: a missing key becomes a null with no
    // elements, and a short list leaves the later slots alone.
    Reader::FillSlots(stored.value("businessesLevels", Json()), mode.businessesLevels);
    Reader::FillSlots(stored.value("businessesCollectTimestamps", Json()), mode.businessesCollectTimestamps);
    Reader::FillSlots(stored.value("managers", Json()), mode.managers);
}

void readDailyPurchases(const Json& stored, std::array<int, 4>& purchases) {
    if (!stored.contains("DailyPurchases")) return;
    const Json& counts = stored.at("DailyPurchases");
    // Longer lists are accepted, unlike in a plain array read: of six stored counts the first four
    // are taken. A list of three refuses the save.
    require(counts.is_array() && counts.size() >= purchases.size(), "four daily purchases");
    for (std::size_t quality = 0; quality < purchases.size(); ++quality) {
        Reader::Read(counts[quality], purchases[quality]);
    }
}

/// Trophies are not worth a whole save, so ones that cannot be read are given up.
void readTrophies(const Json& stored, OrderedMap<OrderedMap<int>>& trophies) {
    // Read into a map of its own, so a failure halfway leaves the trophies as they were.
    OrderedMap<OrderedMap<int>> found;
    try {
        Reader::ReadKey(stored, "trophiesEarned", found);
    } catch (const std::invalid_argument& error) {
        engine::LogError("{}", error.what());
        return;
    }

    OrderedMap<OrderedMap<int>> repaired;
    // Counts of zero or less are dropped: bands {a: 0, b: 2} keep just b. A category left with
    // none gets the first placement category with a 0.
    for (const auto& [category, bands] : found) {
        OrderedMap<int>& kept = repaired[category];
        for (const auto& [band, count] : bands) {
            if (count > 0) kept[band] = count;
        }
        if (kept.empty()) kept[RankPlacementCategories().front()] = 0;
    }
    // Indexing adds, without bands, a category that was there before but is not in the save.
    for (const auto& [category, none] : trophies) repaired[category];
    trophies = std::move(repaired);
}

void readEventProfits(const Json& stored, OrderedMap<double>& profits) {
    try {
        Reader::ReadKey(stored, "eventsParticipatedProfits", profits);
    } catch (const std::invalid_argument&) {
        // Entries before the bad one have already been read into the map, so it is emptied.
        profits = {};
    }
}

/// Far longer than any cycle, even the longest row's with an accountant and a discount, which last two days.
constexpr engine::Ticks LONGEST_CYCLE = 30 * engine::TICKS_PER_DAY;

/// A running cycle ends before the save is a cycle old. An end from before 1970 or long after the save is a damaged
/// number: it would pay for centuries away, or never come. That cycle ends at the save instead.
void mendCycleEnds(engine::Ticks lastSave, EventModeProgressData& mode) {
    // Without a believable save time there is nothing to measure the ends against, so they stay as
    // they are.
    if (lastSave < wire::UNIX_EPOCH_TICKS || lastSave > wire::MAX_DATE_TICKS) return;
    for (engine::Ticks& end : mode.businessesCollectTimestamps) {
        // An end 2 days after the save stays, one 31 days after it becomes the save time. Zero and
        // negative ends are not touched.
        if (end > 0 && (end < wire::UNIX_EPOCH_TICKS || end - lastSave > LONGEST_CYCLE)) end = lastSave;
    }
}

}  // namespace

ProgressDataHandler::ProgressDataHandler(const Json& stored) : MusicVolume(1), SfxVolume(1), lang("en_US") {
    RecordLoads::Instance().lastLoadTime = engine::LocalNow();

    // This constructor does not take Platform, Version and PlayingDuration from the save at all.
    // The other four skipped keys are read below.
    Reader::ReadFields(stored, *this,
                       {"Platform", "Version", "PlayingDuration", "eventModeProgressData", "DailyPurchases",
                        "trophiesEarned", "eventsParticipatedProfits"});
    if (stored.contains("eventModeProgressData")) {
        readModes(stored, eventModeProgressData);
    } else {
        // The map must already hold the default mode, since at() throws rather than adding it.
        readFlatLayout(stored, eventModeProgressData.at(DEFAULT_EVENT_MODE));
    }
    readDailyPurchases(stored, DailyPurchases);
    readTrophies(stored, trophiesEarned);
    readEventProfits(stored, eventsParticipatedProfits);
    // The member is wider than the limit: 2147483648 can be read into it but is refused here.
    require(std::in_range<int>(realPlayingDuration), "a playing time that fits 32 bits");

    // Zero stands for a date that was not stored.
    if (InstalledDate == 0) InstalledDate = engine::Now();
    // Has to follow the reading of both lastSaveTs and the modes.
    for (auto& [code, mode] : eventModeProgressData) mendCycleEnds(lastSaveTs, mode);
    // These raise low values and leave higher ones alone: a stored show amount of 2 becomes 3, and
    // 5 stays 5.
    CardBoosterGetAmount = std::max(CardBoosterGetAmount, 1);
    CardBoosterShowAmount = std::max(CardBoosterShowAmount, 3);
    CardBoosterFree = std::max(CardBoosterFree, 0);
    // Reached only once the whole save has been accepted, so a refused one does not change the
    // preference.
    engine::Prefs().SetBool(PERSONALIZED_ADS_PREF, hasPersonalizedAds);
}

}  // namespace game
