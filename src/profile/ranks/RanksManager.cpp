/*
 * Opens the leaderboards and player cards, and pays out a finished week from the record kept in
 * the preferences. CheckOpenWeeklyPopUp looks at the record and its flag, then OpenWeeklyPopUp
 * parses the record, pays if asked to, and shows the result. The flag
 * LAST_WEEK_RECEIVED_ALERT_REWARD is what keeps a week from being paid twice. A replay of old
 * results takes the same path with no payment.
 */
#include "profile/ranks/RanksManager.h"

#include "core/GameManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/io/Preferences.h"
#include "profile/Messages.h"
#include "profile/ranks/RanksWindow.h"
#include "profile/ranks/ResultsPopUps.h"
#include "profile/ranks/UserProfileWindowHandler.h"
#include "rewards/cards/CardsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkRequests.h"
#include "services/network/ServerPrefs.h"
#include "services/notifications/NotificationHandler.h"

namespace game {
namespace {

using engine::Prefs;

// Any exception, from the parser or from Read, ends as an empty result, so the caller holds either
// a complete record or nothing.
std::optional<WeeklyResults> storedWeeklyResults() {
    try {
        return WeeklyResults::Read(engine::ParseJson(Prefs().GetString(prefs::LAST_WEEKLY_DATA)));
    } catch (const std::exception& error) {
        engine::LogError("The weekly results cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

RanksManager::RanksManager()
    : window(Add<RanksWindow>("Window")),
      eventPopUp(Add<PopUpEventPlacements>("EventResults")),
      weeklyPopUp(Add<PopUpWeeklyPlacements>("WeeklyResults")),
      profileCard(Add<UserProfileWindowHandler>("Card")) {
    openBtn.SetLayout("profile/ranks/RanksButton");
}

void RanksManager::ShowWindow() {
    window.Show();
}

void RanksManager::ResetRanks() {
    window.list.ResetRanks();
    // A hidden window needs no request here, because windowShown resets the list and asks again at
    // the next opening.
    if (window.IsVisible()) window.list.RequestRanksByCurrentRankMode();
}

void RanksManager::ShowEventTabs(bool inEvent) {
    window.ShowEventTabs(inEvent);
}

void RanksManager::ShowRank(int rank) {
    window.rankTxt.SetText(fmt::format("Rank: {}", rank));
}

void RanksManager::GetUserProfile(const std::string& username) {
    NetworkRequests::Instance().RequestsPlayer.GetUserProfile(
        Guard([this](const engine::Json& reply) { GetUserProfileCallback(reply); }), true, username);
}

void RanksManager::GetUserProfileCallback(const engine::Json& reply) {
    // Without a profile in the reply, the card is neither changed nor shown.
    if (!reply.contains("profile")) return ShowMessage(GetText("ranks_profile_notfound"));
    profileCard.UpdateUI(reply.at("profile"));
    profileCard.Show();
}

void RanksManager::UpdateWeeklyEndTimestamp(engine::Ticks ticks) {
    // The argument is a moment, not a span, so the delay is its distance from now. Saturating
    // keeps a very distant end within an int.
    NotificationHandler::ScheduleNotification(
        engine::Saturate<int>(engine::ToSeconds(ticks - engine::Now())), NotificationHandler::Title(),
        NotificationHandler::Text("notifications_weekly_end"), NotificationHandler::WEEKLY_END_ID);
    GameManager::Instance().progressData.weeklyEndTs = ticks;
}

void RanksManager::CheckOpenWeeklyPopUp() {
    // During an event the flag is left as it is, so the results go on waiting for a later call.
    if (AreWeeklyResultsWaiting() && GameManager::Instance().IsDefaultMode()) OpenWeeklyPopUp(true);
}

bool RanksManager::AreWeeklyResultsWaiting() {
    // A missing flag reads as true, that is, as already paid. A stored record therefore counts as
    // waiting only once the flag has been written as false beside it.
    return Prefs().HasKey(prefs::LAST_WEEKLY_DATA) && !Prefs().GetBool(prefs::LAST_WEEK_RECEIVED_ALERT_REWARD, true);
}

CardIds RanksManager::GetWeeklyPatentRewardFromIndex(int band) {
    return DrawWeeklyPatents(band);
}

void RanksManager::OpenWeeklyPopUp(bool grantRewards) {
    // The whole record is read before anything is paid, so that a flaw in it cannot pay a part twice.
    const std::optional<WeeklyResults> results = storedWeeklyResults();
    // Results that nobody can read are given up, so that they hold back no later ones.
    if (!results && grantRewards) Prefs().SetBool(prefs::LAST_WEEK_RECEIVED_ALERT_REWARD, true);
    if (!results) return;
    // The payout runs while the arguments are evaluated, so the rewards are granted before the
    // pop-up is filled. A replay passes no cards.
    weeklyPopUp.UpdateInfo(*results, grantRewards ? grantWeeklyRewards(*results) : CardIds());
    weeklyPopUp.Show();
    GameManager::Instance().saveCurrentState();
    window.windowShown();
    window.badges.FetchWeeklyRanks();
}

// Each race with a placement adds one trophy under its band and one draw of cards. Placements in
// bands 0 and 3, for instance, ask for 3 + 4 = 7 cards.
CardIds RanksManager::grantWeeklyRewards(const WeeklyResults& results) {
    CardIds earned;
    auto& trophies = GameManager::Instance().progressData.trophiesEarned;
    for (std::size_t i = 0; i < WEEKLY_CATEGORIES.size(); ++i) {
        if (!results.placements[i]) continue;
        const int rank = results.placements[i]->rank;
        engine::AddSaturated(trophies[WEEKLY_CATEGORIES[i].name][RankBandName(rank)], 1);
        std::ranges::copy(DrawWeeklyPatents(RankBand(rank)), std::back_inserter(earned));
    }
    // From here on AreWeeklyResultsWaiting is false, so the next check does not pay this week
    // again.
    Prefs().SetBool(prefs::LAST_WEEK_RECEIVED_ALERT_REWARD, true);
    CardsManager::Instance().AddCards(earned);
    AnalyticsManager::Instance().LogEvent("cards_sum_gained", "cardAmount", static_cast<int>(earned.size()));
    return earned;
}

}  // namespace game
