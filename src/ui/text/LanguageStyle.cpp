#include "ui/text/LanguageStyle.h"

#include "ui/text/TranslationManager.h"

#include <array>

namespace game {
namespace {

struct Typeface {
    std::string_view code;
    const char* font;
    float bestFitFactor;
    float lineSpacing;
};

/// The theme's own font covers Latin, Greek and Cyrillic.
constexpr Typeface OTHER_LANGUAGES{"", "", 0.9f, 1};
constexpr std::array TYPEFACES{
    Typeface{TranslationManager::ENGLISH, "", 1, 1},
    Typeface{TranslationManager::FARSI, "Noto Sans Arabic UI", 0.9f, 1.1f},
    Typeface{"kt_KT", "Noto Sans CJK KR", 0.7f, 1},
    Typeface{"cn_CN_simplified", "Noto Sans CJK SC", 0.7f, 1},
};

}  // namespace

engine::TextStyle StyleOfLanguage(std::string_view code, bool isBestFit) {
    const auto found = std::ranges::find(TYPEFACES, code, &Typeface::code);
    const Typeface& face = found == TYPEFACES.end() ? OTHER_LANGUAGES : *found;
    return {.font = face.font, .sizeFactor = isBestFit ? face.bestFitFactor : 1, .lineSpacing = face.lineSpacing};
}

}  // namespace game
