#pragma once

#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

struct NewsContent;

/// One item of the news list.
class NewsHandler : public engine::Node {
public:
    NewsHandler(std::string titleKey, std::string bodyKey) {
        Add<Label>("Title", std::move(titleKey));
        Add<Label>("Body", std::move(bodyKey));
    }
};

/// The profile's news tab. Until a login brings the day's news, it lists those of the last one.
class NewsController : public engine::Component {
public:
    void UpdateNews(const std::vector<NewsContent>& news);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::ScrollList<NewsHandler>& rows = Add<engine::ScrollList<NewsHandler>>("Rows");
    Label& emptyText = Add<Label>("Empty", "profile_news_none");
};

}  // namespace game
