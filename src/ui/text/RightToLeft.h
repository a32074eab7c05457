#pragma once

#include <string>
#include <string_view>

// Farsi is drawn one character after another from the right, with no joining or reordering by the
// view. So a text is first formed: its letters are joined, and its numbers and Latin words are
// turned round so that they come out the right way. With capitals for Persian letters,
// "ABC 12.5 gold DE" is formed as " ABC 5.21 dlog DE\n" and seen as "DE gold 12.5 CBA".
//
// A feature seldom needs any of this. GetText forms what it returns, and a Label forms whatever
// reaches it unformed, digits included. To put a line together, use a key with values or JoinTexts.
namespace game {

/// The kind of a run of text.
enum class Language { Arabic, English, Tag };

/// By the first character that is not a blank, punctuation, a digit or part of a tag.
Language DetectLanguage(std::string_view input);

/// Cuts a text into runs, shapes the Arabic ones and, in Farsi, puts the runs in the order in which
/// they are seen. With `localLanguage` the text's own language decides that order.
std::string FormText(std::string_view input, bool localLanguage = false);
/// The lines from last to first, each one backwards and followed by a newline.
std::string ReverseText(std::string_view source);
/// FormText, and in Farsi ReverseText. A text with no Arabic letters keeps its order, for it is drawn from the left.
std::string ConvertTextToArabic(std::string_view input, bool localLanguage = false);

/// These two work in any language, and leave the digits inside tags alone.
std::string ConvertNumeralsToArabic(std::string_view input);
std::string ConvertNumeralsToEnglish(std::string_view input);

/// Letters, joined or not. Digits and punctuation do not count.
bool HasArabicGlyphs(std::string_view text);
bool IsFormed(std::string_view text);

/// Forms a text that has Arabic letters, whatever the player's language. One that is formed already
/// stays so, but for anything that was appended to it since. With `westernDigits`, the digits that
/// it forms stay as they are.
std::string FormForDrawing(std::string_view text, bool westernDigits = false);
/// Takes a formed text back to reading order, so that it can become part of another. Any other is unchanged.
std::string Unform(std::string_view text);

/// In Farsi, the text formed and with its digits converted. In any other language, the text itself.
std::string LocaliseText(std::string text);
/// One text made of pieces in reading order, any of which may come from GetText.
std::string JoinTexts(std::initializer_list<std::string_view> pieces);
/// Lines in reading order, any of which may come from GetText. In Farsi each is formed by itself, for
/// forming a whole text loses a line break next to a Latin word.
std::string JoinLines(std::initializer_list<std::string_view> lines);

}  // namespace game
