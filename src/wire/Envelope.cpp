/*
 * Wraps fields and replies in enciphered envelopes and unwraps them. A request goes from fields to
 * a JSON object, through the cipher, into a form; opening it reverses those steps, and a failure
 * at any of them gives nothing. A reply is a JSON envelope whose "success" member decides whether
 * there is anything to decipher.
 */
#include "wire/Envelope.h"

#include <nlohmann/json.hpp>

#include "wire/Crypt.h"

namespace wire {
namespace {

using nlohmann::json;

// Bad JSON gives a discarded value instead of an exception, and that value fails the callers'
// is_object test.
json parseOrDiscard(std::string_view text) {
    return json::parse(text, nullptr, false);
}

// Invalid UTF-8 is replaced, as dump would otherwise throw.
std::string quote(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string textMember(const json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

std::optional<Fields> fieldsOf(nlohmann::ordered_json object) {
    if (!object.is_object()) return std::nullopt;
    Fields fields;
    for (auto& [name, value] : object.get_ref<nlohmann::ordered_json::object_t&>()) {
        // One value that is not a string rejects the whole request.
        if (!value.is_string()) return std::nullopt;
        fields.emplace_back(name, std::move(value.get_ref<std::string&>()));
    }
    return fields;
}

}  // namespace

std::string SealRequest(const Fields& fields, std::string_view passphrase) {
    std::string members;
    for (const auto& [name, value] : fields) {
        if (!members.empty()) members += ',';
        members += quote(name) + ':' + quote(value);
    }
    return EncodeForm({{"crypt", Crypt::Encrypt('{' + members + '}', passphrase)}});
}

std::optional<Fields> OpenRequest(std::string_view body, std::string_view passphrase) {
    const auto form = DecodeForm(body);
    const std::string* crypt = form ? FindField(*form, "crypt") : nullptr;
    const auto text = crypt ? Crypt::Decrypt(*crypt, passphrase) : std::nullopt;
    // In the order in which they were sealed, so that whoever listens in sees the request as it was sent.
    return text ? fieldsOf(nlohmann::ordered_json::parse(*text, nullptr, false)) : std::nullopt;
}

std::string SealReply(std::string_view json, std::string_view passphrase) {
    // Base64 has no character that JSON must escape, so the text can be pasted in.
    return R"({"success":true,"crypt":")" + Crypt::EncryptBytes(json, passphrase) + R"("})";
}

std::optional<OpenedReply> OpenReply(std::string_view body, std::string_view passphrase) {
    const json envelope = parseOrDiscard(body);
    if (!envelope.is_object()) return std::nullopt;

    const auto success = envelope.find("success");
    // Only the JSON value true counts: 1 or "true" is a failure.
    if (success == envelope.end() || *success != true) {
        return OpenedReply{.success = false, .json = std::string(body), .error = textMember(envelope, "error")};
    }
    // A missing "crypt" reads as empty text, which Decrypt refuses.
    auto text = Crypt::Decrypt(textMember(envelope, "crypt"), passphrase);
    if (!text) return std::nullopt;
    return OpenedReply{.success = true, .json = std::move(*text), .error = {}};
}

}  // namespace wire
