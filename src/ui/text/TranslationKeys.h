#pragma once

#include <string>
#include <string_view>

namespace game {

/// The key of a name from the design data: "Barber Shop" has "BARBER_SHOP". Show it with Label::SetKey.
std::string GetTranslationKey(std::string_view name);

/// The key of a store product's title, or the title itself when it has none.
std::string GetIAPTranslation(std::string_view name);

}  // namespace game
