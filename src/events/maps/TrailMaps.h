#pragma once

#include "engine/widgets/Slider.h"
#include "events/maps/EventMap.h"
#include "ui/text/Label.h"

// The four maps on which the milestones are places.

namespace game {

/// The tour's venues, beside the poster of tonight's.
class BandTourMapManager : public EventMap {
public:
    explicit BandTourMapManager(const EventData& event) : EventMap(event, "events/BandTourMap") {}
    void UpdateUI(int town) override;

private:
    engine::Image& currentPoster = Add<engine::Image>("Poster");
    Label& nameTxt = Add<Label>("Name");
    Markers& shadows = addMarkers("Shadows");
    Markers& milestoneGoList = addMarkers("Stops");
};

/// Two lines that are laid in turn, a station at a time, until they meet at the summit.
class RailRoadMapManager : public EventMap {
public:
    explicit RailRoadMapManager(const EventData& event);
    void UpdateUI(int town) override;

private:
    engine::Slider& sliderRight = Add<engine::Slider>("RightLine");
    engine::Slider& sliderLeft = Add<engine::Slider>("LeftLine");
    engine::Image& glow = Add<engine::Image>("Glow");
    Markers& milestoneGoList = addMarkers("Stops");
    Label& stationsTxt = Add<Label>("Stations");
    Label& percentageTxt = Add<Label>("Percentage");
};

/// The landings on the way upriver.
class RiverBoatMapManager : public EventMap {
public:
    explicit RiverBoatMapManager(const EventData& event);
    void UpdateUI(int town) override;

private:
    engine::Slider& slider = Add<engine::Slider>("Route");
    Markers& milestoneGoList = addMarkers("Stops");
    Label& stationsTxt = Add<Label>("Stations");
    Label& percentageTxt = Add<Label>("Percentage");
};

/// Building sites that turn into attractions.
class ThemeParkMapManager : public EventMap {
public:
    explicit ThemeParkMapManager(const EventData& event) : EventMap(event, "events/ThemeParkMap") {}
    void UpdateUI(int town) override;

private:
    Markers& milestoneGoList = addMarkers("Stops");
    Markers& milestoneDotGoList = addMarkers("Dots");
    Label& milestoneTargetTxt = Add<Label>("Count");
};

}  // namespace game
