/*
 * Checks that the town's pictures follow the era and the holiday. Pictures may arrive some time
 * after they are asked for, so the tests wait for them before they compare. SetCurrentSkin(true)
 * takes the holiday's skin off and SetCurrentSkin(false) puts it on, provided that the device's
 * date falls within a holiday.
 */
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "profile/ProfileManager.h"
#include "rewards/cards/CardsManager.h"
#include "services/content/ContentBundles.h"
#include "support/GameTest.h"
#include "ui/skins/DVS_SkinApplic_Manager.h"
#include "ui/widgets/BackgroundHandler.h"
#include "ui/widgets/MenuButton.h"

namespace game {
namespace {

using Scenery = GameTest;

TEST_F(Scenery, AnErasPictureWaitsForTheMapAndAMissingOneChangesNothing) {
    EnterTown();
    // The era is chosen before the maps are loaded, so it must be kept until its picture is there.
    BackgroundHandler::Instance().ChangeEra(3);
    ContentBundles::Instance().LoadMaps();
    Play("wait-for Background/Picture *era-3*");
    // There is no picture for era 123, so the last one has to stay.
    BackgroundHandler::Instance().ChangeEra(123);
    Play("expect Background/Picture *era-3*");
}

TEST_F(Scenery, AHolidaySkinComesWithTheNewsAndCanComeAgain) {
    // Set before the launch, so that the game already starts within the holiday.
    Play("date 2026-10-25 12:00:00");
    EnterTown();
    // The skin is taken off and asked for again before LoadNews is called, and the news must still
    // bring it.
    DVS_SkinApplic_Manager::Instance().SetCurrentSkin(true);
    DVS_SkinApplic_Manager::Instance().SetCurrentSkin(false);
    ContentBundles::Instance().LoadNews();
    Play("wait-for Skin/Garland *halloween*\n expect Background/Picture skins/halloween/background");
}

TEST_F(Scenery, AHolidayDressesTheBarAndThePlayerAndUndressesThemAfter) {
    Play("date 2026-10-25 12:00:00");
    EnterTown();
    // Each button of the bar, with the picture that it wears every day and its name among a holiday's.
    const std::vector<std::tuple<engine::Image*, std::string, std::string>> bar{
        {&ProfileManager::Instance().openBtn, "icons/profile", "profile"},
        {&CardsManager::Instance().openBtn, "", "patents"},
        {&UpgradesManager::Instance().openBtn, "icons/upgrades", "upgrades"},
        {&OutlawsManager::Instance().openBtn, "icons/outlaws", "outlaws"},
        {&PioneersManager::Instance().openBtn, "icons/go-west", "go-west"},
    };
    const std::string figure = "Profile/Window/Stats/Character/";
    const auto expectDressed = [&] {
        // Only the end of the name is compared, because what comes before it depends on where the
        // file lies.
        for (const auto& [button, plain, holiday] : bar)
            EXPECT_THAT(button->GetSprite().name, testing::EndsWith("skins/halloween/" + holiday + ".svg"));
        Play("expect " + figure + "Figure *halloween/player-male.svg\n expect " + figure +
             "Arm *halloween/player-male-arm.svg\n expect " + figure +
             "Backdrop *halloween/player-backdrop.svg\n expect " + figure +
             "Change/Arm *halloween/player-female-arm.svg");
    };
    // Without a holiday the buttons and the figure go back to their plain pictures, but the arm
    // and the backdrop disappear altogether.
    const auto expectPlain = [&] {
        for (const auto& [button, plain, holiday] : bar) EXPECT_EQ(button->GetSprite().name, plain);
        Play("expect " + figure + "Figure characters/player-male\n expect-not " + figure + "Arm\n expect-not " +
             figure + "Backdrop\n expect-not " + figure + "Change/Arm");
    };

    Play("wait-for Skin/Garland\n tap Profile/Open");
    expectDressed();
    // As on the way into an event, and back.
    DVS_SkinApplic_Manager::Instance().SetCurrentSkin(true);
    expectPlain();
    DVS_SkinApplic_Manager::Instance().SetCurrentSkin(false);
    // Undressing is checked at once, but dressing gets a moment to take effect.
    Play("wait 0.1");
    expectDressed();
    // Moves past the holiday, so the same call that dressed everything before now has to leave it
    // plain.
    Play("date 2026-11-10 12:00:00");
    DVS_SkinApplic_Manager::Instance().SetCurrentSkin(false);
    expectPlain();
}

}  // namespace
}  // namespace game
