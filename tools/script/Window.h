#pragma once

#include "engine/Input.h"
#include "engine/Node.h"

namespace engine {
class App;
}

namespace script {

/// The real window, for a scenario that runs with one.
class Window {
public:
    virtual ~Window() = default;

    /// With no App, it shows nothing.
    virtual void Show(engine::App* app) = 0;
    /// Lets the views' own motion run on.
    virtual void Animate(float seconds) = 0;
    virtual void Resize(int width, int height) = 0;

    /// Real input events, at a place in screen units.
    virtual void PressPointer(engine::Vec2 at) = 0;
    virtual void MovePointer(engine::Vec2 to) = 0;
    virtual void ReleasePointer(engine::Vec2 at) = 0;
    virtual void SendKey(engine::Key key, bool down) = 0;
    virtual void ReplaceTypedText(const std::string& text) = 0;

    virtual void SaveShot(const std::string& file) = 0;
    /// Throws on a QML warning, or on a widget that is on screen with no view.
    virtual void CheckViews() = 0;
};

}  // namespace script
