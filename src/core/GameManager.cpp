#include "core/GameManager.h"

#include "core/ManagerBase.h"
#include "core/Relays.h"
#include "core/moves/EventMoves.h"
#include "core/moves/TownMoves.h"
#include "core/saving/CloudSync.h"
#include "core/saving/LocalSaves.h"
#include "core/saving/RecordInstaller.h"
#include "engine/Scenes.h"
#include "ui/popups/PopUpManager.h"

// WIRE(core): core is writing the bodies of everything under src/core, and wires every call that they make.
namespace game {
namespace {

void findManagers(engine::Node& parent, std::vector<ManagerBase*>& found) {
    for (const auto& child : parent.Children()) {
        if (auto* manager = dynamic_cast<ManagerBase*>(child.get())) found.push_back(manager);
        findManagers(*child, found);
    }
}

}  // namespace

GameManager::GameManager() {
    Add<LocalSaves>("Saves");
    Add<CloudSync>("Cloud");
    Add<RecordInstaller>("Installer");
    Add<TownMoves>("Moves");
    Add<EventMoves>("EventMoves");
    Add<Relays>("Relays");
}

void GameManager::OnCreate() {
    findManagers(engine::SceneRoot(), managers);
    for (ManagerBase* manager : managers) manager->Initialise();
}

void GameManager::OnStart() {
    gameStartTime = engine::Now();
}

std::string GameManager::WithModePrefix(const std::string& eventName) const {
    return IsDefaultMode() ? eventName : currentEventMode + "_" + eventName;
}

void GameManager::saveCurrentState() {
    LocalSaves::Instance().saveCurrentState();
}

void GameManager::saveToCloud(bool force) {
    CloudSync::Instance().saveToCloud(force);
}

void GameManager::closePopUp() {
    PopUpManager::Instance().ClosePopUp();
}

}  // namespace game
