#pragma once

#include "engine/Widgets.h"
#include "profile/help/HelpButtonHandler.h"
#include "ui/text/Label.h"

namespace game {

/// The profile's help tab: a little book, which stays open at the page last read.
class HelpController : public engine::Node, public engine::Singleton<HelpController> {
public:
    HelpController() { showPage(0); }

    void ShowHelpId(HelpIds id);

    /// Asks for the book to be brought on screen.
    engine::Event<> ShowHelpEvent;

private:
    void showPage(int index);

    Label& heading = Add<Label>("Heading");
    engine::Image& picture = Add<engine::Image>("Picture");
    engine::List<engine::Node>& points = Add<engine::List<engine::Node>>("Points");
    Label& pagesTxt = Add<Label>("Pages");
    engine::Button& prevBtn = Add<engine::Button>("Previous", [this] { showPage(helpIndex - 1); });
    engine::Button& nextBtn = Add<engine::Button>("Next", [this] { showPage(helpIndex + 1); });
    int helpIndex = 0;
};

}  // namespace game
