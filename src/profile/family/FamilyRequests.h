#pragma once

#include "engine/Component.h"
#include "services/network/NetworkManager.h"

namespace game {

class ParentController;

/// Takes the family tab's wishes to the server, and the wish of a link that names a parent.
class FamilyRequests : public engine::Component {
public:
    explicit FamilyRequests(ParentController& parentCon) : parentCon(parentCon) {}

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void followLink();
    void join(const std::string& parentUid);
    /// Tells of a refusal, or else refreshes the tab and runs `confirmed`.
    ReplyCallback onReply(engine::Action confirmed);

    ParentController& parentCon;
    /// A parent that came by a link brings neither the welcome nor its gold.
    bool setParentSilently = false;
};

}  // namespace game
