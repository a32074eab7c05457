#pragma once

#include "engine/io/Shell.h"

#include <memory>

class QWindow;

namespace platform {

class AwakeScreen;

class QtShell : public engine::Shell {
public:
    explicit QtShell(QWindow& window);
    ~QtShell() override;

    void OpenUrl(const std::string& url) override;
    void ShowNotification(const std::string& title, const std::string& text) override;
    void SetFullScreen(bool fullScreen) override;
    /// On the session bus, which it connects to only then.
    void KeepScreenAwake(bool awake) override;
    bool CanShowPicture(const std::string& bytes) const override;

private:
    QWindow& window;
    std::unique_ptr<AwakeScreen> awakeScreen;
};

/// For a game started from its icon, which has no terminal to say why it could not run. Call it with no Qt running.
void TellDesktopOfFailure(const std::string& reason);

}  // namespace platform
