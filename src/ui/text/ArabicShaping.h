#pragma once

#include <string>
#include <string_view>

namespace game {

/// Text is worked on as code points. Bytes that are not UTF-8 become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view text);

inline constexpr char32_t FIRST_ARABIC = 0x0600;

/// A letter in the form that it takes beside its neighbours.
bool IsJoinedLetter(char32_t character);
bool IsArabicLetter(char32_t character);
/// An ASCII digit in its Arabic-Indic form. Anything else is unchanged.
char32_t ShapeDigit(char32_t character);

/// A run as it is seen from left to right: letters joined, diacritics dropped, digits Arabic-Indic
/// unless `shapesDigits` is off, brackets mirrored, and the whole reversed except for each number.
std::u32string ShapeArabic(std::u32string_view run, bool shapesDigits = true);

/// Turns each number and each stretch of Latin words round, and mirrors the brackets outside them.
/// Doing it twice changes nothing.
std::u32string TurnLeftToRightStretches(std::u32string text);

}  // namespace game
