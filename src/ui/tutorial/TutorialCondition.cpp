/*
 * Answers whether the thing a tutorial step waits for has happened. Levels, hires, pioneers and
 * resets are pushed in through the static Update methods and kept in one shared store, which the
 * conditions read. The others ask a manager or look a node up by its path at each check, so the
 * scene may be rebuilt in between. A button press is an event and cannot be looked up later, so
 * its condition has to be listening beforehand and then remembers it.
 */
#include "ui/tutorial/TutorialCondition.h"

#include "core/ManagerBase.h"
#include "core/MoneyHandler.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "store/ShopManager.h"
#include "store/offers/StarterPackManager.h"
#include "ui/tutorial/TutorialHooks.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {
namespace {

struct Inputs : engine::Service<Inputs> {
    std::vector<int> businessLevels;
    std::vector<bool> managersBought;
    double pioneersClaimable = 0;
    int resetsCount = 0;
};

template <class T = engine::Node>
T* find(const std::string& path) {
    // Null both when the path leads nowhere and when the node there is of another type, so callers
    // need only one test.
    return dynamic_cast<T*>(engine::App::Current().Find(path));
}

}  // namespace

void TutorialCondition::UpdateBusinessLevels(std::vector<int> levels) {
    Inputs::Instance().businessLevels = std::move(levels);
}

void TutorialCondition::UpdateManagersBought(std::vector<bool> hired) {
    Inputs::Instance().managersBought = std::move(hired);
}

void TutorialCondition::UpdateClaimablePioneers(double pioneers) {
    Inputs::Instance().pioneersClaimable = pioneers;
}

void TutorialCondition::UpdateResetsCount(int townIndex) {
    Inputs::Instance().resetsCount = townIndex;
}

bool TutorialAllWindowsClosed::IsMet() const {
    return !WindowHandlerBase::HasOpenWindows();
}

bool TutorialWindowCondition::IsMet() const {
    const auto* window = find<WindowHandlerBase>(path);
    // A missing window meets neither form, not even the one that waits for it to be closed.
    return window && window->IsVisible() == openWindow;
}

bool TutorialBusinessLevelCondition::IsMet() const {
    const std::vector<int>& levels = Inputs::Instance().businessLevels;
    // The list is empty until the first report, so the index is checked before the level is read.
    return engine::HasIndex(levels, businessesIndex) && levels[businessesIndex] >= businessesLvls;
}

bool TutorialConditionManagerBought::IsMet() const {
    const std::vector<bool>& hired = Inputs::Instance().managersBought;
    return engine::HasIndex(hired, managerIndex) && hired[managerIndex];
}

bool TutorialMoneyCondition::IsMet() const {
    switch (value) {
        case CostType::Cash: return amount <= MoneyHandler::Instance().Cash.Amount();
        case CostType::Investors: return amount <= PioneersManager::Instance().GetPioneersAvailable().Amount();
        case CostType::Gold: return amount <= ShopManager::Instance().CurrentGold();
    }
    engine::LogError("Uknown type of value: {}", static_cast<int>(value));
    return false;
}

bool TutorialClaimPioneers::IsMet() const {
    return amount <= Inputs::Instance().pioneersClaimable;
}

bool TutorialResetsCount::IsMet() const {
    return Inputs::Instance().resetsCount >= resetsCountReached;
}

bool TutorialStarterPack::IsMet() const {
    return StarterPackManager::Instance().Step() > StarterPackManager::NOT_SHOWN;
}

bool TutorialHasNotification::IsMet() const {
    const auto* manager = find<ManagerNotificationBase>(path);
    return manager && manager->HasUnlocked();
}

bool TutorialCanActivate::IsMet() const {
    const auto* hook = find<ITutorialIsAvailable>(path);
    return hook && hook->CanActivateTutorial();
}

// It hears every click, and not one button's, as rows and posters are made anew for each area.
void TutorialButtonPressCondition::StartListening() {
    // A step can be dropped and taken up again, which calls this once more; the flag keeps it to
    // one subscription.
    if (std::exchange(isListeningBtn, true)) return;
    // The button is looked up at the moment of the click, through the virtual method, so the
    // derived class compares with whatever its hook names just then. Once set, isPressed stays
    // set.
    engine::Clicks::Instance().ClickedEvent.Subscribe(
        listener, [this](engine::Control& clicked) { isPressed = isPressed || &clicked == GoBtnToLookAt(); });
}

engine::Node* TutorialButtonPressCondition::GoBtnToLookAt() const {
    return find(path);
}

engine::Node* TutorialGetButtonPressCondition::GoBtnToLookAt() const {
    // Here the path leads to the component that chooses the button, not to the button itself.
    auto* hook = dynamic_cast<ITutorialGetLookAtObject*>(TutorialButtonPressCondition::GoBtnToLookAt());
    return hook ? hook->GetObjectToLookAt() : nullptr;
}

}  // namespace game
