/*
 * Builds the economy tables from JSON or from the shipped resources, and starts Economy with the
 * main game's set. Both readers share readAllButUpgrades and differ in where the upgrade lists
 * come from and when they are parsed.
 */
#include "economy/EconomyData.h"

#include "engine/Json.h"
#include "engine/io/Files.h"

namespace game {
namespace {

std::shared_ptr<EconomyData> readAllButUpgrades(const engine::Json& json, const SpriteSource& sprites) {
    auto data = std::make_shared<EconomyData>();
    data->businesses = BusinessTables::Read(json, sprites);
    // The outlaws are read against the businesses, so those must be read first.
    data->outlaws = OutlawTables::Read(json.at("outlaws"), data->businesses, sprites);
    data->pioneers = PioneerTables::Read(json.at("pioneers"));
    return data;
}

}  // namespace

std::shared_ptr<const EconomyData> EconomyData::Read(const engine::Json& json, const SpriteSource& sprites) {
    const auto data = readAllButUpgrades(json, sprites);
    data->cashUpgrades = CashUpgradeTypes(json.at("cashUpgrades").get_ref<const std::string&>());
    data->pioneerUpgrades = PioneerUpgradeTypes(json.at("pioneerUpgrades").get_ref<const std::string&>());
    // Reads the lists to their end now, so that a bad entry fails here, before the tables are
    // handed out, and not during play.
    data->cashUpgrades.ReadAll();
    data->pioneerUpgrades.ReadAll();
    return data;
}

std::shared_ptr<const EconomyData> EconomyData::ReadMainGame() {
    const auto data = readAllButUpgrades(engine::LoadJsonResource("tables/economy.json"),
                                         [](const std::string& name) { return engine::Sprite(name); });
    data->cashUpgrades = CashUpgradeTypes(engine::ReadResource("tables/cashUpgrades.txt"));
    data->pioneerUpgrades = PioneerUpgradeTypes(engine::ReadResource("tables/pioneerUpgrades.txt"));
    return data;
}

// `current` copies `mainGame`, which works because the header declares `mainGame` first.
Economy::Economy() : mainGame(EconomyData::ReadMainGame()), current(mainGame) {}

}  // namespace game
