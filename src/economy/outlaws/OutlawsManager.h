#pragma once

#include "core/ManagerBase.h"
#include "economy/outlaws/OutlawHandler.h"

namespace game {

class MenuButton;
class OutlawsWindow;

/// Hires and fires the outlaws: a manager, an accountant and a discount for every row, and Quick
/// Buy. The ledger hears of each hire, pays for it and puts the outlaw to work.
class OutlawsManager : public ManagerNotificationBase, public engine::Singleton<OutlawsManager> {
public:
    OutlawsManager();

    void RecalculateArea() override { UpdateOutlawHandlers(); }
    void Reset(bool withGold) override;

    /// Pins up new posters for the current area, with nobody hired.
    void UpdateOutlawHandlers();
    /// Installs the saved hires, and raises the events of each.
    void SetManagersBought(const std::vector<int>& bought);
    /// Forgets every hire, and tells nobody.
    void ResetAllManagers();
    void ToggleShowAllOutlaws();

    /// By slot. With N rows there are 3N + 2, and slot N has no poster.
    const std::vector<OutlawHandler*>& Managers() const { return managers; }
    const std::vector<bool>& ListBought() const { return listBought; }

    engine::Event<const OutlawHandler&> BoughtOutlawEvent;
    engine::Event<const OutlawHandler&> FiredOutlawEvent;
    /// Follows every hire and every firing.
    engine::Event<> BoughtEvent;

    /// The paper of posters pinned up from now on. With none, they are plain.
    engine::Sprite currentBackgroundSprite;

    OutlawsWindow& window;
    MenuButton& openBtn;

protected:
    void OnCreate() override;
    void OnStart() override { UpdateOutlawHandlers(); }
    void OnUpdate() override { updateManagersBtn(); }

private:
    void pinPoster(OutlawHandler::ManagerRole role, int row);
    void updateManagersBtn();
    bool canFire(int slot) const;
    void onBuyRequest(OutlawHandler& poster);
    void askToFire(OutlawHandler& poster);
    void hire(OutlawHandler& poster);
    void onBought(OutlawHandler& poster);
    void fire(OutlawHandler& poster);
    void publishHires() const;

    std::vector<OutlawHandler*> managers;
    std::vector<bool> listBought;
    std::vector<bool> canBeBought;
    bool showingAllOutlaws = false;
};

}  // namespace game
