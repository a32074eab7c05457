/*
 * Fills the statistics page, whose lines each pair a translated name with a value. Money and
 * pioneers are written together by UpdateMoney(), while resets, unlocks and score have their own
 * calls, so each line keeps its last text until its own update comes.
 */
#include "profile/StatisticsController.h"

#include "core/MoneyHandler.h"
#include "economy/pioneers/PioneersManager.h"
#include "profile/ranks/ScoreHandler.h"
#include "profile/settings/SettingsController.h"
#include "rewards/trophies/TrophiesWindow.h"

namespace game {
namespace {

std::string formatAmount(const InfiniteNumber& number) {
    // The limit is exact: 999 takes the first format and 1000 the second.
    return number.Amount() < 1000 ? number.ToStringMinimal("", true, 3) : number.ToStringMinimal("n2", false, 3);
}

}  // namespace

StatisticsController::StatisticsController() {
    Add<CharacterHandler>("Character");
    Add<TextButton>("Trophies", "trophies_title", [] { TrophiesWindow::Instance().Show(); });
}

Label& StatisticsController::addLine(const char* name, const char* key) {
    engine::Node& line = Add(name);
    line.Add<Label>("Name", key);
    Label& value = line.Add<Label>("Value");
    // Shown until the first update arrives.
    value.SetText("0");
    return value;
}

void StatisticsController::OnEnable() {
    // Read again whenever the page is enabled, so a changed name appears the next time. It is set
    // as a literal, being no translation key.
    nameText.SetLiteral(SettingsController::Username());
    ScoreHandler::Instance().ShowNewScore();
}

void StatisticsController::UpdateMoney(const MoneyHandler& moneyHandler) {
    // The pioneer figures come from their own manager, not from the MoneyHandler passed in.
    const PioneerData& pioneers = PioneersManager::Instance().currentData;
    cashText.SetText(formatAmount(moneyHandler.Cash));
    sessionCityText.SetText(formatAmount(InfiniteNumber(moneyHandler.CityProfits)));
    areaEarningsText.SetText(formatAmount(InfiniteNumber(moneyHandler.AreaProfits)));
    totalInvestorsText.SetText(formatAmount(pioneers.CurrentPioneers));
    sacrificedText.SetText(formatAmount(pioneers.SacrificedPioneers));
}

void StatisticsController::UpdateResetsCount(int count) {
    totalResetsText.SetText(engine::FormatNumber(count, "n0"));
}

void StatisticsController::UpdateUnlocksEarned(int count) {
    unlocksEarnedText.SetText(engine::FormatNumber(count, "n0"));
}

void StatisticsController::UpdateScore(double score) {
    scoreText.SetText(engine::FormatNumber(score, "n0"));
}

}  // namespace game
