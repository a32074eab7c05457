/*
 * Draws the patents window and its slots. Redraw reads the amounts from CardsManager and the
 * current area's businesses from GameProgressStatics, then fits the number of rows and triple
 * slots to them before filling each one in. It does nothing while the window is closed, so Show
 * redraws on opening. The tabs, and the pages that scrollToTop picks from, share one order.
 */
#include "rewards/cards/CardsShowcaseHandler.h"

#include "core/GameProgressStatics.h"
#include "rewards/cards/CardBusinesses.h"
#include "rewards/cards/CardShowInfoHandler.h"
#include "rewards/cards/CardsBoostManager.h"
#include "rewards/cards/CardsManager.h"
#include "services/content/ContentBundles.h"
#include "store/shop/IAPCards.h"
#include "ui/windows/WindowHelpInfo.h"

#include <fmt/core.h>

namespace game {
namespace {

// Adds or removes entries at the end only, so the others are kept and refilled. Shrinking counts
// on Destroy lowering Count at once, as the loop would not end otherwise.
template <class List>
void resize(List& list, std::size_t count) {
    const int wanted = static_cast<int>(count);
    while (list.Count() < wanted) list.Append();
    while (list.Count() > wanted) list[list.Count() - 1].Destroy();
}

}  // namespace

engine::Sprite CardThumbnail(int cardId) {
    return ContentBundles::Instance().AssetBundleCardHandler.LoadSprite(fmt::format("CardThumbnails/{}.svg", cardId));
}

// The lambda reads cardId at the time of the tap, so a slot reused for another card opens the
// right details.
CardShowcaseHandler::CardShowcaseHandler()
    : Button([this] { CardShowInfoHandler::Instance().ShowOwnedCard(cardId, this); }) {}

void CardShowcaseHandler::SetCard(int newId, int copies) {
    const bool owned = copies > 0;
    // An empty slot forgets its card and can't be tapped, so the -1 never reaches the details
    // window.
    cardId = owned ? newId : -1;
    SetSprite(CardThumbnail(owned ? newId : 0));
    SetInteractable(owned);
    levelTxt.SetActive(owned);
    levelTxt.SetText(std::to_string(copies));
}

CardsShowcaseHandler::Row::Row() {
    // The slots are made once here, and ShowType then indexes them up to CARDS_PER_BUSINESS
    // without resizing.
    resize(slots, CARDS_PER_BUSINESS);
}

void CardsShowcaseHandler::Row::ShowType(CardType type) {
    icon.SetSprite(IconOfCardType(type));
    name.SetKey(NameKeyOfCardType(type));
    for (int quality = 0; quality < CARDS_PER_BUSINESS; ++quality) {
        const int id = CardsBoostManager::GetCardId(type, static_cast<CardQuality>(quality));
        slots[quality].SetCard(id, CardsManager::Instance().GetAmount(id));
    }
}

CardsShowcaseHandler::CardsShowcaseHandler() : ObjectWindowHandler("rewards/cards/PatentsWindow") {
    Add<Label>("Title", "patents_title");
    Add<WindowHelpInfo>("Help", "help_patents");
    Add<engine::Button>("Counter", [] { IAPCards::Instance().Show(); });
    // The order of these tabs must match the pages array in scrollToTop, which is indexed by the
    // active tab, and the first must stay the one Show activates.
    tabMan.AddTab(tabMan.Add<TextButton>("Here", "patents_tab_here"), activeBusinessCards);
    tabMan.AddTab(tabMan.Add<TextButton>("Elsewhere", "patents_tab_elsewhere"), notActiveBusinessCards);
    tabMan.AddTab(tabMan.Add<TextButton>("Triples", "patents_tab_triples"), triplesPage);
    tabMan.ActiveTabChangedEvent.Subscribe(*this, &CardsShowcaseHandler::scrollToTop);
}

void CardsShowcaseHandler::OnCreate() {
    // Thumbnails drawn before the bundle has loaded are blank, so an open window is drawn again
    // once it arrives.
    ContentBundles::Instance().AssetBundleCardHandler.LoadedEvent.Subscribe(*this,
                                                                            [this](const std::string&) { Redraw(); });
}

void CardsShowcaseHandler::Show() {
    // The base class must show the window first, because Redraw returns early while it is not
    // visible.
    ObjectWindowHandler::Show();
    Redraw();
    tabMan.ActivateTabIndex(0);
    scrollToTop();
}

void CardsShowcaseHandler::Redraw() {
    if (!IsVisible()) return;
    drawBusinesses();
    drawTriples();
}

void CardsShowcaseHandler::drawBusinesses() {
    const std::vector<int>& areaBusinesses = GameProgressStatics::Instance().ActiveBusinessIds;
    // The first page starts with the row for ALL, followed by the area's businesses in their own
    // order. With businesses 0 and 2 active, it has three rows, and the second page holds 1, 3 and
    // so on.
    std::vector here{CardType::ALL};
    std::ranges::transform(areaBusinesses, std::back_inserter(here), CardTypeOfBusiness);
    std::vector<CardType> elsewhere;
    for (int business = 0; business < CARD_BUSINESSES; ++business) {
        if (std::ranges::count(areaBusinesses, business) == 0) elsewhere.push_back(CardTypeOfBusiness(business));
    }

    const auto draw = [](Rows& rows, const std::vector<CardType>& types) {
        // Resizing first gives exactly one row per type, so the same index is valid for both.
        resize(rows, types.size());
        for (int row = 0; row < rows.Count(); ++row) rows[row].ShowType(types[row]);
    };
    draw(activeBusinessCards, here);
    draw(notActiveBusinessCards, elsewhere);
}

void CardsShowcaseHandler::drawTriples() {
    const CardsManager& collection = CardsManager::Instance();
    CardIds owned;
    // Only owned triples get a slot, so unlike the business pages this one shows no empty places.
    // With none owned, a message takes the place of the heading.
    for (int id = 1; id < MAX_CARDS; ++id) {
        if (CardsBoostManager::IsTripleCard(id) && collection.GetAmount(id) > 0) owned.push_back(id);
    }
    resize(multiCards, owned.size());
    for (int slot = 0; slot < multiCards.Count(); ++slot) {
        multiCards[slot].SetCard(owned[slot], collection.GetAmount(owned[slot]));
    }
    multiCardsTitle.SetActive(!owned.empty());
    noMultiCards.SetActive(owned.empty());
}

void CardsShowcaseHandler::scrollToTop() {
    // The third entry is the list inside the triples page, not the page itself, since the list is
    // what scrolls.
    const std::array<engine::ScrollView*, 3> pages{&activeBusinessCards, &notActiveBusinessCards, &multiCards};
    pages[tabMan.ActiveTab()]->ScrollTo(0);
}

}  // namespace game
