/*
 * Judges typed addresses, either by where the "@" and the dots stand or by a pattern that has to
 * cover the whole text.
 */
#include "profile/accounts/EmailRules.h"

#include <unicode/regex.h>

namespace game {

bool IsEmailValid(std::string_view email) {
    const std::size_t at = email.find('@', 1);
    return at != std::string_view::npos && email.find('.', at + 2) != std::string_view::npos && !email.ends_with('.');
}

bool IsAccountEmailValid(std::string_view email) {
    const auto text = icu::UnicodeString::fromUTF8({email.data(), static_cast<int>(email.size())});
    UErrorCode status = U_ZERO_ERROR;
    icu::RegexMatcher address(uR"(\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)", text, 0, status);
    // Valid means that removing the matches leaves nothing. An empty text leaves nothing either,
    // hence its own check below.
    const bool nothingElse = address.replaceAll(u"", status).isEmpty();
    return U_SUCCESS(status) && !email.empty() && nothingElse;
}

}  // namespace game
