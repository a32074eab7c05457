/*
 * Presses a real window's pointer over the tutorial's spotlight and checks that the press buys one
 * level and sounds one click. A short script first brings the game to the step that asks for
 * another level. The press and the release are then sent separately, with game time between them,
 * so that a purchase on each would show.
 */
#include "economy/businesses/BusinessesManager.h"
#include "script/Scenario.h"
#include "window/RealWindow.h"

#include <gtest/gtest.h>

#include <sstream>

namespace game {
namespace {

class Hold : public testing::Test, public RealWindow {
protected:
    void Play(const std::string& lines) {
        std::istringstream stream(lines);
        script::Scenario(play, std::cout).Run(stream, SCENARIO_FOLDER "/inline");
    }

    static int levels() { return BusinessesManager::Instance().Row(0).LevelCount(); }
    int clicksHeard() { return play.CurrentDevice().audio.Count("click"); }
};

// The tutor's spotlight passes the finger on to the buy button, which buys as it is pressed.
TEST_F(Hold, ATapThroughTheTutorsSpotlightBuysOnceAndIsHeardOnce) {
    Play(R"(include tutorial/arrive.inc
            patch-pref dfjaldfj /eventModeProgressData/default/cash 700
            restart
            include tutorial/arrive.inc
            tap Tutorial/Overlay/Background
            wait-for Tutorial/Overlay/Arrow
            tap Businesses/Rows/0/Open/Tap
            wait-for Tutorial/Overlay/Text *honest money*
            tap Tutorial/Overlay/Background
            wait-for Tutorial/Overlay/Text *another level*)");
    // The script's own taps may have clicked already, so only the difference from this count is
    // judged.
    const int heard = clicksHeard();
    const engine::Vec2 at = play.Shown("Businesses/Rows/0/Open/Buy").Bounds().Centre();
    window.PressPointer(at);
    play.Wait(0.1);
    window.ReleasePointer(at);
    play.Wait(0.1);
    EXPECT_EQ(levels(), 2);
    EXPECT_EQ(clicksHeard() - heard, 1);
}

}  // namespace
}  // namespace game
