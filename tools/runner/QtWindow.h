#pragma once

#include "platform/qt/Stage.h"
#include "platform/system/FolderFiles.h"
#include "script/Window.h"

namespace script {

/// The game's real window, worked by a scenario.
class QtWindow : public Window {
public:
    QtWindow();
    ~QtWindow() override;

    void Show(engine::App* app) override { stage.Show(app); }
    void Animate(float seconds) override;
    void Resize(int width, int height) override;

    void PressPointer(engine::Vec2 at) override;
    void MovePointer(engine::Vec2 to) override;
    void ReleasePointer(engine::Vec2 at) override;
    void SendKey(engine::Key key, bool down) override;
    void ReplaceTypedText(const std::string& text) override;

    void SaveShot(const std::string& file) override;
    void CheckViews() override;

private:
    void sendPointer(QEvent::Type type, engine::Vec2 at, Qt::MouseButton button, Qt::MouseButtons held);
    void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void settle();

    platform::FolderFiles resources{platform::ResourceFolder()};
    platform::Stage stage{resources, resources.Root() / "scenes"};
    /// The time that input events carry, by which Qt tells a flick from a drag.
    double milliseconds = 0;
};

}  // namespace script
