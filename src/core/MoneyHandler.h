#pragma once

#include "core/InfiniteNumber.h"
#include "engine/Component.h"

namespace game {

class OutlawHandler;

/// The cash ledger of the mode being played. It is paid by the businesses, pays for whatever the
/// managers report as bought, and shows the cash on the town screen.
class MoneyHandler : public engine::Component, public engine::Singleton<MoneyHandler> {
public:
    /// Counts as profit too.
    void AddCash(double addAmount);
    bool HasEnoughCash(double amount) const { return !CanSpend || Cash.Amount() >= amount; }

    /// Each of these brings an overflow back to the largest double.
    void SetCash(double newAmount);
    void SetCityProfits(double newAmount);
    void SetAreaProfits(double newAmount);
    void SetPioneersLimitedAreaProfits(double newAmount);
    void SetLifeTimeEarnings(double newAmount);
    void ResetAreaProfits();

    /// A reset that stays in the town, or at an event's milestone.
    void SoftReset(bool withGold);
    /// A move, or a restart of the town.
    void Reset(bool withGold);

    /// False while a record is being installed, so that replaying its purchases costs nothing.
    bool CanSpend = true;

    InfiniteNumber Cash;
    /// Since the game was launched.
    InfiniteNumber SessionProfits;
    InfiniteNumber LifetimeProfits;
    /// Since the player came to this town or restarted it.
    double CityProfits = 0;
    double AreaProfits = 0;
    double PioneersLimitedAreaProfits = 0;

    /// The pioneers manager keeps these three.
    double CityProfitsFromResets = 0;
    InfiniteNumber TotalCashLastReset;
    InfiniteNumber TotalCashLastGoWest;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void removeCash(double removeAmount);
    void onBoughtOutlaw(const OutlawHandler& outlaw);
};

}  // namespace game
