/*
 * Keeps one page active by pairing each button with its page and a marker. Clicks lead to
 * ChangeTab, which turns the old tab off, then the new one on, and then tells listeners.
 */
#include "ui/windows/TabManager.h"

namespace game {
namespace {

constexpr float SCALED_UP_OBJECT = 1.2f;
constexpr float SCALE_DURATION = 0.3f;

}  // namespace

void TabManager::AddTab(engine::Button& button, engine::Node& page) {
    const int index = static_cast<int>(tabs.size());
    button.ClickEvent.Subscribe(*this, [this, index] { ChangeTab(index, false); });
    select(tabs.emplace_back(Tab{&button, &button.Add("Selected"), &page}), index == activeTab, true);
}

void TabManager::ChangeTab(int changeToTab, bool instant) {
    // Until the first change has gone through, even a call for the active tab proceeds, so its
    // listeners are told.
    if (changeToTab == activeTab && initialised) return;
    // An index out of range throws here, before anything has changed.
    const Tab& next = tabs.at(changeToTab);
    select(tabs[activeTab], false, instant);
    select(next, true, instant);
    activeTab = changeToTab;
    ActiveTabChangedEvent.Raise();
    initialised = true;
}

void TabManager::ActivateTabIndex(int index) {
    tabs.at(index).button->ClickEvent.Raise();
}

void TabManager::select(const Tab& tab, bool isSelected, bool instant) const {
    tab.page->SetActive(isSelected);
    tab.selected->SetActive(isSelected);
    if (!functionScale) return;

    const float scale = isSelected ? SCALED_UP_OBJECT : 1;
    // A size change still running would fight the new one.
    tab.button->CancelTweens();
    if (instant) {
        tab.button->SetScale(scale);
    } else {
        tab.button->TweenScale(scale, SCALE_DURATION).SetEase(engine::Ease::InOutBack);
    }
}

}  // namespace game
