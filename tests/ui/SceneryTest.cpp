#include "services/content/ContentBundles.h"
#include "support/GameTest.h"
#include "ui/skins/DVS_SkinApplic_Manager.h"
#include "ui/widgets/BackgroundHandler.h"

namespace game {
namespace {

using Scenery = GameTest;

TEST_F(Scenery, AnErasPictureWaitsForTheMapAndAMissingOneChangesNothing) {
    EnterTown();
    BackgroundHandler::Instance().ChangeEra(3);
    ContentBundles::Instance().LoadMaps();
    Play("wait-for Background/Picture *era-3*");
    BackgroundHandler::Instance().ChangeEra(123);
    Play("expect Background/Picture *era-3*");
}

TEST_F(Scenery, AHolidaySkinComesWithTheNewsAndCanComeAgain) {
    Play("date 2026-10-25 12:00:00");
    EnterTown();
    DVS_SkinApplic_Manager::Instance().SetCurrentSkin(true);
    DVS_SkinApplic_Manager::Instance().SetCurrentSkin(false);
    ContentBundles::Instance().LoadNews();
    Play("wait-for Skin/Garland *halloween*\n expect Background/Picture skins/halloween/background");
}

}  // namespace
}  // namespace game
