/*
 * Builds the names of the trophy bands from their last places, and guards the record's style
 * against unknown values.
 */
#include "core/record/ProgressDataHandler.h"

#include <fmt/core.h>

namespace game {

std::vector<std::string> RankPlacementCategories() {
    std::vector<std::string> names;
    int first = 1;
    for (const int last : RANK_PLACEMENTS) {
        names.push_back(first == last ? std::to_string(last) : fmt::format("{}-{}", first, last));
        // Each band starts just after the last: 3 is followed by "4-10", then "11-25".
        first = last + 1;
    }
    names.push_back(fmt::format("{}+", first));
    return names;
}

void ProgressDataHandler::SetStyle(int currentStyle) {
    if (currentStyle != 0 && currentStyle != 1) {
        throw std::invalid_argument(fmt::format("Uknown style: {}", currentStyle));
    }
    style = currentStyle;
}

}  // namespace game
