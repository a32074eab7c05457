#pragma once

#include <filesystem>
#include <string_view>

#include "server/Server.h"

namespace server {

Response NotFound();

/// Serves the files of one folder, and nothing outside it whatever the path says.
class ContentHost {
public:
    explicit ContentHost(std::filesystem::path folder) : folder(std::move(folder)) {}

    Response Serve(std::string_view path) const;

private:
    bool holds(const std::filesystem::path& file) const;

    std::filesystem::path folder;
};

}  // namespace server
