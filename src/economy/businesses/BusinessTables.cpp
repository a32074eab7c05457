/*
 * Reads the business tables from JSON, checks them, and expands the stored bonus runs into plain
 * lists. Read fills the designs and bonus lists first, because an area refers to both by index and
 * is checked against them as soon as it is added. Those checks are what let LevelBonuses index the
 * lists directly later on. LevelBonuses works for one area and one slot at a time and leaves the
 * tables unchanged.
 */
#include "economy/businesses/BusinessTables.h"

#include "economy/TableChecks.h"
#include "engine/Json.h"
#include "engine/Maths.h"

#include <set>

namespace game {
namespace {

using engine::AsDouble;
using engine::AsInt;
using engine::Json;

/// Buying the most that the cash allows adds up levels until they are too dear, so they must get there.
constexpr double LEAST_GROWTH = 1.01;

template <class Number>
Number readPositive(const Json& json) {
    // The value is held against Number's own limits, so the cast below cannot overflow. For
    // floating types min() is the smallest normal positive number, not the most negative one, so
    // zero and negatives fail, and a NaN fails both comparisons. Seconds of 1e39 are refused
    // because a float ends near 3.4e38, while a cost of 1e39 passes as a double.
    const double value = AsDouble(json);
    RequireOfTables(value >= std::numeric_limits<Number>::min() && value <= std::numeric_limits<Number>::max(),
                    "times, prices, profits and factors are above zero");
    return static_cast<Number>(value);
}

BusinessDesign readBusiness(const Json& json, const SpriteSource& sprites) {
    BusinessDesign design;
    design.name = json.at("name");
    design.nameKey = json.at("key");
    design.baseValues = {readPositive<float>(json.at("seconds")), readPositive<double>(json.at("cost")),
                         readPositive<double>(json.at("profit")), readPositive<double>(json.at("growth"))};
    RequireOfTables(design.baseValues.CostMultiplier >= LEAST_GROWTH, "prices grow with the level");
    design.picture = sprites(json.at("picture"));
    if (json.contains("accent")) design.accent = sprites(json.at("accent"));
    design.smallIcon = sprites(json.at("icon"));
    return design;
}

LevelBonusRun readRun(const Json& json) {
    LevelBonusRun run;
    // An entry with both keys is read as a time bonus, and its "profit" is ignored.
    const bool faster = json.contains("time");
    run.first.BonusType = faster ? BonusTypeCategory::Time_Reduce : BonusTypeCategory::Collect_Increase;
    run.first.Multiplier = readPositive<float>(json.at(faster ? "time" : "profit"));
    run.first.Level = AsInt(json.at("level"));
    // "ahead" likewise wins over "slot". With neither key the receiver keeps its default,
    // MASS_COLLECTOR_INDEX, which the range check would refuse, so that check stays inside the
    // branch.
    run.relative = json.contains("ahead");
    if (run.relative || json.contains("slot")) {
        run.first.ReferencesBusiness = AsInt(json.at(run.relative ? "ahead" : "slot"));
        RequireOfTables(run.first.ReferencesBusiness >= 0 && run.first.ReferencesBusiness < MAX_BUSINESS_ROWS,
                        "a bonus goes to a row");
    }
    if (json.contains("every")) {
        run.every = AsInt(json.at("every"));
        run.count = AsInt(json.at("count"));
    }
    // The last level is the first plus `every` times one less than `count`: 25, 25 and 4 end at
    // 100. The product is taken in 64 bits, since two large ints could overflow before the limit
    // is tested.
    RequireOfTables(run.first.Level > 0 && run.every > 0 && run.count > 0 &&
                        run.first.Level + std::int64_t{run.every} * (run.count - 1) <= MAX_BUSINESS_LEVEL,
                    "a bonus is at a level that a row can have");
    return run;
}

std::vector<LevelBonusRun> readBonusList(const Json& json) {
    std::vector<LevelBonusRun> runs;
    std::set<int> levels;
    for (const Json& entry : json) {
        const LevelBonusRun& run = runs.emplace_back(readRun(entry));
        // Runs may interleave but not meet: 10, 20, 30 goes with 15, 25 but not with 20, 40. This
        // is what makes the sorted levels in LevelBonuses strictly ascending.
        for (int step = 0; step < run.count; ++step) {
            RequireOfTables(levels.insert(run.first.Level + step * run.every).second,
                            "a level has one bonus in a list");
        }
    }
    RequireOfTables(!runs.empty(), "every list has a bonus");
    return runs;
}

void checkArea(const AreaDesign& area, const BusinessTables& tables) {
    const int rows = area.RowCount();
    RequireOfTables(rows > 0 && rows <= MAX_BUSINESS_ROWS, "an area has one to ten rows");
    RequireOfTables(area.costMultiplier > 0, "an area's price factor is above zero");
    for (int slot = 0; slot < rows; ++slot) {
        const int id = area.BusinessesIds[slot];
        RequireOfTables(engine::HasIndex(tables.designs, id), "an area's businesses exist");
        RequireOfTables(std::ranges::count(area.BusinessesIds, id) == 1, "an area's businesses are distinct");
        // An area may do without business 0, but cannot put it in a later slot.
        RequireOfTables(id != 0 || slot == 0, "business 0, which is never locked, comes first");
    }
    RequireOfTables(std::ssize(area.bonusLists) == rows + 1, "an area has a bonus list for each row and a mass list");
    for (const int list : area.bonusLists) {
        RequireOfTables(engine::HasIndex(tables.bonusLists, list), "an area's bonus lists exist");
        for (const LevelBonusRun& run : tables.bonusLists[list]) {
            // For a relative run this is a distance, not a slot, and it too must be below the row
            // count.
            const int receiver = run.first.ReferencesBusiness;
            RequireOfTables(receiver < rows || receiver == MASS_COLLECTOR_INDEX, "a bonus goes to a row of its area");
        }
    }
}

AreaDesign readArea(const Json& json) {
    AreaDesign area;
    for (const Json& id : json.at("businesses")) area.BusinessesIds.push_back(AsInt(id));
    for (const Json& list : json.at("bonusLists")) area.bonusLists.push_back(AsInt(list));
    area.costMultiplier = engine::AsLong(json.at("priceFactor"));
    area.barColor = engine::Color::Parse(engine::AsText(json.at("bar")));
    area.barShadowColor = engine::Color::Parse(engine::AsText(json.at("barShadow")));
    return area;
}

}  // namespace

BusinessTables BusinessTables::Read(const Json& json, const SpriteSource& sprites) {
    BusinessTables tables;
    for (const Json& business : json.at("businesses")) tables.designs.push_back(readBusiness(business, sprites));
    for (const Json& list : json.at("bonusLists")) tables.bonusLists.push_back(readBonusList(list));
    for (const Json& area : json.at("areas")) checkArea(tables.areas.emplace_back(readArea(area)), tables);
    RequireOfTables(!tables.areas.empty(), "there is an area");
    RequireOfTables(tables.designs.size() <= MAX_BUSINESSES, "there are at most twenty businesses");
    tables.allBusinessesIcon = sprites(json.at("allBusinessesIcon"));
    tables.pioneerIcon = sprites(json.at("pioneerIcon"));
    return tables;
}

CollectorLevelBonuses BusinessTables::LevelBonuses(const AreaDesign& area, int slot) const {
    CollectorLevelBonuses list;
    for (const LevelBonusRun& run : bonusLists[area.bonusLists.at(slot)]) {
        CollectorLevelBonus bonus = run.first;
        // Counting wraps round the end of the area: with 3 rows, slot 2 and 1 ahead give (2 + 1) %
        // 3 = 0. For the mass list the slot equals the row count and so drops out.
        if (run.relative) bonus.ReferencesBusiness = (slot + bonus.ReferencesBusiness) % area.RowCount();
        for (int step = 0; step < run.count; ++step) {
            bonus.Level = run.first.Level + step * run.every;
            list.push_back(bonus);
        }
    }
    // Runs are written out one after another, so 10, 20, 30 followed by 15, 25 still has to be put
    // in order. The manager walks the mass list from the front and stops at the first level not
    // reached.
    std::ranges::sort(list, {}, &CollectorLevelBonus::Level);
    return list;
}

}  // namespace game
