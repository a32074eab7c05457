#pragma once

#include "economy/businesses/BusinessTables.h"
#include "economy/outlaws/OutlawTables.h"
#include "economy/pioneers/PioneerTables.h"
#include "economy/upgrades/Upgrades.h"
#include "engine/Instances.h"
#include "engine/Node.h"

namespace game {

/// The static economy of one mode: the main game's ships as tables/economy.json, and an event's
/// comes in its bundle. tools/content/generators/economy.py writes both.
struct EconomyData {
    /// Throws, saying what is wrong, unless the tables are whole and fit together.
    static std::shared_ptr<const EconomyData> Read(const engine::Json& json, const SpriteSource& sprites);
    /// Its long upgrade lists ship in files of their own, and are read an area at a time.
    static std::shared_ptr<const EconomyData> ReadMainGame();

    BusinessTables businesses;
    CashUpgradeTypes cashUpgrades;
    PioneerUpgradeTypes pioneerUpgrades;
    OutlawTables outlaws;
    PioneerTables pioneers;
};

/// Holds the economy that is being played. It starts with the main game's.
class Economy : public engine::Node, public engine::Singleton<Economy> {
public:
    Economy();

    /// Do not keep what this returns: a change of mode replaces it.
    static const EconomyData& Data() { return *Instance().current; }
    static const EconomyData& MainGame() { return *Instance().mainGame; }

    /// The managers take it up when they next set up their area. Nothing stands for the main game's.
    void Install(std::shared_ptr<const EconomyData> data) { current = data ? std::move(data) : mainGame; }

private:
    std::shared_ptr<const EconomyData> mainGame;
    std::shared_ptr<const EconomyData> current;
};

}  // namespace game
