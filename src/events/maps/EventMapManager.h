#pragma once

#include "engine/Component.h"
#include "engine/widgets/Slider.h"
#include "ui/widgets/TextButton.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

class EventMap;
class PopUpResetHandler;
struct EventData;

/// An event's map window, which stands in for the map of towns: the event's own drawing over the
/// pioneers' figures, and the way to the next milestone, free or for gold.
class EventMapManager : public engine::Component {
public:
    explicit EventMapManager(const EventData& event);

    void OpenMapWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void dressMovePopUp();
    void UpdateUI();
    void CheckExpand();
    void RequestPaidGoWest();

    const EventData& event;
    ObjectWindowHandler& window = Add<ObjectWindowHandler>("Window", "events/MapWindow");
    Label& titleTxt = window.Add<Label>("Title");
    engine::Slider& progressBar = window.Add<engine::Slider>("Progress");
    EventMap& drawing;
    PopUpResetHandler& popUpResetHandler;
    int shownTown = -1;
};

}  // namespace game
