#pragma once

#include "ui/popups/SimplePopUpHandler.h"
#include "ui/widgets/TextButton.h"

namespace game {

struct ProgressDataHandler;

/// One column of the sync panel: how far a record has come, and the button that keeps it.
class SyncContrastHandler : public engine::Node {
public:
    SyncContrastHandler(std::string titleKey, engine::Action keep);

    /// With no record there is nothing to keep.
    void UpdateData(const ProgressDataHandler* data);

private:
    TextButton& keepBtn = Add<TextButton>("Keep", "sync_keep");
    Label& cityTxt = Add<Label>("Town");
    Label& goldTxt = Add<Label>("Gold");
    Label& cardsAmountTxt = Add<Label>("Cards");
    Label& cashAmountTxt = Add<Label>("Cash");
};

/// Lets the player choose between the game on this device and the one on the server.
class SyncPanelManager : public SimplePopUpHandler {
public:
    SyncPanelManager();

    void Show() override;
    void UpdateSyncStatuses(const ProgressDataHandler& local, const ProgressDataHandler* cloud);

    engine::Event<> KeepLocalEvent;
    engine::Event<> KeepCloudEvent;

private:
    SyncContrastHandler& localSyncHandler =
        Add<SyncContrastHandler>("Local", "sync_local", [this] { KeepLocalEvent.Raise(); });
    SyncContrastHandler& cloudSyncHandler =
        Add<SyncContrastHandler>("Cloud", "sync_cloud", [this] { KeepCloudEvent.Raise(); });
};

}  // namespace game
