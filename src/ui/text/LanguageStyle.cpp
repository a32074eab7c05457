/*
 * Looks up a language's font and its size factor for tight places in a small table, with one
 * fallback entry for the codes that have no row.
 */
#include "ui/text/LanguageStyle.h"

#include "ui/text/TranslationManager.h"

#include <array>

namespace game {
namespace {

struct Typeface {
    std::string_view code;
    const char* font;
    float bestFitFactor;
};

/// The theme's own font covers Latin, Greek and Cyrillic.
constexpr Typeface OTHER_LANGUAGES{"", "", 0.9f};
// English has a row so that it keeps its full size: through the fallback, a best-fit text would
// shrink to 0.9.
constexpr std::array TYPEFACES{
    Typeface{TranslationManager::ENGLISH, "", 1},
    Typeface{TranslationManager::FARSI, "Noto Sans Arabic UI", 0.9f},
    Typeface{"kt_KT", "Noto Sans CJK KR", 0.7f},
    Typeface{"cn_CN_simplified", "Noto Sans CJK SC", 0.7f},
};

}  // namespace

engine::TextStyle StyleOfLanguage(std::string_view code, bool isBestFit) {
    const auto found = std::ranges::find(TYPEFACES, code, &Typeface::code);
    const Typeface& face = found == TYPEFACES.end() ? OTHER_LANGUAGES : *found;
    return {.font = face.font, .sizeFactor = isBestFit ? face.bestFitFactor : 1};
}

}  // namespace game
