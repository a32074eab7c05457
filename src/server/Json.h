#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

using Json = nlohmann::json;

inline constexpr const char* JSON_CONTENT_TYPE = "application/json";

/// Compact text. Bytes that are not UTF-8 are replaced instead of refused.
std::string Dump(const Json& json);

std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Throws an error that names the file.
Json ReadJsonFile(const std::filesystem::path& file);

/// A JSON object in the making, some of whose members are JSON text already. That keeps a player's
/// record byte for byte as it was posted, and saves writing out the large tables again and again.
class JsonObject {
public:
    Json& operator[](const char* name) { return members[name]; }
    bool Has(const char* name) const { return members.contains(name); }
    void Embed(const char* name, std::string jsonText) { embedded.emplace_back(name, std::move(jsonText)); }
    std::string Text() const;

private:
    Json members = Json::object();
    std::vector<std::pair<std::string, std::string>> embedded;
};

}  // namespace server
