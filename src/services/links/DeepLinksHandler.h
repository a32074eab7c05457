#pragma once

#include "engine/Event.h"
#include "engine/Instances.h"

#include <map>
#include <string>

namespace game {

/// The parameters of the link that opened the game, such as the "parent" whose family to join.
class DeepLinksHandler : public engine::Service<DeepLinksHandler> {
public:
    /// Replaces all values with the link's.
    void GetValuesFromString(std::string_view link);
    void SetValue(std::string key, std::string value) { values[std::move(key)] = std::move(value); }
    /// Empty for a parameter that the link does not have.
    std::string GetValue(std::string_view key) const;

    engine::Event<> UpdatedEvent;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace game
