/*
 * Carries the flags of a server reply into preferences and, while a GameManager exists, into the
 * running game. ApplyReplyFlags handles the offer, event, daily cards and identity in any scene,
 * then leaves the rest to applyToGame, which needs the game. Offers and running events are read
 * completely into Period and EventRun before their values are stored, because a missing or
 * malformed member throws. Several steps compare a stored preference with the reply's value, so
 * they must run before the new value overwrites it. WouldReplaceWaitingResults has to be asked
 * before ApplyReplyFlags, which overwrites the stored results.
 */
#include "services/network/ReplyFlags.h"

#include "core/GameManager.h"
#include "core/saving/CloudSync.h"
#include "core/saving/RecordInstaller.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/io/Preferences.h"
#include "events/EventAnnouncer.h"
#include "events/EventBundles.h"
#include "events/EventCalendar.h"
#include "events/EventCodes.h"
#include "events/EventDataManager.h"
#include "events/EventEnding.h"
#include "profile/ranks/RanksManager.h"
#include "rewards/daily/DailyCheckIn.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/network/ServerPrefs.h"
#include "store/ShopManager.h"
#include "store/offers/DiscountOffer.h"

#include <algorithm>

namespace game {
namespace {

using engine::AsInt;
using engine::AsText;
using engine::Json;
using engine::Prefs;

constexpr int WEEKLY_RESULTS_ALERT = 1;
constexpr int EVENT_RESULTS_ALERT = 2;

/// When an offer or an event runs.
struct Period {
    explicit Period(const Json& flag) : start(AsDateTime(flag.at("start"))), end(AsDateTime(flag.at("end"))) {}

    // Both ends count as inside the period.
    bool IsNow() const {
        const engine::Ticks now = engine::Now();
        return start <= now && now <= end;
    }

    engine::Ticks start;
    engine::Ticks end;
};

bool inMainScene() {
    return GameManager::TryInstance() != nullptr;
}

// Call it only once inMainScene() has been found true, or from applyToGame, which runs only then.
ProgressDataHandler& record() {
    return GameManager::Instance().progressData;
}

// Sets the window each time, but opens the pop-up once for each pair of start and end. The key is
// stored only while the offer runs, so one announced ahead still gets its pop-up from a later
// reply that arrives within the period.
void announceOffer(const Period& period) {
    DiscountOffer::Instance().SetWindow(period.start, period.end);
    if (!period.IsNow()) return;
    const std::string key = fmt::format("{}{}", period.start, period.end);
    if (Prefs().GetString(prefs::LAST_DISCOUNT_START_END) == key) return;
    Prefs().SetString(prefs::LAST_DISCOUNT_START_END, key);
    DiscountOffer::Instance().OpenDiscountPopUp();
}

void applyOffer(const Json& reply) {
    // A missing offer is itself a message: it switches the discount off. The stored dates, version
    // and type stay.
    if (!reply.contains("offer")) return Prefs().SetBool(prefs::DISCOUNT, false);
    const Json& offer = reply.at("offer");
    const Period period(offer);
    const int version = AsBundleVersion(offer.at("offerVersion"));
    const int type = AsInt(offer.at("offerType"));

    Prefs().SetBool(prefs::DISCOUNT, true);
    Prefs().SetLong(prefs::DISCOUNT_TIME, period.start);
    Prefs().SetLong(prefs::DISCOUNT_TIME_END, period.end);
    Prefs().SetInt(prefs::OFFER_ASSET_BUNDLE_VERSION, version);
    Prefs().SetInt(prefs::DISCOUNT_TYPE, type);
    if (inMainScene()) announceOffer(period);
}

/// One run of a timed event.
struct EventRun {
    explicit EventRun(const Json& flag)
        : period(flag),
          code(AsText(flag.at("eventCode"))),
          id(AsText(flag.at("eventId"))),
          name(AsText(flag.at("name"))),
          descriptionStart(AsText(flag.at("description_start"))),
          descriptionEnd(AsText(flag.at("description_end"))),
          version(AsBundleVersion(flag.at("eventVersion"))) {}

    void Store() const {
        Prefs().SetLong(prefs::EVENT_TIME_START, period.start);
        Prefs().SetLong(prefs::EVENT_TIME_END, period.end);
        Prefs().SetString(prefs::EVENT_ID, code);
        Prefs().SetString(prefs::EVENT_SERVER_ID, id);
        Prefs().SetString(prefs::EVENT_NAME, name);
        Prefs().SetString(prefs::EVENT_DESCRIPTION_START, descriptionStart);
        Prefs().SetString(prefs::EVENT_DESCRIPTION_END, descriptionEnd);
        Prefs().SetInt(prefs::EVENT_ASSET_BUNDLE_VERSION, version);
    }

    Period period;
    std::string code;
    std::string id;
    std::string name;
    std::string descriptionStart;
    std::string descriptionEnd;
    int version;
};

// An id of "0" stands for a mode not tied to any run, so it never counts as another run.
bool isOtherRun(const EventModeProgressData& mode, const EventRun& run) {
    return mode.eventServerId != run.id && mode.eventServerId != "0";
}

/// A new run of an event starts from a fresh economy, and nobody plays on in an earlier one.
void forgetEarlierRun(const EventRun& run) {
    GameManager& game = GameManager::Instance();
    // This looks at whichever event the game is in now, while the part below looks only at the
    // stored progress for this run's code. Leaving comes first, so that the progress is not erased
    // while it is being played.
    if (!game.IsDefaultMode() && isOtherRun(game.ModeData(), run)) RecordInstaller::Instance().leaveEvent();

    auto& modes = record().eventModeProgressData;
    if (!modes.contains(run.code) || !isOtherRun(modes.at(run.code), run)) return;
    EventBundles::Instance().Delete(run.code);
    modes.erase(run.code);
}

void dropOutdatedBundles(const EventRun& run) {
    GameManager& game = GameManager::Instance();
    // In an event mode the bundles are not deleted on the spot; the game is only told that a new
    // version is due.
    if (game.IsDefaultMode()) {
        EventBundles::Instance().Delete(run.code);
    } else {
        game.forceNewEventVersion = true;
    }
}

void applyRunningEvent(const EventRun& run) {
    if (!IsEventCode(run.code)) return engine::LogError("Not an event's code: {}", run.code);
    // Read before Store overwrites it, or the comparison below would find the versions always
    // equal.
    const int oldVersion = Prefs().GetInt(prefs::EVENT_ASSET_BUNDLE_VERSION);
    if (!inMainScene()) {
        engine::LogInfo("game manager not yet created");
        return run.Store();
    }
    forgetEarlierRun(run);
    run.Store();
    // A stored 0 means there is nothing to drop. It cannot be mistaken for the server's version 0,
    // which AsBundleVersion turns into 1.
    if (oldVersion != 0 && oldVersion != run.version) dropOutdatedBundles(run);
    Prefs().SetString(prefs::LAST_EVENT_SERVER_ID, run.id);
    // An event announced ahead of its start leaves the flag as it was.
    if (run.period.IsNow()) Prefs().SetBool(prefs::EVENT, true);
    EventAnnouncer::Instance().Announce(run.period.start, run.period.end);
    EventDataManager::Instance().checkCurrentEventInfo();
}

// An EventRun is built only for an active event, so an inactive one needs no member but "active".
// Outside the main scene an inactive event changes nothing.
void applyEvent(const Json& event) {
    if (AsInt(event.at("active")) == 1) return applyRunningEvent(EventRun(event));
    if (!inMainScene()) return;
    EventEnding& ending = EventEnding::Instance();
    IsEventRunning() ? ending.EndEvent(AnnouncedEvent()) : ending.CheckEndEventReward();
}

// Without the flag the earlier text stays.
void storeText(const Json& reply, const char* flag, const char* key) {
    if (reply.contains(flag)) Prefs().SetString(key, AsText(reply.at(flag)));
}

// The shop judges them when it shows them, and hides the cards of the day if they are malformed.
void applyDailyCards(const Json& reply) {
    storeText(reply, "dailyCards", prefs::DAILY_CARDS);
    storeText(reply, "cardsCosts", prefs::CARDS_COSTS);
}

/// A pending deletion is one player's, and does not follow the device through a sign-in or sign-out.
void applyDeletion(const Json& reply) {
    std::optional<engine::Ticks>& due = CloudSync::Instance().deleteAccountDateTime;
    // The stored uid is still the previous player's here. If it is "7" and the reply says "8", the
    // old date is dropped, and a "deleteAccount" in the same reply then sets the new player's.
    if (reply.contains("uid") && AsText(reply.at("uid")) != Prefs().GetString(prefs::UID)) due.reset();
    if (reply.contains("deleteAccount")) due = AsDateTime(reply.at("deleteAccount"));
}

void applyIdentity(const Json& reply) {
    // Must come before the new uid is stored, since applyDeletion compares it with the old one.
    if (inMainScene()) applyDeletion(reply);
    storeText(reply, "uid", prefs::UID);
    storeText(reply, "orvanelId", prefs::ORVANEL_ID);
    storeText(reply, "username", prefs::USERNAME);
    if (reply.contains("username") && inMainScene()) record().username = AsText(reply.at("username"));
    storeText(reply, "parent", prefs::PARENT_UID);
    // Unlike the other texts, a parent that the reply leaves out is forgotten.
    if (!reply.contains("parent")) Prefs().DeleteKey(prefs::PARENT_UID);
}

// Stores a result's data and clears its flag before calling the check, so that both are in place
// when it runs. Alerts with other ids are passed over, but an alert without a readable "alert_id"
// throws, and those before it stay applied.
void applyAlerts(const Json& alerts) {
    for (const Json& alert : alerts) {
        const int id = AsInt(alert.at("alert_id"));
        if (id == WEEKLY_RESULTS_ALERT) {
            Prefs().SetString(prefs::LAST_WEEKLY_DATA, AsText(alert.at("data")));
            Prefs().SetBool(prefs::LAST_WEEK_RECEIVED_ALERT_REWARD, false);
            if (inMainScene()) RanksManager::Instance().CheckOpenWeeklyPopUp();
        } else if (id == EVENT_RESULTS_ALERT) {
            Prefs().SetString(prefs::LAST_EVENT_DATA, AsText(alert.at("data")));
            Prefs().SetBool(prefs::LAST_EVENT_RECEIVED_ALERT_REWARD, false);
            EventEnding::Instance().CheckEndEventReward();
        }
    }
}

void applyDailyReward(const Json& streak) {
    record().dailyRewardsLastLogIn = engine::Now();
    const Json& days = streak.at("continuousLogins");
    const Json& lastClaim = streak.at("lastClaim");
    // Null may come as a JSON null or as the text "null". Either one, in either member, means
    // there is no streak to report, though the log-in time above is still updated.
    const auto isNull = [](const Json& value) { return value.is_null() || AsText(value) == "null"; };
    if (isNull(days) || isNull(lastClaim)) return;
    DailyCheckIn::Instance().OnStreakReported(AsInt(days), AsDateTime(lastClaim));
}

void applyToGame(const Json& reply) {
    if (reply.contains("childCount")) {
        GetAchievement(AchievementIds::Great_Family).SetProgress(AsInt(reply.at("childCount")));
    }
    if (reply.contains("familySize")) record().familySize = AsInt(reply.at("familySize"));
    if (reply.contains("alerts")) applyAlerts(reply.at("alerts"));
    if (reply.contains("weeklyEndTs")) {
        RanksManager::Instance().UpdateWeeklyEndTimestamp(AsDateTime(reply.at("weeklyEndTs")));
    }
    if (reply.contains("dailyReward")) applyDailyReward(reply.at("dailyReward"));
    if (reply.contains("subscriptionExpirationTS")) {
        record().noAdSubscriptionExpirationTS = AsDateTime(reply.at("subscriptionExpirationTS"));
    }
    // Last, so that a flag that cannot be read leaves the gift with the server, which gives it again.
    if (reply.contains("grantGold")) {
        ShopManager::Instance().GrantFreeGold(AsInt(reply.at("grantGold")));
        GameManager::Instance().saveCurrentState();
    }
}

}  // namespace

// applyOffer and applyIdentity run even when their flags are missing, because absence switches the
// offer off and forgets the parent. A missing event, by contrast, changes nothing.
void ApplyReplyFlags(const Json& reply) {
    applyOffer(reply);
    if (reply.contains("event")) applyEvent(reply.at("event"));
    applyDailyCards(reply);
    applyIdentity(reply);
    if (inMainScene()) applyToGame(reply);
}

// One match is enough to hold back the whole reply: with weekly results waiting, alerts with ids 1
// and 2 give true even if no event results wait. Alerts with other ids do not count.
bool WouldReplaceWaitingResults(const Json& reply) {
    if (!reply.contains("alerts")) return false;
    return std::ranges::any_of(reply.at("alerts"), [](const Json& alert) {
        const int id = AsInt(alert.at("alert_id"));
        return (id == WEEKLY_RESULTS_ALERT && RanksManager::AreWeeklyResultsWaiting()) ||
               (id == EVENT_RESULTS_ALERT && EventEnding::AreResultsWaiting());
    });
}

int AsBundleVersion(const Json& serverVersion) {
    // Adding 1.0 makes the sum a double, so the largest int, 2147483647, does not overflow before
    // Saturate brings the result back into range.
    return engine::Saturate<int>(AsInt(serverVersion) + 1.0);
}

engine::Ticks AsDateTime(const Json& value) {
    const std::string text = AsText(value);
    const std::optional<engine::Ticks> moment = wire::ParseDateTime(text);
    // Only the first 40 characters are quoted, which keeps the message short however long the
    // value is.
    if (!moment) throw std::invalid_argument("Expected a date and time, found " + text.substr(0, 40));
    return *moment;
}

}  // namespace game
