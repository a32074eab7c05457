/*
 * Opens two of the town's special boxes, the farewell with its links to other games and the bug
 * report with its two fields.
 */
#include "engine/Json.h"
#include "support/GameTest.h"
#include "ui/popups/ExitPopUpHandler.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

class SpecialPopUps : public GameTest {
protected:
    void SetUp() override { EnterTown(); }
};

TEST_F(SpecialPopUps, TheFarewellOffersOnlyWebAndStoreLinks) {
    ExitPopUpHandler& farewell = ExitPopUpHandler::Instance();
    // Two of the five entries remain. The empty link, the file link and the bare 7 drop out, so
    // Web moves up to place 0 and Store to place 1.
    farewell.UpdateGames(engine::ParseJson(R"({"otherGames": [
        {"name": "No link", "androidUrl": ""}, {"name": "A file", "androidUrl": "file:///etc/passwd"}, 7,
        {"name": "Web", "androidUrl": "https://games.example/a"}, {"name": "Store", "androidUrl": "market://b"}]})"));
    farewell.Show();
    Play("expect Exit/Games/0 Web\n expect-not Exit/Games/2\n tap Exit/Games/1");
    EXPECT_THAT(CurrentDevice().shell.openedUrls, testing::ElementsAre("market://b"));
}

TEST_F(SpecialPopUps, ABugReportStartsEmpty) {
    PopUpManager::Instance().ShowReportBugPopUp(nullptr, "Bug", "");
    Play("type PopUps/ReportBug/Field Broken\n type PopUps/ReportBug/Email a@b.c\n tap PopUps/ReportBug/No");
    PopUpManager::Instance().ShowReportBugPopUp(nullptr, "Bug", "");
    // Joining the two texts checks both fields at once: either one left over would show.
    EXPECT_EQ(TextOf("PopUps/ReportBug/Field") + TextOf("PopUps/ReportBug/Email"), "");
}

}  // namespace
}  // namespace game
