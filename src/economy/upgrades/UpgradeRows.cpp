/*
 * Turns upgrades into the text and motion of their rows, and dresses the quick buy button. A
 * subclass's SetUpgrade stores the upgrade and calls show, which keeps the shared part and has
 * updateText ask the subclass back for its description and price. The same texts are formed again
 * when the language changes. Availability takes a separate path: CheckAvailability compares the
 * budget with the price and slides the button only when the answer changes.
 */
#include "economy/upgrades/UpgradeRows.h"

#include "core/GameManager.h"
#include "core/InfiniteNumber.h"
#include "economy/EconomyData.h"
#include "economy/businesses/BusinessesManager.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "ui/text/RightToLeft.h"

namespace game {
namespace {

constexpr float BUTTON_WIDTH = 116;
constexpr float BUTTON_SLIDE_SECONDS = 0.5f;
constexpr float SHADOW_SLIDE_SECONDS = 0.3f;
constexpr engine::Vec2 SHADOW_IN{8.2f, 6.5f};
constexpr engine::Vec2 SHADOW_OUT{-32, 6.5f};

constexpr engine::Color QUICK_BUY_TITLE{1, 211 / 255.0f, 36 / 255.0f};
constexpr engine::Color QUICK_BUY_LOCKED{45 / 255.0f, 37 / 255.0f, 37 / 255.0f, 150 / 255.0f};

// Takes the largest sign that still fits, again and again: 14 gives X, then IV, so XIV. The signs
// must stay in falling order, for if V stood before IX, 9 would start with V. Zero and below give
// an empty text.
std::string romanNumeral(int number) {
    constexpr std::pair<int, const char*> SIGNS[]{{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"},
                                                  {9, "IX"},  {5, "V"},   {4, "IV"}, {1, "I"}};
    std::string numeral;
    for (const auto& [worth, sign] : SIGNS) {
        for (; number >= worth; number -= worth) numeral += sign;
    }
    return numeral;
}

// For words that are set inside a longer text, so the Arabic fixing is left out for the piece.
std::string word(const std::string& key) {
    return TranslationManager::Instance().GetTextWithoutArabicFixing(key);
}

std::string businessName(int slot) {
    return word(BusinessesManager::Instance().DesignAt(slot).nameKey);
}

// Kept apart from describeEffect because the order differs: here the business name fills the first
// place and the figure the second. MASS_COLLECTOR_INDEX is caught first, as it stands for all
// businesses and not for one that businessName could look up.
std::string describeProfit(int slot, float value) {
    const std::string factor = engine::FormatNumber(value);
    if (slot == MASS_COLLECTOR_INDEX) return GetText("upgrade_profits_all_descr", {factor});
    return GetText("upgrade_profits_descr", {businessName(slot), factor});
}

std::string describeEffect(const char* keyForAll, const char* keyForOne, int slot, float value) {
    const std::string amount = engine::FormatNumber(value);
    if (slot == MASS_COLLECTOR_INDEX) return GetText(keyForAll, {amount});
    return GetText(keyForOne, {amount, businessName(slot)});
}

std::string describeLevels(int slot, float value) {
    return describeEffect("upgrade_lvl_all_descr", "upgrade_lvl_descr", slot, value);
}

std::string describeEffectiveness(float value) {
    const std::string points = engine::FormatNumber(value);
    if (GameManager::Instance().IsDefaultMode()) return GetText("upgrade_pioneer_descr", {points});
    return GetText("upgrade_eventpioneer_descr", {word(Economy::Data().pioneers.PioneersCamelcaseSingle), points});
}

}  // namespace

void BaseUpgradeHandler::OnCreate() {
    UpgradeBtnShadow.SetOffset(SHADOW_IN);
    TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, &BaseUpgradeHandler::updateText);
}

// The subclass must have stored its own upgrade before calling this, since updateText reads it
// through description. Price and position are set before updateText for a like reason: costText
// reads Cost, and a negative position would end updateText early.
void BaseUpgradeHandler::show(const ItemUpgrade& upgrade, double price, engine::Sprite sprite, int position) {
    item = upgrade;
    cost = price;
    upgradeIndex = position;
    IconImg.SetSprite(std::move(sprite));
    updateText();
}

void BaseUpgradeHandler::updateText() {
    // A language change can come before the row has been given an upgrade; there is nothing to
    // write then.
    if (upgradeIndex < 0) return;
    // A grade of 1 is left unsaid, while grade 3 adds III to the name.
    NameText.SetText(item.Grade > 1
                         ? GetText("upgrade_name_graded", {word(item.Translation_key), romanNumeral(item.Grade)})
                         : GetText(item.Translation_key));
    CostText.SetText(costText());
    // Formed last and guarded, so a failure here is logged and leaves the name and price already
    // written.
    try {
        DescriptionText.SetText(description());
    } catch (const std::exception& failure) {
        engine::LogError("{}", failure.what());
    }
}

bool BaseUpgradeHandler::CheckAvailability(double budget) {
    isAvailable = budget >= cost;
    changeBuyAvailability();
    return isAvailable;
}

void BaseUpgradeHandler::changeBuyAvailability() {
    // This runs on each check, so an unchanged state must leave a running slide alone.
    if (UpgradeBtn.IsInteractable() == isAvailable) return;
    UpgradeBtn.SetInteractable(isAvailable);

    // A slide that is still waiting to start would otherwise undo this one.
    UpgradeBtn.CancelTweens();
    UpgradeBtnShadow.CancelTweens();
    UpgradeBtn.TweenOffset({isAvailable ? 0 : -BUTTON_WIDTH, 0}, BUTTON_SLIDE_SECONDS).SetEase(engine::Ease::OutCubic);
    // On hiding, the shadow waits 0.5 - 0.3 = 0.2 seconds so that both slides end together; on
    // showing, it starts at once and is in place first.
    UpgradeBtnShadow.TweenOffset(isAvailable ? SHADOW_IN : SHADOW_OUT, SHADOW_SLIDE_SECONDS)
        .SetDelay(isAvailable ? 0 : BUTTON_SLIDE_SECONDS - SHADOW_SLIDE_SECONDS);
}

void CashUpgradeHandler::SetUpgrade(const CashUpgrade& upgrade, engine::Sprite sprite, int position) {
    upgradeRef = upgrade;
    show(upgrade, upgrade.Cost, std::move(sprite), position);
}

std::string CashUpgradeHandler::description() const {
    switch (upgradeRef.UType) {
        case UpgradeType::Profit_Increase: return describeProfit(upgradeRef.Index, upgradeRef.Value);
        case UpgradeType::Time_Reduce:
            return describeEffect("upgrade_speed_all_descr", "upgrade_speed_descr", upgradeRef.Index, upgradeRef.Value);
        case UpgradeType::Levels_Increase: return describeLevels(upgradeRef.Index, upgradeRef.Value);
        case UpgradeType::Investor_Effectiveness: return describeEffectiveness(upgradeRef.Value);
        default: return "";
    }
}

std::string CashUpgradeHandler::costText() const {
    return "$ " + InfiniteNumber(Cost()).ToStringMinimal();
}

void InvestorsUpgradeHandler::SetUpgrade(const InvestorUpgrade& upgrade, engine::Sprite sprite, int position) {
    upgradeRef = upgrade;
    show(upgrade, upgrade.Cost, std::move(sprite), position);
}

std::string InvestorsUpgradeHandler::description() const {
    switch (upgradeRef.IUType) {
        case InvestorUpgradeType::Profit_Multiplier: return describeProfit(upgradeRef.Business, upgradeRef.Value);
        case InvestorUpgradeType::Extra_Shops: return describeLevels(upgradeRef.Business, upgradeRef.Value);
        case InvestorUpgradeType::Investor_Effectiveness: return describeEffectiveness(upgradeRef.Value);
    }
    engine::LogError("Uknown investor upgrade type: {}", static_cast<int>(upgradeRef.IUType));
    return "";
}

/// Formed where it is drawn, so that its figure keeps Western digits in Farsi.
std::string InvestorsUpgradeHandler::costText() const {
    return InfiniteNumber(Cost()).ToStringMinimal() + " " + word(Economy::Data().pioneers.PioneersCamelcasePlural);
}

void QuickBuyHandler::UpdateCost(double total) {
    // Off screen the text stays as it was, and the next call while on screen brings it up to date.
    if (IsOnScreen()) cost.SetText(InfiniteNumber(total).ToStringMinimal("N2"));
}

void QuickBuyHandler::Interactable(bool on) {
    SetInteractable(on);
    title.SetColor(on ? QUICK_BUY_TITLE : QUICK_BUY_LOCKED);
    description.SetColor(on ? engine::Color() : QUICK_BUY_LOCKED);
    description.SetKey(on ? "upgrades_quickbuy_ready" : "upgrades_quickbuy_locked");
    cost.SetActive(on);
    icon.SetActive(on);
}

}  // namespace game
