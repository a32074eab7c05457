#include "core/offline/Absences.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "core/offline/OfflineProfitHandler.h"
#include "core/saving/LocalSaves.h"
#include "economy/businesses/BusinessesManager.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/boosters/SackBonusHandler.h"
#include "rewards/cards/CardsAdButtonHandler.h"
#include "rewards/daily/DailyCheckIn.h"
#include "services/notifications/NotificationHandler.h"
#include "store/dancer/AdsPanelHandler.h"

namespace game {
namespace {

using engine::Ticks;

constexpr const char* DANCER = "dancer";
constexpr const char* PIANO = "piano";
constexpr const char* SACK = "sack";
constexpr Ticks DANCER_STEP = 2 * engine::TICKS_PER_HOUR;

constexpr std::array COME_BACK_DAYS{2, 10, 30};

/// The dancer's and the piano's periods between two moments. Each step of the dancer's ends two
/// hours before the one below it.
std::vector<TimestampBonus> bonusPeriods(const AdsHandlerData& dancer, const ProfitBoosterData& piano, Ticks from,
                                         Ticks to) {
    std::vector<TimestampBonus> periods;
    Ticks end = dancer.AdExpirationTs;
    for (int multiplier = 2; from < end && multiplier <= AdsPanelHandler::MAX_AD_BONUS; ++multiplier) {
        periods.push_back({std::min(end, to), static_cast<float>(multiplier), DANCER});
        end -= DANCER_STEP;
    }
    if (const Ticks pianoEnd = piano.GetExpirationDateTime(); from < pianoEnd) {
        periods.push_back({std::min(pianoEnd, to), ProfitBoosterHandler::BOOSTER_MULTIPLIER, PIANO});
    }
    return periods;
}

/// What the rows' profit is multiplied by just now, and must be divided by to give the plain profit.
std::map<std::string, float> getActiveBonuses() {
    return {{DANCER, static_cast<float>(AdsPanelHandler::Instance().Boost())},
            {PIANO, static_cast<float>(ProfitBoosterHandler::Instance().BoosterMultiplier())},
            {SACK, SackBonusHandler::Instance().IsActiveBonus() ? SackBonusHandler::BOOST_BONUS_MULTIPLIER : 1.0f}};
}

Absences::Absence absenceSince(Ticks start) {
    const EventModeProgressData& mode = GameManager::Instance().ModeData();
    return {start, mode.businessesCollectTimestamps,
            bonusPeriods(mode.AdsData, mode.ProfitBooster, start, engine::Now())};
}

/// The sack's boost is not saved, so it counts only through a pause.
Absences::Absence absenceSincePause(Ticks start) {
    Absences::Absence absence = absenceSince(start);
    if (const Ticks sackEnd = SackBonusHandler::Instance().ActiveBonusEndTs(); start < sackEnd) {
        absence.bonuses.push_back({std::min(sackEnd, engine::Now()), SackBonusHandler::BOOST_BONUS_MULTIPLIER, SACK});
    }
    return absence;
}

}  // namespace

Absences::Absences() : offlineProfitHandler(Add<OfflineProfitHandler>("Newspaper")) {}

// The record is stamped whichever mode is saved. A mode that was left earlier shows it by a cycle that ended unpaid.
Absences::Absence Absences::AbsenceInRecord() const {
    GameManager& game = GameManager::Instance();
    Ticks start = game.progressData.lastSaveTs;
    for (const Ticks cycleEnd : game.ModeData().businessesCollectTimestamps) {
        if (cycleEnd > 0) start = std::min(start, cycleEnd - 1);
    }
    return absenceSince(start);
}

bool Absences::showOfflineProfits(const Absence& absence, bool showWindow) {
    const Ticks duration = engine::Now() - absence.start;
    if (duration <= 0) return false;
    const double profit = BusinessesManager::Instance().CalculateOfflineProfits(
        duration, absence.start, absence.collectTimestamps, absence.bonuses, getActiveBonuses());
    if (!(profit > 0)) return false;

    MoneyHandler::Instance().AddCash(profit);
    if (showWindow) {
        offlineProfitHandler.UpdateInfo(duration, InfiniteNumber(engine::Finite(profit)));
        offlineProfitHandler.Show();
    }
    return true;
}

void Absences::pause() {
    GameManager& game = GameManager::Instance();
    game.saveToCloud(false);
    schedulePlayerComeBackNotification();
    isPaused = true;
    LocalSaves::Instance().isSaveFileUnlocked = false;
    game.RegisterProfits = false;
    RegisterProfitsLastTS = engine::Now();
}

void Absences::resume() {
    if (!isPaused) return;
    LocalSaves::Instance().checkCheat(GameManager::Instance().progressData.lastSaveTs);
    isPaused = false;
    ProfitBoosterHandler::Instance().UpdateCountdown();
    AdsPanelHandler::Instance().CalculateAdBonus();

    showOfflineProfits(absenceSincePause(RegisterProfitsLastTS),
                       engine::Now() - RegisterProfitsLastTS > engine::TICKS_PER_MINUTE);
    // A change of mode may save before the rows have had a frame, and would keep the paid cycles to be paid again.
    BusinessesManager& businesses = BusinessesManager::Instance();
    businesses.SetBusinessesTimestamps(businesses.GetCollectTimestamps());
    DailyCheckIn::Instance().checkDailyReward(GameManager::Instance().progressData, false);
    CardsAdButtonHandler::Instance().CheckToUpdateAds();
}

// The rows have had one frame in which to drop the cycles that were paid as offline profit.
void Absences::OnLateUpdate() {
    GameManager& game = GameManager::Instance();
    if (isPaused || game.RegisterProfits) return;
    LocalSaves::Instance().isSaveFileUnlocked = true;
    game.RegisterProfits = true;
    // The replies that waited through the pause have been handled too, and could save nothing.
    game.saveCurrentState();
}

void Absences::OnQuit() {
    GameManager& game = GameManager::Instance();
    if (game.userErasedProgress) return;
    game.saveToCloud(false);
    schedulePlayerComeBackNotification();
}

void Absences::schedulePlayerComeBackNotification() const {
    const GameManager& game = GameManager::Instance();
    if (!game.progressData.notificationsEnabled[ProgressDataHandler::ComeBackSwitch] || !game.IsDefaultMode()) return;

    const BusinessesManager& businesses = BusinessesManager::Instance();
    const auto text = NotificationHandler::Text;
    for (std::size_t reminder = 0; reminder < COME_BACK_DAYS.size(); ++reminder) {
        const Ticks now = engine::Now();
        const Ticks duration = COME_BACK_DAYS[reminder] * engine::TICKS_PER_DAY;
        const double profit = businesses.CalculateOfflineProfits(
            duration, now, businesses.GetCollectTimestamps(),
            bonusPeriods(AdsPanelHandler::Instance().Data(), ProfitBoosterHandler::Instance().Data(), now,
                         now + duration),
            getActiveBonuses());
        const std::string message = profit > 0 ? text("notifications_offline_prefix") + " " +
                                                     InfiniteNumber(engine::Finite(profit)).ToStringMinimal() + " " +
                                                     text("notifications_offline_profit")
                                               : text("notifications_offline_noprofit");
        NotificationHandler::ScheduleNotification(static_cast<int>(duration / engine::TICKS_PER_SECOND), "Dustvale",
                                                  message, NotificationHandler::COME_BACK_IDS[reminder]);
    }
}

}  // namespace game
