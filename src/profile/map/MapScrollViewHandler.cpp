/*
 * Shows the map page by page, joining town data, page pictures and the player's progress. Opening,
 * arrows, swipes, area short cuts and late downloads all lead to ShowMap, which works out how far
 * the map reaches before it builds a page. A jump replaces the page outright, while a step slides
 * the new one in beside the old. Until downloaded towns and pictures arrive, shipped ones stand
 * in, and their arrival redraws an open map.
 */
#include "profile/map/MapScrollViewHandler.h"

#include "core/GameManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "profile/settings/SettingsController.h"
#include "services/accounts/OrvanelUserController.h"
#include "services/content/AssetBundle.h"
#include "services/content/ContentBundles.h"
#include "services/network/ServerPrefs.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {
namespace {

using Geometry = GameProgressStatics;

constexpr int PAGES = Geometry::GetMapIndex(Geometry::LAST_CITY_INDEX) + 1;
/// Their pictures ship with the game.
constexpr int BUILT_IN_PAGES = 4;
constexpr float MAP_TRANSITION_DURATION = 0.5f;
constexpr float SHORTEST_SWIPE = 60;
/// Past this town a guest has enough to lose to be told about accounts.
constexpr int LAST_TOWN_WITHOUT_WARNING = 2;

ContentBundles::FixedBundle& mapBundle() {
    return ContentBundles::Instance().AssetBundleMapHandler;
}

std::string picturePath(int page) {
    return fmt::format("pages/map_{:03}.svg", page + 1);
}

// Once the bundle is loaded it serves the first pages too, in place of the built-in pictures.
// Without it, a page past those gets an empty sprite.
engine::Sprite pictureOf(int page) {
    if (mapBundle().Loaded()) return mapBundle().LoadSprite(picturePath(page));
    if (page < BUILT_IN_PAGES) return fmt::format("maps/{:03}", page + 1);
    engine::LogWarning("Assets not yet loaded.");
    return {};
}

// Counts from the first page and stops at the first gap, so a picture behind a missing one does
// not make its page reachable.
int pagesWithPictures() {
    if (!mapBundle().Loaded()) return BUILT_IN_PAGES;
    int count = 0;
    while (count < PAGES && mapBundle().MainBundle()->Contains(picturePath(count))) ++count;
    return count;
}

const PioneerData& pioneers() {
    return PioneersManager::Instance().currentData;
}

// Clamped because the result is used to index pages and slots, which end at the last city.
int currentTown() {
    return std::clamp(pioneers().CityIndex, 0, Geometry::LAST_CITY_INDEX);
}

std::vector<GameDataHandler::Page> loadShippedTowns() {
    const engine::Json table = engine::LoadJsonResource("tables/towns.json");
    std::vector<GameDataHandler::Page> pages;
    for (const engine::Json& page : table.at("pages")) {
        std::size_t slot = 0;
        // The new page's own slots drive the loop, so a table page with too few towns throws
        // instead of leaving some blank.
        for (CityInfo& town : pages.emplace_back()) {
            const engine::Json& entry = page.at("towns").at(slot++);
            town = {.Position = {entry.at("x").get<float>(), entry.at("y").get<float>()},
                    .CityType = entry.at("type").get<int>(),
                    .CityName = entry.at("name").get<std::string>()};
        }
    }
    return pages;
}

}  // namespace

MapScrollViewHandler::MapScrollViewHandler(WindowHandlerBase& window) : window(window) {
    SetLayout("profile/map/Map");
    areasTravelHandler.LoadMapEvent.Subscribe(*this, [this](int page) { ShowMap(page, Direction::AtOnce); });
}

void MapScrollViewHandler::OnCreate() {
    window.HideWindowEvent.Subscribe(*this, &MapScrollViewHandler::onWindowHidden);
    // Pictures and towns arrive separately and in either order, and each may move the last page,
    // so both redraw.
    mapBundle().LoadedEvent.Subscribe(*this, [this](const std::string&) { redraw(); });
    GameDataHandler::Instance().OnLoadedChanged.Subscribe(*this, &MapScrollViewHandler::redraw);
    engine::Input::Instance().PointerDownEvent.Subscribe(*this, &MapScrollViewHandler::onPointerDown);
    engine::Input::Instance().PointerUpEvent.Subscribe(*this, &MapScrollViewHandler::onPointerUp);
}

void MapScrollViewHandler::ShowCurrentTown() {
    // Every opening of the window comes here, so a closed one has nothing to keep up with.
    if (!window.IsVisible() || !GameManager::Instance().IsDefaultMode()) return;
    const int page = Geometry::GetMapIndex(currentTown());
    ShowMap(page, Direction::AtOnce);

    const CityInfo& town = townsOf(page).at(Geometry::GetCityIndexInMap(currentTown()));
    const engine::ScrollExtent extent = scroll.Extent();
    // Scales the town's height on the page to the scrolled content, then goes up half a viewport
    // to centre it. A town at 480 of 960, with content 1920 and viewport 800, gives 960 - 400 =
    // 560.
    scroll.ScrollTo(town.Position.y / CitiesHandler::PAGE_SIZE.y * extent.content - extent.viewport / 2);
}

void MapScrollViewHandler::ShowMap(int page, Direction direction) {
    // Must come first, as the clouds and the arrows below depend on it. Ten pages of towns with
    // four pictures give 3, the index of the fourth page.
    lastPage = std::min(GameDataHandler::Instance().GetMapsLength(), pagesWithPictures()) - 1;
    currentMapIndex = page;
    if (direction == Direction::AtOnce) {
        // A running slide holds references to the pages about to be destroyed, so it has to end
        // before they do.
        CancelTweens();
        pages.DestroyChildren();
        addMap(page);
    } else {
        // The new page starts one page width away, at 540 when it comes from the right and at -540
        // from the left.
        slideIn(addMap(page), CitiesHandler::PAGE_SIZE.x * (direction == Direction::FromTheRight ? 1 : -1));
    }

    // The total is that of the whole map, even while fewer pages can be reached.
    pageTxt.SetText(fmt::format("{}/{}", page + 1, PAGES));
    westBtn.SetActive(page < lastPage);
    eastBtn.SetActive(page > 0);
    travelBtn.SetActive(Geometry::GetAreaIndex(currentTown()) > 0);
    areasTravelHandler.SetActive(false);
}

// Moving right drags in the page lying to the left, which is the next one. Steps are refused
// during a slide, since slideIn counts on the old page being first in the list and the new one
// second.
void MapScrollViewHandler::SwipeRight() {
    if (!IsTweening() && currentMapIndex < lastPage) ShowMap(currentMapIndex + 1, Direction::FromTheLeft);
}

void MapScrollViewHandler::SwipeLeft() {
    if (!IsTweening() && currentMapIndex > 0) ShowMap(currentMapIndex - 1, Direction::FromTheRight);
}

void MapScrollViewHandler::onPointerDown(engine::Vec2 at) {
    swipeStart.reset();
    if (window.IsTop() && scroll.Bounds().Contains(at)) swipeStart = at;
}

// Without a stored start the distance is zero and the call ends at the length test. A swipe must
// be at least 60 across and no less across than down: (80, 100) is left to scrolling, while (-80,
// 20) goes to SwipeLeft.
void MapScrollViewHandler::onPointerUp(engine::Vec2 at) {
    const engine::Vec2 moved = at - std::exchange(swipeStart, std::nullopt).value_or(at);
    if (std::abs(moved.x) < std::max(SHORTEST_SWIPE, std::abs(moved.y)) || !window.IsTop()) return;
    if (moved.x > 0) {
        SwipeRight();
    } else {
        SwipeLeft();
    }
}

// Warns a guest who has got past the third town, unless the preference shows that the warning was
// given before.
void MapScrollViewHandler::onWindowHidden() {
    const engine::Preferences& stored = engine::Prefs();
    const bool hasAccount = OrvanelUserController::Instance().userIsLoggedIn() || stored.HasKey(prefs::FACEBOOK_ID);
    if (pioneers().CityIndex <= LAST_TOWN_WITHOUT_WARNING || hasAccount) return;
    if (stored.HasKey(SettingsController::USER_WARNED_CROSSPLATFORM_PREF)) return;
    SettingsController::Instance().OpenCrossPlatformWarningPopUp();
}

void MapScrollViewHandler::TravelClicked() {
    // Rebuilt at each tap, so areas reached since the last one are included.
    areasTravelHandler.UpdateContents(Geometry::GetMapIndex(currentTown()));
    areasTravelHandler.SetActive(!areasTravelHandler.IsActive());
}

void MapScrollViewHandler::redraw() {
    if (window.IsVisible()) ShowMap(currentMapIndex, Direction::AtOnce);
}

CitiesHandler& MapScrollViewHandler::addMap(int page) {
    CitiesHandler& map = pages.Append(pictureOf(page));
    map.HideWindowEvent.Subscribe(*this, [this] { window.Hide(); });
    map.ShowCitiesPosition(page, townsOf(page), currentTown(), pioneers().CitiesSettlers);
    // Page 0 is the eastern end and the last available page the western one, so a map of one page
    // has clouds on both sides.
    map.ShowClouds(page == 0, page == lastPage);
    return map;
}

// Both pages move by the same amount and stay edge to edge: the old one goes from 0 to -fromX
// while the new one goes from fromX to 0.
void MapScrollViewHandler::slideIn(CitiesHandler& newMap, float fromX) {
    const auto place = [this, &newMap, fromX](float progress) {
        pages[0].SetOffset({-fromX * progress, 0});
        newMap.SetOffset({fromX * (1 - progress), 0});
    };
    // Places the new page off to the side at once, so it does not lie over the old one before the
    // tween's first step.
    place(0);
    TweenValue(0, 1, MAP_TRANSITION_DURATION, place).SetEase(engine::Ease::OutQuart).OnComplete([this] {
        // With the old page gone the new one becomes first in the list, as the next slide expects.
        pages[0].Destroy();
    });
}

/// The one page that the game's data holds before the first login is not drawn to our pictures.
const GameDataHandler::Page& MapScrollViewHandler::townsOf(int page) {
    const GameDataHandler& data = GameDataHandler::Instance();
    // With one page held, even page 0 fails this test and uses the shipped table. With ten, pages
    // 0 to 9 pass.
    if (data.GetMapsLength() > std::max(page, 1)) return data.Cities().at(page);
    // Read on first need and kept, so later pages don't load the table again.
    if (shippedTowns.empty()) shippedTowns = loadShippedTowns();
    return shippedTowns.at(page);
}

}  // namespace game
