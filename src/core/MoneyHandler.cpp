#include "core/MoneyHandler.h"

#include "engine/Maths.h"

namespace game {

using engine::Finite;

void MoneyHandler::OnCreate() {
    // WIRE(core): the ledger's six subscriptions, which core makes once the managers are on main
}

void MoneyHandler::OnUpdate() {
    // WIRE(core): cashMashine.SetAmount(Cash.ToStringMinimal("N2", false, 2));
}

void MoneyHandler::AddCash(double addAmount) {
    SetCash(Cash.Amount() + addAmount);
    SessionProfits.SetAmount(Finite(SessionProfits.Amount() + addAmount));
    SetCityProfits(CityProfits + addAmount);
    SetAreaProfits(AreaProfits + addAmount);
    SetLifeTimeEarnings(LifetimeProfits.Amount() + addAmount);
    SetPioneersLimitedAreaProfits(PioneersLimitedAreaProfits + addAmount);
}

void MoneyHandler::removeCash(double removeAmount) {
    if (!CanSpend) return;
    Cash.RemoveAmount(std::trunc(removeAmount));
    // WIRE(core): CursorHandler SpawnBuyParticle
}

void MoneyHandler::SetCash(double newAmount) {
    Cash.SetAmount(Finite(newAmount));
}

void MoneyHandler::SetCityProfits(double newAmount) {
    CityProfits = Finite(newAmount);
}

void MoneyHandler::SetAreaProfits(double newAmount) {
    AreaProfits = Finite(newAmount);
}

void MoneyHandler::SetPioneersLimitedAreaProfits(double newAmount) {
    PioneersLimitedAreaProfits = Finite(newAmount);
}

void MoneyHandler::SetLifeTimeEarnings(double newAmount) {
    LifetimeProfits.SetAmount(Finite(newAmount));
}

void MoneyHandler::ResetAreaProfits() {
    AreaProfits = 0;
    PioneersLimitedAreaProfits = 0;
}

void MoneyHandler::SoftReset(bool withGold) {
    if (!withGold) Cash = {};
}

void MoneyHandler::Reset(bool withGold) {
    SoftReset(withGold);
    CityProfits = 0;
}

}  // namespace game
