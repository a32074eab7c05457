#pragma once

#include "core/record/EventModeProgressData.h"
#include "core/record/OrderedMap.h"
#include "engine/Instances.h"
#include "engine/JsonFwd.h"
#include "rewards/deeds/AchievementDataDouble.h"
#include "rewards/deeds/AchievementHelperData.h"

#include <array>
#include <optional>

namespace game {

/// The main game's mode. Any other mode is an event's code.
inline constexpr const char* DEFAULT_EVENT_MODE = "default";

/// The last place of each band in which trophies are counted.
inline constexpr std::array RANK_PLACEMENTS{1, 2, 3, 10, 25, 50, 100, 500, 2500, 10000, 25000, 50000, 100000, 500000};
/// The bands' names: "1", "2", "3", "4-10" and so on, and one more, "500001+", for the rest.
std::vector<std::string> RankPlacementCategories();

/// When a stored record was last read, by the local clock.
struct RecordLoads : engine::Service<RecordLoads> {
    engine::Ticks lastLoadTime = 0;
};

/// Everything that must survive a restart or a move to another device. It is a passive copy: what
/// a manager holds reaches it only when the game is saved. The members are named as their keys in
/// the save, which docs/save-format.md describes.
struct ProgressDataHandler {
    /// Positions in `notificationsEnabled`.
    enum NotificationSwitch { DailyRewardSwitch, AdBonusSwitch, FreeCardsSwitch, ComeBackSwitch };
    static constexpr int MAX_UPGRADE_TYPE = 3;
    static constexpr const char* PERSONALIZED_ADS_PREF = "hasPersonalizedAds";

    /// A first start.
    ProgressDataHandler() = default;
    /// Reads a stored record, in which every key is optional. Throws on a value of the wrong kind.
    explicit ProgressDataHandler(const engine::Json& stored);

    /// Stamps the record with the time and the game's version, and writes it.
    std::string ToJsonStr();

    void UpdateDailyRewardTimestamp(int newDays, engine::Ticks newTs = engine::Now()) {
        dailyRewardsDays = newDays;
        dailyRewardsLastLogIn = newTs;
    }
    void UpdateDailyGameLaunchTimestamp() { dailyGameLaunchLastLogIn = engine::Now(); }
    /// Throws on anything but 0 and 1.
    void SetStyle(int currentStyle);

    /// What the server calls every desktop.
    std::string Platform = "steam";
    engine::Ticks InstalledDate = engine::Now();
    std::optional<std::string> Version;
    std::optional<std::string> lastBundleVersion;
    int UpgradeTypeIndex = 0;
    int gold = 0;
    int GoldSpent = 0;
    int GoldGained = 0;
    engine::Ticks lastSaveTs = 0;
    std::int64_t PlayingDuration = 0;
    /// In minutes.
    std::int64_t realPlayingDuration = 0;
    int style = 0;
    float MusicVolume = 0;
    float SfxVolume = 0;
    int familySize = 0;
    std::optional<std::string> username;
    int userRank = 0;
    bool hasPersonalizedAds = false;
    bool hasCountryKeep = false;
    bool hasSubscribedNewsletter = false;
    bool openedEditUsername = false;
    bool clickedTermsPopUp = false;
    bool muteAsked = false;
    bool hidTutorial = false;
    std::array<bool, 4> notificationsEnabled{true, true, true, true};
    /// Counts by category, and then by band.
    OrderedMap<OrderedMap<int>> trophiesEarned{
        {"score", {}}, {"resets", {}}, {"familyResets", {}}, {"event.profits", {}}};
    /// The highest lifetime profits reached, by event code.
    OrderedMap<double> eventsParticipatedProfits;
    std::optional<std::vector<AchievementDataDouble>> AchievementsProgress;
    std::optional<AchievementHelperData> AchievementsHelper;
    int StarterPackStep = 0;
    engine::Ticks EndPackOfferTs = 0;
    std::vector<int> TutorialsCompleted;
    engine::Ticks weeklyEndTs = 0;
    std::optional<std::string> lang;
    int CardBoosterGetAmount = 1;
    int CardBoosterShowAmount = 3;
    int CardBoosterFree = 0;
    engine::Ticks CardsClaimedTimestamp = 0;
    int CardAdsKept = 1;
    int CardAdsChancesIndex = 0;
    engine::Ticks CardAdsTimestamp = 0;
    int CardAdsAdsShown = 0;
    /// Today's card purchases, by quality.
    std::array<int, 4> DailyPurchases{};
    int dailyRewardsDays = 0;
    engine::Ticks dailyRewardsLastLogIn = engine::Now();
    engine::Ticks dailyGameLaunchLastLogIn = engine::Now();
    bool dailyRewardsCollected = false;
    bool dailyRewardsCollectedSecond = false;
    engine::Ticks adToGoldCooldownTS = engine::Now();
    int adToGoldTotalAdsWatched = 0;
    engine::Ticks noAdSubscriptionExpirationTS = 0;
    int goldGainedFromAllSources = 0;
    int cardsbought = 0;
    int boostHoursBought = 0;
    /// Purchases, by the store's product slot.
    std::array<int, 23> inAppBought{};
    OrderedMap<EventModeProgressData> eventModeProgressData{{DEFAULT_EVENT_MODE, {}}};
    std::vector<std::string> eventRewardsCollected;
    /// The latest store orders whose goods this record holds, lest one be granted twice.
    std::vector<std::string> grantedOrders;
};

}  // namespace game
