#pragma once

#include <array>

namespace game {

/// An overflow or an undefined result reads as the largest double, so neither reaches a save.
double Capped(double value);

/// The main game's curve and its near inverse: pioneers grow as profits to the power 7/16.
double PioneersForProfits(double profits);
double ProfitsForPioneers(double pioneers);
/// By the curve's leading term alone, which is near enough for a countdown. It may be infinite.
double RoughProfitsForPioneers(double pioneers);

/// An event's curve, on which pioneers grow with the logarithm of its profits.
struct EventCurve {
    float Constant_A = 1;
    float Constant_B = 100;
    float Constant_C = 4;
    float Constant_K = 20;
    float Constant_L = 2;
    float Constant_M = 6;

    double PioneersForProfits(double profits) const;
    double ProfitsForPioneers(double pioneers) const;
    /// The target of a town after the first, out of that many. The last town's is out of reach.
    double Target(int town, int townCount) const;
};

/// How a claim divides in a town with that share of settlers.
double PioneersOfClaim(double claim, float settlerShare);
double SettlersOfClaim(double claim, float settlerShare);

/// From 0 to 5, by how many times over the town's target was met.
int CardsForOvershoot(double ratio);
/// The weights of Master, Plain, Special, Unique and triple cards in a draw of that many.
std::array<int, 5> GetCardProbabilitiesFromReset(int cardsAmount);

}  // namespace game
