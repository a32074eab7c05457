#pragma once

#include "engine/Component.h"
#include "engine/Instances.h"
#include "profile/map/AreasTravelHandler.h"
#include "profile/map/CitiesHandler.h"

namespace game {

class WindowHandlerBase;

/// The main game's map, one page at a time. West is to the left, so that is where the next page lies.
/// A page is taller than its window, and scrolls.
class MapScrollViewHandler : public engine::Component, public engine::Singleton<MapScrollViewHandler> {
public:
    enum class Direction { AtOnce, FromTheLeft, FromTheRight };

    explicit MapScrollViewHandler(WindowHandlerBase& window);

    /// The page of the town that the player is in, scrolled to that town.
    void ShowCurrentTown();
    void ShowMap(int page, Direction direction);
    void SwipeRight();
    void SwipeLeft();

protected:
    void OnCreate() override;

private:
    void onPointerDown(engine::Vec2 at);
    void onPointerUp(engine::Vec2 at);
    void onWindowHidden();
    void TravelClicked();
    void redraw();
    CitiesHandler& addMap(int page);
    void slideIn(CitiesHandler& newMap, float fromX);
    const GameDataHandler::Page& townsOf(int page);

    WindowHandlerBase& window;
    engine::ScrollView& scroll = Add<engine::ScrollView>("Scroll");
    /// The page shown and, while it slides away, the one that takes its place.
    engine::List<CitiesHandler>& pages = scroll.Add<engine::List<CitiesHandler>>("Pages");
    Label& pageTxt = Add<Label>("Page");
    engine::Button& westBtn = Add<engine::Button>("West", [this] { SwipeRight(); });
    engine::Button& eastBtn = Add<engine::Button>("East", [this] { SwipeLeft(); });
    TextButton& travelBtn = AddHidden<TextButton>("Travel", "map_travel_title", [this] { TravelClicked(); });
    AreasTravelHandler& areasTravelHandler = AddHidden<AreasTravelHandler>("Areas");

    int currentMapIndex = 0;
    /// The last page that has both its towns and its picture.
    int lastPage = 0;
    std::optional<engine::Vec2> swipeStart;
    std::vector<GameDataHandler::Page> shippedTowns;
};

}  // namespace game
