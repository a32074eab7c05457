/*
 * Returns settings by reference into the map, so a later Set of the same name shows through; an
 * unknown name throws with that name in the message.
 */
#include "engine/io/Settings.h"

#include "engine/App.h"

#include <stdexcept>

namespace engine {

const std::string& Settings::Get(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw std::runtime_error("Missing setting: " + std::string(name));
    return found->second;
}

const std::string& Setting(std::string_view name) {
    return App::Current().Outside().settings.Get(name);
}

}  // namespace engine
