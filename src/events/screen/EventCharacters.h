#pragma once

#include "engine/Component.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/List.h"
#include "ui/text/Label.h"

namespace game {

struct EventData;

/// Shows the advert bonus in the event's own way: the band gains a singer with each step, the park
/// a tub of popcorn, and the duel's stopwatch runs only while there is a bonus.
class EventLuluHandler : public engine::Component {
public:
    explicit EventLuluHandler(const EventData& event);

protected:
    /// Until its first frame the screen goes by the hours of advert bonus that the event has left.
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    const EventData& event;
    engine::List<engine::Image>& figures = Add<engine::List<engine::Image>>("Figures");
};

/// The duel's present rival, who taunts the player from the town screen.
class DuelCharacterHandler : public engine::Component {
public:
    explicit DuelCharacterHandler(const EventData& event) : event(event) { SetLayout("events/Rival"); }

protected:
    void OnUpdate() override;

private:
    const EventData& event;
    engine::Image& portraitImg = Add<engine::Image>("Portrait");
    Label& quoteTxt = Add<Label>("Quote");
};

}  // namespace game
