#pragma once

#include "engine/Widgets.h"
#include "ui/widgets/CheckIcon.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The profile's family tab: the player's own id, and the way into another player's family or out of
/// it. The server keeps the families, and every reply says who the parent is. Gold changes hands only
/// once it has confirmed a change.
class ParentController : public engine::Component {
public:
    static constexpr int JOIN_REWARD = 100;
    static constexpr int ERASE_PARENT_COST = 200;

    ParentController();

    static bool HasParent();
    void RecheckInfo();
    void SetParent(const std::string& newParentUid);
    /// Welcomes the player to the family, and pays the reward.
    void ShowParentConfirmation();
    static void PayForLeaving();

    engine::Event<> PlayerCheckEvent;
    engine::Event<const std::string&> PlayerSetParent;
    engine::Event<> PlayerCancelParent;

protected:
    void OnEnable() override { RecheckInfo(); }
    void OnUpdate() override;
    void OnDisable() override { checkIcon.OnParentDisable(); }

private:
    void submitParent();
    void ShowCancelParentPopUp();
    void CancelParent();

    Label& label = Add<Label>("IdName");
    Label& uniqueIdTxt = Add<Label>("Id");
    Label& familySizeText = Add<Label>("Size");
    Label& messageTxt = Add<Label>("Message", "family_uidlabel_noid_msg");
    engine::InputField& input = Add<engine::InputField>("Field", engine::InputField::Options{.limit = 32});
    TextButton& submitParentBtn = Add<TextButton>("Join", "family_join_button", [this] { submitParent(); });
    engine::Node& parentPanel = Add("Parent");
    Label& parentIdTxt = parentPanel.Add<Label>("Id");
    CheckIcon& checkIcon = parentPanel.Add<CheckIcon>("Tick");
    TextButton& cancelParentBtn = Add<TextButton>("Leave", "family_remove_button", [this] { ShowCancelParentPopUp(); });
    /// The player has no id yet, and the server is to be asked as soon as it can be reached.
    bool checkInternetAccessibility = false;
};

}  // namespace game
