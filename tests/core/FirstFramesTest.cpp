#include "app/InProcessHttp.h"
#include "core/GameManager.h"
#include "engine/Json.h"
#include "map_editor/MapEditor.h"
#include "support/GameTest.h"
#include "support/StillTree.h"

#include <fmt/format.h>

#include <optional>

namespace game {
namespace {

class ChangesOfScene;

/// A new scene, or a new screen in the main scene, and the way to it.
struct Change {
    const char* name;
    /// Play up to the change, and the change itself as a player makes it.
    std::string lines;
    /// Part of the new scene or screen, which shows once it has come.
    const char* marker;
    /// What the server or a tool does after the lines.
    void (ChangesOfScene::*then)() = nullptr;
    /// A widget whose content is a download of its own, which comes when it comes, as a picture from the network
    /// does. Its line is left out of the comparison.
    const char* downloaded = nullptr;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class ChangesOfScene : public GameTest, public testing::WithParamInterface<Change> {
public:
    /// The reply to the next save installs the game as it stands, with $500 in the town.
    void InstallARecordFromTheServer() {
        engine::Json record = engine::ParseJson(GameManager::Instance().progressData.ToJsonStr());
        record["eventModeProgressData"]["default"]["cash"] = 500;
        Wire().Amend("player/save", {{"forceLoad", record}});
        GameManager::Instance().saveToCloud(false);
    }

    /// On a server that serves it the pages of the map, which it loads the first of as it starts.
    void OpenTheMapEditor() {
        const platform::Installation& installed = CurrentDevice().Installed();
        server::Settings settings{.resourceFolder = installed.resources.Root(),
                                  .credentials = app::CredentialsOf(installed.settings)};
        settings.devTools = true;
        devServer.emplace(settings, Clock());
        const std::string origin(wire::IN_PROCESS_ORIGIN);
        UseServer(origin, *devServer, [] {});
        LaunchScene([origin](engine::Node& scene) {
            scene.Add<editor::MapEditor>("Editor", origin + std::string(wire::API_PATH),
                                         origin + std::string(wire::ASSETS_PATH));
        });
    }

private:
    std::optional<app::InProcessHttp> devServer;
};

// A frame is drawn once everything in it has had an update, and by the next nothing should have moved but what
// always moves: neither a label that is still empty, nor a button lit that will not be, nor last screen's figures.
TEST_P(ChangesOfScene, TheFirstFrameDrawnOfANewSceneOrScreenIsWhole) {
    constexpr int MOST_FRAMES = 60 * engine::App::FRAMES_PER_SECOND;
    const Change& change = GetParam();
    if (!change.lines.empty()) Play(change.lines);
    if (change.then) (this->*change.then)();
    for (int frame = 0; !(IsShown(change.marker) && Game().IsSettled()); ++frame) {
        ASSERT_LT(frame, MOST_FRAMES) << change.marker << " did not come";
        Wait(0);
    }
    const std::string drawn = StillTree(Tree(), change.downloaded);
    Wait(0);
    EXPECT_EQ(drawn, StillTree(Tree(), change.downloaded));
}

std::string joining(const char* firstStart) {
    return fmt::format(R"(server {{"events": {{"firstStart": "{} 00:00:00"}}}}
                          include events/announced.inc
                          tap Event/Info/Yes)",
                       firstStart);
}

std::string inEvent(const char* firstStart) {
    return joining(firstStart) + "\n wait-for EventScene/Screen\n wait 1\n";
}

std::string leaving(const char* firstStart) {
    return inEvent(firstStart) + "tap Event/Badge/Open\n tap PopUps/PopUp/Yes";
}

/// In town, with the target met, 5000 gold and the offer of a move open.
const std::string OFFERED_A_MOVE = R"(include common/town.inc
    patch-pref dfjaldfj /eventModeProgressData/default/cityProfits 1e15
    patch-pref dfjaldfj /gold 5000
    restart
    include common/town.inc
    wait 1.5
    tap Pioneers/Open
    tap Pioneers/Window/GoWest
)";

const std::vector<Change> CHANGES{
    {.name = "FromTheLogoToTheLogin", .lines = "launch", .marker = "Login/Start/Guest"},
    {.name = "FromTheLoginToTheLoading",
     .lines = "launch\n wait-for Login/Start/Guest\n tap Login/Start/Guest",
     .marker = "Loading/Bar"},
    {.name = "FromTheLoadingToTheTown",
     .lines = "launch\n wait-for Login/Start/Guest\n tap Login/Start/Guest\n wait-for Loading/Bar",
     .marker = "Town/Place/Label"},
    {.name = "ARestart", .lines = "include common/town.inc\n restart", .marker = "Town/Place/Label"},
    {.name = "AFreeMove", .lines = OFFERED_A_MOVE + "tap Pioneers/ResetPopUp/Free", .marker = "Game/Moves/Movie"},
    {.name = "TheNewTownAndItsCardsAfterTheMovie",
     .lines = OFFERED_A_MOVE + "tap Pioneers/ResetPopUp/Free\n wait-for Game/Moves/Movie\n wait 1\n"
                               "if Game/Moves/Movie tap Game/Moves/Movie/Fade",
     .marker = "EarnedCards"},
    {.name = "AMovePaidInGold",
     .lines = OFFERED_A_MOVE + "tap Pioneers/ResetPopUp/Gold\n tap PopUps/Cost/Yes",
     .marker = "Game/Moves/Movie"},
    {.name = "IntoTheBandTour", .lines = joining("2026-05-28"), .marker = "EventScene/Screen"},
    {.name = "IntoTheDuel", .lines = joining("2026-05-21"), .marker = "EventScene/Screen"},
    {.name = "IntoTheRailroad", .lines = joining("2026-05-14"), .marker = "EventScene/Screen"},
    {.name = "IntoTheRiverboat", .lines = joining("2026-05-07"), .marker = "EventScene/Screen"},
    {.name = "IntoTheThemePark", .lines = joining("2026-04-30"), .marker = "EventScene/Screen"},
    {.name = "OutOfTheBandTour", .lines = leaving("2026-05-28"), .marker = "Town/Place/Label"},
    {.name = "OutOfTheDuel", .lines = leaving("2026-05-21"), .marker = "Town/Place/Label"},
    {.name = "OutOfTheRailroad", .lines = leaving("2026-05-14"), .marker = "Town/Place/Label"},
    {.name = "OutOfTheRiverboat", .lines = leaving("2026-05-07"), .marker = "Town/Place/Label"},
    {.name = "OutOfTheThemePark", .lines = leaving("2026-04-30"), .marker = "Town/Place/Label"},
    {.name = "AnEventThatEndsUnderThePlayer", .lines = inEvent("2026-05-21") + "away 46800", .marker = "Event/Info"},
    {.name = "ACloudCopyTakenOverTheOneOnTheDevice",
     .lines = R"(include common/town.inc
                 wait 0.5
                 patch-pref dfjaldfj /InstalledDate 5
                 restart
                 wait-for Game/Cloud/Sync
                 tap Game/Cloud/Sync/Cloud/Keep)",
     .marker = "PopUps/PopUp/Message"},
    {.name = "ARecordFromTheServerInstalledInAnEvent",
     .lines = inEvent("2026-05-21"),
     .marker = "Town/Place/Label",
     .then = &ChangesOfScene::InstallARecordFromTheServer},
    {.name = "APageOfTheMapEditor",
     .marker = "Editor/Page/Towns/0",
     .then = &ChangesOfScene::OpenTheMapEditor,
     .downloaded = "Editor/Page"},
};

INSTANTIATE_TEST_SUITE_P(, ChangesOfScene, testing::ValuesIn(CHANGES), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
