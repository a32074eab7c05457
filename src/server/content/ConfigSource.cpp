/*
 * Builds the configuration from JSON merge patches, in which a later patch wins and a null removes
 * a key. Each new configuration is parsed in full before it replaces the current one, so a patch
 * that fails changes nothing.
 */
#include "server/content/ConfigSource.h"

#include <spdlog/spdlog.h>

namespace server {

ConfigSource::ConfigSource(const std::filesystem::path& shippedFile, std::filesystem::path operatorFile)
    : shipped(ReadJsonFile(shippedFile)), operatorFile(std::move(operatorFile)), config(Config::Parse(shipped)) {
    Refresh();
}

void ConfigSource::Refresh() {
    std::error_code missing;
    const auto fileTime = std::filesystem::last_write_time(operatorFile, missing);
    // For a missing file, last_write_time gives the minimum time, which is also the field's first
    // value. A file that never existed thus costs nothing, while deleting one counts as a change
    // and drops its patch.
    if (fileTime == operatorFileTime) return;
    // Noted before reading, so that a broken file is logged once and not on every call.
    operatorFileTime = fileTime;
    try {
        Json patch = missing ? Json::object() : ReadJsonFile(operatorFile);
        config = compose(patch, overrides);
        operatorPatch = std::move(patch);
    } catch (const std::exception& error) {
        spdlog::error("Ignoring {}: {}", operatorFile.string(), error.what());
    }
}

void ConfigSource::Override(Json patch) {
    std::vector<Json> extended = overrides;
    extended.push_back(std::move(patch));
    // Unlike in Refresh, an error here goes to the caller.
    config = compose(operatorPatch, extended);
    overrides = std::move(extended);
}

Config ConfigSource::compose(const Json& operatorPatch, const std::vector<Json>& overrides) const {
    Json json = shipped;
    json.merge_patch(operatorPatch);
    for (const Json& patch : overrides) json.merge_patch(patch);
    return Config::Parse(json);
}

}  // namespace server
