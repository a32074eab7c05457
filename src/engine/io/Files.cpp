/*
 * Reaches the shipped resources and the player's data folder through the App, and checks the form
 * of paths.
 */
#include "engine/io/Files.h"

#include "engine/App.h"
#include "engine/Strings.h"

#include <stdexcept>

namespace engine {

bool IsSafePath(std::string_view path) {
    const auto isPlainName = [](const std::string& name) {
        // An empty piece is refused, which rules out a leading, trailing or doubled slash and the
        // empty path. Letters are compared unsigned, so UTF-8 bytes above 127 pass.
        return !name.empty() && name != "." && name != ".." &&
               std::ranges::none_of(name, [](unsigned char letter) { return letter < ' ' || letter == '\\'; });
    };
    return std::ranges::all_of(Split(path, '/'), isPlainName);
}

const Files& Resources() {
    return App::Current().Outside().resources;
}

std::string ReadResource(std::string_view path) {
    std::optional<std::string> bytes = Resources().Read(path);
    if (!bytes) throw std::runtime_error("Missing resource: " + std::string(path));
    return std::move(*bytes);
}

Files& DataFolder() {
    return App::Current().Outside().data;
}

}  // namespace engine
