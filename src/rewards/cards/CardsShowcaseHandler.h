#pragma once

#include "engine/Widgets.h"
#include "rewards/cards/CardTypes.h"
#include "ui/text/Label.h"
#include "ui/windows/TabManager.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// Nothing until the cards' bundle has loaded. Id 0 gives the empty slot.
engine::Sprite CardThumbnail(int cardId);

/// One slot of the patents window: the thumbnail of an owned card, or an empty place.
class CardShowcaseHandler : public engine::Button {
public:
    CardShowcaseHandler();

    /// With no copies the slot is empty.
    void SetCard(int newId, int copies);

private:
    Label& levelTxt = AddHidden<Label>("Level");
    int cardId = -1;
};

/// The patents window. It has a page for the businesses of this area, one for the rest, and one
/// for the triple cards.
class CardsShowcaseHandler : public ObjectWindowHandler {
public:
    CardsShowcaseHandler();

    /// Opens on the first page.
    void Show() override;
    /// After the amounts, the area or the thumbnails have changed. A closed window waits until it opens.
    void Redraw();

protected:
    void OnCreate() override;

private:
    /// The eight qualities of one card type.
    struct Row : engine::Node {
        Row();
        void ShowType(CardType type);

        engine::Image& icon = Add<engine::Image>("Icon");
        Label& name = Add<Label>("Name");
        engine::List<CardShowcaseHandler>& slots = Add<engine::List<CardShowcaseHandler>>("Slots");
    };
    using Rows = engine::ScrollList<Row>;

    void drawBusinesses();
    void drawTriples();
    void scrollToTop();

    TabManager& tabMan = Add<TabManager>("Tabs");
    Rows& activeBusinessCards = Add<Rows>("Here");
    Rows& notActiveBusinessCards = Add<Rows>("Elsewhere");
    engine::Node& triplesPage = Add("Triples");
    engine::ScrollList<CardShowcaseHandler>& multiCards =
        triplesPage.Add<engine::ScrollList<CardShowcaseHandler>>("Slots");
    Label& multiCardsTitle = triplesPage.Add<Label>("Heading", "patents_triples_title");
    Label& noMultiCards = triplesPage.Add<Label>("Empty", "patents_triples_none");
};

}  // namespace game
