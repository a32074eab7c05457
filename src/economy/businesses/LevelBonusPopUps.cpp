/*
 * Turns level bonus data into the texts, icons and sliders of the pop-ups, for one row and for all
 * rows together. Both pop-ups pass the manager to the same kind of panel, which asks it for the
 * next mass bonus and gives each active row a slot. Nothing here follows later changes, so the
 * widgets show the state at the last UpdateInfo call. An info whose LevelBonus is empty means that
 * no bonus is left, and selects a closing text.
 */
#include "economy/businesses/LevelBonusPopUps.h"

#include "economy/businesses/BusinessesManager.h"
#include "ui/text/RightToLeft.h"

#include <fmt/core.h>

namespace game {
namespace {

using engine::Color;
using std::to_string;

constexpr Color WHITE{1, 1, 1};
constexpr Color BLACK{0, 0, 0};
constexpr const char* COMPLETE_COLOR = "#58a83a";
constexpr const char* INCOMPLETE_COLOR = "#e8a52a";

// Time_Reduce has a sentence of its own, and every other type shares the general one. Both take
// the percentage first and the target second.
std::string bonusLine(const CollectorLevelBonus& bonus, const BusinessesManager& manager) {
    // This is a row slot or MASS_COLLECTOR_INDEX, which has to be told apart before DesignAt is
    // asked for a row.
    const int slot = bonus.ReferencesBusiness;
    const std::string target = TranslationManager::Instance().GetTextWithoutArabicFixing(
        slot == MASS_COLLECTOR_INDEX ? "businesslevel_allbusinesses_generic" : manager.DesignAt(slot).nameKey);
    const bool faster = bonus.BonusType == BonusTypeCategory::Time_Reduce;
    return GetText(faster ? "businesslevel_timereduce" : "businesslevel_bonus",
                   {engine::FormatNumber(bonus.Percent()), target});
}

std::string withBonusLine(const std::string& heading, const CollectorLevelBonus& bonus,
                          const BusinessesManager& manager, bool breakInFarsi) {
    // In Farsi the heading is formed by itself, which ends its line, and a break of the panel's own
    // comes on top of that.
    if (breakInFarsi && TranslationManager::Instance().IsFarsi()) {
        return JoinLines({heading, "", bonusLine(bonus, manager)});
    }
    return JoinLines({heading, bonusLine(bonus, manager)});
}

}  // namespace

void BusinessSlotBeltHandler::Show(const engine::Sprite& icon, int levels, int wanted) {
    // A wanted level of 0 is met by a row with no levels too, so the division below is not reached
    // with a zero. With 30 levels of 50 wanted, the slider stands at 0.6.
    const bool complete = levels >= wanted;
    businessImg.SetSprite(icon);
    businessImg.SetColor(complete ? WHITE : BLACK);
    businessSlider.SetValue(complete ? 1 : static_cast<float>(levels) / static_cast<float>(wanted));
    businessSlider.SetColor(Color::Parse(complete ? COMPLETE_COLOR : INCOMPLETE_COLOR));
    // The count is put together here, and keeps Western digits in Farsi.
    businessesLevelTxt.SetWesternDigits(!complete);
    businessesLevelTxt.SetText(complete ? GetText("businesslevel_level_complete")
                                        : fmt::format("{}/{}", levels, wanted));
}

MassBonusPanel::MassBonusPanel(bool breakInFarsi) : breakInFarsi(breakInFarsi) {
    // The slots are made once, for the largest number of rows, and UpdateInfo only switches them
    // on and off.
    for (int slot = 0; slot < MAX_BUSINESS_ROWS; ++slot) allBusinessSlots.Append();
}

void MassBonusPanel::UpdateInfo(const BusinessesManager& manager) {
    const BusinessLevelBonusInfo info = manager.GetAllBusinessLevelBonusInfo();
    allBusinessesInfoTxt.SetText(info.LevelBonus
                                     ? withBonusLine(GetText("businesslevel_level_all", {to_string(info.nextLvl)}),
                                                     *info.LevelBonus, manager, breakInFarsi)
                                     : GetText("businesslevel_alllevelbonuses_all"));
    for (int slot = 0; slot < allBusinessSlots.Count(); ++slot) {
        allBusinessSlots[slot].SetActive(slot < manager.ActiveRowCount());
    }
    // A panel slot has the same index as its row, so a row's Slot() must stay below
    // MAX_BUSINESS_ROWS. Passing 0 when no bonus is left makes each row show as complete.
    for (const BusinessHandler& row : manager.ActiveRows()) {
        allBusinessSlots[row.Slot()].Show(manager.SmallIconAt(row.Slot()), row.TotalLevels(),
                                          info.LevelBonus ? info.nextLvl : 0);
    }
}

// The profits are put together here rather than translated, and so keep Western digits in Farsi.
PopUpBusinessLevelsHandler::PopUpBusinessLevelsHandler() : SimplePopUpHandler("economy/LevelsPopUp") {
    profitTxt.SetWesternDigits(true);
    profitPerSecTxt.SetWesternDigits(true);
}

void PopUpBusinessLevelsHandler::UpdateInfo(const BusinessHandler& row, const BusinessesManager& manager) {
    const BusinessDesign& design = manager.DesignAt(row.Slot());
    titleTxt.SetKey(design.nameKey);
    businessImg.SetSprite(design.smallIcon);
    profitTxt.SetText("$ " + InfiniteNumber(row.GetProfitPerCycle()).ToStringMinimal());
    // An empty text blanks the label, which would otherwise keep the figure of the row shown
    // before.
    profitPerSecTxt.SetText(row.ShowProfitPerSec() ? InfiniteNumber(row.ProfitPerSec()).ToStringMinimal() + " / s"
                                                   : "");

    const BusinessLevelBonusInfo info = row.GetBusinessLevelBonusInfo();
    businessInfoTxt.SetText(info.LevelBonus
                                ? withBonusLine(GetText("businesslevel_nextlevel", {to_string(info.nextLvl)}),
                                                *info.LevelBonus, manager, false)
                                : GetText("businesslevel_alllevelbonuses_business"));
    businessLvlSlider.SetValue(info.Progress());
    // The level line is set whether or not a bonus is left, unlike the text above it.
    businessSliderTxt.SetKey("businesslevel_level", {to_string(info.curLvl), to_string(info.nextLvl)});
    mass.UpdateInfo(manager);
}

}  // namespace game
