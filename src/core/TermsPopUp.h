#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

/// Asks the player to accept the terms, at every launch until they do. Only its two buttons answer it.
class TermsPopUp : public PopUpHandler, public engine::Singleton<TermsPopUp> {
public:
    TermsPopUp() : PopUpHandler("core/TermsPopUp") {}

    void Show() override;

protected:
    /// Return and the back key would choose for the player.
    void OnUpdate() override {}

private:
    void ChooseTerms(bool accepted);
};

}  // namespace game
