/*
 * Turns names from the design data and the store into translation keys, the first by rewriting
 * characters and the second by a table.
 */
#include "ui/text/TranslationKeys.h"

#include "engine/Strings.h"
#include "ui/text/ArabicShaping.h"

#include <unicode/uchar.h>

namespace game {

std::string GetTranslationKey(std::string_view name) {
    // Code points and not bytes, so that a curly apostrophe becomes one underscore and not three.
    std::u32string key = ToCodePoints(name);
    for (char32_t& character : key) {
        const auto code = static_cast<UChar32>(character);
        character = u_isalnum(code) || character == U'.' ? static_cast<char32_t>(u_toupper(code)) : U'_';
    }
    // Only one is dropped: "Saloon!" gives "SALOON", but "Saloon!!" gives "SALOON_".
    if (key.ends_with(U'_')) key.pop_back();
    return ToUtf8(key);
}

std::string GetIAPTranslation(std::string_view name) {
    // The first match wins.
    static constexpr std::pair<const char*, const char*> KEYS[]{
        {"Rustler’s Treasure", "iap_normal_1"},
        {"City-slicker’s Wallet", "iap_normal_2"},
        {"Show Me The Dinero", "iap_normal_3"},
        {"Wild Wild Bankroll", "iap_normal_4"},
        {"Do The Fandago", "iap_normal_5"},
        {"The Mother Lode", "iap_normal_6"},
        {"Gold Bonanza", "iap_normal_7"},
        {"Lost Dutchman’s Gold", "iap_normal_8"},
        {"Wild Outlaw’s Week", "iap_subscription_1"},
        {"Pioneer of the Month", "iap_subscription_2"},
        {"Full-time Partner", "iap_subscription_3"},
        {"Homespun Remedy", "iap_starter_1"},
        {"Gold Dollars", "gold_dollars"},
    };
    for (const auto& [title, key] : KEYS) {
        // The title need only occur in the name, so "Gold Bonanza (Game)" still gives
        // "iap_normal_7".
        if (engine::Contains(name, title)) return key;
    }
    return std::string(name);
}

}  // namespace game
