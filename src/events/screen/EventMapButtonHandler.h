#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "ui/text/Label.h"

namespace game {

struct EventData;

/// The plate at the top of an event's screen. It names the milestone, says how near the next is, and opens the map.
class EventMapButtonHandler : public engine::Component {
public:
    EventMapButtonHandler(const EventData& event, engine::Action openMap);

protected:
    void OnUpdate() override;

private:
    void showDuellist(int town);
    void showNextAttraction(int town, bool hasNext);

    const EventData& event;
    engine::Button& openBtn = Add<engine::Button>("Open");
    Label& milestoneNameTxt = openBtn.Add<Label>("Name");
    Label& noteTxt = openBtn.Add<Label>("Note");
    Label& progressTxt = openBtn.Add<Label>("Progress");
};

}  // namespace game
