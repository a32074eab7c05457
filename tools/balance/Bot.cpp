#include "balance/Bot.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "core/moves/EventMoves.h"
#include "core/moves/Restarts.h"
#include "core/moves/TownMoves.h"
#include "core/saving/LocalSaves.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/io/Files.h"
#include "events/EventCalendar.h"
#include "events/EventModeSwitch.h"
#include "ui/windows/WindowHandlerBase.h"

namespace balance {
namespace {

using namespace game;

/// The wait between two looks, and the wait for something big, as shares of the doubling time.
constexpr double WAIT_SHARE = 0.2;
constexpr double PATIENCE_SHARE = 0.3;
/// In each wait the bot glances up this often, to tap idle rows and to see whether it can move.
constexpr int GLANCES = 4;
constexpr double SHORTEST_GLANCE = 1;
/// Any cycle up to this long is put up with.
constexpr double SHORT_CYCLE = 30;
/// A visitor would not leave a town that has no managers yet, so makes no move this late in a visit.
constexpr double TIME_TO_SETTLE = 2 * MINUTE;
constexpr double SERVER_PATIENCE = 10;
constexpr std::string_view MOVIE = "Game/Moves/Movie/Video";

double income() {
    return BusinessesManager::Instance().GetProfitAmountForDuration(false, 1);
}

/// How long it would take to earn the town's profits over again. It sets the pace of play.
double doublingTime() {
    return income() > 0 ? MoneyHandler::Instance().CityProfits / income() : 0;
}

/// The game holds a number that has overflowed at the largest double, or at a tenth of it.
void checkNumbers() {
    const PioneerData& pioneers = PioneersManager::Instance().currentData;
    for (const double number : {MoneyHandler::Instance().LifetimeProfits.Amount(), income(), pioneers.Held(),
                                pioneers.ClaimPioneers.Amount(), pioneers.TargetCash.Amount()}) {
        if (!(number < std::numeric_limits<double>::max() / 10)) {
            throw script::Failure(fmt::format("A number has overflowed in town {}", CurrentTown() + 1));
        }
    }
}

}  // namespace

Bot::Bot(Habits newHabits) : habits(std::move(newHabits)), shopper(play, habits.doesWithout) {
    play.Wait(1);
    awaitVisit();
}

void Bot::SkipTo(int town) {
    if (town == 0) return;
    play.EditPreferences([town](engine::Preferences& preferences) {
        engine::Json record = engine::ParseJson(preferences.GetString(LocalSaves::LAST_SAVE));
        engine::Json& mode = record.at("eventModeProgressData").at(DEFAULT_EVENT_MODE);
        mode.at("cityIndex") = town - 1;
        mode.at("cityProfits") = ProfitsForPioneers(engine::AsDouble(mode.at("pioneersTarget")) + 1);
        preferences.SetString(LocalSaves::LAST_SAVE, engine::WriteJson(record));
    });
    play.Restart();
    play.Wait(1);
    moveOn();
}

double Bot::JoinEvent(const std::string& code) {
    engine::Json calendar = engine::ParseJson(engine::ReadResource("server/server.json")).at("events");
    const auto entry = std::ranges::find(calendar.at("rotation"), code,
                                         [](const engine::Json& event) { return engine::AsText(event.at("code")); });
    const engine::Ticks midnight = play.Clock().Now() / engine::TICKS_PER_DAY * engine::TICKS_PER_DAY;
    calendar["rotation"] = engine::Json::array({*entry});
    calendar["firstStart"] = wire::FormatDateTime(midnight);
    play.Server().Override(engine::WriteJson({{"events", calendar}}));

    GameManager::Instance().saveToCloud(false);
    waitUntil([&] { return AnnouncedEvent() == code && IsEventRunning(); }, "No news of " + code);
    EventModeSwitch::Instance().JoinEvent(code);
    waitUntil([] { return !GameManager::Instance().IsDefaultMode(); }, "No way into " + code);
    play.Skip(SHORTEST_GLANCE);
    WindowHandlerBase::HideAll();
    return engine::ToSeconds(midnight) + engine::AsDouble(calendar.at("runDays")) * DAY - now();
}

Stay Bot::PlayTown(double limit) {
    const double arrival = now();
    Stay stay{.town = CurrentTown()};
    engine::Object listener;
    const auto note = [&](std::optional<double>& first) { first = first.value_or(now() - arrival); };
    BusinessesManager::Instance().LevelUpPreEvent.Subscribe(
        listener, [&](BusinessHandler&, double) { note(stay.firstPurchase); });
    OutlawsManager::Instance().BoughtEvent.Subscribe(listener, [&] { note(stay.firstManager); });

    while (now() - arrival < limit && !(stay.finished = isReadyToMove())) {
        lookAround(now() - arrival, arrival + limit);
        if (visitLeft() <= 0 && now() - arrival < limit) awaitVisit();
    }
    checkNumbers();
    stay.seconds = now() - arrival;
    stay.profits = MoneyHandler::Instance().CityProfits;
    stay.claim = PioneersManager::Instance().currentData.ClaimPioneers.Amount();
    if (stay.finished) moveOn();
    return stay;
}

double Bot::now() {
    return engine::ToSeconds(play.Clock().Now());
}

void Bot::waitUntil(const std::function<bool()>& isDone, const std::string& complaint) {
    for (const double since = now(); !isDone(); play.Skip(SHORTEST_GLANCE)) {
        if (now() - since > SERVER_PATIENCE) throw script::Failure(complaint);
    }
}

double Bot::visitLeft() {
    return habits.visitHours.empty() ? std::numeric_limits<double>::infinity() : visitEnd - now();
}

void Bot::awaitVisit() {
    if (!habits.visitHours.empty()) {
        const double timeOfDay = std::fmod(now(), DAY);
        const auto next = std::ranges::upper_bound(habits.visitHours, timeOfDay / HOUR, std::less<double>());
        const double start = next == habits.visitHours.end() ? DAY + habits.visitHours.front() * HOUR : *next * HOUR;
        play.Away(start - timeOfDay);
        visitEnd = now() + habits.visitSeconds;
        play.Skip(1);
    }
    WindowHandlerBase::HideAll();
}

bool Bot::isReadyToMove() {
    const PioneersManager& pioneers = PioneersManager::Instance();
    return pioneers.CanReset() && visitLeft() >= TIME_TO_SETTLE &&
           (habits.cardsWanted == 0 || pioneers.CalculateCardsEarnedForReset() >= habits.cardsWanted);
}

void Bot::lookAround(double elapsed, double deadline) {
    // Writing the save after every press would take most of the run.
    const SavesHeld held;
    const double stayed = std::min(elapsed, habits.visitSeconds > 0 ? habits.visitSeconds - visitLeft() : elapsed);
    shopper.Shop(PATIENCE_SHARE * std::min(stayed, doublingTime()), std::max(SHORT_CYCLE, stayed));

    const double wait = WAIT_SHARE * std::min(stayed, doublingTime());
    const double glance = std::max(wait / GLANCES, SHORTEST_GLANCE);
    const double end = std::min(now() + wait, deadline);
    do {
        play.Skip(glance);
        shopper.StartIdleRows();
    } while (now() < end && visitLeft() > 0 && !isReadyToMove());

    // Before a long absence no cycle is too long, and cash in hand earns nothing.
    if (visitLeft() <= 0) {
        for (int round = 0; round < 2; ++round) shopper.Shop(0, HOUR);
    }
}

void Bot::moveOn() {
    const int town = CurrentTown();
    GameManager::Instance().IsDefaultMode() ? TownMoves::Instance().RequestFreeReset()
                                            : EventMoves::Instance().CheckGoWestEvent(false);
    waitUntil([&] { return CurrentTown() != town || play.IsShown(MOVIE); },
              fmt::format("No way out of town {}", town + 1));
    hasSeenOutro = hasSeenOutro || (play.IsShown(MOVIE) && play.TextOf(MOVIE).ends_with("outro.mp4"));
    WindowHandlerBase::HideAll();
    play.Skip(SHORTEST_GLANCE);
}

}  // namespace balance
