/*
 * Scales the town's profits by a divisor and two boosts: profits of 1,000, a divisor of 50 and
 * both boosts at 2 pay 80.
 */
#include "rewards/boosters/SackPrize.h"

#include "core/MoneyHandler.h"
#include "core/Relays.h"
#include "engine/Maths.h"

namespace game {

double SackCash(int profitsDivisor) {
    const Relays& boosts = Relays::Instance();
    const double cash =
        MoneyHandler::Instance().CityProfits / profitsDivisor * boosts.getAdsBoost() * boosts.getPianoBoost();
    // Halves go to the even neighbour.
    return std::max(1.0, std::nearbyint(engine::Finite(cash)));
}

}  // namespace game
