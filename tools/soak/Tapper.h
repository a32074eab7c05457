#pragma once

#include "script/Playground.h"

#include <deque>

namespace soak {

/// Plays at random, as no player would and some player will: taps, absences, restarts, crashes, wrong
/// clocks and lost connections. The same seed gives the same run. It throws a Failure at an escaped
/// exception, at anything that Inspection.h objects to, and at a window that it cannot get out of.
class Tapper {
public:
    Tapper(script::Playground& playground, std::uint64_t seed) : play(playground), random(seed) {}

    /// Until that much time has passed in the game.
    void Run(double days);
    /// Works one control, favouring those that it has worked least.
    void TapSomething();

    /// The latest things done, one to a line.
    std::string Trail() const;
    /// By a control's path, with "#" for each number in it.
    const std::map<std::string, int>& TimesTapped() const { return timesTapped; }

    /// The server's replies are garbled now and then. What the screen and the record hold is then not judged.
    bool withRubbish = false;

private:
    struct Whim {
        int weight;
        void (Tapper::*act)();
    };

    void step();
    void inspect();
    void findTheWayOut();
    engine::Control* pickControl();

    void pressBack();
    void linger();
    void goAway();
    void relaunch();
    void setClockWrong();
    void changeConnection();
    void spoilReply();
    void changeDevice();
    void strikeItRich();
    void jumpToAnotherTown();

    void mendConnection();
    bool oneIn(int times) { return random.Range(0, times) == 0; }
    /// As likely to be small as large.
    double anyBetween(double least, double most);
    void note(std::string deed);

    script::Playground& play;
    engine::Random random;
    std::map<std::string, int> timesTapped;
    std::deque<std::string> trail;
};

}  // namespace soak
