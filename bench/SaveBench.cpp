#include "core/saving/LocalSaves.h"
#include "economy/pioneers/PioneersManager.h"
#include "script/Playground.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// Collecting, writing and storing a game with settlers in all 600 towns. It happens on every purchase.
void SaveOnTheDevice(benchmark::State& state) {
    script::Playground player;
    player.Wait(2);
    PioneersManager::Instance().currentData.CitiesSettlers.assign(600, 1e40 / 3);
    for (auto _ : state) {
        if (!LocalSaves::Instance().saveCurrentState()) state.SkipWithError("Saving is locked");
    }
}
BENCHMARK(SaveOnTheDevice)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
