#pragma once

#include "engine/Time.h"
#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// An offer's button on the town screen. It counts down to the offer's end, and then goes away.
class OfferBadge : public engine::Component {
public:
    OfferBadge(engine::Sprite picture, engine::Action open);

    /// Also shows the badge.
    void SetEndOfferTs(engine::Ticks ticks);
    void Show(bool show) { SetActive(show); }

protected:
    void OnUpdate() override;

private:
    engine::Button& openBtn = Add<engine::Button>("Open");
    engine::Image& icon = Add<engine::Image>("Icon");
    Label& timeTxt = Add<Label>("Time");
    engine::Ticks endTs = 0;
};

}  // namespace game
