#pragma once

#include "engine/Component.h"

namespace game {

class ExitPopUpHandler;

/// With no window open, the back key asks whether to quit.
class QuitQuestion : public engine::Component, public engine::Singleton<QuitQuestion> {
public:
    QuitQuestion();

    void GetOtherGames();

protected:
    void OnUpdate() override;

private:
    void checkExitApplication();

    ExitPopUpHandler& exitPopUpHandler;
};

}  // namespace game
