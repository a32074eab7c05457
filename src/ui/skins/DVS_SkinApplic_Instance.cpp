/*
 * Prepares one holiday's pictures in two steps. The constructor picks the season's folder and
 * fills in the paths; LoadFromBundle then goes through the list from bundled() and sets each
 * sprite from the news. The background and logo are assigned in the constructor and take no part
 * in the second step.
 */
#include "ui/skins/DVS_SkinApplic_Instance.h"

#include "services/content/ContentBundles.h"

namespace game {
namespace {

// Every season but Easter and Halloween gets the Christmas folder, Season::None too, so callers
// must rule None out first.
std::string folderOf(Season season) {
    switch (season) {
        case Season::Easter: return "skins/easter/";
        case Season::Halloween: return "skins/halloween/";
        default: return "skins/christmas/";
    }
}

}  // namespace

DVS_SkinApplic_Instance::DVS_SkinApplic_Instance(Season type) : type(type) {
    const std::string folder = folderOf(type);
    img_loadingScreen = img_Bck = folder + "background";
    img_logo = folder + "logo";
    img_char_Female.path = folder + "player-female.svg";
    img_charArm_Female.path = folder + "player-female-arm.svg";
    img_char_Male.path = folder + "player-male.svg";
    img_charArm_Male.path = folder + "player-male-arm.svg";
    // Both stand before the same backdrop, and the woman's would take the man's place anyway.
    img_charBgColor_Female.path = img_charBgColor_Male.path = folder + "player-backdrop.svg";
    img_btnHome.path = folder + "profile.svg";
    img_btnDeeds.path = folder + "patents.svg";
    img_btnUpgrades.path = folder + "upgrades.svg";
    img_btnOutlaws.path = folder + "outlaws.svg";
    img_btnReset.path = folder + "go-west.svg";
    img_Sack.path = folder + "sack.svg";
    piano.path = folder + "piano.svg";
    dancerIdle.path = folder + "dancer-idle.svg";
    dancerKick.path = folder + "dancer-kick.svg";
    garland.path = folder + "garland.svg";
}

void DVS_SkinApplic_Instance::LoadFromBundle() {
    const ContentBundles::FixedBundle& news = ContentBundles::Instance().AssetBundleNewsHandler;
    for (Bundled* picture : bundled()) picture->sprite = news.LoadSprite(picture->path);
}

// A new Bundled field has to be listed here, or its sprite is never loaded. The size must match
// the entries, since a larger one leaves null pointers for LoadFromBundle to follow. The pointers
// lead into this very object, not into a copy of it.
std::array<DVS_SkinApplic_Instance::Bundled*, 16> DVS_SkinApplic_Instance::bundled() {
    return {&img_char_Female,
            &img_charArm_Female,
            &img_char_Male,
            &img_charArm_Male,
            &img_charBgColor_Female,
            &img_charBgColor_Male,
            &img_btnHome,
            &img_btnDeeds,
            &img_btnUpgrades,
            &img_btnOutlaws,
            &img_btnReset,
            &img_Sack,
            &piano,
            &dancerIdle,
            &dancerKick,
            &garland};
}

}  // namespace game
