#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// The cipher of request and reply bodies: Triple-DES in ECB mode with PKCS#7 padding, written as
/// Base64. It keeps casual eyes out and no more, so a public server needs TLS in front of it.
class Crypt {
public:
    /// The key for a passphrase: the first 12 bytes of its MD5 digest as 24 lower-case hex digits.
    static std::string GetMd5Hash(std::string_view passphrase);

    /// Enciphers UTF-8 text as ASCII: every character outside ASCII becomes one "?".
    static std::string Encrypt(std::string_view text, std::string_view passphrase);

    /// Enciphers the bytes as they are.
    static std::string EncryptBytes(std::string_view bytes, std::string_view passphrase);

    /// Gives nothing for a text that is not Base64 or does not decipher. A space counts as "+",
    /// which is what a careless form decoder makes of it.
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passphrase);
};

}  // namespace wire
