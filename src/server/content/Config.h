#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/Json.h"
#include "server/content/Calendar.h"

namespace server {

struct Voucher {
    std::optional<int> gold;
    std::optional<int> cardPack;
    std::optional<wire::Ticks> expires;
};

/// Gold that each player gets once, such as an apology for an outage.
struct Gift {
    std::string id;
    int gold;
    std::string familyId;  ///< Of the only player who gets it; empty for everyone.
};

struct OtherGame {
    std::string name;
    std::string image;  ///< A path on the content host.
    std::string link;
};

/// Raising one of these makes the games fetch that content again.
struct BundleVersions {
    int cards = 0;
    int news = 0;
    int offer = 0;
    int event = 0;
};

/// What server.json says, checked.
struct Config {
    bool maintenance = false;
    int lowestVersion = 0;
    BundleVersions versions;
    Calendar calendar;
    Json dailyCardCosts;
    Json news;
    std::map<std::string, Voucher> vouchers;
    std::vector<Gift> gifts;
    std::vector<OtherGame> otherGames;

    /// Throws an error that says what is missing or wrong.
    static Config Parse(const Json& json);
};

}  // namespace server
