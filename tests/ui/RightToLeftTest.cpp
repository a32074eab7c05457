/*
 * Checks how texts are formed while Farsi is chosen and how they fare in other languages. A tap in
 * the languages panel switches the language, and the free functions and the label both follow it.
 * Formed text is stored for drawing from the right: letters have their joined shapes, and Latin
 * words and numbers beside them are turned round.
 */
#include "support/GameTest.h"
#include "ui/text/LanguagesPanelManager.h"
#include "ui/text/RightToLeft.h"
#include "ui/text/TranslationKeys.h"

namespace game {
namespace {

// Two Persian words as they are typed, and with their letters joined.
const std::string TOWN = "\u0634\u0647\u0631";
const std::string TOWN_JOINED = "\uFEB7\uFEEC\uFEAE";
const std::string MONEY = "\u067E\u0648\u0644";
// Waw does not join the letter after it, so the lam at the end keeps its isolated shape. The
// letters of the other word take their initial, medial and final shapes.
const std::string MONEY_JOINED = "\uFB58\uFEEE\uFEDD";

class Texts : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([this](engine::Node& scene) {
            label = &scene.Add<Label>("Text");
            scene.Add<LanguagesPanelManager>("Languages");
        });
    }

    void choose(const std::string& code) { Tap("Languages/" + code); }

    Label* label = nullptr;
};

TEST_F(Texts, FarsiIsFormedForDrawingFromTheRight) {
    choose("fa_EG");
    // Beside Farsi, 12.5 is stored as 5.21 in the other digits, gold as dlog, and brackets change
    // sides, while tags stay readable. The vowel mark in the fifth case drops out. A text without
    // Farsi letters keeps its order and only changes its digits.
    const std::pair<std::string, std::string> cases[]{
        {TOWN + " 12.5 gold " + MONEY, " " + TOWN_JOINED + " \u0665.\u0662\u0661 dlog " + MONEY_JOINED + "\n"},
        {TOWN + "\n" + MONEY, " " + TOWN_JOINED + "\n" + MONEY_JOINED + "\n"},
        {TOWN + " (" + MONEY + ")", " " + TOWN_JOINED + " )" + MONEY_JOINED + "(\n"},
        {TOWN + " <color=#ff0012>" + MONEY + "</color>",
         " " + TOWN_JOINED + "<color=#ff0012> " + MONEY_JOINED + "</color> \n"},
        {"\u0634\u064E\u0647\u0631", " " + TOWN_JOINED + "\n"},
        {"Level 5, <b>partner</b>…", "Level \u0665, <b>partner</b>…"},
        {"", ""},
    };
    for (const auto& [typed, formed] : cases) EXPECT_EQ(LocaliseText(typed), formed);
}

TEST_F(Texts, AFormedTextCanBecomePartOfAnother) {
    choose("fa_EG");
    const std::string piece = TOWN + " (12) top hat";
    // The piece is already formed when it goes in. Forming it twice would turn its number and its
    // Latin words back again.
    EXPECT_EQ(JoinTexts({MONEY, " ", LocaliseText(piece)}), LocaliseText(MONEY + " " + piece));
    EXPECT_EQ(GetText("{0}", {LocaliseText(piece)}), LocaliseText(piece));

    // The zero-width non-joiner keeps the two words from joining, and that must survive a second
    // pass.
    const std::string keptApart = MONEY + "\u200C" + TOWN;
    EXPECT_EQ(JoinTexts({LocaliseText(keptApart)}), LocaliseText(keptApart));

    label->SetText(LocaliseText(TOWN) + " 12");
    // The break that ended the formed part moves behind the number added after it.
    EXPECT_EQ(label->GetText(), " " + TOWN_JOINED + " \u0662\u0661\n");
}

TEST_F(Texts, LinesFormedOneByOneKeepTheirBreakBesideALatinWord) {
    EXPECT_EQ(JoinLines({"1.5 k", MONEY}), "1.5 k\n" + MONEY);
    choose("fa_EG");
    // Beside a Farsi line the Latin one is turned round too, with k before the reversed number.
    // Without one, as in the next check, only the digits change.
    EXPECT_EQ(JoinLines({"1.5 k", LocaliseText(MONEY)}), " k \u0665.\u0661\n " + MONEY_JOINED + "\n");
    EXPECT_EQ(JoinLines({"1.5 k", "gold"}), "\u0661.\u0665 k\ngold");
}

TEST_F(Texts, OutsideFarsiOtherScriptsComeToNoHarm) {
    choose("kt_KT");
    // Even when called directly, this keeps the order of the Hangul, the digits and the brackets,
    // and only puts a space in front.
    EXPECT_EQ(ConvertTextToArabic("마을 12 (서부)"), " 마을 12 (서부)");
    EXPECT_EQ(LocaliseText("Town 12"), "Town 12");
}

TEST_F(Texts, DetectsTheLanguageAndReversesLines) {
    // The first letter decides; spaces, digits, brackets and tags before it are passed over. With
    // no letter at all the answer is English.
    EXPECT_EQ(DetectLanguage("  (12) <b>" + TOWN), Language::Arabic);
    EXPECT_EQ(DetectLanguage("12 gold " + TOWN), Language::English);
    EXPECT_EQ(DetectLanguage("12"), Language::English);
    // The é takes two bytes in UTF-8, so the reversal has to go by characters, and line by line.
    EXPECT_EQ(ReverseText("aé\ncd"), "dc\néa\n");
}

TEST_F(Texts, ATimerKeepsItsOrderInFarsiAndGetsItsDigitsBackAfterwards) {
    label->SetText("<size=80%>14:30</size>");
    const engine::TextStyle english = label->Style();
    // The second round chooses Farsi when it is already on, which must not spoil the way back to
    // English.
    for (int again = 0; again < 2; ++again) {
        choose("fa_EG");
        EXPECT_EQ(label->GetText(), "<size=80%>\u06F1\u0664:\u06F3\u0660</size>");
        // The time keeps its hours in front, so it has to be drawn from the left even in Farsi.
        EXPECT_FALSE(label->Style().rightToLeft);
    }
    choose("en_US");
    EXPECT_EQ(label->GetText(), "<size=80%>14:30</size>");
    EXPECT_EQ(label->Style(), english);
}

TEST_F(Texts, AKeyFollowsTheLanguageAndItsDirection) {
    label->SetKey("popup_generic_yes");
    label->SetBestFit(true);
    choose("fa_EG");
    EXPECT_EQ(label->GetText(), GetText("popup_generic_yes"));
    EXPECT_TRUE(label->Style().rightToLeft);

    choose("de_DE");
    EXPECT_EQ(label->GetText(), "Ja");
    EXPECT_FALSE(label->Style().rightToLeft);
    EXPECT_EQ(label->Style().sizeFactor, 0.9f);
    Play(
        "expect Languages/de_DE/Selected\n expect-not Languages/fa_EG/Selected\n restart\n expect "
        "Languages/de_DE/Selected");
}

TEST_F(Texts, FarsisOwnNameReadsTheSameInEveryLanguage) {
    // The name is formed before Farsi is chosen, so choosing it must not form it again.
    const std::string inEnglish = TextOf("Languages/fa_EG/Native");
    EXPECT_TRUE(IsFormed(inEnglish));
    choose("fa_EG");
    EXPECT_EQ(TextOf("Languages/fa_EG/Native"), inEnglish);
}

TEST(TranslationKeys, ComeFromNamesAndProductTitles) {
    // Letters become capitals, É included. Spaces, the apostrophe and the question mark turn into
    // underscores, the full stop stays, and the exclamation mark is dropped.
    EXPECT_EQ(GetTranslationKey("Miner's Café"), "MINER_S_CAFÉ");
    EXPECT_EQ(GetTranslationKey("No. 1!"), "NO._1");
    EXPECT_EQ(GetTranslationKey("What?!"), "WHAT_");
    EXPECT_EQ(GetTranslationKey(""), "");
    EXPECT_EQ(GetIAPTranslation("Gold Dollars: Gold Bonanza"), "iap_normal_7");
    // A title that is not known comes back unchanged.
    EXPECT_EQ(GetIAPTranslation("Snake Oil"), "Snake Oil");
}

}  // namespace
}  // namespace game
