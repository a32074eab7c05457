#include "store/offers/OfferBadge.h"

#include <fmt/core.h>

namespace game {

using engine::TICKS_PER_DAY;
using engine::TICKS_PER_HOUR;
using engine::TICKS_PER_MINUTE;
using engine::TICKS_PER_SECOND;

OfferBadge::OfferBadge(engine::Sprite picture, engine::Action open) {
    SetLayout("store/OfferBadge");
    SetActive(false);
    icon.SetSprite(std::move(picture));
    openBtn.SetAction(std::move(open));
}

std::string OfferBadge::FormatTimeLeft(engine::Ticks left) {
    const auto hours = left / TICKS_PER_HOUR;
    const auto minutes = left / TICKS_PER_MINUTE;
    if (left > TICKS_PER_DAY) return fmt::format("{}d\n{:02}h", hours / 24, hours % 24);
    if (left > TICKS_PER_HOUR) return fmt::format("{}h\n{:02}m", hours, minutes % 60);
    return fmt::format("{:02}m\n{:02}s", minutes, left / TICKS_PER_SECOND % 60);
}

void OfferBadge::SetEndOfferTs(engine::Ticks ticks) {
    endTs = ticks;
    Show(true);
    OnUpdate();
}

void OfferBadge::OnUpdate() {
    const engine::Ticks now = engine::Now();
    if (endTs <= now) return Show(false);
    timeTxt.SetText(FormatTimeLeft(endTs - now));
}

}  // namespace game
