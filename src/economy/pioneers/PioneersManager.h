#pragma once

#include "core/ManagerBase.h"
#include "economy/pioneers/CityPioneers.h"
#include "economy/pioneers/PioneerCurves.h"
#include "economy/pioneers/PioneerData.h"
#include "economy/pioneers/PioneerFigures.h"

namespace game {

class MenuButton;
class PioneersWindow;
class PopUpResetHandler;

/// Keeps count of the pioneers that the town's profits have drawn, and claims them at a reset: some
/// as pioneers, who can be spent, and the rest as settlers, who cannot. Both raise every profit.
/// Once the claim meets the town's target the player may move west, and the badge says so.
class PioneersManager : public ManagerNotificationBase, public engine::Singleton<PioneersManager> {
public:
    PioneersManager();

    /// Starts the current mode's pioneers afresh, in its first town.
    void Init();
    /// Takes the towns, the curve and the bonuses of the economy that is installed, and nothing else.
    void TakeUpTables();
    void SetCityData(int newCityIndex, double newPioneersTarget, double newSupporters,
                     std::vector<double> citiesSupporters);
    /// Only ever grows the list.
    void CreateCitiesSupporters(int newLength);
    void ForceCheck();
    void ForceCheckOnLoad();
    void HideMap();

    void SoftReset(bool withGold) override;
    void SoftRestart() override;
    void Reset(bool withGold) override;
    void ResetEvent(bool withGold) override;
    void GoWestEvent(bool withGold) override;
    /// Follows Reset when the move has entered a new area.
    void ResetArea();
    /// Comes before SoftRestart.
    void ResetCityProgress();

    void UpdateClaimPioneers();
    void UpdateClaimPioneersEvent();
    bool CanReset() const { return currentData.TargetPioneers <= currentData.ClaimPioneers; }
    /// The claim before it is cut to a whole number and stopped at 0.
    double GetRawClaim() const;
    /// A share of 0 reads as 1.
    float GetSettlersPercentageOfCurrentCity() const;
    float GetSettlersPercentageOfCurrentCityEvent() const;
    double GetPioneersOnReset() const;
    double GetSettlersOnReset() const;
    double GetPioneersOnResetEvent() const;
    double GetSettlersOnResetEvent() const;
    int CalculateCardsEarnedForReset() const;

    /// The factor on every profit.
    double GetPioneersEffectiveness() const;
    void ImproveInvestorEffectiveness(float modifier);

    const InfiniteNumber& GetPioneersAvailable() const { return currentData.CurrentPioneers; }
    bool HasEnoughPioneers(double amount) const { return !CanSpend || GetPioneersAvailable().Amount() >= amount; }
    void SacrificePioneers(double amount);

    /// Pioneers, settlers or the bonus per pioneer have changed.
    engine::Event<> OnPioneersChanged;

    /// False while a record is installed, so that replayed purchases cost nothing.
    bool CanSpend = true;
    PioneerData currentData;
    /// What the curve gives for everybody held and the town's profits together.
    double AreaPioneers = 0;
    /// The pioneers claimed since the last move.
    double AreaPioneersFromResets = 0;

    /// TakeUpTables takes these two from the economy that is installed.
    CityPioneersList cityPioneerData;
    EventCurve eventCurve;

    PioneerFigures figures;

    PioneersWindow& window;
    PopUpResetHandler& resetPopUp;
    MenuButton& openBtn;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void updateClaim();
    void setClaim(double rawClaim);
    double countedCityProfits() const;
    double claimedInCity() const;

    void resetInTown(bool keepBonus);
    void claim();
    void claimEvent();
    void welcome(double pioneers, double settlers);
    void leaveTown();
    int firstTownOfArea() const;
    void setTarget(double target);
    void setTargetCash(double pioneersToReach);
    void lowerTargetByClaim();
    void finishReset(bool keepBonus);
    void reportMilestones() const;

    void onWindowShown();
    void showCurrentPage();
    void updateTexts();
    void updateClaimText();

    /// Until the map has been opened once, a possible move always lights the badge.
    bool firstForceCheck = true;
    double nextCalculationTS = 0;
};

}  // namespace game
