/*
 * Turns JSON values into compact text, files into bytes or parsed JSON, and ready-made JSON text
 * into members of a larger object.
 */
#include "server/Json.h"

#include <fstream>
#include <sstream>

namespace server {

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Json ReadJsonFile(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("Cannot read " + file.string());
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

std::string JsonObject::Text() const {
    std::string text = Dump(members);
    // Drop the closing brace so that more members can follow: {"a":1} with b embedded as [2]
    // becomes {"a":1,"b":[2]}. Without ordinary members only "{" is left, and size 1 means no
    // comma.
    text.pop_back();
    for (const auto& [name, jsonText] : embedded) {
        if (text.size() > 1) text += ',';
        text.append(Dump(name)).append(":").append(jsonText);
    }
    text += '}';
    return text;
}

}  // namespace server
