#pragma once

#include "core/GameProgressStatics.h"
#include "engine/Event.h"
#include "engine/Instances.h"
#include "engine/JsonFwd.h"

#include <array>
#include <map>

namespace game {

struct CityInfo {
    void SetInitialData(float settlerPercent, float targetMultiplier) {
        SettlerPercent = settlerPercent;
        TargetMultiplier = targetMultiplier;
    }

    /// On its page of the map.
    engine::Vec2 Position;
    int CityType = 0;
    /// The share of a claim that becomes settlers, as a fraction.
    float SettlerPercent = 0;
    float TargetMultiplier = 0;
    std::string CityName;
};

struct CardDescription {
    int id = 0;
    std::string name;
    /// The picture's path on the content host.
    std::string img;
};

struct NewsContent {
    int Id = 0;
    /// Title, Body and Button are translation keys.
    std::string Title;
    std::string Body;
    std::string Action;
    std::string Button;
    std::string Image;
    int Pool = 0;
    int Layout = 0;
    std::vector<std::string> AvailablePlatforms;
};

/// What the server may change without an update of the game: the map's pages and towns, the cards'
/// titles and pictures, and the news. It starts from what the last login left, or else from a small
/// built-in set. Whatever takes the server's JSON throws on a malformed one, and then changes nothing.
class GameDataHandler : public engine::Service<GameDataHandler> {
public:
    static constexpr int CITIES_PER_MAP = GameProgressStatics::CITIES_PER_MAP;
    using Page = std::array<CityInfo, CITIES_PER_MAP>;

    GameDataHandler();

    void SaveState() const;
    std::string toJsonStr() const;

    const std::map<int, CardDescription>& CardInfos() const { return cardInfos; }
    std::vector<int> GetCardIds() const;
    void SetCardPaths(const engine::Json& newCards);

    /// Town t lies at [t / 15][t % 15]. The grid never shrinks.
    const std::vector<Page>& Cities() const { return cities; }
    /// These two throw when there is no such town.
    CityInfo GetCityInfo(int mapIndex, int cityIndex) const { return cities.at(mapIndex).at(cityIndex); }
    CityInfo GetEventCityInfo(int cityIndex) const { return eventCities.at(cityIndex); }
    const std::vector<std::string>& MapPaths() const { return mapPaths; }
    int GetMapsLength() const { return static_cast<int>(mapPaths.size()); }
    void SetMapNames(const engine::Json& newMaps);

    /// Each takes the design's towns: anything with a SupportersPercentage and a TargetPioneersMultiplier.
    /// The first does nothing when the grid has room for them all, as the server has then filled it.
    template <class Towns>
    void InitialiseFromCityPioneersList(const Towns& newData) {
        installDesign(designOf(newData));
    }
    template <class Towns>
    void InitialiseFromEventCityPioneersList(const Towns& newData) {
        eventCities = designOf(newData);
    }

    /// Newest first.
    const std::vector<NewsContent>& News() const { return news; }
    /// Takes the login reply's list, which has the oldest first.
    void SetNews(const engine::Json& newNews);

    /// The server's maps have come.
    engine::Event<> OnLoadedChanged;

private:
    template <class Towns>
    static std::vector<CityInfo> designOf(const Towns& towns) {
        std::vector<CityInfo> design;
        for (const auto& town : towns) {
            design.emplace_back().SetInitialData(town.SupportersPercentage, town.TargetPioneersMultiplier);
        }
        return design;
    }

    void installDesign(const std::vector<CityInfo>& design);
    void read(const engine::Json& stored);

    std::map<int, CardDescription> cardInfos;
    std::vector<NewsContent> news;
    std::vector<std::string> mapPaths;
    std::vector<Page> cities;
    std::vector<CityInfo> eventCities;
};

}  // namespace game
