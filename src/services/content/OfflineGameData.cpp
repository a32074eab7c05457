/*
 * Builds the map page and the card table that GameDataHandler falls back on when its stored data
 * lacks them or cannot be read. The cards come from three sources with separate id ranges: a table
 * of titles, then two runs whose titles are made from the id. Ids in none of these have no card,
 * so a lookup must allow for a miss.
 */
#include "services/content/OfflineGameData.h"

#include <fmt/format.h>

namespace game {
namespace {

// The first run ends where the second begins: ids 161 to 168, which makes 8 cards.
constexpr int FIRST_ALL_CARD = 161;
// This run goes up to and including LAST_CARD_ID: ids 169 to 378, which makes 210 cards.
constexpr int FIRST_TRIPLE_CARD = 169;

// clang-format off
constexpr std::pair<int, const char*> NAMED_CARDS[] = {
    {17, "Famous Customers"}, {18, "Easy On The Starch"}, {19, "Direct Service"}, {20, "Wash House Rivalry"},
    {21, "Follow Your Dreams"}, {22, "Mobile Business"}, {23, "Washing Evolution"}, {24, "Flourishing Business"},
    {25, "I Can Be Fearsome Too"}, {26, "You Gotta Pay For That"}, {27, "Play Along The Robbery"},
    {28, "Questionable Quality"}, {29, "Open For Business"}, {30, "Work Accidents"}, {31, "Off To A New Boom Town"},
    {32, "All Customers Are Welcome"}, {41, "Debauchery Perfume"}, {42, "Improvised Weapon"},
    {43, "Spittoon Contest"}, {44, "With A Dash Of Cherry"}, {45, "The Dry Crusader"},
    {46, "Dance, Tenderfoot, Dance"}, {47, "The Morning After"}, {48, "Too Drunk To Judge"}, {49, "Master Classes"},
    {50, "The Meeting Point"}, {51, "Pass The Craft On"}, {52, "Stubborn Customers"}, {53, "Don't Drink At Work"},
    {54, "Diverse Role"}, {55, "Howdy To The Handyman"}, {56, "Strike While It's Hot"},
    {57, "More Customer Attraction"}, {58, "The Annual Bath"}, {59, "Breakfast Time"}, {60, "Rules Are Rules"},
    {61, "Room With A View"}, {62, "S’more Room, Please"}, {63, "Frequent Cancellations"}, {64, "Outdoor Parking"},
    {65, "Customer Attraction"}, {66, "Low-Budget Events"}, {67, "Customer Hunting"}, {68, "Booming Business"},
    {69, "Double Duty"}, {70, "Customer Compensation"}, {71, "Customized Condolences"}, {72, "Let’s Do Business"},
    {89, "Two Birds With One Stone"}, {90, "Bottled Gunfighter Talent"}, {91, "Low Level Arrest"},
    {92, "Midnight Blues"}, {93, "Mind The Quick Draw"}, {94, "Jailbreak Commotion"}, {95, "The Good Poncho"},
    {96, "Change of Career"}, {97, "No Drinkin', No Swearin’"}, {98, "Just Burly and Athletic"},
    {99, "Orphan Birth Certificate"}, {100, "Hay On The House"}, {101, "Pimp My Saddle"}, {102, "Epic Horse Hop"},
    {103, "Faster Than The Rest"}, {104, "One Careful Owner"}, {129, "Ace Up The Sleeve"}, {130, "Friends In Need"},
    {131, "Watch Your Back"}, {132, "Tea Corner For The Ladies"}, {133, "Very Little Left To Luck"},
    {134, "The One-Armed Bandit"}, {135, "It's Just A Downswing"}, {136, "Don't Push Your Luck"},
    {137, "The Smooth Criminal Gang"}, {138, "Amateur Business"}, {139, "Deposit At your Own Risk"},
    {140, "Daddy Was A Bank Robber"}, {141, "Mission Impossible"}, {142, "The House Always Wins"},
    {143, "Step Into The Future"}, {144, "The Private Eye"},
};
// clang-format on

std::string picturePath(int id) {
    // Pads the id with zeros to three digits: card 17 gets "Images/Cards/017.jpg".
    return fmt::format("Images/Cards/{:03}.jpg", id);
}

}  // namespace

// The values follow the order of CityInfo's fields: position, type, settler share, target
// multiplier, name. Reordering the two float fields there would still compile and silently swap
// the figures here. The 15 rows fill the page exactly; a missing row would leave a default town at
// the end.
GameDataHandler::Page OfflineCities() {
    return {{
        {{778, 115}, 1, 0.1f, 500, "city"},
        {{599, 132}, 1, 0.1f, 6, "city"},
        {{521, 249}, 1, 0.1f, 7, "city"},
        {{209, 259}, 1, 0.1f, 8, "city"},
        {{260, 168}, 1, 0.1f, 9, "city"},
        {{419, 115}, 2, 0.5f, 10, "city"},
        {{266, 20}, 1, 0.1f, 7, "city"},
        {{29, -59}, 1, 0.1f, 8, "city"},
        {{125, -229}, 1, 0.1f, 9, "city"},
        {{0, -357}, 1, 0.1f, 10, "city"},
        {{-208, -340}, 1, 0.1f, 11, "city"},
        {{-325, -191}, 2, 0.5f, 15, "city"},
        {{-357, 17}, 1, 0.1f, 8, "city"},
        {{-590, 7}, 1, 0.1f, 9, "city"},
        {{-714, 133}, 1, 0.1f, 10, "city"},
    }};
}

std::map<int, CardDescription> OfflineCards() {
    std::map<int, CardDescription> cards;
    for (const auto& [id, title] : NAMED_CARDS) cards[id] = {id, title, picturePath(id)};
    for (int id = FIRST_ALL_CARD; id < FIRST_TRIPLE_CARD; ++id) {
        // The number in the title counts from 1, so 161 becomes "All Businesses 1" and 168 "All
        // Businesses 8". Each has a picture of its own.
        cards[id] = {id, fmt::format("All Businesses {}", id - FIRST_ALL_CARD + 1), picturePath(id)};
    }
    for (int id = FIRST_TRIPLE_CARD; id <= LAST_CARD_ID; ++id) {
        // The title counts from "Triple 1" for 169 to "Triple 210" for 378, but the picture is
        // that of card 169 for the whole run. The limit is the same one that readCards checks ids
        // against, so raising it adds cards here and admits them there.
        cards[id] = {id, fmt::format("Triple {}", id - FIRST_TRIPLE_CARD + 1), picturePath(FIRST_TRIPLE_CARD)};
    }
    return cards;
}

}  // namespace game
