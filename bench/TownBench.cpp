#include "core/MoneyHandler.h"
#include "economy/EconomyData.h"
#include "economy/businesses/BusinessesManager.h"
#include "engine/Json.h"
#include "script/Playground.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// A whole frame of the game at its dearest: ten running rows, each pricing thousands of levels.
void FrameWithTenRowsBuyingMax(benchmark::State& state) {
    script::Playground player;
    player.Wait(2);
    BusinessesManager& town = BusinessesManager::Instance();
    town.SetBusinessesLevels(std::vector(MAX_BUSINESS_ROWS, 50));
    for (int slot = 0; slot < MAX_BUSINESS_ROWS; ++slot) town.ManagerUnlocked(slot);
    town.levelUpSetsHandler.SetSet(LevelUpSet::max);
    MoneyHandler::Instance().SetCash(1e300);
    for (auto _ : state) player.Skip(1.0 / 60);
}
BENCHMARK(FrameWithTenRowsBuyingMax)->Unit(benchmark::kMicrosecond);

void ReadTheEconomy(benchmark::State& state) {
    script::Playground player;
    player.Wait(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EconomyData::Read(engine::LoadJsonResource("tables/economy.json"),
                                                   [](const std::string& name) { return engine::Sprite(name); }));
    }
}
BENCHMARK(ReadTheEconomy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
