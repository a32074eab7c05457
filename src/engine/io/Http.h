#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    /// With a content type the request is a POST of `body`; without, a GET.
    std::string contentType;
    std::string body;
};

/// A request under way. It changes only between frames, so a routine can wait for `done`. Letting
/// go of it aborts it.
struct HttpTransfer {
    virtual ~HttpTransfer() = default;

    bool done = false;
    /// Empty when it succeeded. A status of 400 or more is an error too.
    std::string error;
    std::string body;
    std::int64_t downloadedBytes = 0;
    /// Not every server says.
    std::optional<std::int64_t> contentLength;
};

/// Every transport fails a transfer that has heard nothing for this long, so that a waiting player is never
/// kept waiting for good.
inline constexpr int SILENCE_LIMIT_SECONDS = 60;

class Http {
public:
    virtual ~Http() = default;

    /// Whether the device has a connection at all.
    virtual bool IsReachable() const = 0;
    virtual std::shared_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
};

/// The running App's.
Http& Network();

}  // namespace engine
