#include "ui/text/RightToLeft.h"

#include "engine/Strings.h"
#include "ui/text/ArabicShaping.h"
#include "ui/text/TranslationManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace game {
namespace {

/// By digit. The table mixes two Unicode blocks, as the game always has.
constexpr std::u32string_view NUMERALS = U"\u0660\u06F1\u06F2\u06F3\u0664\u06F5\u0666\u0667\u0668\u0669";

struct Run {
    Language type;
    std::u32string text;
};

bool isFarsi() {
    return TranslationManager::Instance().IsFarsi();
}

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\n';
}

bool isTag(char32_t character) {
    return character == U'<' || character == U'>';
}

/// Digits and ASCII punctuation belong to whatever language they are among.
bool isNeutral(char32_t character) {
    const int code = static_cast<int>(character);
    return code < 0x80 && (std::isdigit(code) || std::ispunct(code));
}

/// Looks at the bytes alone, so that most texts are never decoded.
bool mayBeArabic(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return (byte >= 0xD8 && byte <= 0xDD) || byte == 0xEF; });
}

std::u32string reverseLines(std::u32string_view source) {
    return source.empty() ? U"" : std::u32string(source.rbegin(), source.rend()) + U'\n';
}

/// One blank from each end at most.
std::u32string trimOnce(std::u32string text) {
    if (!text.empty() && isBlank(text.back())) text.pop_back();
    if (!text.empty() && isBlank(text.front())) text.erase(0, 1);
    return text;
}

/// Applies `change` to every character outside the tags, whose colours and sizes must stay as they are.
template <class Change>
std::string changeOutsideTags(std::string_view input, Change change) {
    std::u32string text = ToCodePoints(input);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t close = text[at] == U'<' ? text.find_first_of(U"> ", at) : text.npos;
        if (close != text.npos && text[close] == U'>') at = close;
        text[at] = change(text[at]);
    }
    return ToUtf8(text);
}

/// Cuts a text into runs of one language, and tags.
class RunCutter {
public:
    RunCutter(std::string_view input, bool farsi, bool shapesDigits)
        : type(DetectLanguage(input)), farsi(farsi), shapesDigits(shapesDigits) {
        for (const char32_t character : ToCodePoints(input)) take(character);
        endPiece(type);
    }

    std::vector<Run> runs;

private:
    void take(char32_t character) {
        if (isBlank(character)) {
            piece += character;
            endPiece(type);
        } else if (isTag(character) && opening && character != opening) {
            endTag(character);
        } else {
            noteKind(character);
            piece += farsi && shapesDigits && !opening ? ShapeDigit(character) : character;
        }
    }

    void noteKind(char32_t character) {
        if (character >= FIRST_ARABIC) {
            opening = 0;
            type = Language::Arabic;
        } else if (isTag(character)) {
            if (!opening) endPiece(type);
            opening = character;
        } else if (!isNeutral(character)) {
            type = Language::English;
        }
    }

    /// In Farsi a tag goes in backwards, and so comes out forwards when the whole text is reversed.
    void endTag(char32_t closing) {
        piece += closing;
        if (farsi) piece = reverseLines(piece);
        endPiece(Language::Tag);
        opening = 0;
    }

    void endPiece(Language pieceType) {
        if (runs.empty() || runs.back().type != pieceType) runs.push_back({pieceType, U""});
        runs.back().text += std::exchange(piece, U"");
    }

    Language type;
    bool farsi;
    bool shapesDigits;
    std::u32string piece;
    /// The character that opened the tag being read, if one is.
    char32_t opening = 0;
};

std::u32string finishRun(const Run& run, bool farsi, bool shapesDigits) {
    const std::u32string text = trimOnce(run.text);
    if (run.type == Language::English) return text + U' ';
    if (run.type == Language::Tag) return trimOnce(U' ' + text);
    // Korean and Chinese count as Arabic when a text is cut, and must come to no harm by it.
    return farsi || std::ranges::any_of(text, IsArabicLetter) ? ShapeArabic(U' ' + text, shapesDigits) : U' ' + text;
}

std::u32string assembleRuns(std::string_view input, bool farsi, bool fromTheRight, bool shapesDigits) {
    std::u32string result;
    if (input.empty()) return result;
    for (const Run& run : RunCutter(input, farsi, shapesDigits).runs) {
        if (run.text != U" ") result.insert(fromTheRight ? 0 : result.size(), finishRun(run, farsi, shapesDigits));
    }
    return result;
}

std::string formAsFarsi(std::string_view input, bool westernDigits) {
    return ToUtf8(reverseLines(assembleRuns(input, true, true, !westernDigits)));
}

}  // namespace

Language DetectLanguage(std::string_view input) {
    bool inTag = false;
    for (const char32_t character : ToCodePoints(input)) {
        if (character >= FIRST_ARABIC) return Language::Arabic;
        if (isTag(character)) {
            inTag = !inTag;
        } else if (!inTag && !isBlank(character) && !isNeutral(character)) {
            break;
        }
    }
    return Language::English;
}

std::string FormText(std::string_view input, bool localLanguage) {
    const bool fromTheRight = localLanguage ? DetectLanguage(input) == Language::Arabic : isFarsi();
    return ToUtf8(assembleRuns(input, isFarsi(), fromTheRight, true));
}

std::string ReverseText(std::string_view source) {
    return ToUtf8(reverseLines(ToCodePoints(source)));
}

std::string ConvertTextToArabic(std::string_view input, bool localLanguage) {
    if (!isFarsi()) return FormText(input, localLanguage);
    if (!HasArabicGlyphs(input)) return changeOutsideTags(input, ShapeDigit);
    return ReverseText(FormText(Unform(input), localLanguage));
}

std::string ConvertNumeralsToArabic(std::string_view input) {
    return changeOutsideTags(input,
                             [](char32_t each) { return each >= U'0' && each <= U'9' ? NUMERALS[each - U'0'] : each; });
}

std::string ConvertNumeralsToEnglish(std::string_view input) {
    if (!mayBeArabic(input)) return std::string(input);
    return changeOutsideTags(input, [](char32_t each) {
        const std::size_t digit = NUMERALS.find(each);
        return digit == NUMERALS.npos ? each : static_cast<char32_t>(U'0' + digit);
    });
}

bool HasArabicGlyphs(std::string_view text) {
    return mayBeArabic(text) && std::ranges::any_of(ToCodePoints(text), IsArabicLetter);
}

bool IsFormed(std::string_view text) {
    return mayBeArabic(text) && std::ranges::any_of(ToCodePoints(text), IsJoinedLetter);
}

std::string FormForDrawing(std::string_view text, bool westernDigits) {
    const std::size_t lastBreak = text.rfind('\n');
    if (lastBreak == text.npos || !IsFormed(text)) return formAsFarsi(text, westernDigits);
    const std::string_view appended = text.substr(lastBreak + 1);
    if (appended.empty()) return std::string(text);
    return std::string(text.substr(0, lastBreak)) + formAsFarsi(appended, westernDigits);
}

std::string Unform(std::string_view text) {
    if (!text.ends_with('\n') || !IsFormed(text)) return std::string(text);
    return ToUtf8(TurnLeftToRightStretches(ToCodePoints(engine::Trim(text))));
}

std::string LocaliseText(std::string text) {
    return isFarsi() ? ConvertNumeralsToArabic(ConvertTextToArabic(text)) : text;
}

std::string JoinTexts(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (const std::string_view piece : pieces) joined += Unform(piece);
    return LocaliseText(std::move(joined));
}

std::string JoinLines(std::initializer_list<std::string_view> lines) {
    std::string joined;
    // A text with no Arabic letters is drawn from the left, and its lines stay as they are.
    if (!isFarsi() || !std::ranges::any_of(lines, HasArabicGlyphs)) {
        const char* lineBreak = "";
        for (const std::string_view line : lines) joined += std::exchange(lineBreak, "\n") + Unform(line);
        return LocaliseText(std::move(joined));
    }
    // Forming ends each line with its break, but makes nothing of an empty one.
    for (const std::string_view line : lines) joined += line.empty() ? "\n" : ReverseText(FormText(Unform(line)));
    return ConvertNumeralsToArabic(joined);
}

}  // namespace game
