/*
 * Puts the current holiday's pictures on the town and takes them down again. SetCurrentSkin is the
 * way in: it clears the old skin, checks mode, tutorials and date, then starts applyWhenLoaded,
 * which waits for the news bundle, loads the sprites and calls ApplySkin. What dress() and
 * dressPlayer() change is recorded in undoSteps, which undress() plays back. DressLoadingScreen
 * stands apart and touches none of this state.
 */
#include "ui/skins/DVS_SkinApplic_Manager.h"

#include "core/GameManager.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "profile/ProfileManager.h"
#include "profile/StyleController.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/boosters/SackBonusHandler.h"
#include "rewards/cards/CardsManager.h"
#include "services/content/ContentBundles.h"
#include "store/dancer/AdsPanelHandler.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/widgets/BackgroundHandler.h"
#include "ui/widgets/MenuButton.h"

namespace game {
namespace {

const ContentBundles::FixedBundle& newsBundle() {
    return ContentBundles::Instance().AssetBundleNewsHandler;
}

// The two pictures are checked apart, so if only one has come, that one is set and the other stays
// as it was.
void dressDancer(const DVS_SkinApplic_Instance& skin) {
    // In Farsi she wears a long gown, which has no holiday version.
    if (TranslationManager::Instance().IsFarsi()) return;
    DancerStage& stage = AdsPanelHandler::Instance().stage;
    if (const engine::Sprite& idle = skin.dancerIdle.sprite) stage.girl.SetSprite(idle);
    if (const engine::Sprite& kick = skin.dancerKick.sprite) stage.girlKicking.SetSprite(kick);
}

}  // namespace

void DVS_SkinApplic_Manager::OnStart() {
    // This runs after each lesson, but SetCurrentSkin puts nothing up until all the tutorials are
    // done.
    TutorialsManager::Instance().LessonFinishedEvent.Subscribe(*this, [this] { SetCurrentSkin(false); });
    SetCurrentSkin(false);
}

void DVS_SkinApplic_Manager::SetCurrentSkin(bool forceNone) {
    garland.SetActive(false);
    // The old skin comes down before any of the checks below, so every early return leaves the
    // town without one, and a repeated call does not pile up undo steps.
    undress();
    // A skin that is still waiting for its pictures must not land on an event.
    StopAllRoutines();
    if (forceNone || !GameManager::Instance().IsDefaultMode()) return;
    if (!TutorialsManager::Instance().AreAllTutorialsDone()) return;
    if (const Season season = SeasonAt(engine::LocalNow()); season != Season::None)
        StartRoutine(applyWhenLoaded(DVS_SkinApplic_Instance(season)));
}

void DVS_SkinApplic_Manager::DressLoadingScreen(engine::Image& background, engine::Image& logo) {
    const Season season = SeasonAt(engine::LocalNow());
    if (season == Season::None) return;
    // LoadFromBundle is not called on this skin: the two sprites used here are already set by the
    // constructor.
    const DVS_SkinApplic_Instance skin(season);
    background.SetSprite(skin.img_loadingScreen);
    logo.SetSprite(skin.img_logo);
}

// The skin is taken by value because the routine may still be waiting after SetCurrentSkin has
// returned. A reference would then point at a temporary that is gone.
engine::Routine DVS_SkinApplic_Manager::applyWhenLoaded(DVS_SkinApplic_Instance skin) {
    if (!newsBundle().Loaded()) co_await engine::Until([] { return newsBundle().Loaded(); });
    skin.LoadFromBundle();
    ApplySkin(skin);
}

void DVS_SkinApplic_Manager::ApplySkin(const DVS_SkinApplic_Instance& skin) {
    dressPlayer(skin);
    dress(ProfileManager::Instance().openBtn, skin.img_btnHome.sprite);
    dress(CardsManager::Instance().openBtn, skin.img_btnDeeds.sprite);
    dress(UpgradesManager::Instance().openBtn, skin.img_btnUpgrades.sprite);
    dress(OutlawsManager::Instance().openBtn, skin.img_btnOutlaws.sprite);
    dress(PioneersManager::Instance().openBtn, skin.img_btnReset.sprite);

    // An event puts its own over these, and its everyday ones back when it ends.
    BackgroundHandler::Instance().changeBackground(skin.img_Bck);
    // There is one holiday sack, so it fills both places; the piano below is handled the same way.
    if (const engine::Sprite& sack = skin.img_Sack.sprite) SackBonusHandler::Instance().SetPictures(sack, sack);
    if (const engine::Sprite& piano = skin.piano.sprite) ProfitBoosterHandler::Instance().SetPictures(piano, piano);
    dressDancer(skin);
    garland.SetSprite(skin.garland.sprite);
    garland.SetActive(true);
}

// Unlike dress(), this hands the figures over even where a sprite is empty. One backdrop serves
// both of them: the woman's, or the man's if hers is empty.
void DVS_SkinApplic_Manager::dressPlayer(const DVS_SkinApplic_Instance& skin) {
    const CharacterHandler::Figure man{skin.img_char_Male.sprite, skin.img_charArm_Male.sprite};
    const CharacterHandler::Figure woman{skin.img_char_Female.sprite, skin.img_charArm_Female.sprite};
    const engine::Sprite& backdrop =
        skin.img_charBgColor_Female.sprite ? skin.img_charBgColor_Female.sprite : skin.img_charBgColor_Male.sprite;
    CharacterHandler& character = CharacterHandler::Instance();
    character.Dress(man, woman, backdrop);
    // The capture refers to the handler itself and not to the local name, so the step can run long
    // after this method has ended.
    undoSteps.Add([&character] { character.Undress(); });
}

void DVS_SkinApplic_Manager::dress(engine::Image& image, const engine::Sprite& sprite) {
    // An empty sprite leaves the image alone and records no undo step.
    if (!sprite) return;
    undoSteps.SwapPicture(image, sprite);
}

void DVS_SkinApplic_Manager::undress() {
    undoSteps.TakeAllBack();
}

}  // namespace game
