/*
 * Turns Arabic text from the order it is typed in into the order it is drawn in, and converts
 * between UTF-8 and code points. ShapeArabic leads: it drops the marks, has ICU join the letters,
 * turns numbers and Latin words round, then reverses the whole, which sets those stretches right
 * again. The functions keep no state.
 */
#include "ui/text/ArabicShaping.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>

namespace game {
namespace {

constexpr char32_t ARABIC_INDIC_ZERO = 0x0660;

icu::UnicodeString toUtf16(std::u32string_view text) {
    icu::UnicodeString result;
    for (const char32_t character : text) result.append(static_cast<UChar32>(character));
    return result;
}

std::u32string fromUtf16(const icu::UnicodeString& text) {
    std::u32string result;
    // A character above U+FFFF takes two UTF-16 units, so the index moves by whole characters; a
    // step of one unit would read its second half as another character.
    for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1))
        result += static_cast<char32_t>(text.char32At(at));
    return result;
}

std::u32string joinLetters(std::u32string_view run, bool shapesDigits) {
    const icu::UnicodeString source = toUtf16(run);
    // Joining never lengthens a text.
    std::u16string joined(source.length(), u' ');
    UErrorCode status = U_ZERO_ERROR;
    const uint32_t digits = shapesDigits ? U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN : U_SHAPE_DIGITS_NOOP;
    const int length = u_shapeArabic(source.getBuffer(), source.length(), joined.data(), source.length(),
                                     U_SHAPE_LETTERS_SHAPE | digits, &status);
    // The result can be shorter than the source, as when lam and alef become one sign, so only the
    // returned length is kept. If ICU reports an error, the run comes back unjoined.
    return U_SUCCESS(status) ? fromUtf16(icu::UnicodeString(joined.data(), length)) : std::u32string(run);
}

// Holds for the digits of any script, so a number is still found once joinLetters has made its
// digits Arabic-Indic.
bool isDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character));
}

// Any alphabetic character below U+0600 counts, Greek and Cyrillic included.
bool isLatin(char32_t character) {
    return character < FIRST_ARABIC && u_isalpha(static_cast<UChar32>(character));
}

/// Where the number or the stretch of Latin words that starts at `first` ends.
std::size_t endOfStretch(std::u32string_view text, std::size_t first) {
    constexpr std::u32string_view INSIDE_NUMBERS = U".,:/\u066B\u066C";
    const auto latinAt = [&](std::size_t at) { return at < text.size() && isLatin(text[at]); };
    const auto digitAt = [&](std::size_t at) { return at < text.size() && isDigit(text[at]); };

    std::size_t end = first + 1;
    while (end < text.size()) {
        // A sign belongs to the number only between two digits: "3.45" is one stretch, while the
        // comma in "3, 4" ends one. Looking at both sides alike means that a stretch already
        // turned, "54.3", is found whole again and can be turned back.
        const bool joinsNumber =
            digitAt(end - 1) && INSIDE_NUMBERS.find(text[end]) != INSIDE_NUMBERS.npos && digitAt(end + 1);
        // A single space joins two Latin words, so "Go West" keeps its word order. Before a digit
        // it does not, so "Level 5" makes two stretches.
        const bool joinsWords = latinAt(end - 1) && text[end] == U' ' && latinAt(end + 1);
        if (!latinAt(end) && !digitAt(end) && !joinsNumber && !joinsWords) break;
        ++end;
    }
    return end;
}

/// Past the tag that starts at `first`, or `first` itself where none does.
std::size_t endOfTag(std::u32string_view text, std::size_t first) {
    if (text[first] != U'<') return first;
    // A space met before the closing bracket means that this is no tag, so "a < b" is treated as
    // ordinary text.
    const std::size_t close = text.find_first_of(U"> ", first);
    return close != text.npos && text[close] == U'>' ? close + 1 : first;
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
    return fromUtf16(icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())}));
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    return toUtf16(text).toUTF8String(result);
}

// Both ranges lie in Unicode's Arabic presentation forms, which is where ICU puts joined letters.
// IsFormed relies on this to recognise a text that has already been shaped.
bool IsJoinedLetter(char32_t character) {
    return (character >= 0xFB50 && character <= 0xFC3F) || (character >= 0xFE70 && character <= 0xFEFC);
}

bool IsArabicLetter(char32_t character) {
    const bool isInBlock =
        (character >= FIRST_ARABIC && character <= 0x06FF) || (character >= 0x0750 && character <= 0x077F);
    // The alphabetic test keeps out the digits and punctuation that share the block with the
    // letters.
    return IsJoinedLetter(character) || (isInBlock && u_isalpha(static_cast<UChar32>(character)));
}

char32_t ShapeDigit(char32_t character) {
    return character >= U'0' && character <= U'9' ? ARABIC_INDIC_ZERO + (character - U'0') : character;
}

std::u32string ShapeArabic(std::u32string_view run, bool shapesDigits) {
    std::u32string letters(run);
    // A mark follows its letter, so after the reversal it would stand before it and settle on the
    // wrong one.
    std::erase_if(letters, [](char32_t each) { return u_charType(static_cast<UChar32>(each)) == U_NON_SPACING_MARK; });
    letters = joinLetters(letters, shapesDigits);
    // This must come before the reversal: "25" becomes "52" here, and reversing the whole makes it
    // "25" again.
    letters = TurnLeftToRightStretches(std::move(letters));
    std::ranges::reverse(letters);
    return letters;
}

std::u32string TurnLeftToRightStretches(std::u32string text) {
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t tagEnd = endOfTag(text, at); tagEnd != at) {
            at = tagEnd;
        } else if (isDigit(text[at]) || isLatin(text[at])) {
            const std::size_t end = endOfStretch(text, at);
            std::reverse(text.begin() + at, text.begin() + end);
            at = end;
        } else {
            text[at] = static_cast<char32_t>(u_charMirror(static_cast<UChar32>(text[at])));
            ++at;
        }
    }
    return text;
}

}  // namespace game
