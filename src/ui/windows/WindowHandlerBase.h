#pragma once

#include "engine/Widgets.h"

namespace game {

class WindowHandlerBase;

/// The dimmed backdrop behind a window, which closes it on a click.
class FadeHandler : public engine::Button {
public:
    explicit FadeHandler(WindowHandlerBase& window);

    void RegisterCloseCallback(engine::Action newCloseCallback) { closeCallback = std::move(newCloseCallback); }

    bool CloseOnClick = true;

private:
    void onClick();

    WindowHandlerBase& window;
    engine::Action closeCallback;
};

/// Every panel and pop-up. The open windows form a stack in the order of their last Show, which is
/// also how they lie on the screen. Only the top one answers the back key, and one press closes one.
class WindowHandlerBase : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
    bool IsVisible() const { return isVisible; }
    bool IsTop() const;
    /// The top window hears the keys, unless a pop-up that is no window lies over it.
    bool HearsKeys() const;

    /// Whether the player may close it by the cross, the fade or the back key.
    void SetDismissable(bool dismissable);

    /// Top first.
    static void HideAll();
    static bool HasOpenWindows();

    /// False for a window that the back key must not close.
    bool CheckKeyboardInput = true;
    engine::Event<> ShowWindowEvent;
    engine::Event<> HideWindowEvent;

    FadeHandler& fadeHandler = Add<FadeHandler>("Fade", *this);
    /// What the frame scales as it opens.
    engine::Node& panel = Add("Panel");
    /// The cross in the frame's corner. A window that has none switches it off.
    engine::Button& closeBtn = Add<engine::Button>("Close", [this] { Hide(); });

protected:
    /// `layout` names the window's file under scenes/, such as "economy/OutlawsWindow".
    explicit WindowHandlerBase(std::string layout);

    /// How many times a window has been shown or hidden, by which to tell whether an action did either.
    static int stackChanges();

    /// For a pop-up that lies over the screen without being one of its windows: it does not count as
    /// open, and neither the back key nor HideAll can close it.
    void KeepOffTheStack() { stacked = false; }

private:
    class BackKey;

    bool stacked = true;
    bool isVisible = false;
    bool toHide = false;
};

/// A window that is inactive while hidden, so that neither it nor anything in it gets frames.
class ObjectWindowHandler : public WindowHandlerBase {
public:
    explicit ObjectWindowHandler(std::string layout);

    void Show() override;
    void Hide() override;
};

}  // namespace game
