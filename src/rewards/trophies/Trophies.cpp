/*
 * Turns three records of success into trophies ready to display: counts of ranking places, profits
 * made in events, and stages of deeds. Each public list function walks its source in a fixed order
 * and has a helper form the picture name and the texts. Nothing is kept between calls, so a list
 * shows the state at the time it was made.
 */
#include "rewards/trophies/Trophies.h"

#include "core/GameManager.h"
#include "core/InfiniteNumber.h"
#include "engine/Maths.h"
#include "rewards/deeds/AchievementsManager.h"
#include "rewards/trophies/EventMilestoneTrophies.h"
#include "ui/text/RightToLeft.h"
#include "ui/text/TranslationManager.h"

#include <fmt/core.h>

namespace game {
namespace {

// The type is the key in the player's counts and also gives the picture its name; nameKey is for
// translation.
struct Category {
    const char* type;
    const char* nameKey;
};

// The order here is the order on the shelves, and a category absent from here is not shown.
constexpr std::array<Category, 4> CATEGORIES{{{"score", "ranks_window_category_1"},
                                              {"resets", "ranks_window_category_2"},
                                              {"familyResets", "ranks_window_category_3"},
                                              {"event.profits", "ranks_window_category_eventprofits_full"}}};

std::string inQuotes(const std::string& name) {
    return JoinTexts({"\"", name, "\""});
}

Trophy placementTrophy(const Category& category, int band, const std::string& bandName, int count) {
    return {
        .icon = PlacementTrophyIcon(category.type, band),
        .title = JoinTexts({inQuotes(GetText(category.nameKey)), "\n", GetText("popup_trophy_placement", {bandName})}),
        .description = GetText("popup_trophy_timesearned", {std::to_string(count)}),
        .amount = count};
}

Trophy milestoneTrophy(const EventMilestoneTrophies& event, int milestone) {
    const std::string profits = InfiniteNumber(event.milestoneProfitsList[milestone]).ToStringMinimal();
    // An event may have fewer icons than milestones; those left over get the general cup.
    return {.icon = engine::HasIndex(event.icons, milestone) ? event.icons[milestone] : "icons/trophy",
            // Appended to what is formed already, so that forming does not take the line break away.
            .title = inQuotes(GetText(event.eventName)) + "\n",
            .description = GetText("popup_trophy_event_profits", {profits})};
}

// The type must not be empty, as its first letter is made lower case for the picture: "Silver" for
// id 4 gives "trophies/deed-4-silver".
Trophy deedTrophy(const TrophyInfo& earned) {
    const Achievement& achievement = GetAchievement(earned.Id);
    std::string metal = earned.type;
    metal.front() = static_cast<char>(std::tolower(metal.front()));
    return {.icon = fmt::format("trophies/deed-{}-{}", static_cast<int>(earned.Id), metal),
            .title = inQuotes(achievement.GetTitle()),
            .description = achievement.GetDescription(earned.StageIndex)};
}

}  // namespace

engine::Sprite PlacementTrophyIcon(const std::string& category, int band) {
    // Cuts the category at its first dot: "event.profits" with band 2 gives "trophies/event-2".
    // Without a dot, find returns npos and substr keeps the whole name, as in "trophies/score-0".
    return fmt::format("trophies/{}-{}", category.substr(0, category.find('.')), band);
}

Trophies PlacementTrophies(const PlacementCounts& trophiesEarned) {
    // A band's position here becomes the number in its picture's name, so reordering the bands
    // would change their pictures.
    const std::vector<std::string> bands = RankPlacementCategories();
    Trophies trophies;
    for (const Category& category : CATEGORIES) {
        const OrderedMap<int>* counts = trophiesEarned.Find(category.type);
        // A category in which the player has no counts gives null, and the loop is then not
        // entered.
        for (int band = 0; counts && band < std::ssize(bands); ++band) {
            const int* count = counts->Find(bands[band]);
            if (count && *count > 0) trophies.push_back(placementTrophy(category, band, bands[band], *count));
        }
    }
    return trophies;
}

Trophies EventTrophies(std::string_view eventCode) {
    Trophies trophies;
    for (const EventMilestoneTrophies& event : EventMilestoneTrophiesList::Instance().eventMilestoneTrophies) {
        const double* profits = GameManager::Instance().progressData.eventsParticipatedProfits.Find(event.eventCode);
        // An event without recorded profits is skipped, even when it is the one asked for.
        if (!profits || (!eventCode.empty() && event.eventCode != eventCode)) continue;
        for (int milestone = 0; milestone < std::ssize(event.milestoneProfitsList); ++milestone) {
            // Each milestone reached gives its own trophy: profits of 2500 against milestones of
            // 100, 1000 and 10000 give the first two.
            if (*profits >= event.milestoneProfitsList[milestone])
                trophies.push_back(milestoneTrophy(event, milestone));
        }
    }
    return trophies;
}

Trophies DeedTrophies(const std::vector<TrophyInfo>& earned) {
    Trophies trophies;
    std::ranges::transform(earned, std::back_inserter(trophies), deedTrophy);
    return trophies;
}

}  // namespace game
