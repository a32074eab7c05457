#pragma once

#include "engine/widgets/Text.h"

#include <QString>

namespace platform {

/// Turns a text with the game's tags into Qt's styled text. Nothing else in it is taken as markup,
/// so no text can bring in a link or a picture.
QString ToStyledText(const engine::Text& text);

/// Whether it needs styled text at all. Plain text is much cheaper to lay out.
bool NeedsStyling(const engine::Text& text);

}  // namespace platform
