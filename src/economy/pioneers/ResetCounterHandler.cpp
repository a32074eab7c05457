/*
 * Keeps the map's wait, buttons and card figure up to date, on a beat of its own rather than every
 * frame. Each beat runs the cloud save and ad checks in all modes, but the estimate only in the
 * main game. The estimate turns the missing pioneers into profits, divides them by the running
 * income, and hands the seconds to DescribeWait for wording.
 */
#include "economy/pioneers/ResetCounterHandler.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/saving/CloudSync.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/pioneers/PioneersWindow.h"
#include "store/shop/IAPAdToGold.h"

namespace game {
namespace {

constexpr engine::Ticks PERIOD = engine::TICKS_PER_SECOND / 2;

// The profits still needed are the difference between two totals, for the area's pioneers with and
// without the missing ones. With no income the division yields infinity or NaN, which DescribeWait
// catches.
double secondsToTarget(const PioneersManager& pioneers) {
    const double missing = pioneers.currentData.TargetPioneers.Amount() - pioneers.GetRawClaim();
    return (RoughProfitsForPioneers(pioneers.AreaPioneers + missing) - RoughProfitsForPioneers(pioneers.AreaPioneers)) /
           BusinessesManager::Instance().GetProfitsPerSecondForRunningBusinesses();
}

}  // namespace

std::string DescribeWait(double seconds) {
    constexpr double LONGEST =
        static_cast<double>(std::numeric_limits<engine::Ticks>::max()) / engine::TICKS_PER_SECOND;
    // Must come before any conversion: beyond LONGEST the seconds would not fit in Ticks.
    if (!std::isfinite(seconds) || seconds > LONGEST) return GetText("map_remainingtime_infinity");

    const auto whole = [](double count) { return std::to_string(static_cast<int>(count)); };
    const double days = seconds / (24 * 60 * 60);
    if (days <= 15) return engine::FormatCountdown(engine::FromSeconds(seconds));
    // From here on the fraction is cut off: 300 days become 10 months, and 1100 days become 3
    // years.
    if (days < 270) return GetText("map_remainingtime_days_dyn", {whole(days)});
    if (days < 1095) return GetText("map_remainingtime_months_dyn", {whole(days / 30)});
    if (days / 365 <= 999) return GetText("map_remainingtime_years_dyn", {whole(days / 365)});
    return GetText("map_remainingtime_fullyears");
}

void ResetCounterHandler::OnUpdate() {
    const engine::Ticks now = engine::Now();
    // A clock that was turned back must not stop the count.
    if (now >= lastCalculation && now - lastCalculation <= PERIOD) return;
    lastCalculation = now;

    CloudSync::Instance().CheckUserLastSave();
    IAPAdToGold::CheckLastAdNotification();
    if (GameManager::Instance().IsDefaultMode()) estimate();
}

void ResetCounterHandler::estimate() {
    const PioneersManager& pioneers = PioneersManager::Instance();
    const bool finished = pioneers.currentData.CityIndex == GameProgressStatics::LAST_CITY_INDEX;
    // In the last town readiness is not even asked for, so the ending text wins over the ready
    // one.
    const bool ready = !finished && pioneers.CanReset();

    window.endingBtn.SetActive(finished);
    window.resetBtn.SetActive(!finished);
    window.goWestBtn.SetActive(!finished);
    window.cardsProgress.SetActive(ready);
    if (finished) {
        window.showTimeTxt.SetKey("map_remainingtime_end");
    } else if (ready) {
        window.showTimeTxt.SetKey("map_remainingtime_ready");
        window.cardsProgress.ShowEarned();
    } else {
        window.showTimeTxt.SetText(DescribeWait(secondsToTarget(pioneers)));
    }
}

}  // namespace game
