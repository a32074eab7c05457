/*
 * Keeps the open windows in one shared list and lets the back key close the last of them. Show
 * moves a window to the end of the list, brings it to the front and tells its listeners; Hide
 * takes it off and tells them. A key release only marks the window during the update, and the late
 * update hides it.
 */
#include "ui/windows/WindowHandlerBase.h"

#include "engine/App.h"
#include "engine/Input.h"

namespace game {
namespace {

class WindowStack : public engine::Service<WindowStack> {
public:
    // Handles whose window is gone are dropped first, so the last entry is a live window. Null
    // means that none is open.
    WindowHandlerBase* Top() {
        std::erase_if(windowsList, [](const auto& window) { return !window; });
        return windowsList.empty() ? nullptr : windowsList.back().Get();
    }

    // Removing first moves a window that is shown again to the top instead of listing it twice.
    // Remove also counts the change, so one Push counts once.
    void Push(WindowHandlerBase& window) {
        Remove(window);
        windowsList.emplace_back(window);
    }

    void Remove(const WindowHandlerBase& window) {
        std::erase_if(windowsList, [&window](const auto& open) { return open.Get() == &window; });
        ++changes;
    }

    int Changes() const { return changes; }

private:
    std::vector<engine::Handle<WindowHandlerBase>> windowsList;
    int changes = 0;
};

}  // namespace

FadeHandler::FadeHandler(WindowHandlerBase& window) : Button([this] { onClick(); }), window(window) {}

void FadeHandler::onClick() {
    if (!CloseOnClick) return;
    window.Hide();
    // Through a copy, as the callback may register another.
    if (const engine::Action callback = closeCallback) callback();
}

/// A component of its own, so that a window is free to override its per-frame steps. The window
/// closes after the frame's updates: neither the one beneath nor the quit question sees the same release.
class WindowHandlerBase::BackKey : public engine::Component {
public:
    explicit BackKey(WindowHandlerBase& window) : window(window) {}

protected:
    void OnUpdate() override {
        if (!window.isVisible || !window.CheckKeyboardInput) return;
        if (engine::Input::Instance().WentUp(engine::Key::Back) && window.HearsKeys()) window.toHide = true;
    }

    void OnLateUpdate() override {
        if (std::exchange(window.toHide, false)) window.Hide();
    }

private:
    WindowHandlerBase& window;
};

WindowHandlerBase::WindowHandlerBase(std::string layout) {
    Add<BackKey>("BackKey", *this);
    Present(std::move(layout), engine::Layer::Window);
}

void WindowHandlerBase::Show() {
    // Drops a close that the back key has already asked for, so that a window shown again stays
    // open.
    toHide = false;
    isVisible = true;
    if (stacked) WindowStack::Instance().Push(*this);
    BringToFront();
    ShowWindowEvent.Raise();
}

void WindowHandlerBase::Hide() {
    // A second Hide ends here, so listeners hear of each closing once.
    if (!std::exchange(isVisible, false)) return;
    if (stacked) WindowStack::Instance().Remove(*this);
    HideWindowEvent.Raise();
}

// A pop-up kept off the stack is not listed, so this is false for it and the back key passes it
// by.
bool WindowHandlerBase::IsTop() const {
    return WindowStack::Instance().Top() == this;
}

bool WindowHandlerBase::HearsKeys() const {
    if (!IsTop()) return false;
    // Whatever else lies in front, such a pop-up keeps the keys from all that it covers.
    const std::vector<engine::Node*>& presented = engine::App::Current().Presented();
    const engine::Node* own = panel.Presenter();
    // Walks from the frontmost node back to this window's own.
    for (auto front = presented.rbegin(); front != presented.rend() && *front != own; ++front) {
        const auto* cover = dynamic_cast<const WindowHandlerBase*>(*front);
        if (cover && !cover->stacked && cover->IsVisible()) return false;
    }
    return true;
}

void WindowHandlerBase::SetDismissable(bool dismissable) {
    closeBtn.SetActive(dismissable);
    fadeHandler.CloseOnClick = dismissable;
    CheckKeyboardInput = dismissable;
}

// Each Hide must take its window off the stack, or the loop would not end.
void WindowHandlerBase::HideAll() {
    while (WindowHandlerBase* top = WindowStack::Instance().Top()) top->Hide();
}

bool WindowHandlerBase::HasOpenWindows() {
    return WindowStack::Instance().Top() != nullptr;
}

int WindowHandlerBase::stackChanges() {
    return WindowStack::Instance().Changes();
}

ObjectWindowHandler::ObjectWindowHandler(std::string layout) : WindowHandlerBase(std::move(layout)) {
    SetActive(false);
}

void ObjectWindowHandler::Show() {
    SetActive(true);
    WindowHandlerBase::Show();
}

void ObjectWindowHandler::Hide() {
    // Inactive before the base raises HideWindowEvent, so listeners find the window already
    // switched off.
    SetActive(false);
    WindowHandlerBase::Hide();
}

}  // namespace game
