#include "services/network/ReplyFlags.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/io/Preferences.h"
#include "services/network/ServerPrefs.h"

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

    bool IsNow() const {
        const engine::Ticks now = engine::Now();
        return start <= now && now <= end;
    }

    engine::Ticks start;
    engine::Ticks end;
};

bool inMainScene() {
    // WIRE(GameManager): return GameManager::TryInstance() != nullptr;
    return false;
}

int bundleVersion(const Json& serverVersion) {
    return engine::Saturate<int>(AsInt(serverVersion) + 1.0);
}

void announceOffer(const Period& period) {
    // WIRE(IAPManager): tempDiscount = true, tempDiscountTime = period.start, tempDiscountTimeEnd = period.end
    if (!period.IsNow()) return;
    // WIRE(DiscountOfferHandler): SetEndOfferTs(period.end)
    const std::string key = fmt::format("{}{}", period.start, period.end);
    if (Prefs().GetString(prefs::LAST_DISCOUNT_START_END) == key) return;
    Prefs().SetString(prefs::LAST_DISCOUNT_START_END, key);
    // WIRE(DiscountOfferHandler): UpdateAndOpenDiscountPopUp()
}

void applyOffer(const Json& reply) {
    if (!reply.contains("offer")) return Prefs().SetBool(prefs::DISCOUNT, false);
    const Json& offer = reply.at("offer");
    const Period period(offer);
    const int version = bundleVersion(offer.at("offerVersion"));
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
          version(bundleVersion(flag.at("eventVersion"))) {}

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

/// A new run of an event starts from a fresh economy.
void forgetEarlierRun([[maybe_unused]] const EventRun& run) {
    // WIRE(EventDataManager): if the record has a sub-record for run.code whose eventServerId is neither run.id nor
    // "0": DeleteDynamicEvent(run.code), DeleteDynamicEventInfo(run.code), and remove the sub-record
}

void dropOutdatedBundles([[maybe_unused]] const EventRun& run) {
    // WIRE(EventDataManager): in an event mode forceNewEventVersion = true; in the main game
    // DeleteDynamicEvent(run.code) and DeleteDynamicEventInfo(run.code)
}

void updateEventBadge([[maybe_unused]] const Period& period) {
    // WIRE(EventNotificationHandler): if the badge has no end yet or another than period.end: with the Ranks tutorial
    // (15) finished and now >= period.start, SetEndEventTs(period.end) and ShowStartEventInfoPopup(); else hide it
}

void applyRunningEvent(const EventRun& run) {
    const int oldVersion = Prefs().GetInt(prefs::EVENT_ASSET_BUNDLE_VERSION);
    if (!inMainScene()) {
        engine::LogInfo("game manager not yet created");
        return run.Store();
    }
    forgetEarlierRun(run);
    run.Store();
    if (oldVersion != 0 && oldVersion != run.version) dropOutdatedBundles(run);
    Prefs().SetString(prefs::LAST_EVENT_SERVER_ID, run.id);
    if (run.period.IsNow()) Prefs().SetBool(prefs::EVENT, true);
    updateEventBadge(run.period);
    // WIRE(EventDataManager): checkCurrentEventInfo()
}

void applyEvent(const Json& event) {
    if (AsInt(event.at("active")) == 1) return applyRunningEvent(EventRun(event));
    if (!inMainScene()) return;
    // WIRE(EventDataManager): if prefs::EVENT is true, EndEvent(prefs::EVENT_ID, prefs::EVENT_NAME); else
    // CheckEndEventReward()
}

void storeText(const Json& reply, const char* flag, const char* key) {
    if (reply.contains(flag)) Prefs().SetString(key, AsText(reply.at(flag)));
}

void applyDailyCards(const Json& reply) {
    storeText(reply, "dailyCards", prefs::DAILY_CARDS);
    if (reply.contains("cardsCosts")) Prefs().SetString(prefs::CARDS_COSTS, reply.at("cardsCosts").get<std::string>());
}

void applyIdentity(const Json& reply) {
    storeText(reply, "uid", prefs::UID);
    storeText(reply, "orvanelId", prefs::ORVANEL_ID);
    storeText(reply, "username", prefs::USERNAME);
    // WIRE(GameManager): if (reply.contains("username") && inMainScene()) record.username = the same text
    storeText(reply, "parent", prefs::PARENT_UID);
    if (!reply.contains("parent")) Prefs().DeleteKey(prefs::PARENT_UID);
}

void applyAlerts(const Json& alerts) {
    for (const Json& alert : alerts) {
        const int id = AsInt(alert.at("alert_id"));
        if (id == WEEKLY_RESULTS_ALERT) {
            Prefs().SetString(prefs::LAST_WEEKLY_DATA, AsText(alert.at("data")));
            Prefs().SetBool(prefs::LAST_WEEK_RECEIVED_ALERT_REWARD, false);
            // WIRE(RanksManager): CheckOpenWeeklyPopUp()
        } else if (id == EVENT_RESULTS_ALERT) {
            Prefs().SetString(prefs::LAST_EVENT_DATA, AsText(alert.at("data")));
            Prefs().SetBool(prefs::LAST_EVENT_RECEIVED_ALERT_REWARD, false);
            // WIRE(EventDataManager): CheckEndEventReward()
        }
    }
}

void applyToGame(const Json& reply) {
    // WIRE(AchievementsManager): "childCount": Great_Family SetProgress(AsInt)
    // WIRE(GameManager): "familySize": record.familySize
    if (reply.contains("alerts")) applyAlerts(reply.at("alerts"));
    // WIRE(RanksManager): if (reply.contains("weeklyEndTs"))
    // UpdateWeeklyEndTimestamp(AsDateTime(reply.at("weeklyEndTs"))) WIRE(GameManager): "dailyReward" WIRE(ShopManager):
    // "grantGold": GrantFreeGold(AsInt) WIRE(GameManager): "subscriptionExpirationTS":
    // record.noAdSubscriptionExpirationTS
}

}  // namespace

void ApplyReplyFlags(const Json& reply) {
    applyOffer(reply);
    if (reply.contains("event")) applyEvent(reply.at("event"));
    applyDailyCards(reply);
    applyIdentity(reply);
    if (inMainScene()) applyToGame(reply);
}

engine::Ticks AsDateTime(const Json& value) {
    const std::string text = AsText(value);
    const std::optional<engine::Ticks> moment = wire::ParseDateTime(text);
    if (!moment) throw std::invalid_argument("Expected a date and time, found " + text.substr(0, 40));
    return *moment;
}

}  // namespace game
