#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

/// Asks the player to accept the terms, at every launch until they do. Only its two buttons answer it:
/// it is no window, so no key chooses for the player and nothing that closes the windows closes it.
class TermsPopUp : public PopUpHandler, public engine::Singleton<TermsPopUp> {
public:
    TermsPopUp() : PopUpHandler("core/TermsPopUp") { KeepOffTheStack(); }

    void Show() override;

private:
    void ChooseTerms(bool accepted);
};

}  // namespace game
