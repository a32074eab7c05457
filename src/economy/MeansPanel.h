#pragma once

#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// The cash and the pioneers in hand, at the head of a window in which they are spent.
class MeansPanel : public engine::Component {
public:
    // An event replaces the pictures.
    engine::Image& cashIcon = Add<engine::Image>("CashIcon", "icons/cash");
    engine::Image& pioneersIcon = Add<engine::Image>("PioneersIcon", "icons/pioneer");

protected:
    void OnUpdate() override;

private:
    Label& cashText = Add<Label>("Cash");
    Label& pioneersText = Add<Label>("Pioneers");
};

}  // namespace game
