#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// What a build is configured with: addresses, tokens and its version.
class Settings {
public:
    void Set(std::string name, std::string value) { values[std::move(name)] = std::move(value); }
    /// Throws when there is no such setting.
    const std::string& Get(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

/// One of the running App's: a member of content/settings.json, "version" or "deviceId".
const std::string& Setting(std::string_view name);

}  // namespace engine
