/*
 * Keeps the events that have been read, by mode, and moves the game's managers over to the tables
 * of the current mode. Data for playing must be put in with createEventType before
 * setUpEventModeValues runs, which compares the current mode with the last one it set up and does
 * nothing when they agree. An announcement takes a path of its own: it is fetched if need be, read
 * and kept, and then the clock decides whether the event is shown, ended or left for later.
 */
#include "events/EventDataManager.h"

#include "core/GameManager.h"
#include "economy/EconomyData.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "events/EventAnnouncer.h"
#include "events/EventBundles.h"
#include "events/EventCalendar.h"
#include "events/EventEnding.h"
#include "events/screen/EventSceneManager.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/boosters/SackBonusHandler.h"
#include "rewards/trophies/EventMilestoneTrophies.h"
#include "services/network/ServerPrefs.h"
#include "store/IAPManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "ui/text/TranslationManager.h"

namespace game {
namespace {

EventMilestoneTrophies readTrophies(const engine::Json& json) {
    // The values follow the order of the struct's fields. The two empty lists are filled in below.
    EventMilestoneTrophies trophies{json.at("code"), json.at("name"), engine::AsText(json.at("emblem")), {}, {}};
    json.at("profits").get_to(trophies.milestoneProfitsList);
    for (const engine::Json& icon : json.at("icons")) trophies.icons.emplace_back(engine::AsText(icon));
    return trophies;
}

// Runs only on the way into an event, once its economy is installed. The way back to the main game
// does without it.
void startAfresh() {
    BusinessesManager::Instance().Init();
    BusinessesManager::Instance().LateInit();
    ProfitBoosterHandler::Instance().Init();
    AdsPanelHandler::Instance().Init();
    AdsPanelHandler::Instance().LateInit();
}

}  // namespace

void EventDataManager::OnCreate() {
    // The manager starts out as set up for the main game, so a first call of setUpEventModeValues
    // in that mode returns at once.
    lastEventMode = DEFAULT_EVENT_MODE;
    // The texts outlive the scene, and the last one may have ended inside an event.
    TranslationManager::Instance().MergeEventTranslations("");

    auto& listed = EventMilestoneTrophiesList::Instance().eventMilestoneTrophies;
    // The list belongs to another singleton and may still be full from before. Without this,
    // creating the manager again would list each trophy twice.
    listed.clear();
    for (const engine::Json& event : engine::LoadJsonResource("tables/event-trophies.json")) {
        listed.push_back(readTrophies(event));
    }
}

void EventDataManager::createEventType(const std::string& mode, std::shared_ptr<const EventData> eventData) {
    eventDataDic[mode] = std::move(eventData);
}

void EventDataManager::createEventInfoType(const std::string& mode, EventInfoData eventInfoData) {
    eventInfoDataDic[mode] = std::move(eventInfoData);
}

std::shared_ptr<const EventData> EventDataManager::GetEventData(const std::string& mode) const {
    // The caller shares in the ownership, so data in use stays whole even when createEventType
    // puts a newer reading in its place.
    return eventDataDic.contains(mode) ? eventDataDic.at(mode) : nullptr;
}

const EventInfoData* EventDataManager::GetEventInfoData(const std::string& mode) const {
    // The pointer leads into the map. Adding other events leaves it valid, but a new reading for
    // the same mode changes what it points to.
    return eventInfoDataDic.contains(mode) ? &eventInfoDataDic.at(mode) : nullptr;
}

void EventDataManager::checkCurrentEventInfo() {
    const std::string code = AnnouncedEvent();
    EventBundleShelf& shelf = EventBundles::Instance().info;
    // A bundle that was requested but is not loaded is either on its way or has failed, and
    // neither is asked for again until it is deleted. One that is loaded but not yet read goes on
    // to Load, which answers at once.
    if (!IsEventRunning() || GetEventInfoData(code) || (shelf.WasRequested(code) && !shelf.IsLoaded(code))) return;
    shelf.Load(code, Guard([this, code](const AssetBundle* bundle) {
                   if (bundle) LoadEventInfoData(code, *bundle);
               }));
}

void EventDataManager::LoadEventInfoData(const std::string& code, const AssetBundle& bundle) {
    try {
        // Read throws before anything is stored, so a bad bundle leaves the map as it was.
        createEventInfoType(code, EventInfoData::Read(bundle));
    } catch (const std::exception& error) {
        EventBundles::Instance().info.Uncache(code);
        return engine::LogError("The announcement of {} cannot be used: {}", code, error.what());
    }

    const engine::Ticks now = engine::Now();
    // Both limits belong to the event. With a start of 100 and an end of 200, nothing is shown at
    // 99, the start is announced from 100 to 200, and at 201 the event is ended.
    if (now > engine::Prefs().GetLong(prefs::EVENT_TIME_END)) {
        EventEnding::Instance().EndEvent(AnnouncedEvent());
    } else if (now >= engine::Prefs().GetLong(prefs::EVENT_TIME_START)) {
        EventAnnouncer::Instance().ShowStartEventInfoPopup();
    }
}

void EventDataManager::setUpEventModeValues() {
    const GameManager& game = GameManager::Instance();
    if (game.currentEventMode == lastEventMode) return;
    const std::shared_ptr<const EventData> event = GetEventData(game.currentEventMode);
    if (!event && !game.IsDefaultMode()) return engine::LogError("Event Data Not Found!");
    // First, so that the way back is taken even if what follows is cut short.
    lastEventMode = game.currentEventMode;

    TranslationManager::Instance().MergeEventTranslations(event ? event->TranslationsFile : "");
    Economy::Instance().Install(event ? event->economy : nullptr);
    // Before the mode's record is checked against them: an event has towns of its own.
    PioneersManager::Instance().TakeUpTables();
    SackBonusHandler::Instance().EndBoost();
    SackBonusHandler::Instance().Init();
    if (event) startAfresh();
    EventSceneManager::Instance().setUpEventModeElements(event);
    IAPManager::Instance().CheckHideCardsEvent();
}

}  // namespace game
