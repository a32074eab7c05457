#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "server/Json.h"
#include "server/data/Players.h"
#include "wire/Form.h"

namespace server {

/// Ends a request with a failure envelope, and undoes what it did. The text is logged and sent in
/// the clear, so it never holds the value of a field.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One request from the game and the reply that is being made for it.
class Call {
public:
    Call(wire::Fields fields, std::string origin, wire::Ticks now)
        : now(now), origin(std::move(origin)), fields(std::move(fields)) {}

    bool Has(std::string_view name) const { return wire::FindField(fields, name) != nullptr; }
    /// Empty when the field is missing.
    std::string_view Text(std::string_view name) const;

    // These throw BadRequest unless the field is there and of that kind.
    std::string_view Id(std::string_view name) const;  ///< Neither empty nor too long to keep.
    int Integer(std::string_view name) const;
    double Amount(std::string_view name) const;  ///< Finite and not negative.

    std::string_view Device() const { return Id("id"); }
    std::string_view Mode() const { return Text("eventMode"); }
    /// Before the main scene runs, the game drops records, rewards and alerts unread.
    bool FromMainScene() const { return Has("platform"); }

    /// Says no in a way that reaches the player, with the key of the text to show if there is one.
    void Refuse(const char* why, const char* errorKey = nullptr);

    /// Makes the whole reply one of the flags after which the game reads nothing else.
    void StopWith(const char* flag);
    bool Stopped() const { return stopped; }

    const wire::Ticks now;
    const std::string origin;
    PlayerId player = NOBODY;
    JsonObject reply;

private:
    wire::Fields fields;
    bool stopped = false;
};

}  // namespace server
