/*
 * Plays by throwing weighted dice for one deed at a time, until the game's clock has run for the
 * days asked. A deed works the controls, or meddles with the clock, the connection, the device or
 * the saved record, and an inspection follows it. All chance comes from one seeded generator, so
 * one draw more or less shifts what follows for the same seed. Deeds are noted in a short trail,
 * and a failure leaves as an exception for the caller to report beside it.
 */
#include "soak/Tapper.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MainScene.h"
#include "core/MoneyHandler.h"
#include "core/saving/LocalSaves.h"
#include "engine/Log.h"
#include "script/Window.h"
#include "soak/Garble.h"
#include "soak/Inspection.h"
#include "store/ShopManager.h"

#include <numeric>

namespace soak {
namespace {

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

constexpr std::array TYPED_TEXTS{"",       " ",     "Annie", "annie@example.org", "sarsaparilla", "HOWDY",
                                 "GOWEST", "<b>'%", "-1",    "Pioneer1",          "سلام 12",      "99999999999"};

// Turns each run of digits into one "#", so that the rows of a list count as one kind of control:
// "Rows/12/Buy" and "Rows/3/Buy" both give "Rows/#/Buy".
std::string withoutNumbers(std::string_view path) {
    std::string general;
    for (const char letter : path) {
        const bool isDigit = letter >= '0' && letter <= '9';
        if (!isDigit || !general.ends_with('#')) general += isDigit ? '#' : letter;
    }
    return general;
}

}  // namespace

void Tapper::Run(double days) {
    const engine::Ticks end = play.Clock().Now() + engine::FromSeconds(days * DAY);
    while (play.Clock().Now() < end) step();
    // The run must also end in a state from which the main scene can be reached.
    findTheWayOut();
}

void Tapper::step() {
    static constexpr std::array<Whim, 12> WHIMS{{{1500, &Tapper::TapSomething},
                                                 {60, &Tapper::pressBack},
                                                 {200, &Tapper::linger},
                                                 {20, &Tapper::goAway},
                                                 {6, &Tapper::relaunch},
                                                 {1, &Tapper::setClockWrong},
                                                 {16, &Tapper::changeConnection},
                                                 {30, &Tapper::spoilReply},
                                                 {1, &Tapper::changeDevice},
                                                 {40, &Tapper::strikeItRich},
                                                 {1, &Tapper::jumpToAnotherTown},
                                                 {10, &Tapper::findTheWayOut}}};
    const auto add = [](int sum, const Whim& whim) { return sum + whim.weight; };
    int roll = random.Range(0, std::accumulate(WHIMS.begin(), WHIMS.end(), 0, add));
    // Takes each weight off the roll until it falls below zero, so it relies on going through the
    // list in order. The weights add up to 1885. A roll of 1570 leaves 70 after the taps and 10
    // after the back key, and the 200 of linger take it below zero. The sum is worked out afresh,
    // so a weight can change alone.
    const auto chosen = std::ranges::find_if(WHIMS, [&roll](const Whim& whim) { return (roll -= whim.weight) < 0; });
    (this->*chosen->act)();
    inspect();
}

void Tapper::inspect() {
    engine::App& app = play.Game();
    if (script::Window* window = play.GetWindow()) window->CheckViews();
    // Garbled replies may rightly leave odd texts and figures behind, so then only the window's
    // own check counts.
    if (withRubbish) return;
    InspectScreen(app);
    InspectRecord();
    const std::string& error = play.CurrentDevice().log.lastError;
    if (error.starts_with("Unusable reply") || error.starts_with("Something went wrong")) throw script::Failure(error);
}

void Tapper::findTheWayOut() {
    constexpr int PATIENCE = 400;
    note("# looking for the way out");
    for (int tries = 0; tries < PATIENCE; ++tries) {
        const engine::Node* cover = FrontCover(play.Game());
        if (!cover && play.Game().SceneName() == game::MAIN_SCENE) return;
        // Only the server can give back a game that another device has taken over.
        if (cover && cover->Name() == "Idle") mendConnection();

        // The second draw is made only when the first fails, so of nine tries about three press
        // back, two skip five seconds and four work a control. The waiting lets things that close
        // by themselves do so.
        if (oneIn(3)) {
            pressBack();
        } else if (oneIn(3)) {
            note("skip 5");
            play.Skip(5);
        } else {
            TapSomething();
        }
        inspect();
    }
    const engine::Node* cover = FrontCover(play.Game());
    throw script::Failure("There is no way out of " + (cover ? cover->Path() : play.Game().SceneName()));
}

engine::Control* Tapper::pickControl() {
    constexpr int CANDIDATES = 3;
    const std::vector<engine::Control*> controls = UsableControls(play.Game());
    if (controls.empty()) return nullptr;

    std::array<engine::Control*, CANDIDATES> candidates{};
    for (engine::Control*& candidate : candidates) candidate = PickFrom(controls, random);
    // The least worked of three random picks wins, and the first of them on a tie. Rare controls
    // get their turn this way, while a common one can still come up, since the same control may be
    // picked three times.
    return *std::ranges::min_element(candidates, {},
                                     [this](const auto* one) { return timesTapped[withoutNumbers(one->Path())]; });
}

// Only a Miss is forgiven. Any other exception goes on to the caller and ends the run.
void Tapper::TapSomething() {
    const engine::Control* control = pickControl();
    if (!control) return linger();
    const std::string path = control->Path();
    // Counted before the attempt, so a control that keeps being missed loses its favour like one
    // that was worked.
    ++timesTapped[withoutNumbers(path)];
    try {
        if (control->Kind() == "slider") {
            const float value = random.Range(0.0f, 1.0f);
            note(fmt::format("slide {} {}", path, value));
            play.Slide(path, value);
        } else if (control->Kind() == "input") {
            const char* text = PickFrom(TYPED_TEXTS, random);
            note(fmt::format("type {} {}", path, text));
            play.Type(path, text);
        } else if (oneIn(10)) {
            // Long enough, now and then, for a buy button to run through the cash.
            const double seconds = anyBetween(0.1, 8);
            note(fmt::format("hold {} {}", path, seconds));
            play.Hold(path, seconds);
        } else {
            note("tap " + path);
            play.Tap(path);
        }
    } catch (const script::Miss& miss) {
        // Things move and float over each other, and a finger misses too.
        note(fmt::format("# {}", miss.what()));
    }
}

void Tapper::pressBack() {
    note("key back");
    play.PressKey(engine::Key::Back);
}

void Tapper::linger() {
    const bool frameByFrame = oneIn(3);
    const double seconds = frameByFrame ? anyBetween(0.05, 0.7) : anyBetween(0.3, 400);
    note(fmt::format("{} {}", frameByFrame ? "wait" : "skip", seconds));
    frameByFrame ? play.Wait(seconds) : play.Skip(seconds);
}

void Tapper::goAway() {
    // Mostly up to ten hours, and one time in ten up to three days.
    const double seconds = anyBetween(5, oneIn(10) ? 3 * DAY : 10 * HOUR);
    note(fmt::format("away {}", seconds));
    play.Away(seconds);
}

void Tapper::relaunch() {
    const bool crash = oneIn(3);
    const double seconds = anyBetween(1, DAY);
    note(fmt::format("{}, and {} seconds pass", crash ? "kill" : "quit", seconds));
    crash ? play.Kill() : play.Quit();
    // The time passes while the game is closed, so the launch has to deal with the gap.
    play.Clock().Advance(engine::FromSeconds(seconds));
    play.Launch();
}

void Tapper::setClockWrong() {
    engine::Ticks& error = play.CurrentDevice().clock.error;
    // Nothing is saved until the true time has caught up with a clock that was ahead, so years are rare.
    const double change = anyBetween(10, oneIn(8) ? 3000 * DAY : DAY) * (oneIn(2) ? 1 : -1);
    // Goes back and forth: a right clock is set wrong, and a wrong one is put right whatever
    // change was drawn.
    error = error == 0 ? engine::FromSeconds(change) : 0;
    note(fmt::format("# the clock is out by {} seconds", error / engine::TICKS_PER_SECOND));
}

void Tapper::changeConnection() {
    // Mending first keeps faults from piling up on the device in use. Four of the sixteen rolls
    // then break something, so three times in four the connection stays good.
    mendConnection();
    switch (random.Range(0, 16)) {
        case 0: play.CurrentDevice().cable.pluggedIn = false; return note("offline on");
        case 1: play.Wire().serverIsDown = true; return note("server down");
        case 2: play.Wire().Hold(""); return note("# the server hangs");
        case 3: play.Server().Override(R"({"maintenance": true})"); return note("# the server is closed");
        default: return;
    }
}

void Tapper::mendConnection() {
    note("# the connection is good");
    play.CurrentDevice().cable.pluggedIn = true;
    play.Wire().serverIsDown = false;
    play.Wire().Release();
    play.Server().Override(R"({"maintenance": false})");
}

void Tapper::spoilReply() {
    play.Wire().StopMeddling();
    if (withRubbish) {
        note("# the next replies are garbled");
        for (int left = 3; left > 0; --left) {
            // Each rewrite owns a generator forked from the seeded one. It can draw whenever its
            // reply arrives without disturbing the order of the tapper's own draws.
            play.Wire().Rewrite("", [chance = random.Fork()](engine::Json& reply) mutable { Garble(reply, chance); });
        }
    } else if (oneIn(2)) {
        note("# the next reply is lost");
        play.Wire().Drop("");
    } else {
        note("# the next request arrives twice");
        play.Wire().Repeat("");
    }
}

void Tapper::changeDevice() {
    const char* name = oneIn(3) ? "spare" : "main";
    note(fmt::format("device {}", name));
    play.UseDevice(name);
    // The device drawn may be the one in use or one left running, and a second launch is not
    // wanted there.
    if (!play.CurrentDevice().IsRunning()) play.Launch();
    // Should the player sign in, it is as the same person on both.
    play.EditPreferences([](engine::Preferences& prefs) { prefs.SetString("socialNetworkUser", "annie"); });
}

// Honest play would take months to get anywhere.
void Tapper::strikeItRich() {
    if (!game::GameManager::TryInstance()) return;
    game::MoneyHandler& money = game::MoneyHandler::Instance();
    // The 10 gives a player without profits something as well: from 10 up to 100,000 cash. The cap
    // keeps a single windfall within what a double can hold, which ends near 1.8e308.
    const double cash = std::min((money.CityProfits + 10) * anyBetween(1, 1e4), 1e300);
    const int gold = oneIn(4) ? random.Range(1, 3000) : 0;
    note(fmt::format("# a windfall of {} cash and {} gold", cash, gold));
    money.AddCash(cash);
    if (gold > 0) game::ShopManager::Instance().GrantFreeGold(gold);
}

void Tapper::jumpToAnotherTown() {
    constexpr int LAST = game::GameProgressStatics::LAST_CITY_INDEX;
    // One time in five it is the town just before the last index, and otherwise any from 1 up to
    // that same town.
    const int town = oneIn(5) ? LAST - 1 : random.Range(1, LAST);
    note(fmt::format("quit, and move to town {}", town));
    play.Quit();
    play.EditPreferences([town](engine::Preferences& prefs) {
        // With nothing saved yet there is no record to move, and the game just starts again.
        if (!prefs.HasKey(game::LocalSaves::LAST_SAVE)) return;
        engine::Json record = engine::ParseJson(prefs.GetString(game::LocalSaves::LAST_SAVE));
        record["eventModeProgressData"][game::DEFAULT_EVENT_MODE]["cityIndex"] = town;
        prefs.SetString(game::LocalSaves::LAST_SAVE, engine::WriteJson(record));
    });
    play.Launch();
}

// Spreads the draw evenly over the ratio and not the difference. From 5 to 36,000 seconds, a draw
// of 0.5 gives 5 times the root of 7200, about 424, where an even spread would give some 18,000.
// Both bounds must be above zero.
double Tapper::anyBetween(double least, double most) {
    return least * std::pow(most / least, random.Range(0.0f, 1.0f));
}

// Taps, holds and launches are noted before they are done, so when one of them throws, the trail
// ends with the culprit. Past 40 deeds the oldest goes.
void Tapper::note(std::string deed) {
    constexpr std::size_t REMEMBERED = 40;
    engine::LogInfo("tapper: {}", deed);
    if (trail.size() == REMEMBERED) trail.pop_front();
    trail.push_back(std::move(deed));
}

std::string Tapper::Trail() const {
    return fmt::format("{}\n", fmt::join(trail, "\n"));
}

}  // namespace soak
