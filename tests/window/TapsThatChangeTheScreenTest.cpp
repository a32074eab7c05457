#include "script/Scenario.h"
#include "support/StillTree.h"
#include "window/RealWindow.h"

#include <gtest/gtest.h>

#include <sstream>

namespace game {
namespace {

/// A tap in the real window that changes the whole screen, and the way to it.
struct Change {
    const char* name;
    std::string lines;
    const char* button;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class TapsThatChangeTheScreen : public testing::TestWithParam<Change>, public RealWindow {
protected:
    void Play(const std::string& lines) {
        std::istringstream stream(lines);
        script::Scenario(play, std::cout).Run(stream, SCENARIO_FOLDER "/inline");
    }
};

// Such a tap installs another game under the town, and brings the views up to date halfway through as it asks where
// things are. Nothing is to be drawn until a frame has run, and what is drawn then must already be whole.
TEST_P(TapsThatChangeTheScreen, DrawNothingBeforeTheNextFrameHasMadeItWhole) {
    const Change& change = GetParam();
    Play(change.lines);
    Drawings drawings;
    play.Wait(0);
    drawings.AfterAWhile();

    const engine::Vec2 at = play.Shown(change.button).Bounds().Centre();
    window.PressPointer(at);
    window.ReleasePointer(at);
    EXPECT_EQ(drawings.AfterAskingOnce(), 0);

    play.Wait(0);
    EXPECT_GT(drawings.AfterAWhile(), 0);
    const std::string drawn = StillTree(play.Tree());
    play.Wait(0);
    EXPECT_EQ(drawn, StillTree(play.Tree()));
}

const std::string IN_THE_DUEL = R"(include events/announced.inc
    tap Event/Info/Yes
    wait-for EventScene/Screen
    wait 1
    tap Event/Badge/Open)";

const std::string OFFERED_TWO_TRAILS = R"(server {"events": null}
    include common/town.inc
    wait 0.5
    patch-pref dfjaldfj /InstalledDate 5
    restart
    wait-for Game/Cloud/Sync)";

INSTANTIATE_TEST_SUITE_P(, TapsThatChangeTheScreen,
                         testing::Values(Change{"LeavingAnEvent", IN_THE_DUEL, "PopUps/PopUp/Yes"},
                                         Change{"TakingTheCloudCopy", OFFERED_TWO_TRAILS,
                                                "Game/Cloud/Sync/Cloud/Keep"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
