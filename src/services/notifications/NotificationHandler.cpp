/*
 * Passes reminders on to LocalNotifications, turning a delay into a moment, and shows a banner
 * when an achievement changes stage. The banner waits above its resting place, inactive, until
 * showDeed moves it.
 */
#include "services/notifications/NotificationHandler.h"

#include "rewards/deeds/AchievementsManager.h"
#include "services/notifications/LocalNotifications.h"

namespace game {
namespace {

constexpr float TWEEN_DURATION = 0.5f;
constexpr float CLOSE_DELAY = 2.5f;
constexpr float BANNER_HEIGHT = 88;
// 2.5 × 88 puts the banner 220 units away from its resting place, which is offset zero.
constexpr engine::Vec2 OUT_OF_SIGHT{0, -2.5f * BANNER_HEIGHT};

}  // namespace

NotificationHandler::NotificationHandler() {
    Present("services/DeedBanner", engine::Layer::Effects);
    banner.SetOffset(OUT_OF_SIGHT);
}

void NotificationHandler::OnCreate() {
    Initialize();
    AchievementsManager::Instance().StageChangedEvent.Subscribe(*this, &NotificationHandler::showDeed);
}

void NotificationHandler::Initialize() {
    LocalNotifications::Instance();
}

void NotificationHandler::ScheduleNotification(int durationSecs, std::string name, std::string desc, int id) {
    LocalNotifications& service = LocalNotifications::Instance();
    // A delay of 60 seconds becomes now plus 60 × TICKS_PER_SECOND.
    service.Schedule(id, {engine::Now() + durationSecs * engine::TICKS_PER_SECOND, std::move(name), std::move(desc)});
}

void NotificationHandler::CancelNotification(int id) {
    LocalNotifications::Instance().Cancel(id);
}

std::string NotificationHandler::Title(std::string otherwise) {
    return TranslationManager::Instance().IsFarsi() ? "داستویل" : std::move(otherwise);
}

std::string NotificationHandler::Text(const std::string& key) {
    return TranslationManager::Instance().GetTextWithoutArabicFixing(key);
}

void NotificationHandler::showDeed(const Achievement& deed) {
    descriptionTxt.SetKey("deedspopup_message", {deed.GetTitle(), std::to_string(deed.GetStagesReached())});
    iconImg.SetSprite(deed.GetIcon());

    // Tweens left from an earlier deed must go first, or their last step would hide the banner
    // during this one.
    banner.CancelTweens();
    banner.SetActive(true);
    // The banner takes 0.5 seconds to arrive, stays for 2.5 and leaves in 0.5, so it is switched
    // off after about 3.5 seconds.
    banner.TweenOffset({}, TWEEN_DURATION).SetEase(engine::Ease::InOutBack).OnComplete([this] {
        banner.TweenOffset(OUT_OF_SIGHT, TWEEN_DURATION)
            .SetDelay(CLOSE_DELAY)
            .SetEase(engine::Ease::InOutBack)
            .OnComplete([this] { banner.SetActive(false); });
    });
}

}  // namespace game
