/*
 * Takes the economy variant's number out of the link that opened the game and keeps it in
 * MathTypeIndex.
 */
#include "services/links/AttributionCallbacks.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <charconv>

namespace game {

void AttributionCallbacks::onAppOpenAttribution(std::string_view validateResult) {
    try {
        // A reply that cannot be parsed, or has no "link", throws before the assignment and leaves
        // the earlier number. A link without the parameter sets -1.
        MathTypeIndex = getIntFromData("mathType=", engine::AsText(engine::ParseJson(validateResult).at("link")));
    } catch (const std::exception& error) {
        onAppOpenAttributionFailure(error.what());
    }
}

void AttributionCallbacks::onAppOpenAttributionFailure(std::string_view error) const {
    engine::LogInfo("TrackerCallbacks:: got onAppOpenAttributionFailure error = {}", error);
}

int AttributionCallbacks::getIntFromData(std::string_view prefix, std::string_view link) {
    // Without a '?' the search starts at npos and finds nothing.
    const std::size_t found = link.find(prefix, link.find('?'));
    if (found == std::string_view::npos) return -1;
    std::string_view value = link.substr(found + prefix.size());
    value = value.substr(0, value.find('&'));
    // std::from_chars accepts no plus sign, so "+5" is read as 5. "+-5" keeps its plus and gives
    // -1.
    if (value.starts_with('+') && !value.starts_with("+-")) value.remove_prefix(1);

    int number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    // The whole value must be a number that fits an int: "3x" and an empty value give -1.
    return error == std::errc() && end == value.end() ? number : -1;
}

}  // namespace game
