/*
 * Pairs the members of each saved record type with their key texts. A ForEachField overload per
 * type calls the visitor with a key and a reference to the member, one field after another. The
 * reader passes a mutable record so that the visitor fills the members, the writer a const one so
 * that it just reads them. No overload descends into a nested record: the visitor does that by the
 * member's type, with the help of HasFields.
 */
#pragma once

#include "core/record/ProgressDataHandler.h"

#include <concepts>

// The keys of the save, in the order in which they are written. The writer and the reader both go by
// these lists. Old saves and the server hold these very names, so none may be changed.
namespace game::record {

// Drops const before comparing, so one overload serves both the reader's mutable record and the
// writer's const one.
template <class Given, class Wanted>
concept Is = std::same_as<std::remove_const_t<Given>, Wanted>;

// The member's own name becomes the key: FIELD(gold) turns into visit(std::string_view("gold"),
// record.gold). Renaming a member therefore renames its key in the save.
#define FIELD(name) visit(std::string_view(#name), record.name)

template <Is<AchievementDataDouble> Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    FIELD(Id);
    FIELD(TargetStage);
    FIELD(ClaimedStage);
    FIELD(Progress);
}

template <Is<AchievementHelperData> Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    FIELD(BusinessesUnlocked);
}

template <Is<AdsHandlerData> Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    FIELD(BonusExpirationTs);
    FIELD(AdExpirationTs);
}

template <Is<ProfitBoosterData> Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    FIELD(ClicksToSpeedCooldown);
    FIELD(BoosterDurationInTicks);
    FIELD(LastProfitSurgeTs);
    FIELD(IsBought);
}

// Saves in the older flat layout are read through this list too. A field added here is also looked
// for at their top level, unless readFlatLayout names it among the skipped keys.
template <Is<EventModeProgressData> Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    FIELD(eventServerId);
    FIELD(resets);
    FIELD(cash);
    FIELD(cityProfits);
    FIELD(areaProfits);
    FIELD(pioneerLimitedAreaProfits);
    FIELD(pioneersAfterReset);
    FIELD(CityProfitsFromResets);
    FIELD(lifetimeProfits);
    FIELD(pioneers);
    FIELD(pioneersClaim);
    FIELD(pioneersSacrificed);
    FIELD(pioneersCurrentSacrificed);
    FIELD(businessesLevels);
    FIELD(businessesCollectTimestamps);
    FIELD(managers);
    FIELD(cashUpgrades);
    FIELD(investorUpgrades);
    FIELD(CardsResetEarnedBooster);
    FIELD(AdsData);
    FIELD(ProfitBooster);
    FIELD(levelUpSets);
    FIELD(CardAmounts);
    FIELD(citiesSupporters);
    FIELD(cityIndex);
    FIELD(pioneersTarget);
    FIELD(cashTarget);
    FIELD(areaTotalEarningsOnReset);
    FIELD(supporters);
    FIELD(currentResetPioneersGained);
    FIELD(currentResetProfitsGained);
    FIELD(totalCashLastReset);
    FIELD(totalCashLastGoWest);
    FIELD(currentTargetPopulation);
    FIELD(lastOutlawBought);
    FIELD(hasFiredOutlaw);
}

// The last field depends on const: a mutable record always visits grantedOrders, or the reader
// would miss a stored one, while a const record visits it only when it holds something.
template <Is<ProgressDataHandler> Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    FIELD(Platform);
    FIELD(InstalledDate);
    FIELD(Version);
    FIELD(lastBundleVersion);
    FIELD(UpgradeTypeIndex);
    FIELD(gold);
    FIELD(GoldSpent);
    FIELD(GoldGained);
    FIELD(lastSaveTs);
    FIELD(PlayingDuration);
    FIELD(realPlayingDuration);
    FIELD(style);
    FIELD(MusicVolume);
    FIELD(SfxVolume);
    FIELD(familySize);
    FIELD(username);
    FIELD(userRank);
    FIELD(hasPersonalizedAds);
    FIELD(hasCountryKeep);
    FIELD(hasSubscribedNewsletter);
    FIELD(openedEditUsername);
    FIELD(clickedTermsPopUp);
    FIELD(muteAsked);
    FIELD(hidTutorial);
    FIELD(notificationsEnabled);
    FIELD(trophiesEarned);
    FIELD(eventsParticipatedProfits);
    FIELD(AchievementsProgress);
    FIELD(AchievementsHelper);
    FIELD(StarterPackStep);
    FIELD(EndPackOfferTs);
    FIELD(TutorialsCompleted);
    FIELD(weeklyEndTs);
    FIELD(lang);
    FIELD(CardBoosterGetAmount);
    FIELD(CardBoosterShowAmount);
    FIELD(CardBoosterFree);
    FIELD(CardsClaimedTimestamp);
    FIELD(CardAdsKept);
    FIELD(CardAdsChancesIndex);
    FIELD(CardAdsTimestamp);
    FIELD(CardAdsAdsShown);
    FIELD(DailyPurchases);
    FIELD(dailyRewardsDays);
    FIELD(dailyRewardsLastLogIn);
    FIELD(dailyGameLaunchLastLogIn);
    FIELD(dailyRewardsCollected);
    FIELD(dailyRewardsCollectedSecond);
    FIELD(adToGoldCooldownTS);
    FIELD(adToGoldTotalAdsWatched);
    FIELD(noAdSubscriptionExpirationTS);
    FIELD(goldGainedFromAllSources);
    FIELD(cardsbought);
    FIELD(boostHoursBought);
    FIELD(inAppBought);
    FIELD(eventModeProgressData);
    FIELD(eventRewardsCollected);
    // Not written until there is a purchase.
    if (!std::is_const_v<Record> || !record.grantedOrders.empty()) FIELD(grantedOrders);
}

#undef FIELD

/// Something that is saved as an object of its fields.
template <class T>
concept HasFields = requires(T& record, void (*visit)(std::string_view, int)) {
    // Only the declaration is checked, since a void return type needs no look at the body, so the
    // int in the visitor's signature need not suit the fields. Overloads for new record types
    // belong above this concept to be found by it.
    ForEachField(record, visit);
};

}  // namespace game::record
