/*
 * Opens one pop-up after another in an offscreen Qt window and closes each by tapping a button on
 * it. A small scene holds the pop-up manager and the exit pop-up, and a trophy pop-up is added
 * beside them with text of its own. A table pairs each button's path with the action that shows
 * its pop-up, and one loop runs show, wait, tap and check for every pair.
 */
#include "engine/Json.h"
#include "runner/QtWindow.h"
#include "script/Playground.h"
#include "store/ShopItemData.h"
#include "ui/popups/BuyPopUps.h"
#include "ui/popups/ExitPopUpHandler.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/PopUpTrophies.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace game {
namespace {

/// With a window, anything on screen that has no view, and any QML warning, is a failure.
TEST(SpecialPopUps, EachHasAViewAndAButtonThatClosesIt) {
    // Qt picks its platform plugin while QGuiApplication is being constructed, so this has to be
    // set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Stage::ChooseRenderer();
    // QGuiApplication keeps a reference to this count, so it must be declared before the
    // application and outlive it.
    int noArguments = 0;
    const QGuiApplication qt(noArguments, nullptr);
    script::QtWindow window;
    script::Playground play({}, &window);
    play.start = [] {
        engine::RegisterScene("Test", [](engine::Node& scene) {
            scene.Add<PopUpManager>("PopUps");
            scene.Add<ExitPopUpHandler>("Exit");
        });
        engine::LoadScene("Test");
    };
    play.Game();

    PopUpManager& popUps = PopUpManager::Instance();
    auto& trophy = engine::SceneRoot().Add<PopUpTrophies>("SampleTrophy");
    trophy.UpdateUI("trophies/badge-5", "Gold Digger", "Earn a million dollars in one town.");
    ExitPopUpHandler::Instance().UpdateGames(
        engine::ParseJson(R"({"otherGames": [{"name": "Frostpine", "androidUrl": "https://a.example"}]})"));

    ShopItemData item;
    item.id = "packGold";
    item.icon = "shop/booster-MakeItRain";
    item.cost = "250";
    const std::string words = "A few words that are long enough to need a second line in any pop-up.";
    const std::pair<const char*, engine::Action> cases[]{
        {"PopUps/Cost/No",
         [&] {
             // The one case that hands over an action to close its pop-up; the others pass null or
             // no callback at all.
             popUps.ShowCostBuyPopUp(
                 nullptr, [&] { popUps.CloseCostPopUp(); }, "Cost", words, 120);
         }},
        {"PopUps/Buy/No", [&] { popUps.ShowImageBuyPopUp(item, nullptr, "Booster", words, true); }},
        {"PopUps/BuyPack/No", [&] { popUps.ShowPatentsPackBuyPopUp(item, nullptr, "Pack", words, false); }},
        {"PopUps/Username/No", [&] { popUps.ShowChangeUsernamePopUp(nullptr, "Name", words); }},
        {"PopUps/ReportBug/No", [&] { popUps.ShowReportBugPopUp(nullptr, "Bug", words); }},
        {"PopUps/Voucher/No", [&] { popUps.ShowVoucherPopUp(nullptr, "Voucher"); }},
        {"PopUps/Maintenance/Yes", [&] { popUps.ShowMaintenancePopUp(); }},
        {"PopUps/News/No", [&] { popUps.ShowNewsPopUp(nullptr, "News", words, "Go", "scenery/move-west", 5); }},
        {"PopUps/Discount/No", [&] { popUps.ShowDiscountPopUp(); }},
        {"PopUps/Help/Close", [&] { popUps.ShowHelpPopUp(words); }},
        {"Exit/Close", [] { ExitPopUpHandler::Instance().Show(); }},
        {"SampleTrophy/Close", [&] { trophy.Show(); }},
    };
    for (const auto& [closer, show] : cases) {
        SCOPED_TRACE(closer);
        show();
        play.Wait(0.4);
        play.Tap(closer);
        // An expectation and not an assertion: a pop-up that stays open is reported under its
        // path, and the remaining cases still run.
        EXPECT_FALSE(WindowHandlerBase::HasOpenWindows());
    }
}

}  // namespace
}  // namespace game
