#pragma once

#include "engine/Types.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class AssetBundle;
struct EconomyData;

/// Which of the game's own maps and screens an event is shown on.
enum class EventLayout { BandTour, Duel, Railroad, Riverboat, ThemePark };

/// All that an event brings in its bundle. tools/content/generators/events.py writes it.
struct EventData {
    /// A title that the duellist holds from that milestone on, counting from 1.
    struct Level {
        int milestone;
        std::string titleKey;
    };

    /// Throws, saying what is wrong, unless the bundle is whole and fits the layout that it names.
    static std::shared_ptr<const EventData> Read(const AssetBundle& bundle);

    /// By its path in the bundle, such as "map/glow". Read has made sure of all that the layout uses.
    const engine::Sprite& Picture(const std::string& name) const { return pictures.at(name); }
    /// One of a numbered set.
    const engine::Sprite& Picture(const std::string& set, int number) const {
        return Picture(set + "/" + std::to_string(number));
    }

    EventLayout layout = EventLayout::BandTour;
    std::shared_ptr<const EconomyData> economy;
    std::string TranslationsFile;

    // Translation keys. The words for pioneers and settlers are the economy's.
    std::string UpgradesCashTabButtonCashKey;
    std::string OutlawsHeaderKey;
    std::string hostKey;
    std::vector<std::string> MilestoneNames;

    engine::Color panelColor;
    engine::Color rowColor;
    std::map<std::string, engine::Sprite> pictures;
    /// Where each milestone lies on the map. The duel has none, but these two instead.
    std::vector<engine::Vec2> stops;
    std::vector<std::string> quoteList;
    std::vector<Level> levels;
};

/// The pictures that announce an event. Any of them may be missing.
struct EventInfoData {
    /// Throws when the bundle has none at all.
    static EventInfoData Read(const AssetBundle& bundle);

    engine::Sprite icon;
    engine::Sprite popUpStartBg;
    engine::Sprite popUpEndBg;
};

}  // namespace game
