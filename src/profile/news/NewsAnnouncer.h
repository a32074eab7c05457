#pragma once

#include "engine/Component.h"

namespace game {

/// Offers one piece of news in a pop-up, once in a run, when the news' pictures have come. A player
/// who has earned nothing yet is left in peace.
class NewsAnnouncer : public engine::Component {
protected:
    void OnCreate() override;

private:
    void OnNewsLoaded();
    void CheckShowNews();

    bool viewedNews = false;
};

}  // namespace game
