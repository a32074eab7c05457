/*
 * Builds the texts of one poster and switches its widgets between affordable, too dear and hired.
 * It keeps no record of the hire: the caller picks CheckAvailability for an outlaw still to be
 * hired and SetAvailable for one at work. The texts follow from the role and the cost, and are
 * built anew when the looks are set or the language changes.
 */
#include "economy/outlaws/OutlawHandler.h"

#include "core/InfiniteNumber.h"
#include "economy/EconomyData.h"
#include "economy/businesses/BusinessesManager.h"
#include "ui/text/RightToLeft.h"

namespace game {

// The currency follows from the role: only a Manager costs cash.
OutlawHandler::OutlawHandler(int managerIndex, ManagerRole role, int referencedMiner, double cost)
    : managerIndex(managerIndex),
      Role(role),
      TypeOfCost(role == ManagerRole::Manager ? CostType::Cash : CostType::Investors),
      ReferencedMiner(referencedMiner),
      Cost(cost) {}

void OutlawHandler::OnCreate() {
    TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, &OutlawHandler::UpdateText);
}

void OutlawHandler::SetLooks(std::string name, engine::Sprite portrait, engine::Sprite background) {
    NameText.SetText(std::move(name));
    IconImg.SetSprite(std::move(portrait));
    BgImg.SetSprite(std::move(background));
    UpdateText();
}

void OutlawHandler::UpdateText() {
    CostText.SetText(costText());
    DescriptionText.SetText(description());
}

std::string OutlawHandler::costText() const {
    const InfiniteNumber price(Cost);
    if (TypeOfCost == CostType::Cash) return "$ " + price.ToStringMinimal();
    return JoinLines({Cost < 1000 ? price.ToStringMinimal("", true) : price.ToStringMinimal(),
                      GetText(Economy::Data().pioneers.PioneersCamelcasePlural)});
}

std::string OutlawHandler::description() const {
    // These two roles return before the business is looked up, since their texts name none.
    if (Role == ManagerRole::Quick_Buy) return GetText("upgrades_quickbuy_description");
    if (Role == ManagerRole::EZ_Upgrader) return "Adds a button that buys the next upgrade.";

    const TranslationManager& texts = TranslationManager::Instance();
    const std::string& nameKey = BusinessesManager::Instance().DesignAt(ReferencedMiner).nameKey;
    if (Role == ManagerRole::Manager) {
        return GetText("upgrades_business_run", {texts.GetTextWithoutArabicFixing(nameKey)});
    }

    const bool accountant = Role == ManagerRole::Accountant;
    const char* const lineBreak = texts.IsFarsi() ? " " : "\n";
    // An accountant's text has the cash per second part, 99.99 and 10. A discount leaves that part
    // and its comma empty, and has 99.9999999 and 33.
    return JoinTexts({GetText(nameKey), lineBreak, accountant ? GetText("upgrades_cheap_cashsec") : "",
                      accountant ? ", " : "", GetText("upgrades_cheap_cheaper", {accountant ? "99.99" : "99.9999999"}),
                      lineBreak, "& ", GetText("upgrades_cheap_timeinc", {accountant ? "10" : "33"})});
}

bool OutlawHandler::CheckAvailability(double amount) {
    // An amount equal to the cost is enough.
    const bool available = amount >= Cost;
    posterBtn.SetInteractable(available);
    BuyGo.SetActive(available);
    // Hidden each time, because a fired outlaw's poster comes back here with these labels still
    // showing.
    FireGo.SetActive(false);
    HiredGo.SetActive(false);
    light(available);
    return available;
}

// The hired label shows either way, while canFire governs the button and the fire label.
void OutlawHandler::SetAvailable(bool canFire) {
    posterBtn.SetInteractable(canFire);
    BuyGo.SetActive(false);
    FireGo.SetActive(canFire);
    HiredGo.SetActive(true);
    light(true);
}

void OutlawHandler::light(bool lit) {
    IconImg.SetColor(lit ? engine::Color{1, 1, 1} : engine::Color{0, 0, 0});
}

}  // namespace game
