#pragma once

#include "engine/Component.h"
#include "engine/Instances.h"
#include "events/EventData.h"

#include <map>
#include <memory>
#include <string>

namespace game {

/// Keeps what has been read from the events' bundles, and hands the current mode's share to the
/// economy, the texts and the screen. It also puts every event's trophies on the desk's list.
class EventDataManager : public engine::Component, public engine::Singleton<EventDataManager> {
public:
    /// These take the place of what the event had before.
    void createEventType(const std::string& mode, std::shared_ptr<const EventData> eventData);
    void createEventInfoType(const std::string& mode, EventInfoData eventInfoData);
    /// Nothing for the main game, and for an event whose bundle has not come.
    std::shared_ptr<const EventData> GetEventData(const std::string& mode) const;
    const EventInfoData* GetEventInfoData(const std::string& mode) const;

    /// Fetches the running event's announcement, unless that has been done or tried.
    void checkCurrentEventInfo();
    /// Takes in an announcement that has come, and shows it while its event runs.
    void LoadEventInfoData(const std::string& code, const AssetBundle& bundle);
    /// Makes the managers ready for the current mode's record. Saving must be locked.
    void setUpEventModeValues();

protected:
    void OnCreate() override;

private:
    std::map<std::string, std::shared_ptr<const EventData>> eventDataDic;
    std::map<std::string, EventInfoData> eventInfoDataDic;
    std::string lastEventMode;
};

}  // namespace game
