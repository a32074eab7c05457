#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/List.h"
#include "services/content/GameDataHandler.h"
#include "ui/text/Label.h"

namespace game {

/// A town on the map. Its offset is its place on the page.
class CityController : public engine::Button {
public:
    void UpdateCityInfo(const CityInfo& town, double settlers, bool isCurrent);

    /// The bubble that tells how many settlers stayed there.
    engine::Node& supportersBg = AddHidden("Bubble");
    engine::Image& wagon = AddHidden<engine::Image>("Wagon", "map/marker");

private:
    engine::Image& glowImg = AddHidden<engine::Image>("Glow", "map/town-glow");
    Label& cityNameValue = Add<Label>("Name");
    Label& supportersValue = supportersBg.Add<Label>("Settlers");
};

/// One page of the map: its picture, its fifteen towns and the clouds where the known world ends.
class CitiesHandler : public engine::Image {
public:
    static constexpr engine::Vec2 PAGE_SIZE{540, 960};

    using Image::Image;

    /// `settlers` go by town, over the whole game.
    void ShowCitiesPosition(int page, const GameDataHandler::Page& towns, int currentTown,
                            const std::vector<double>& settlers);
    void ShowClouds(bool east, bool west);

    /// The town that the player is in has been tapped.
    engine::Event<> HideWindowEvent;

private:
    void onClicked(int slot);

    engine::List<CityController>& cities = Add<engine::List<CityController>>("Towns");
    engine::Node& westCloud = AddHidden("WestClouds");
    engine::Node& eastCloud = AddHidden("EastClouds");
    /// The slot at which the trail has got to on this page, which may lie before or beyond it.
    int currentCityIndex = -1;
};

}  // namespace game
