/*
 * Checks which text a key gives in a chosen language. The tests write language files into the
 * game's data, launch a scene with one label, and then switch the language and read the texts.
 */
#include "support/GameTest.h"
#include "ui/text/Label.h"
#include "ui/text/TranslationManager.h"

namespace game {
namespace {

class Translation : public GameTest {
protected:
    void launchWith(const std::string& german) {
        // The files have to be there before the scene is launched.
        engine::Files& data = CurrentDevice().Installed().data;
        data.Write("lang/en_US.lang.json", R"({"data": {"both": "horse", "english": "{0} and {1}"}})");
        data.Write("lang/de_DE.lang.json", german);
        LaunchScene([](engine::Node& scene) { scene.Add<Label>("Label", "both"); });
    }
    static TranslationManager& texts() { return TranslationManager::Instance(); }
};

TEST_F(Translation, FallsBackToEnglishAndThenToTheKey) {
    launchWith(R"({"data": {"both": "Pferd", "english": null}})");
    texts().ChangeLanguage("de_DE");
    EXPECT_EQ(TextOf("Label"), "Pferd");
    // The inserted {1}! has a slot of its own, which is filled as well. A slot without a value, as
    // in the next line, stays as it is.
    EXPECT_EQ(GetText("english", {"{1}!", "b"}), "b! and b");
    EXPECT_EQ(GetText("english", {"a"}), "a and {1}");
    EXPECT_EQ(GetText("unknown"), "unknown");

    Restart();
    EXPECT_EQ(TextOf("Label"), "Pferd");
    // A code that names no language, here one with a path in it, leads back to English.
    texts().ChangeLanguage("../xx_XX");
    EXPECT_EQ(engine::Prefs().GetString("LANG_CODE"), "en_US");
}

TEST_F(Translation, AnEventAddsTextsUntilItEndsAndReplacesNone) {
    launchWith(R"({"data": {"both": "Pferd"}})");
    texts().MergeEventTranslations(
        R"({"en_US": {"a": "fan", "b": "tour"}, "de_DE": {"a": "Anhänger", "both": "Esel"}})");
    texts().ChangeLanguage("de_DE");
    // The event has b only in English, and its Esel must not replace the German text already
    // there.
    EXPECT_EQ(GetText("a") + GetText("b") + GetText("both"), "AnhängertourPferd");
    texts().MergeEventTranslations("");
    EXPECT_EQ(GetText("a") + GetText("b"), "ab");
}

TEST_F(Translation, AFaultyFileOfThePlayersGivesWayToTheShippedOne) {
    launchWith("{ not json");
    texts().ChangeLanguage("de_DE");
    // Neither written file has this key, so the word comes from the shipped one.
    EXPECT_EQ(GetText("popup_generic_no"), "Nein");
    EXPECT_THAT(CurrentDevice().log.lastError, testing::HasSubstr("de_DE.lang.json"));
}

}  // namespace
}  // namespace game
