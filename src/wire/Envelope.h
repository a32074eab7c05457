#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wire/Form.h"

// How a request's fields and a reply's JSON travel: the client seals requests and opens replies,
// the server opens requests and seals replies. See docs/wire-format.md.

namespace wire {

/// A reply taken out of its envelope.
struct OpenedReply {
    bool success = false;
    /// The deciphered reply; after a failure, the envelope itself, whose members may still be flags.
    std::string json;
    std::string error;
};

/// The form body of a request: its fields as one JSON object, enciphered into the field "crypt".
std::string SealRequest(const Fields& fields, std::string_view passphrase);

/// The fields of a request, in the order in which they were sealed. Gives nothing unless the body
/// deciphers to a JSON object of texts.
std::optional<Fields> OpenRequest(std::string_view body, std::string_view passphrase);

/// The body of a successful reply.
std::string SealReply(std::string_view json, std::string_view passphrase);

/// Gives nothing when the body is no envelope or does not decipher.
std::optional<OpenedReply> OpenReply(std::string_view body, std::string_view passphrase);

}  // namespace wire
