#pragma once

#include "engine/Random.h"
#include "rewards/cards/CardPreview.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

struct CardPack;

/// An opened pack: the player turns its cards over, looks at each and keeps some. There is no way
/// out but to choose.
class CardsEarnedManager : public ObjectWindowHandler, public engine::Singleton<CardsEarnedManager> {
public:
    CardsEarnedManager();

    void GrantCards(const CardPack& pack, int cardsShown, int cardsKept);

protected:
    void OnCreate() override;

private:
    void addCard(int id);
    void flipAll();
    void showDetails(CardPreview& card);
    void takeCard();
    void askForChoice();

    Label& title = Add<Label>("Title");
    Label& description = Add<Label>("Description");
    engine::List<CardPreview>& cardsPreview = Add<engine::List<CardPreview>>("Cards");
    engine::Image& wrapper = Add<engine::Image>("Wrapper");
    engine::Animator& anim = Add<engine::Animator>("Animator");

    engine::Random rand = engine::Random::Shared().Fork();
    engine::Handle<CardPreview> showingCard;
    int cardsToKeep = 0;
};

}  // namespace game
