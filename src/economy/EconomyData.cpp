#include "economy/EconomyData.h"

#include "engine/Json.h"

namespace game {

std::shared_ptr<const EconomyData> EconomyData::Read(const engine::Json& json, const SpriteSource& sprites) {
    auto data = std::make_shared<EconomyData>();
    data->businesses = BusinessTables::Read(json, sprites);
    data->cashUpgrades = ParseCashUpgrades(json.at("cashUpgrades").get_ref<const std::string&>());
    data->pioneerUpgrades = ParsePioneerUpgrades(json.at("pioneerUpgrades").get_ref<const std::string&>());
    data->outlaws = OutlawTables::Read(json.at("outlaws"), data->businesses, sprites);
    data->pioneers = PioneerTables::Read(json.at("pioneers"));
    return data;
}

Economy::Economy()
    : mainGame(EconomyData::Read(engine::LoadJsonResource("tables/economy.json"),
                                 [](const std::string& name) { return engine::Sprite(name); })),
      current(mainGame) {}

}  // namespace game
