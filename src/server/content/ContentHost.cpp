/*
 * Answers a path with the file of that name from the content folder, or with a 404 if it lies
 * outside the folder, is not a regular file or cannot be read.
 */
#include "server/content/ContentHost.h"

#include <algorithm>

#include "server/Json.h"

namespace server {
namespace {

namespace fs = std::filesystem;

std::string contentTypeOf(const fs::path& file) {
    const fs::path extension = file.extension();
    if (extension == ".svg") return "image/svg+xml";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg") return "image/jpeg";
    return "application/octet-stream";
}

}  // namespace

Response NotFound() {
    return {404, "text/plain", "Not found"};
}

Response ContentHost::Serve(std::string_view path) const {
    // An absolute path would replace the folder here, so it is the joined result that has to be
    // checked.
    const fs::path file = folder / path;
    if (path.find('\0') != std::string_view::npos || !holds(file)) return NotFound();
    auto bytes = ReadFile(file);
    return bytes ? Response{200, contentTypeOf(file), std::move(*bytes)} : NotFound();
}

bool ContentHost::holds(const fs::path& file) const {
    std::error_code error;
    const fs::path realFolder = fs::canonical(folder, error);
    if (error) return false;
    const fs::path realFile = fs::canonical(file, error);
    // Both paths have had links and ".." resolved, and are compared part by part: a folder "maps"
    // holds "maps/a.svg" but not "maps-old/a.svg", which a comparison of plain text would let
    // through.
    return !error && fs::is_regular_file(realFile, error) &&
           std::ranges::mismatch(realFolder, realFile).in1 == realFolder.end();
}

}  // namespace server
