#pragma once

#include "engine/Component.h"
#include "engine/widgets/Image.h"
#include "ui/text/Label.h"

namespace game {

class Achievement;

/// Gets the player's attention: with reminders on the device, and with the banner that drops in
/// when a heroic deed reaches a new stage.
class NotificationHandler : public engine::Component, public engine::Singleton<NotificationHandler> {
public:
    static constexpr int DAILY_REWARD_ID = 1;
    static constexpr int ADVERT_BONUS_ID = 2;
    static constexpr int FREE_PACK_ID = 3;
    /// After 2, 10 and 30 days away.
    static constexpr int COME_BACK_IDS[] = {10, 11, 12};
    static constexpr int WEEKLY_END_ID = 20;

    NotificationHandler();

    static void Initialize();
    /// Replaces any reminder with that id. One whose delay ran out during this run is due at once, and one
    /// whose delay ran out before the run began is cancelled.
    static void ScheduleNotification(int durationSecs, std::string name, std::string desc, int id);
    static void CancelNotification(int id);
    /// The game's name as a reminder's title: in Farsi its own, and otherwise the one given.
    static std::string Title(std::string otherwise = "Dustvale");
    /// A text for a reminder. The desktop lays it out, so in Farsi it is left unformed.
    static std::string Text(const std::string& key);

protected:
    void OnCreate() override;

private:
    void showDeed(const Achievement& deed);

    engine::Node& banner = AddHidden("Banner");
    engine::Image& iconImg = banner.Add<engine::Image>("Icon");
    Label& descriptionTxt = banner.Add<Label>("Description");
};

}  // namespace game
