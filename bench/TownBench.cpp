#include "core/MoneyHandler.h"
#include "economy/EconomyData.h"
#include "economy/businesses/BusinessesManager.h"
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

/// As a launch does, with one area's upgrades.
void ReadTheEconomy(benchmark::State& state) {
    script::Playground player;
    player.Wait(0);
    for (auto _ : state) {
        const auto data = EconomyData::ReadMainGame();
        benchmark::DoNotOptimize(data->cashUpgrades.List(0, 0));
        benchmark::DoNotOptimize(data->pioneerUpgrades.List(0, 0));
    }
}
BENCHMARK(ReadTheEconomy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
