/*
 * Edits a town in the map editor, saves it, and checks that the change comes back from the server
 * when the page is loaded again. The test runs its own in-process server with the developer tools
 * switched on and routes the editor's origin to it. Both share the installed game's resources and
 * credentials.
 */
#include "map_editor/MapEditor.h"

#include "app/InProcessHttp.h"
#include "window/RealWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(MapEditor, ATownDraggedAndTintedIsSoWhenItsPageIsLoadedAgain) {
    RealWindow real;
    script::Playground& play = real.play;
    const platform::Installation& installed = play.CurrentDevice().Installed();
    server::Settings settings{.resourceFolder = installed.resources.Root(),
                              .credentials = app::CredentialsOf(installed.settings)};
    settings.devTools = true;
    app::InProcessHttp devServer(settings, play.Clock());
    const std::string origin(wire::IN_PROCESS_ORIGIN);
    play.UseServer(origin, devServer, [] {});
    play.start = [&] {
        engine::RegisterScene("Test", [&](engine::Node& scene) {
            scene.Add<MapEditor>("Editor", origin + std::string(wire::API_PATH),
                                 origin + std::string(wire::ASSETS_PATH));
        });
        engine::LoadScene("Test");
    };
    const auto open = [&](const char* page) {
        play.Type("Editor/Number", page);
        play.Wait(0.2);
    };

    open("2");
    const char* town = "Editor/Page/Towns/0";
    EXPECT_EQ(play.TextOf("Editor/Page/Towns/0/Id"), "16");
    play.Swipe(play.Shown(town).Bounds().Centre(), play.Shown("Editor/Page").Bounds().Centre());
    play.Tap("Editor/Tint");
    // Taking the second channel down to 0 turns white into #ff00ff, the colour expected after the
    // reload.
    play.Slide("Editor/Picker/1", 0);
    play.Tap("Editor/Wood");
    const std::string body = R"({ "success": true, "stored": 1 })";
    // Only the reply is replaced. Its extra spaces let the log show the raw body and the compact
    // rewritten form as two different lines.
    play.Wire().Tamper("dev-tools/save-map-info", [&body](engine::HttpTransfer& reply) { reply.body = body; });
    play.Tap("Editor/Save");
    play.Wait(0.2);
    EXPECT_EQ(play.TextOf("Editor/Status"), "Saved.");
    const std::vector<std::string>& lines = play.CurrentDevice().log.lines;
    const auto result = std::ranges::find(lines, "The map fetch web result: Success");
    ASSERT_NE(result, lines.end());
    // The end is capped, so a log with fewer than two lines after the result fails the comparison
    // instead of being read past its end.
    EXPECT_THAT(std::vector(result + 1, std::min(result + 3, lines.end())),
                testing::ElementsAre(body, R"({"success":true,"stored":1})"));

    // Leaving for another page and coming back makes the editor load page 2 afresh, so the values
    // below are not left over from the editing.
    open("41");
    EXPECT_FALSE(play.IsShown(town));
    open("2");
    EXPECT_NEAR(play.Shown(town).GetPose().offset.x, 270, 2);
    EXPECT_NEAR(play.Shown(town).GetPose().offset.y, 480, 2);
    EXPECT_EQ(play.Shown(town).GetColor(), engine::Color::Parse("#ff00ff"));
}

}  // namespace
}  // namespace editor
