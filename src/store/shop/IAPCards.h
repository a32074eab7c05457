#pragma once

#include "store/shop/CardShelf.h"
#include "store/shop/GoldPurse.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The card counter: a shop with nothing but cards, reached from the patents window.
class IAPCards : public ObjectWindowHandler, public engine::Singleton<IAPCards> {
public:
    IAPCards() : ObjectWindowHandler("store/CardCounter") { ShowWindowEvent.Subscribe(shelf, &CardShelf::OnShowIAP); }

private:
    Label& title = Add<Label>("Title", "iap_cardcounter_title");
    GoldPurse& purse = Add<GoldPurse>("Purse");
    CardShelf& shelf = Add<CardShelf>("Cards", CardShelf::PackPopUp::WithImage);
};

}  // namespace game
