#pragma once

#include <string>

namespace engine {

/// The desktop around the game's window.
class Shell {
public:
    virtual ~Shell() = default;

    /// Hands an address to the player's browser or mail program.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    /// Asks that the screen neither dim nor sleep while the game's window is shown. Minimised, it may.
    virtual void KeepScreenAwake(bool awake) = 0;
    /// Whether a file's bytes decode as a picture.
    virtual bool CanShowPicture(const std::string& bytes) const = 0;
};

/// The running App's.
Shell& Desktop();

}  // namespace engine
