#pragma once

#include "engine/Types.h"
#include "ui/skins/Seasons.h"

#include <array>
#include <string>

namespace game {

/// One holiday's pictures. The loading screen's ship with the game, and so does the town's background,
/// which the loading screen shows too. The rest come with the news, each from its own path in it.
struct DVS_SkinApplic_Instance {
    /// A picture of the news, and where it lies there. It stays empty while it has not come.
    struct Bundled {
        std::string path;
        engine::Sprite sprite;
    };

    /// Knows where that holiday's pictures are, and has loaded none of the news yet.
    explicit DVS_SkinApplic_Instance(Season type);

    /// Takes what it can from the news. Whatever is not there leaves its picture empty.
    void LoadFromBundle();

    Season type;
    engine::Sprite img_loadingScreen;
    engine::Sprite img_logo;
    engine::Sprite img_Bck;
    Bundled img_char_Female;
    Bundled img_charArm_Female;
    Bundled img_char_Male;
    Bundled img_charArm_Male;
    Bundled img_charBgColor_Female;
    Bundled img_charBgColor_Male;
    Bundled img_btnHome;
    Bundled img_btnDeeds;
    Bundled img_btnUpgrades;
    Bundled img_btnOutlaws;
    Bundled img_btnReset;
    Bundled img_Sack;
    // What this town has besides: the piano, the dancer and the garland over the street.
    Bundled piano;
    Bundled dancerIdle;
    Bundled dancerKick;
    Bundled garland;

private:
    std::array<Bundled*, 16> bundled();
};

}  // namespace game
