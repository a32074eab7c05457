#pragma once

#include <filesystem>
#include <vector>

#include "server/content/Config.h"

namespace server {

/// Keeps the configuration current. It is the shipped server.json, patched by the operator's own
/// (which is read again whenever it changes) and then by any overrides.
class ConfigSource {
public:
    /// The operator's file need not exist, and its path may be empty.
    ConfigSource(const std::filesystem::path& shippedFile, std::filesystem::path operatorFile);

    /// Always the same object, so a reference to it sees every later change.
    const Config& Current() const { return config; }

    /// A broken operator's file is logged and passed over: a typing slip must not stop the server.
    void Refresh();

    void Override(Json patch);

private:
    Config compose(const Json& operatorPatch, const std::vector<Json>& overrides) const;

    Json shipped;
    std::filesystem::path operatorFile;
    std::filesystem::file_time_type operatorFileTime = std::filesystem::file_time_type::min();
    Json operatorPatch = Json::object();
    std::vector<Json> overrides;
    Config config;
};

}  // namespace server
