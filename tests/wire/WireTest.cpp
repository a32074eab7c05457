/*
 * Checks the layers that a message passes through: the cipher, the form encoding and the envelope
 * that joins them. A request's fields become one JSON object, which is encrypted and sent as a
 * form value; opening it runs the same steps backwards. Input that cannot be read must come back
 * as an empty result at each layer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "wire/Crypt.h"
#include "wire/Envelope.h"
#include "wire/Form.h"

namespace wire {
namespace {

constexpr std::string_view PASSPHRASE = "Tumble9wd";

// The cipher texts in this file come from the openssl command:
//   key=$(printf Tumble9wd | md5sum | cut -c1-24 | tr -d '\n' | od -An -tx1 | tr -d ' \n')
//   printf '%s' "$text" | openssl enc -des-ede3 -K "$key" -base64 -A
TEST(Crypt, MatchesOpenssl) {
    // Only 24 of the hash's 32 hex digits are kept; as characters they are the 24 bytes that a
    // triple DES key needs.
    EXPECT_EQ(Crypt::GetMd5Hash(PASSPHRASE), "311639328dd01d7848b62604");
    const Fields vectors = {
        {R"({"id":"device-1","version":"76"})", "PyuMnfLWAYRkoYiO4vYABUZ31kcaDZFC7TOfZ6BEEa9WYZRux2450A=="},
        {"", "VmGUbsduOdA="},
        {"café", "sedsP1ZS288="},
    };
    for (const auto& [text, cipherText] : vectors) {
        EXPECT_EQ(Crypt::EncryptBytes(text, PASSPHRASE), cipherText);
        EXPECT_EQ(Crypt::Decrypt(cipherText, PASSPHRASE), text);
    }
    // Unlike EncryptBytes, Encrypt replaces each character outside ASCII with one question mark,
    // so such text does not come back as it was.
    EXPECT_EQ(Crypt::Encrypt("café 🤠", PASSPHRASE), "IqZO9IvJgFo=");  // "caf? ?"
}

TEST(Crypt, ReadsSpacesAsPlusSigns) {
    const std::string text = "The quick brown fox jumps over the lazy dog, and back again, twice over.";
    std::string cipherText = Crypt::Encrypt(text, PASSPHRASE);
    // Without a plus sign in the cipher text, the replacement below would change nothing and the
    // test would pass emptily.
    ASSERT_NE(cipherText.find('+'), std::string::npos);
    std::ranges::replace(cipherText, '+', ' ');
    EXPECT_EQ(Crypt::Decrypt(cipherText, PASSPHRASE), text);
}

TEST(Crypt, RefusesWhatDoesNotDecipher) {
    // Some of these are well-formed base64: four characters without padding carry three bytes, too
    // few for a cipher block of eight, while the twelve-character one carries a whole block that
    // still must not decipher.
    for (const char* rubbish : {"", "====", "abc", "!!!!", "QUJD", "AAAAAAAAAAA=", "\n\n\n\n"}) {
        EXPECT_EQ(Crypt::Decrypt(rubbish, PASSPHRASE), std::nullopt) << rubbish;
    }
    EXPECT_EQ(Crypt::Decrypt("VmGUbsduOdA=", "Another99"), std::nullopt);
}

TEST(Form, EscapesAndReadsBack) {
    const Fields fields = {{"a b", "1+1=2&é/"}, {"empty", ""}};
    EXPECT_EQ(EncodeForm(fields), "a%20b=1%2B1%3D2%26%C3%A9%2F&empty=");
    EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
    EXPECT_EQ(DecodeForm("a=x+y&&b"), (Fields{{"a", "x y"}, {"b", ""}}));
    // Escapes that are cut short or hold a wrong digit; "%-1" would pass if the digits were read
    // as a signed number.
    for (const char* broken : {"a=%", "a=%4", "a=%4g", "%-1=b"}) EXPECT_EQ(DecodeForm(broken), std::nullopt) << broken;
}

TEST(Envelope, RequestKeepsItsOrderAndLosesWhatIsNotAscii) {
    const std::string body = SealRequest({{"z", "Zoë"}, {"a", R"({"n":1})"}}, PASSPHRASE);
    // The fields stay in the order given, z before a, and a value that is itself JSON travels as
    // an escaped string.
    EXPECT_EQ(Crypt::Decrypt(DecodeForm(body)->front().second, PASSPHRASE), R"({"z":"Zo?","a":"{\"n\":1}"})");
    EXPECT_EQ(OpenRequest(body, PASSPHRASE), (Fields{{"z", "Zo?"}, {"a", R"({"n":1})"}}));
    EXPECT_EQ(OpenRequest(body, "Another99"), std::nullopt);
}

TEST(Envelope, ReplyOpensToItsJsonOrToTheFailureItself) {
    const auto reply = OpenReply(SealReply(R"({"name":"Zoë"})", PASSPHRASE), PASSPHRASE);
    EXPECT_TRUE(reply->success);
    EXPECT_EQ(reply->json, R"({"name":"Zoë"})");

    const std::string failed = R"({"error":"No.","maintenance":true})";
    const auto failure = OpenReply(failed, PASSPHRASE);
    EXPECT_FALSE(failure->success);
    EXPECT_EQ(failure->error, "No.");
    EXPECT_EQ(failure->json, failed);

    for (const char* rubbish : {"", "<html>", "[]", R"({"success":true})", R"({"success":true,"crypt":7})"}) {
        EXPECT_FALSE(OpenReply(rubbish, PASSPHRASE)) << rubbish;
    }
}

}  // namespace
}  // namespace wire
