/*
 * Rebuilds the news list from the item array it is given, starting with the stored news on
 * creation. Showing the tab also puts out the notification in the settings, since the news then
 * counts as seen.
 */
#include "profile/news/NewsController.h"

#include "profile/settings/SettingsController.h"
#include "services/content/GameDataHandler.h"

namespace game {

void NewsController::OnCreate() {
    UpdateNews(GameDataHandler::Instance().News());
}

void NewsController::OnEnable() {
    SettingsController::Instance().newsNotification->SetActive(false);
}

void NewsController::UpdateNews(const std::vector<NewsContent>& news) {
    rows.DestroyChildren();
    for (const NewsContent& item : news) rows.Append(item.Title, item.Body);
    emptyText.SetActive(news.empty());
}

}  // namespace game
