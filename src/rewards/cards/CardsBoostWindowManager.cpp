/*
 * Runs the window that sells card packs and the three pack upgrades. Each upgrade is a counter in
 * the progress record: a purchase raises its counter, and UpdateCardsData then limits all three
 * and derives texts, prices and button states from them. The free-pack counter doubles as an index
 * into PACKS, so the order of that table matters throughout. Opening a pack takes the gold, hands
 * the pack to CardsEarnedManager with the current show and keep counts, and stamps the claim time.
 */
#include "rewards/cards/CardsBoostWindowManager.h"

#include "core/GameManager.h"
#include "engine/Maths.h"
#include "rewards/cards/CardBoostButtonHandler.h"
#include "rewards/cards/CardGrants.h"
#include "rewards/cards/CardsEarnedManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ShopItemData.h"
#include "store/ShopManager.h"
#include "store/shop/GoldPurse.h"

#include <stdexcept>

namespace game {
namespace {

// Listed from the lowest pack to the highest, since a raised free-pack counter moves the free
// offer along this list. The five chances of each row add up to 100, as in 3 + 62 + 30 + 5 + 0.
constexpr std::array<CardPack, 5> PACKS{{
    {"patents_packcowboy_description", "cards/pack-basic", 0, {0, 85, 15, 0, 0}},
    {"patents_packgiddyup_description", "cards/pack-silver", 40, {3, 62, 30, 5, 0}},
    {"patents_packmaverick_description", "cards/pack-gold", 90, {8, 35, 40, 13, 4}},
    {"patents_packbigbang_description", "cards/pack-platinum", 180, {15, 10, 35, 28, 12}},
    {"patents_packlegendary_description", "cards/pack-legendary", 320, {20, 0, 15, 35, 30}},
}};
/// The price of making the next pack the free one, each time: what ten of that pack cost.
constexpr std::array RARER_CARDS_COSTS{400, 900, 1800};
// Three prices allow three steps, so the free pack can move from index 0 up to index 3. The last
// pack, at index 4, therefore always keeps its price.
constexpr int MAX_FREE_PACK = RARER_CARDS_COSTS.size();

constexpr int INIT_CARDS_SHOWN = 3;
constexpr int MAX_CARDS_SHOWN = 4;
constexpr int INIT_CARDS_KEPT = 1;
constexpr int MAX_CARDS_KEPT = 2;

// Ties a shop item to the counter it raises. The pointer to member lets onCardsBoosterBought
// handle all the upgrades with the same code, so a further upgrade needs a row in UPGRADES rather
// than a new branch.
struct Upgrade {
    std::string_view id;
    int ProgressDataHandler::*counter;
    const char* analyticsEvent;
};

constexpr std::array<Upgrade, 3> UPGRADES{{
    {CardUpgrades::KEEP_MORE, &ProgressDataHandler::CardBoosterGetAmount, "boosters_keep_free_mystery_cards"},
    {CardUpgrades::SHOW_MORE, &ProgressDataHandler::CardBoosterShowAmount, "boosters_choose_more_cards"},
    {CardUpgrades::RARER, &ProgressDataHandler::CardBoosterFree, "boosters_free_rare_cards"},
}};

}  // namespace

CardsBoostWindowManager::CardsBoostWindowManager() : ObjectWindowHandler("rewards/cards/PacksWindow") {
    Add<Label>("Title", "cardpacks_title");
    Add<GoldPurse>("Purse");
    // Appending in table order gives each handler the index of its pack in PACKS, which
    // UpdateCardsData relies on when it sets the costs.
    for (const CardPack& pack : PACKS) {
        packHandlers.Append(pack).BuyEvent.Subscribe(*this, &CardsBoostWindowManager::buyPack);
    }
    for (CardUpgradeButton* upgrade : upgrades()) {
        upgrade->BoughtEvent.Subscribe(*this, &CardsBoostWindowManager::onCardsBoosterBought);
        upgrade->ShortOfGoldEvent.Subscribe(*this, &CardsBoostWindowManager::offerShop);
    }
}

void CardsBoostWindowManager::UpdateCardsData() {
    ProgressDataHandler& record = GameManager::Instance().progressData;
    // The chained assignments write the limited values back to the record as well as to the
    // locals. A count of 0 in a fresh record becomes 3 cards shown, and a count of 7 becomes 4.
    const int shown = record.CardBoosterShowAmount =
        std::clamp(record.CardBoosterShowAmount, INIT_CARDS_SHOWN, MAX_CARDS_SHOWN);
    const int kept = record.CardBoosterGetAmount =
        std::clamp(record.CardBoosterGetAmount, INIT_CARDS_KEPT, MAX_CARDS_KEPT);
    const int freePack = record.CardBoosterFree = std::clamp(record.CardBoosterFree, 0, MAX_FREE_PACK);

    description.SetKey("cardpacks_description", {std::to_string(shown), std::to_string(kept)});
    // At the top step there is no next price, and index 3 would lie past the end of the three
    // costs, so the price is left as it was.
    if (freePack < MAX_FREE_PACK) rarerBtn.ItemData().ChangeGold(RARER_CARDS_COSTS[freePack]);
    rarerBtn.Refresh(freePack < MAX_FREE_PACK);
    showMoreBtn.Refresh(shown < MAX_CARDS_SHOWN);
    keepMoreBtn.Refresh(kept < MAX_CARDS_KEPT);
    // With freePack at 1, pack 0 is switched off, pack 1 costs 0, and packs 2 to 4 cost 90, 180
    // and 320.
    for (int pack = 0; pack < packHandlers.Count(); ++pack) {
        packHandlers[pack].SetActive(pack >= freePack);
        packHandlers[pack].UpdateCost(pack > freePack ? PACKS[pack].cost : 0);
    }
}

void CardsBoostWindowManager::onCardsBoosterBought(const ShopItemData& boughtItem) {
    const auto upgrade = std::ranges::find(UPGRADES, boughtItem.id, &Upgrade::id);
    if (upgrade == UPGRADES.end()) throw std::invalid_argument("Uknown choice: " + boughtItem.id);

    GameManager& game = GameManager::Instance();
    // The counter must rise before UpdateCardsData, which limits it and redraws the prices, and
    // saving comes last so that the stored record holds the limited value. Buying SHOW_MORE at 4
    // gives 5 for a moment, then 4 again.
    engine::AddSaturated(game.progressData.*upgrade->counter, 1);
    AnalyticsManager::Instance().LogEvent(upgrade->analyticsEvent);
    UpdateCardsData();
    CardGrants::Instance().calculateBoughtBoosters();
    game.saveCurrentState();
}

// Reads the price from the button's item. For the rarer upgrade that is the price UpdateCardsData
// last set, which changes with each step.
int CardsBoostWindowManager::GetCost(const std::string& id) const {
    for (const CardUpgradeButton* upgrade : upgrades()) {
        if (upgrade->ItemData().id == id) return upgrade->ItemData().gold;
    }
    throw std::invalid_argument("Item not found: " + id);
}

// Asks the buttons rather than the record, so a count changed elsewhere shows up here only after
// UpdateCardsData has run.
std::vector<std::string> CardsBoostWindowManager::SoldOutUpgrades() const {
    std::vector<std::string> ids;
    for (const CardUpgradeButton* upgrade : upgrades()) {
        if (!upgrade->IsActive()) ids.push_back(upgrade->ItemData().id);
    }
    return ids;
}

void CardsBoostWindowManager::buyPack(int cost, const CardPack& pack) {
    // The cost is the one UpdateCardsData gave the pack's handler, 0 for the free pack. The check
    // comes before any gold is spent or card dealt, so a refusal leaves the record untouched.
    if (ShopManager::Instance().CurrentGold() < cost) return offerShop();
    CardGrants::SpendGoldOnCards(cost);

    ProgressDataHandler& record = GameManager::Instance().progressData;
    CardsEarnedManager::Instance().GrantCards(pack, record.CardBoosterShowAmount, record.CardBoosterGetAmount);
    // Counts cards to keep, not packs: with the keep upgrade, one pack adds 2.
    engine::AddSaturated(record.cardsbought, record.CardBoosterGetAmount);
    Hide();

    // A paid pack locks the free one too.
    record.CardsClaimedTimestamp = engine::Now();
    CardBoostButtonHandler::Instance().SetLastClaimTimestamp(record.CardsClaimedTimestamp);
}

void CardsBoostWindowManager::openShop() {
    ShopManager::Instance().OpenShop();
}

void CardsBoostWindowManager::offerShop() {
    // Unlike openShop, this passes a callback that hides this window.
    ShopManager::Instance().OfferShop(Guard([this] { Hide(); }), "gold_buy_error_title", "gold_buy_error_description");
}

}  // namespace game
