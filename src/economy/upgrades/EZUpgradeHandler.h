#pragma once

#include "economy/upgrades/Upgrades.h"
#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// A button that would buy the next cash upgrade with one tap. It is shelved: no outlaw unlocks it,
/// and it stays hidden whatever it is told.
class EZUpgradeHandler : public engine::Component, public engine::Singleton<EZUpgradeHandler> {
public:
    void ShowHide(bool show);
    void BuyClicked();

protected:
    void OnCreate() override { ShowHide(false); }
    void OnUpdate() override;

private:
    void offer(const CashUpgrade& upgrade);

    engine::Button& button = Add<engine::Button>("Buy", [this] { BuyClicked(); });
    engine::Image& icon = button.Add<engine::Image>("Icon");
    Label& gainText = button.Add<Label>("Gain");
};

}  // namespace game
