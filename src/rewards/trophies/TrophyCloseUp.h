#pragma once

#include "rewards/trophies/Trophies.h"
#include "ui/popups/PopUpTrophies.h"

namespace game {

/// The one pop-up in which every desk shows the trophy that was tapped.
class TrophyCloseUp : public PopUpTrophies, public engine::Singleton<TrophyCloseUp> {
public:
    void OpenTrophyPopUp(const Trophy& trophy) {
        UpdateUI(trophy.icon, trophy.title, trophy.description);
        Show();
    }
};

}  // namespace game
