/*
 * Shows an offer's button with the time it has left, and hides it at the end.
 */
#include "store/offers/OfferBadge.h"

#include "ui/text/TimeLeft.h"

namespace game {

OfferBadge::OfferBadge(engine::Sprite picture, engine::Action open) {
    SetLayout("store/OfferBadge");
    SetActive(false);
    icon.SetSprite(std::move(picture));
    openBtn.SetAction(std::move(open));
}

void OfferBadge::SetEndOfferTs(engine::Ticks ticks) {
    endTs = ticks;
    Show(true);
    // Fills in the time at once, or hides the badge again if the end has passed.
    OnUpdate();
}

void OfferBadge::OnUpdate() {
    const engine::Ticks now = engine::Now();
    if (endTs <= now) return Show(false);
    timeTxt.SetText(FormatTimeLeft(endTs - now, '\n'));
}

}  // namespace game
