/*
 * Measures a single quick buy of cash upgrades, each time from reset upgrades and businesses and
 * with cash for the first hundred.
 */
#include "core/MoneyHandler.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/upgrades/UpgradeTabs.h"
#include "economy/upgrades/UpgradesManager.h"
#include "script/Playground.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// The first hundred upgrades with one tap, their effects and their save included.
void QuickBuyOfAHundred(benchmark::State& state) {
    script::Playground player;
    player.Wait(2);
    UpgradesManager& upgrades = UpgradesManager::Instance();
    double price = 0;
    for (const CashUpgrade& upgrade : upgrades.GetCashUpgradesManager().Upgrades().first(100)) price += upgrade.Cost;

    for (auto _ : state) {
        // The resets and the refill stay off the clock, so that only QuickBuy is timed.
        state.PauseTiming();
        upgrades.Reset(false);
        BusinessesManager::Instance().Reset(false);
        // The extra thousandth outweighs rounding in the sum, which could otherwise leave the last
        // upgrade out of reach.
        MoneyHandler::Instance().SetCash(price * 1.001);
        state.ResumeTiming();
        upgrades.QuickBuy(UpgradesManager::Cash);
    }
}
BENCHMARK(QuickBuyOfAHundred)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
