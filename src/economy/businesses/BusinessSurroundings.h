#pragma once

/// All that the businesses ask of the cards, the rewards and the controller, and all that they
/// tell them. It is gathered here so that the rules of the rows read without them.
namespace game::surroundings {

/// The patent cards' factor on a business's profit, and their divisor of its prices.
double CardBoost(int businessId);
double CardDiscount(int businessId);
float StreakBonus();
/// False while the game is paused.
bool ProfitsAreRegistered();
/// For some seconds after a save is read, while its bonuses are earned all over again.
bool JustLoaded();

// For the deeds.
void ReportTap();
void ReportUnlocked(int businessId);
void ReportSpending(double price);
void ReportLevels(int businessId, int totalLevels);

}  // namespace game::surroundings
