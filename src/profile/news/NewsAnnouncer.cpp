/*
 * Picks one news item and offers it in a pop-up whose button leads to another part of the game.
 * The arrival of the news bundle starts it: items are filtered by platform and pool, one is drawn
 * at random, and its picture and texts are handed to the pop-up. An attempt that finds nothing to
 * show leaves the flag unset, so a later arrival of the bundle tries again.
 */
#include "profile/news/NewsAnnouncer.h"

#include "core/GameManager.h"
#include "engine/Random.h"
#include "profile/ProfileManager.h"
#include "profile/ranks/RanksManager.h"
#include "profile/settings/SettingsController.h"
#include "services/accounts/OrvanelUserController.h"
#include "services/content/ContentBundles.h"
#include "services/content/GameDataHandler.h"
#include "store/ShopManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/skins/DVS_SkinApplic_Manager.h"

#include <fmt/format.h>

#include <map>

namespace game {
namespace {

/// Those of the highest pool among the news that may pop up on this platform.
std::vector<const NewsContent*> mostPressing(const std::vector<NewsContent>& news, const std::string& platform) {
    const auto isOurs = [&platform](const std::string& name) { return name == platform || name == "all"; };
    std::vector<const NewsContent*> found;
    // Starting at 1 keeps items of a lower pool from ever popping up.
    int highestPool = 1;
    for (const NewsContent& item : news) {
        if (item.Pool < highestPool || std::ranges::none_of(item.AvailablePlatforms, isOurs)) continue;
        // A higher pool throws out what was gathered so far. Pools 1, 3, 2, 3 leave the two items
        // of pool 3: the first is cleared away and the 2 is skipped.
        if (std::exchange(highestPool, item.Pool) < item.Pool) found.clear();
        // These point into the caller's list, so they hold only as long as that list is unchanged.
        found.push_back(&item);
    }
    return found;
}

// A signed-in player gets the terms, which the settings open. A guest is shown the cross-platform
// pop-up instead.
void openNewsletterSubscription(bool signedIn) {
    if (signedIn) {
        SettingsController::Instance().OpenTermsPopUp();
    } else {
        PopUpManager::Instance().ShowCrossPlatformPopUp();
    }
}

void follow(const std::string& action, bool signedIn) {
    // Built at each call because one of the entries captures whether the player is signed in.
    const std::map<std::string_view, engine::Action> destinations{
        {"openShop", [] { ShopManager::Instance().OpenShop(); }},
        {"openRanks", [] { RanksManager::Instance().ShowWindow(); }},
        {"openRankProfile", [] { RanksManager::Instance().GetUserProfile(SettingsController::Username()); }},
        {"openProfile", [] { ProfileManager::Instance().window.Show(); }},
        {"openFamily", [] { ProfileManager::Instance().ShowFamilyTab(); }},
        {"openSocialLinks", [] { ProfileManager::Instance().ShowSocialLinksTab(); }},
        {"openCrossplatform", [] { PopUpManager::Instance().ShowCrossPlatformPopUp(); }},
        {"openNewsletterSubscription", [signedIn] { openNewsletterSubscription(signedIn); }},
    };
    const auto destination = destinations.find(action);
    // An action without an entry, an empty one included, makes the button a plain close button.
    if (destination == destinations.end()) return PopUpManager::Instance().CloseNewsPopUp();
    // Hiding comes first, or the window just opened would be hidden with the rest.
    WindowHandlerBase::HideAll();
    destination->second();
}

}  // namespace

void NewsAnnouncer::OnCreate() {
    ContentBundles::Instance().AssetBundleNewsHandler.LoadedEvent.Subscribe(
        *this, [this](const std::string&) { OnNewsLoaded(); });
}

void NewsAnnouncer::OnNewsLoaded() {
    CheckShowNews();
    DVS_SkinApplic_Manager::Instance().SetCurrentSkin(false);
}

void NewsAnnouncer::CheckShowNews() {
    const ProgressDataHandler& record = GameManager::Instance().progressData;
    // The profits looked at are those of the main game, so earnings made only in an event do not
    // count.
    if (viewedNews || record.eventModeProgressData.at(DEFAULT_EVENT_MODE).lifetimeProfits == 0) return;
    const auto candidates = mostPressing(GameDataHandler::Instance().News(), record.Platform);
    if (candidates.empty()) return;

    const NewsContent& item = *candidates[engine::Random::Shared().Range(0, static_cast<int>(candidates.size()))];
    const engine::Sprite picture =
        ContentBundles::Instance().AssetBundleNewsHandler.LoadSprite(fmt::format("news-{}.svg", item.Id));
    // An item without its picture is dropped for this attempt, and no other candidate is tried.
    if (!picture) return;
    // Where the button leads is settled as the news pops up, account and all.
    const engine::Action button = [action = item.Action,
                                   signedIn = OrvanelUserController::Instance().userIsLoggedIn()] {
        follow(action, signedIn);
    };
    // The pictures serve every language and so hold no words: the item's own go with them.
    PopUpManager::Instance().ShowNewsPopUp(button, GetText(item.Title), GetText(item.Body), GetText(item.Button),
                                           picture, item.Layout);
    // Set only after the pop-up has been requested, so the early returns above do not use up the
    // run's one offer.
    viewedNews = true;
}

}  // namespace game
