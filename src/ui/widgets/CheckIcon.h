#pragma once

#include "engine/widgets/Animator.h"

namespace game {

/// A tick that pops up to say that a button has done its work.
class CheckIcon : public engine::Animator {
public:
    CheckIcon() {
        SetLayout("ui/CheckIcon");
        SetActive(false);
    }

    void Clicked() {
        SetActive(true);
        SetNumber("clicks", ++clicks);
    }
    void OnParentDisable() { SetActive(false); }

private:
    int clicks = 0;
};

}  // namespace game
