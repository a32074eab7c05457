#pragma once

#include "engine/Time.h"
#include "rewards/boosters/ProfitBoosterData.h"
#include "store/ads/AdsHandlerData.h"

#include <string>
#include <vector>

namespace game {

/// The saved economy of one mode: the main game or an event. The members are named as their keys
/// in the save, which docs/save-format.md describes.
struct EventModeProgressData {
    static constexpr int BUSINESS_SLOTS = 10;
    static constexpr int OUTLAW_SLOTS = 32;

    EventModeProgressData() {
        InitBusinesses(BUSINESS_SLOTS);
        InitManagers(OUTLAW_SLOTS);
    }

    /// The first business starts at level 1 and the others locked.
    void InitBusinesses(int length) {
        businessesLevels.assign(length, 0);
        businessesLevels.at(0) = 1;
        businessesCollectTimestamps.assign(length, 0);
    }
    void InitManagers(int length) { managers.assign(length, 0); }

    bool operator==(const EventModeProgressData&) const = default;

    /// The run of the event that this progress belongs to.
    std::string eventServerId = "0";
    int resets = 0;
    double cash = 0;
    double cityProfits = 0;
    double areaProfits = 0;
    double pioneerLimitedAreaProfits = 0;
    double pioneersAfterReset = 0;
    double CityProfitsFromResets = 0;
    double lifetimeProfits = 0;
    double pioneers = 0;
    double pioneersClaim = 0;
    double pioneersSacrificed = 0;
    double pioneersCurrentSacrificed = 0;
    /// Paid levels, by row.
    std::vector<int> businessesLevels;
    std::vector<engine::Ticks> businessesCollectTimestamps;
    /// These three hold 1 for what is hired or bought, and otherwise 0.
    std::vector<int> managers;
    std::vector<int> cashUpgrades;
    std::vector<int> investorUpgrades;
    int CardsResetEarnedBooster = 0;
    AdsHandlerData AdsData;
    ProfitBoosterData ProfitBooster;
    int levelUpSets = 0;
    /// By card id. Empty in an event.
    std::vector<int> CardAmounts;
    /// Settlers, by town.
    std::vector<double> citiesSupporters{0.0};
    int cityIndex = 0;
    double pioneersTarget = 0;
    double cashTarget = 0;
    double areaTotalEarningsOnReset = 0;
    double supporters = 0;
    double currentResetPioneersGained = 0;
    double currentResetProfitsGained = 0;
    double totalCashLastReset = 0;
    double totalCashLastGoWest = 0;
    double currentTargetPopulation = 0;
    int lastOutlawBought = -1;
    bool hasFiredOutlaw = false;
};

}  // namespace game
