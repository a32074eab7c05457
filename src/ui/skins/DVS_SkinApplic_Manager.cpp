#include "ui/skins/DVS_SkinApplic_Manager.h"

#include "core/GameManager.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/boosters/SackBonusHandler.h"
#include "services/content/ContentBundles.h"
#include "store/dancer/AdsPanelHandler.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/widgets/BackgroundHandler.h"

#include <fmt/core.h>

namespace game {
namespace {

std::string pathOf(Season season, std::string_view picture) {
    const char* folder = season == Season::Easter ? "easter" : season == Season::Halloween ? "halloween" : "christmas";
    return fmt::format("skins/{}/{}", folder, picture);
}

const ContentBundles::FixedBundle& newsBundle() {
    return ContentBundles::Instance().AssetBundleNewsHandler;
}

engine::Sprite fromBundle(Season season, std::string_view picture) {
    return newsBundle().LoadSprite(pathOf(season, picture) + ".svg");
}

void dressDancer(Season season) {
    // In Farsi she wears a long gown, which has no holiday version.
    if (TranslationManager::Instance().IsFarsi()) return;
    DancerStage& stage = AdsPanelHandler::Instance().stage;
    if (const engine::Sprite idle = fromBundle(season, "dancer-idle")) stage.girl.SetSprite(idle);
    if (const engine::Sprite kick = fromBundle(season, "dancer-kick")) stage.girlKicking.SetSprite(kick);
}

}  // namespace

void DVS_SkinApplic_Manager::OnStart() {
    TutorialsManager::Instance().LessonFinishedEvent.Subscribe(*this, [this] { SetCurrentSkin(false); });
    SetCurrentSkin(false);
}

void DVS_SkinApplic_Manager::SetCurrentSkin(bool forceNone) {
    garland.SetActive(false);
    // A skin that is still waiting for its pictures must not land on an event.
    StopAllRoutines();
    if (forceNone || !GameManager::Instance().IsDefaultMode()) return;
    if (!TutorialsManager::Instance().AreAllTutorialsDone()) return;
    if (const Season season = SeasonAt(engine::LocalNow()); season != Season::None)
        StartRoutine(applyWhenLoaded(season));
}

void DVS_SkinApplic_Manager::DressLoadingScreen(engine::Image& background) {
    const Season season = SeasonAt(engine::LocalNow());
    if (season != Season::None) background.SetSprite(pathOf(season, "background"));
}

engine::Routine DVS_SkinApplic_Manager::applyWhenLoaded(Season season) {
    if (!newsBundle().Loaded()) co_await engine::Until([] { return newsBundle().Loaded(); });
    ApplySkin(season);
}

void DVS_SkinApplic_Manager::ApplySkin(Season season) {
    BackgroundHandler::Instance().changeBackground(pathOf(season, "background"));
    if (const engine::Sprite sack = fromBundle(season, "sack")) SackBonusHandler::Instance().SetPictures(sack, sack);
    if (const engine::Sprite piano = fromBundle(season, "piano"))
        ProfitBoosterHandler::Instance().SetPictures(piano, piano);
    dressDancer(season);
    garland.SetSprite(fromBundle(season, "garland"));
    garland.SetActive(true);
}

}  // namespace game
