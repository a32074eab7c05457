/*
 * Fills one page of the help book from a fixed table, for help buttons and for the book's own
 * arrows alike. Both routes end in one method, which keeps the index in range and rebuilds the
 * points, so that heading, icons, page count and arrows agree.
 */
#include "profile/help/HelpController.h"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

struct HelpPage {
    HelpIds helpId;
    /// Its texts are this with "_title", "_1", "_2" and "_3".
    const char* key;
    const char* picture;
    std::array<const char*, 3> icons;
};

constexpr HelpPage HELP_PAGES[] = {
    {HelpIds::Businesses, "help_businesses", "businesses/saloon", {"hand", "cash", "star"}},
    {HelpIds::Profit_Multipliers, "help_multipliers", "characters/wagon", {"pioneer", "go-west", "music"}},
    {HelpIds::Outlaws, "help_outlaws", "outlaws/saloon-manager", {"outlaws", "accountant", "fire"}},
    {HelpIds::Upgrades, "help_upgrades", "businesses/blacksmith", {"cash", "pioneer", "quick-buy"}},
    {HelpIds::Deeds_N_DailyLogIn, "help_deeds", "characters/sheriff", {"deeds", "trophy", "calendar"}},
    {HelpIds::Family, "help_family", "icons/family", {"gift", "gold", "link"}},
};
constexpr int PAGE_COUNT = std::ssize(HELP_PAGES);

}  // namespace

// The page is turned before the event goes out, so listeners bring up the right one. An id without
// a table entry leaves the book where it was.
void HelpController::ShowHelpId(HelpIds id) {
    for (int index = 0; index < PAGE_COUNT; ++index) {
        if (HELP_PAGES[index].helpId == id) showPage(index);
    }
    ShowHelpEvent.Raise();
}

void HelpController::showPage(int index) {
    helpIndex = std::clamp(index, 0, PAGE_COUNT - 1);
    const HelpPage& page = HELP_PAGES[helpIndex];
    heading.SetKey(fmt::format("{}_title", page.key));
    picture.SetSprite(page.picture);
    points.DestroyChildren();
    for (const char* icon : page.icons) {
        engine::Node& point = points.Append();
        point.Add<engine::Image>("Icon", fmt::format("icons/{}", icon));
        // The count already includes the point just appended, so the first icon gets the text
        // ending in "_1".
        point.Add<Label>("Text", fmt::format("{}_{}", page.key, points.Count()));
    }

    pagesTxt.SetText(fmt::format("{}/{}", helpIndex + 1, PAGE_COUNT));
    prevBtn.SetInteractable(helpIndex > 0);
    nextBtn.SetInteractable(helpIndex < PAGE_COUNT - 1);
}

}  // namespace game
