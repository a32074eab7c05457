#pragma once

#include "engine/io/Shell.h"

class QWindow;

namespace platform {

class QtShell : public engine::Shell {
public:
    explicit QtShell(QWindow& window) : window(window) {}

    void OpenUrl(const std::string& url) override;
    void ShowNotification(const std::string& title, const std::string& text) override;
    void SetFullScreen(bool fullScreen) override;
    bool CanShowPicture(const std::string& bytes) const override;

private:
    QWindow& window;
};

/// For a game started from its icon, which has no terminal to say why it could not run. Call it with no Qt running.
void TellDesktopOfFailure(const std::string& reason);

}  // namespace platform
