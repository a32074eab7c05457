#pragma once

#include "core/ManagerBase.h"
#include "rewards/deeds/HeroicDeedHandler.h"
#include "ui/tutorial/TutorialHooks.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The deeds window, where reached stages are claimed for gold, and its button in town. It opens
/// on the deeds that can be claimed, if there are any.
class HeroicDeedsManager : public ManagerNotificationBase,
                           public ITutorialGetLookAtObject,
                           public engine::Singleton<HeroicDeedsManager> {
public:
    HeroicDeedsManager();

    /// Refreshes the list while it is open, and otherwise the badge.
    void CheckIfHasUnlocked();
    /// The filter button.
    void ShowClaimable();
    /// For the tutorial: the first claim button that would pay, if any.
    engine::Node* GetObjectToLookAt() override;

    void Reset(bool /*withGold*/) override {}

    engine::Button& openBtn = Add<engine::Button>("Open", [this] { window.Show(); });
    ObjectWindowHandler& window = Add<ObjectWindowHandler>("Window", "rewards/DeedsWindow");

protected:
    void OnCreate() override;

private:
    void onShown();
    void updateAchievements();
    HeroicDeedHandler* firstClaimable() const;

    Label& title = window.Add<Label>("Title", "deeds_title");
    TextButton& showOnlyClaimableBtn = window.Add<TextButton>("Filter", "", [this] { ShowClaimable(); });
    TextButton& trophiesBtn = window.Add<TextButton>("Trophies", "trophies_title");
    engine::ScrollList<HeroicDeedHandler>& deedsHandlers = window.Add<engine::ScrollList<HeroicDeedHandler>>("Rows");
    bool showingClaimable = false;
};

}  // namespace game
