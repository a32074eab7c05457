#pragma once

#include "engine/widgets/Text.h"

namespace game {

/// The font of a language. With `isBestFit`, also the smaller size that it needs in a tight place.
engine::TextStyle StyleOfLanguage(std::string_view code, bool isBestFit = false);

}  // namespace game
