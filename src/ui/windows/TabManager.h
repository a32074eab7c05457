#pragma once

#include "engine/Widgets.h"

namespace game {

/// Makes a strip of buttons switch between the pages of a window. A tab's view shows it as chosen
/// while the button's "Selected" child is active.
class TabManager : public engine::Component {
public:
    /// With `functionScale` the chosen button also stands out by its size.
    explicit TabManager(bool functionScale = false) : functionScale(functionScale) {}

    /// The first page starts shown and the others hidden.
    void AddTab(engine::Button& button, engine::Node& page);
    void ChangeTab(int changeToTab, bool instant);
    /// As a tap on that tab would, so that the button's other listeners hear of it too.
    void ActivateTabIndex(int index);
    int ActiveTab() const { return activeTab; }

    engine::Event<> ActiveTabChangedEvent;

private:
    struct Tab {
        engine::Button* button;
        engine::Node* selected;
        engine::Node* page;
    };

    void select(const Tab& tab, bool isSelected, bool instant) const;

    std::vector<Tab> tabs;
    int activeTab = 0;
    bool functionScale;
    bool initialised = false;
};

}  // namespace game
