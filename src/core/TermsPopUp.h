#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

/// Asks the player to accept the terms, at every launch until they do.
class TermsPopUp : public PopUpHandler, public engine::Singleton<TermsPopUp> {
public:
    TermsPopUp() : PopUpHandler("core/TermsPopUp") {}

    void Show() override;

private:
    void ChooseTerms(bool accepted);
};

}  // namespace game
