/*
 * Turns text into enciphered Base64 and back with a key derived from a passphrase. Encrypt first
 * reduces its text to ASCII and then joins the path of EncryptBytes: cipher, then Base64. Decrypt
 * runs that path backwards and gives nothing if either step fails, while a failure to encipher
 * throws.
 */
#include "wire/Crypt.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace wire {
namespace {

// Twelve bytes make 24 hex digits, and the characters of those digits are the 24 bytes that a
// three-key Triple-DES key needs.
constexpr std::size_t KEY_DIGEST_BYTES = 12;
constexpr std::size_t BLOCK_BYTES = 8;

// The values are handed to OpenSSL as its direction flag, so they must stay 0 and 1.
enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toAscii(std::string_view utf8) {
    std::string ascii;
    ascii.reserve(utf8.size());
    for (const unsigned char byte : utf8) {
        // Bytes of the form 10xxxxxx continue a character and are skipped, so "é", which is C3 A9,
        // gives one "?" for C3 and nothing for A9.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

std::string toBase64(std::string_view bytes) {
    // Every three bytes or part of them become four characters, and OpenSSL adds a closing null: 5
    // bytes need 8 + 1. The resize then drops the null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    if (length != static_cast<int>(bytes.size())) return std::nullopt;
    // OpenSSL counts padding as decoded zero bytes, which must come off: "QUI=" decodes to 3
    // bytes, of which 2 are real.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::optional<std::string> tripleDes(Direction direction, std::string_view input, std::string_view passphrase) {
    const std::string key = Crypt::GetMd5Hash(passphrase);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, so 8 bytes of input fill 16 of output, and empty input still
    // fills one block.
    std::string output(input.size() + BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    // The steps must run in this order and stop at the first failure. When deciphering, the final
    // step rejects an incomplete block or wrong padding, which is how a wrong passphrase usually
    // shows.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, bytesOf(key), nullptr,
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), bufferOf(output), &body, bytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), bufferOf(output) + body, &tail);
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Crypt::GetMd5Hash(std::string_view passphrase) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    if (!EVP_Digest(passphrase.data(), passphrase.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    }
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < KEY_DIGEST_BYTES; ++i) {
        hex += DIGITS[digest[i] >> 4];
        hex += DIGITS[digest[i] & 0xF];
    }
    return hex;
}

std::string Crypt::Encrypt(std::string_view text, std::string_view passphrase) {
    return EncryptBytes(toAscii(text), passphrase);
}

std::string Crypt::EncryptBytes(std::string_view bytes, std::string_view passphrase) {
    const auto enciphered = tripleDes(Direction::Encipher, bytes, passphrase);
    if (!enciphered) throw std::runtime_error("This system's OpenSSL offers no Triple-DES");
    return toBase64(*enciphered);
}

std::optional<std::string> Crypt::Decrypt(std::string_view cipherText, std::string_view passphrase) {
    std::string base64(cipherText);
    std::ranges::replace(base64, ' ', '+');
    const auto bytes = fromBase64(base64);
    return bytes ? tripleDes(Direction::Decipher, *bytes, passphrase) : std::nullopt;
}

}  // namespace wire
