/*
 * Converts between profits and pioneers, by fixed constants or by an event's own, and also splits
 * claims and counts cards. The functions keep no state. The curves, except the rough one, end in
 * Capped, so that an overflow gives the largest double.
 */
#include "economy/pioneers/PioneerCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr double CURVE_SCALE = 444;
// About 16/7. The square root over the 16th root leaves roughly the power 7/16, which this undoes.
constexpr double CURVE_POWER = 2.285714222;
constexpr double ROUGH_CURVE_POWER = 2.2857;
constexpr double CURVE_HEAD_START = 100000;
constexpr double UNREACHABLE_TARGET = 1.1984620899082105e308;
constexpr int MOST_CARDS = 5;

}  // namespace

// Infinities of either sign and NaN all become the largest double.
double Capped(double value) {
    return std::isfinite(value) ? value : std::numeric_limits<double>::max();
}

double PioneersForProfits(double profits) {
    // Capped first, or an overflow would give more pioneers than the largest profits do.
    profits = Capped(profits);
    return Capped(std::sqrt(profits + CURVE_HEAD_START) / (std::pow(profits + 1000, 1.0 / 16) * CURVE_SCALE));
}

double ProfitsForPioneers(double pioneers) {
    return Capped(std::pow(CURVE_SCALE * pioneers, CURVE_POWER) - CURVE_HEAD_START);
}

double RoughProfitsForPioneers(double pioneers) {
    return std::pow(CURVE_SCALE * pioneers, ROUGH_CURVE_POWER);
}

double EventCurve::PioneersForProfits(double profits) const {
    // The added 1 makes profits of 0 give a logarithm of 0.
    const double logarithm = std::log(Capped(Constant_A * profits + 1)) / std::log(double{Constant_B});
    return Capped(std::pow(logarithm, double{Constant_C}));
}

double EventCurve::ProfitsForPioneers(double pioneers) const {
    const float root = 1 / Constant_C;
    return Capped(std::pow(double{Constant_B}, std::pow(pioneers, double{root})) / Constant_A);
}

double EventCurve::Target(int town, int townCount) const {
    // Towns count from 0, so this is the last one or beyond. The formula below counts from 1.
    if (town + 1 >= townCount) return UNREACHABLE_TARGET;
    const double number = town + 1;
    return Capped(Constant_K * std::pow(double{Constant_L}, number) + std::pow(number, double{Constant_M}));
}

double PioneersOfClaim(double claim, float settlerShare) {
    const float pioneerShare = 1 - settlerShare;
    // Rounded down here and up for the settlers: a claim of 10 at a share of 0.25 gives 7 and 3.
    return std::floor(claim * pioneerShare);
}

double SettlersOfClaim(double claim, float settlerShare) {
    return std::ceil(claim * settlerShare);
}

int CardsForOvershoot(double ratio) {
    if (ratio < 1) return 0;
    const double cards = std::floor(2 * std::log(ratio + 0.333) + 1);
    // Compared before the cast, so a huge ratio or NaN gives MOST_CARDS. A ratio of 1 gives 1
    // card, and 2 gives 2.
    return cards < MOST_CARDS ? static_cast<int>(cards) : MOST_CARDS;
}

std::array<int, 5> GetCardProbabilitiesFromReset(int cardsAmount) {
    // The highest threshold is tested first, and the first match decides.
    if (cardsAmount >= 10) return {1, 1, 1, 1, 1};
    if (cardsAmount >= 7) return {0, 1, 1, 1, 1};
    if (cardsAmount >= 2) return {0, 1, 1, 0, 0};
    return {0, 1, 0, 0, 0};
}

}  // namespace game
