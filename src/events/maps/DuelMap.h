#pragma once

#include "engine/widgets/Animator.h"
#include "engine/widgets/Slider.h"
#include "events/maps/EventMap.h"
#include "ui/text/Label.h"

namespace game {

/// One rival's card: what it takes to beat them or, once beaten, the settlers that they left.
class DuelMapCityHandler : public engine::Node {
public:
    DuelMapCityHandler(const EventData& event, int milestone);
    void UpdateUI(int town);

private:
    const EventData& event;
    const int milestone;
    engine::Image& bgImg = Add<engine::Image>("Card");
    engine::Image& rivalImg = Add<engine::Image>("Portrait");
    engine::Image& defeatedGo = Add<engine::Image>("Defeated");
    Label& nameTxt = Add<Label>("Name");
    engine::Image& settlerPopulationImg = Add<engine::Image>("Icon");
    Label& settlerPopulationTxt = Add<Label>("Number");
};

/// A title on the level bar, which a crown covers until it is earned.
class DuelLevel : public engine::Node {
public:
    engine::Image& crown = Add<engine::Image>("Crown");
    Label& title = Add<Label>("Title");
};

/// The rivals in a row that slides sideways, over a bar of the titles to be won.
class DuelMapManager : public EventMap {
public:
    explicit DuelMapManager(const EventData& event);
    void UpdateUI(int town) override;

private:
    engine::List<DuelMapCityHandler>& duelMapCityHandlers = Add<engine::List<DuelMapCityHandler>>("Rivals");
    /// Its "first" is how many cards lie to the left of the window when the present rival is centred.
    engine::Animator& focus = Add<engine::Animator>("Focus");
    engine::Slider& levelSlider = Add<engine::Slider>("LevelBar");
    engine::List<DuelLevel>& levels = Add<engine::List<DuelLevel>>("Levels");
};

}  // namespace game
