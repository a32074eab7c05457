#pragma once

#include "engine/Types.h"
#include "rewards/cards/CardTypes.h"

// How the business behind a card type is shown. It is always the main game's, even during an event.
namespace game {

const engine::Sprite& IconOfCardType(CardType type);
std::string NameKeyOfCardType(CardType type);

}  // namespace game
