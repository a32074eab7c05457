#pragma once

#include <string>

namespace game {

// The one-button boxes in which the profile's pages answer. Texts come already translated.

void ShowMessage(std::string text);
void ShowMessage(std::string title, std::string text, const std::string& captionKey = "ok_generic_caps_exclamation");
/// Turns the box just shown into one whose only button is the red one.
void MakeErrorBox(std::string caption);

}  // namespace game
