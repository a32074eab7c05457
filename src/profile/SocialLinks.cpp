/*
 * Builds a button for each row of a table of links, and one more for the achievements. A click
 * looks up the row's address in the settings and opens it, and completes a deed if the row names
 * one. Achievements need a connection to the games service first, so they are shown from its
 * callback.
 */
#include "profile/SocialLinks.h"

#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/io/Shell.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/accounts/SocialManager.h"
#include "ui/widgets/TextButton.h"

namespace game {
namespace {

struct Link {
    const char* name;
    const char* key;
    // The name of the setting that holds the address, not the address itself.
    const char* setting;
    /// The deed that a visit completes.
    std::optional<AchievementIds> deed = std::nullopt;
};

constexpr Link LINKS[] = {
    {"GamePage", "profile_links_gamepage", "gameSocialPageUrl", AchievementIds::Facebook},
    {"MakerPage", "profile_links_makerpage", "makerSocialPageUrl", AchievementIds::Orvanel_Like},
    {"Messages", "profile_links_messages", "shortMessagesUrl"},
    {"Photos", "profile_links_photos", "photosUrl"},
    {"Chat", "profile_links_chat", "chatUrl"},
    {"Company", "profile_links_website", "companyUrl"},
    {"AndroidStore", "profile_links_android", "androidStoreUrl"},
    {"IosStore", "profile_links_ios", "iosStoreUrl"},
};

void visit(const Link& link) {
    engine::Desktop().OpenUrl(engine::Setting(link.setting));
    // Completed on the click itself, without waiting to learn whether the page opened.
    if (link.deed) GetAchievement(*link.deed).Fullfill();
}

}  // namespace

SocialLinks::SocialLinks() {
    Add<Label>("Description", "profile_links_description");
    // Capturing by reference works because LINKS lasts as long as the program, well beyond this
    // loop.
    for (const Link& link : LINKS) Add<TextButton>(link.name, link.key, [&link] { visit(link); });
    Add<TextButton>("Achievements", "profile_links_achievements", OpenAchievements);
}

void SocialLinks::OpenAchievements() {
    SocialManager::Instance().Connect([](bool connected) {
        // Without a connection the failure is only logged, and no achievements are shown.
        if (!connected) return engine::LogError("Social authentication failed");
        SocialManager::Instance().ShowAchievements();
    });
}

}  // namespace game
