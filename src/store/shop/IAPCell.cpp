/*
 * Shows one shop item and keeps its words, price and countdown up to date. The price has two
 * sources: an item whose id is a card's gets a gold price from ShopPack, and any other shows its
 * cost text. The cell holds its item by reference, so ChangeGold, RemoteValues and SetCardId alter
 * the item itself, and whoever shares it sees the change. UpdateCardCost is the one place that
 * writes the price label, and has to follow each such change.
 */
#include "store/shop/IAPCell.h"

#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "rewards/cards/ShopPack.h"
#include "services/content/GameDataHandler.h"

#include <fmt/core.h>

#include <charconv>

namespace game {
namespace {

constexpr std::array PANEL_BACKGROUNDS{"shop/panel-rays", "shop/panel-rings", "shop/panel-stars"};

/// Some stores send a title with its backslash escapes still in it.
std::string Unescaped(const std::string& text) {
    // The text is put in quotes and read as a JSON string, with exceptions turned off. Text that
    // does not parse, such as a title with a bare quotation mark in it, is then returned as it
    // came.
    const auto parsed = engine::Json::parse('"' + text + '"', nullptr, false);
    return parsed.is_string() ? parsed.get<std::string>() : text;
}

// 3725 seconds give 1:02:05, and 65 give 1:05, as the hours are left out when there are none.
std::string FormatClock(double timeLeft) {
    const int total = engine::Saturate<int>(timeLeft);
    const int hours = total / 3600;
    const int minutes = total / 60 % 60;
    return hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, minutes, total % 60)
                     : fmt::format("{}:{:02}", minutes, total % 60);
}

}  // namespace

std::optional<int> CardOf(const ShopItemData& item) {
    int id = 0;
    const char* end = item.id.data() + item.id.size();
    // The digits must reach the end of the id, so "12" may be a card but "12a" is not, and
    // "normal.pack.5" fails at its first letter. Where no number can be stored, id stays 0 and
    // IsCardId has the last word.
    const bool isNumber = std::from_chars(item.id.data(), end, id).ptr == end;
    return isNumber && IsCardId(id) ? std::optional(id) : std::nullopt;
}

IAPCell::IAPCell(ShopItemData& item) : Item(item) {
    Panel.SetSprite(PANEL_BACKGROUNDS[engine::Random::Shared().Range(0, int{PANEL_BACKGROUNDS.size()})]);
    Banner.SetSprite(item.banner);
    Banner.SetActive(static_cast<bool>(item.banner));
    Icon.SetSprite(item.icon);

    const bool paysGold = item.type == ItemType::Gold || item.type == ItemType::GoldDiscount ||
                          item.type == ItemType::GoldOffer || item.type == ItemType::GoldLimited;
    Amount.SetActive(paysGold);
    Amount.SetText(engine::FormatNumber(item.gold, "n0"));
}

void IAPCell::OnCreate() {
    UpdateItemText();
    UpdateCardCost();
    TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, &IAPCell::UpdateItemText);
}

void IAPCell::UpdateItemText() {
    Title.SetKey(Item.title);
    if (!Item.description.empty()) Description.SetKey(Item.description);
}

int IAPCell::GetCostOfItem(const ShopItemData& item) {
    const auto card = CardOf(item);
    // For a card, the item's gold is the base price that ShopPack starts from, not the price to
    // pay.
    return card ? ShopPack::GetDailyCardPrice(*card, item.gold) : item.gold;
}

void IAPCell::UpdateCardCost() {
    Cost.SetText(CardOf(Item) ? std::to_string(GetCost()) : Item.cost);
}

void IAPCell::ChangeGold(int gold) {
    Item.ChangeGold(gold);
    UpdateCardCost();
}

void IAPCell::RemoteValues(const std::string& name, const std::string& description, const std::string& cost) {
    Title.SetText(Unescaped(name));
    Description.SetText(description);
    // The price is kept in the item and not just in the label, because UpdateCardCost reads it
    // from there each time.
    if (!cost.empty()) Item.cost = cost;
    UpdateCardCost();
}

void IAPCell::SetBannerText(const std::string& key) {
    BannerDescription.SetActive(!key.empty());
    if (!key.empty()) BannerDescription.SetKey(key);
}

void IAPCell::SetupTime(double seconds) {
    timeLeft = seconds;
    TimeDisplay.SetActive(true);
}

void IAPCell::OnUpdate() {
    // The label's visibility doubles as the sign that a countdown is running, so a cell that never
    // had SetupTime called does not take itself off the shelf.
    if (!TimeDisplay.IsActive()) return;
    timeLeft -= engine::DeltaTime();
    if (timeLeft > 0) return TimeDisplay.SetText(FormatClock(timeLeft));
    // Hiding the label ends the countdown, so a cell that is shown again later stays until
    // SetupTime starts a new one.
    TimeDisplay.SetActive(false);
    SetActive(false);
}

void IAPPatent::SetCardId(int id, int cost, engine::Sprite icon) {
    // The id has to be set before ChangeGold below, which reads it to choose between a card's
    // price and the cost text.
    Item.id = std::to_string(id);
    Icon.SetSprite(std::move(icon));
    const auto& descriptions = GameDataHandler::Instance().CardInfos();
    const auto described = descriptions.find(id);
    Description.SetLiteral(described == descriptions.end() ? "" : described->second.name);
    ChangeGold(cost);
}

}  // namespace game
