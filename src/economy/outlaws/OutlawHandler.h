#pragma once

#include "economy/CostType.h"
#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// One wanted poster. It shows what the outlaw does, for how much, and whether they can be hired or fired.
class OutlawHandler : public engine::Component {
public:
    enum class ManagerRole { Manager, Accountant, Discount, EZ_Upgrader, Quick_Buy };

    OutlawHandler(int managerIndex, ManagerRole role, int referencedMiner, double cost);

    void SetLooks(std::string name, engine::Sprite portrait, engine::Sprite background);
    void UpdateText();
    /// Shows the poster as within the player's means or not, and says which.
    bool CheckAvailability(double amount);
    /// Shows the poster as hired.
    void SetAvailable(bool canFire);

    /// Its slot in the saved list of hires.
    const int managerIndex;
    const ManagerRole Role;
    const CostType TypeOfCost;
    /// The row slot that the outlaw works for.
    const int ReferencedMiner;
    const double Cost;

    engine::Button& posterBtn = Add<engine::Button>("Poster");

protected:
    void OnCreate() override;

private:
    std::string costText() const;
    std::string description() const;
    void light(bool lit);

    engine::Image& BgImg = Add<engine::Image>("Background");
    engine::Image& IconImg = Add<engine::Image>("Portrait");
    Label& NameText = Add<Label>("Name");
    Label& DescriptionText = Add<Label>("Description");
    Label& CostText = Add<Label>("Cost");
    Label& BuyGo = AddHidden<Label>("Hire", "outlaws_hire");
    Label& FireGo = AddHidden<Label>("Fire", "outlaws_fire");
    Label& HiredGo = AddHidden<Label>("Hired", "outlaws_hired");
};

}  // namespace game
